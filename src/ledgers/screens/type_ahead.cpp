/*
 * Collects keystrokes into a search text, shows it as a desktop notice and passes it to the
 * Finder. The running timer is itself the gathering state, so starting and stopping it opens and
 * ends a search.
 */
#include "ledgers/screens/type_ahead.h"

namespace tavo {
namespace {

constexpr int gathering_milliseconds = 3000;

bool is_printable(const QKeyEvent& key) {
    const QString text = key.text();
    // Only ASCII from space to tilde passes, so each character is one byte and pop_back removes
    // exactly one.
    return text.size() == 1 && text[0] >= ' ' && text[0] <= '~' && key.modifiers() != Qt::AltModifier &&
           key.modifiers() != Qt::ControlModifier;
}

} // namespace

TypeAhead::TypeAhead(App& app, Finder find) : app_(app), find_(std::move(find)) {
    timReset.setInterval(gathering_milliseconds);
    timReset.setTimerType(Qt::PreciseTimer);
    timReset.callOnTimeout([this] { app_.guard([this] { finish(); }); });
}

bool TypeAhead::take(const QKeyEvent& key) {
    const bool prints = is_printable(key);
    if (prints && !is_gathering())
        timReset.start();
    if (!is_gathering())
        return false;

    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
        !(key.modifiers() & Qt::ControlModifier)) {
        finish();
        return true;
    }
    if (prints)
        c_value_to_find += key.text().toStdString();
    else if (key.key() == Qt::Key_Backspace && !c_value_to_find.empty())
        c_value_to_find.pop_back();
    show();
    return prints;
}

void TypeAhead::moved_to(int column) {
    if (std::exchange(n_active_column, column) != column)
        c_value_to_find.clear();
    if (is_gathering())
        show();
}

void TypeAhead::cancel() {
    if (is_gathering())
        app_.desktop.clear_notice();
    // The timer repeats and still counts as active inside its own timeout. That lets finish()
    // clear the notice through cancel(), and this stop keeps it from firing again.
    timReset.stop();
    c_value_to_find.clear();
}

void TypeAhead::show() {
    if (c_value_to_find.empty())
        app_.desktop.clear_notice();
    else
        app_.desktop.notice(QString::fromStdString(c_value_to_find));
}

void TypeAhead::finish() {
    // Copied first, because cancel() empties the text before the Finder runs.
    const std::string typed = c_value_to_find;
    cancel();
    find_(typed);
}

} // namespace tavo
