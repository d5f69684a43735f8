// The menu of a logged-in user. Rights and open windows are tested again whenever it is about to show.
#pragma once

#include "core/menu_bars.h"

#include <QEventLoop>
#include <QMenu>
#include <QShortcut>

namespace tavo {

class Menu : public QObject {
public:
    explicit Menu(App& app);
    ~Menu() override;

    /// Drops the first popup down, and returns when the operator chooses Quit.
    void wait_for_quit();

private:
    void def_ledmenu();
    void add_bars(QMenu& popup, const std::vector<MenuBar>& bars);
    void drop_down(QMenu& popup);
    void enable_pads();
    bool is_enabled(const MenuBar& bar);
    bool has_right(std::string_view code);
    bool eventFilter(QObject* receiver, QEvent* event) override;

    App& app_;
    std::vector<MenuPad> pads_;
    std::vector<std::unique_ptr<QMenu>> popups_;
    std::vector<std::unique_ptr<QShortcut>> shortcuts_;
    QEventLoop working_;
};

/// The prompt of a menu code in the current language; 20 blanks for a code that MenuSet lacks.
QString get_prompt(App& app, std::string_view code);

inline bool FormIsActivate(const App& app) {
    return app.desktop.has_open_forms();
}

} // namespace tavo
