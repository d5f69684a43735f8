// What the menu holds: every pad and bar, the screen it opens and the window that disables it.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

struct MenuBar {
    /// Without trailing blanks; empty for a separator.
    std::string code;
    /// The bar is disabled while a window of this name is open.
    QString window;
    std::function<void(App&)> open;
    /// A submenu.
    std::vector<MenuBar> bars;
};

struct MenuPad {
    std::string code;
    const char* name;
    Qt::Key access_key;
    std::vector<MenuBar> bars;
};

constexpr std::string_view help_bar = "3A";
constexpr std::string_view quit_pad = "4";
constexpr std::string_view quit_bar = "41";

std::vector<MenuPad> menu_pads(const Switches& switches);

/// Hands the lower layers the screens that they open.
void connect_screens(App& app);

} // namespace tavo
