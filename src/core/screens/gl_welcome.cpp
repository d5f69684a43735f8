/*
 * Asks for the language in a modal screen that ends by OK or by itself when its time is up. A
 * choice goes into the app's language, settings and catalogue at once, through take_language. Only
 * OK also saves the settings, so a choice that the timer ends holds in memory but is not written
 * here.
 */
#include "core/screens/gl_welcome.h"

#include "dorvanix/controls/buttons.h"

namespace tavo {
namespace {

constexpr int closing_milliseconds = 30'000;

/// No language has been chosen yet, so these are in that of the system.
std::vector<Caption> language_names() {
    if (CodePage::of_system() == CodePage::big5())
        return {"英文版", "繁體中文版", "簡體中文版"};
    if (CodePage::of_system() == CodePage::gb())
        return {"英文版", "繁体中文版", "简体中文版"};
    return {"English", "Traditional Chinese", "Simplified Chinese"};
}

class frmWelcome : public baseform {
public:
    explicit frmWelcome(App& app) : baseform(app, "frmWelcome", Text{"Welcome", "歡迎", "欢迎"}) {
        // Set before on_change is assigned, so showing the present language cannot run
        // take_language.
        opgLanguage.set_value(static_cast<int>(app.program.sys_language));
        opgLanguage.on_change = [this] { take_language(); };
        timer_.setObjectName("timClose");
        timer_.callOnTimeout([this] { release(); });
        // Started once: choosing a language does not begin the 30 seconds again.
        timer_.start(closing_milliseconds);
        title_bar(false);
        no_close_box();
        default_button(cmdOK);
        body(Down{Picture{"welcome", {480, 220}}, Across{opgLanguage, Stretch{}, cmdOK}});
    }

private:
    void take_language() {
        // The cast needs the buttons in the order of the Language values, so language_names must
        // keep its order in all three lists.
        app.language = app.program.sys_language = static_cast<Language>(opgLanguage.value());
        app.catalogue = setup_language(app.language);
    }

    void accept() {
        save_program_settings(app.root, app.program);
        release();
    }

    QTimer timer_{this};
    coptgrp opgLanguage{this, "opgLanguage", language_names(), Qt::Horizontal};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { accept(); }};
};

} // namespace

void gl_welcome(App& app) {
    run_modal<frmWelcome>(app);
}

} // namespace tavo
