/*
 * Builds the menu bar of the logged-in user and runs it until Quit is chosen. The pads and bars
 * come as data from menu_pads; def_ledmenu turns each pad into a popup and add_bars turns its bars
 * into actions, with prompts looked up by code. Enabled states are not kept up to date but worked
 * out again just before they are seen: bars when their popup opens, pads when the event filter
 * notices the operator reaching for them. The rights are read from the company's books, so these
 * must be open while a Menu exists.
 */
#include "core/menu.h"

#include "dorvanix/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace tavo {
namespace {

constexpr double bar_points = 11;

QString literal(QString prompt) {
    return prompt.replace("&", "&&");
}

} // namespace

QString get_prompt(App& app, std::string_view code) {
    MenuSet& menu = app.root.menuset();
    const std::optional<Record> row = menu.find("type_no", {code});
    return row ? app.locale().decode(trim((*row)[menu.prompt(app.language)])) : QString{20, ' '};
}

Menu::Menu(App& app) : app_(app), pads_(menu_pads(app.switches)) {
    // enable_pads indexes the popups that def_ledmenu creates, and the event filter calls
    // enable_pads, so this order must stay.
    def_ledmenu();
    enable_pads();
    qApp->installEventFilter(this);
}

Menu::~Menu() {
    // Takes the pads off the bar, which outlives this object, before the members and with them the
    // popups are destroyed.
    app_.desktop.menuBar()->clear();
}

void Menu::def_ledmenu() {
    QFont font = screen_font(app_.program.sys_fonts, 1);
    // Converts points to pixels at 96 per inch: a ratio of 1 gives 14.67, rounded to 15, and a
    // ratio of 1.5 gives 22.
    font.setPixelSize(qRound(bar_points * app_.gnwidthratio * 96 / 72));
    QPalette colours;
    colours.setColor(QPalette::Disabled, QPalette::Text,
                     colours.color(QPalette::Disabled, QPalette::ButtonText));
    app_.desktop.menuBar()->setFont(screen_font(app_.program.sys_fonts, std::max(1.0, app_.gnwidthratio)));
    for (const MenuPad& pad : pads_) {
        QMenu& popup = *popups_.emplace_back(std::make_unique<QMenu>(&app_.desktop));
        popup.setObjectName(pad.name);
        popup.setFont(font);
        popup.setPalette(colours);
        add_bars(popup, pad.bars);
        app_.desktop.menuBar()->addMenu(&popup);

        // The access key is underlined where the prompt has that letter, and works either way.
        QString prompt = literal(get_prompt(app_, pad.code));
        // literal has already doubled the prompt's own ampersands, so the one inserted here stays
        // a single access mark: Exit with the key X becomes E&xit. A prompt without the letter
        // gets an Alt shortcut instead.
        if (const qsizetype letter = prompt.indexOf(QChar{pad.access_key}, 0, Qt::CaseInsensitive);
            letter >= 0)
            prompt.insert(letter, '&');
        else
            shortcuts_.push_back(std::make_unique<QShortcut>(Qt::ALT | pad.access_key, &app_.desktop,
                                                             [this, &popup] { drop_down(popup); }));
        popup.setTitle(prompt);
    }
}

void Menu::add_bars(QMenu& popup, const std::vector<MenuBar>& bars) {
    for (const MenuBar& bar : bars) {
        if (bar.code.empty()) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(literal(get_prompt(app_, bar.code)));
        action->setObjectName(QString::fromStdString(bar.code));
        // The lambdas hold a reference to the bar inside pads_, so that vector must not change
        // once the menu is built. A submenu's bars are tested when the submenu itself opens,
        // through the recursive call below.
        connect(&popup, &QMenu::aboutToShow,
                [this, &bar, action] { app_.guard([&] { action->setEnabled(is_enabled(bar)); }); });
        if (!bar.bars.empty()) {
            auto* submenu = new QMenu{&popup};
            submenu->setFont(popup.font());
            submenu->setPalette(popup.palette());
            add_bars(*submenu, bar.bars);
            action->setMenu(submenu);
        } else if (bar.code == quit_bar) {
            connect(action, &QAction::triggered, &working_, &QEventLoop::quit);
        } else {
            connect(action, &QAction::triggered, [this, &bar] { app_.guard([&] { bar.open(app_); }); });
        }
    }
}

bool Menu::has_right(std::string_view code) {
    // Quit and Help need no right. Help still lies under pad 3, though, and is out of the menu's
    // reach while that pad is disabled.
    return code == quit_pad || code == help_bar || get_selected(app_.books(), app_.user.gcuserid, code);
}

bool Menu::is_enabled(const MenuBar& bar) {
    if (bar.code == quit_bar)
        return !FormIsActivate(app_);
    // A bar without a window name is never held back by an open window.
    const bool is_open = !bar.window.isEmpty() && app_.desktop.is_open(bar.window);
    return (bar.open || !bar.bars.empty()) && !is_open && has_right(bar.code);
}

void Menu::enable_pads() {
    for (std::size_t pad = 0; pad < pads_.size(); ++pad)
        popups_[pad]->menuAction()->setEnabled(has_right(pads_[pad].code));
}

void Menu::drop_down(QMenu& popup) {
    if (!popup.menuAction()->isEnabled())
        return;
    // Opening the popup first runs its aboutToShow handlers, so the search below sees fresh
    // enabled states. When the first enabled bar leads to a submenu, no bar is highlighted.
    app_.desktop.menuBar()->setActiveAction(popup.menuAction());
    const QList<QAction*> bars = popup.actions();
    const auto first =
        std::ranges::find_if(bars, [](QAction* bar) { return bar->isEnabled() && !bar->isSeparator(); });
    if (first != bars.end() && !(*first)->menu())
        popup.setActiveAction(*first);
}

void Menu::wait_for_quit() {
    // Only once the window manager has given the main window the keyboard back does a popup stay down.
    QTimer::singleShot(0, this, [this] { drop_down(*popups_.front()); });
    working_.exec();
}

/// The pads are always on show, so their rights are tested as the operator reaches for them.
bool Menu::eventFilter(QObject* receiver, QEvent* event) {
    const bool by_mouse = receiver == app_.desktop.menuBar() && event->type() == QEvent::Enter;
    // Qt sends ShortcutOverride before it acts on a shortcut, so the pads are up to date when Alt
    // and a letter take effect.
    const bool by_key = event->type() == QEvent::ShortcutOverride && !QApplication::activeModalWidget() &&
                        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier);
    if (by_mouse || by_key)
        app_.guard([this] { enable_pads(); });
    return false;
}

} // namespace tavo
