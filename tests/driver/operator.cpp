/*
 * Plays a user against the program, which runs on a fiber of the test's own thread. An action is
 * queued as an event, then settle() resumes the fiber, whose event loop handles it, be it the main
 * loop or that of a modal dialog. When the loop has found nothing to do for a few rounds, the
 * listener yields and the action returns. The test can then read widgets directly, as the program
 * stands still meanwhile.
 */
#include "driver/operator.h"

#include "core/program.h"
#include "dorvanix/dialogs/preview.h"
#include "support/gallery.h"
#include "support/support.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QTest>
#include <QThread>

namespace tavo {
namespace {

/// One event may post another, so the program counts as waiting only after a few empty rounds.
constexpr int rounds_until_idle = 4;

QAbstractEventDispatcher& dispatcher() {
    return *QAbstractEventDispatcher::instance();
}

// Keys go to the modal dialog if one is open, as it has a window of its own; else to the desktop.
QWindow* window_with_keys(Desktop& desktop) {
    QWidget* modal = QApplication::activeModalWidget();
    return (modal ? modal : &desktop)->windowHandle();
}

} // namespace

Operator::Operator(App& app)
    : app_(app), program_([this] { run_program(app_, [this](int code) { exit_code_ = code; }); }) {
    QObject::connect(&dispatcher(), &QAbstractEventDispatcher::aboutToBlock, &listener_, [this] {
        // The count starts at 0 in settle(), so the fourth empty round yields. The check of
        // is_running() keeps an event loop that the test itself runs outside the fiber from
        // yielding.
        if (program_.is_running() && ++idle_rounds_ >= rounds_until_idle)
            program_.yield();
        // Without this the loop would go to sleep in its first empty round and never count up to
        // the limit.
        dispatcher().wakeUp();
    });
    settle();
}

Operator::~Operator() {
    // A code that the test expected has been removed by take_exit_code() before this.
    EXPECT_FALSE(exit_code_) << "The program ended on an error";
    if (const QString left = message(); !left.isEmpty() && testing::Test::HasFailure())
        std::cerr << "A message box was open: " << left.toStdString() << '\n';
    // Each step closes just one layer, from the innermost outwards: popup, modal dialog, top form.
    // Only with none of them left does it trigger bar 41, enabled first because a disabled action
    // ignores trigger(). The limit of 100 stops a program that keeps opening something new.
    for (int step = 0; !has_ended() && step < 100; ++step) {
        if (QWidget* popup = QApplication::activePopupWidget())
            run([&] { popup->close(); });
        else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            run([&] { dialog->reject(); });
        else if (baseform* top = app_.desktop.top_form())
            run([&] { top->release(); });
        else
            run([&] { bar("41").setEnabled(true), bar("41").trigger(); });
    }
    EXPECT_TRUE(has_ended()) << "The program would not end";
}

void Operator::settle() {
    idle_rounds_ = 0;
    if (!has_ended())
        program_.resume();
}

// The step is queued, not called, so that it runs on the program's stack. If it opens a modal
// dialog, it stays blocked there while run() returns to the test. That is why the queued call
// holds its own copy of the step.
Operator& Operator::run(const Action& step) {
    if (has_ended())
        throw std::logic_error{"The program has ended"};
    QMetaObject::invokeMethod(
        &listener_, [this, step] { app_.guard(step); }, Qt::QueuedConnection);
    settle();
    return *this;
}

Operator& Operator::wait(int milliseconds) {
    // This stops the whole thread, so no timer fires during it. Those that have come due are
    // handled in the empty step that follows.
    QThread::msleep(milliseconds);
    return run([] {});
}

// Press and release are two separate steps. The press may already end the program, and run() would
// throw for the release.
void Operator::send_key(QKeyCombination key, const QString& text) {
    // Through the window, as the window system would, so that shortcuts and modality apply.
    for (const bool press : {true, false})
        if (!has_ended())
            run([=, this] {
                // Looked up within each step, since the press may have opened or closed a dialog
                // and the release then belongs to another window.
                QWindow* window = window_with_keys(app_.desktop);
                // A press that is taken as a shortcut is not delivered as a key press as well. A
                // release skips that question.
                if (!press ||
                    !qt_sendShortcutOverrideEvent(window, 0, key.key(), key.keyboardModifiers(), text))
                    qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, key.key(),
                                      key.keyboardModifiers(), text);
            });
}

Operator& Operator::press(QKeyCombination key, int times) {
    // Up to the tilde, Qt's key codes equal the ASCII codes, so Key_A (0x41) gives the text "a".
    // Keys such as Key_Return lie far above and carry no text, nor does anything pressed with
    // Ctrl.
    const bool prints = key.key() <= Qt::Key_AsciiTilde && !(key.keyboardModifiers() & Qt::ControlModifier);
    while (times-- > 0)
        send_key(key, prints ? QString{QChar{key.key()}.toLower()} : QString{});
    return *this;
}

Operator& Operator::type(const QString& keys) {
    for (const QChar key : keys) {
        if (key == '\n' || key == '\t') {
            press(key == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        } else if (key.unicode() < 0x80) {
            // The key code is that of the capital, while the text keeps the case: "a" and "A" both
            // send Key_A, but with different texts.
            send_key(static_cast<Qt::Key>(key.toUpper().unicode()), key);
        } else {
            run([key] {
                QInputMethodEvent commit;
                commit.setCommitString(key);
                QApplication::sendEvent(QApplication::focusWidget(), &commit);
            });
        }
    }
    return *this;
}

Operator& Operator::click(const QString& control) {
    QWidget& widget = find(control);
    // A failed expectation is recorded, but the click still goes ahead.
    EXPECT_TRUE(widget.isEnabled() && widget.isVisible()) << control.toStdString() << " cannot be clicked";
    // Half way down and at most 8 pixels from the left edge: a control of 100 by 20 is clicked at
    // (8, 10), one of 10 by 20 at (5, 10).
    return click(widget, {std::min(widget.width() / 2, 8), widget.height() / 2});
}

Operator& Operator::click(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    // The press may close the window and destroy it, which the QPointer shows by turning null, and
    // then there is no release. The place is worked out beforehand because the widget may be gone
    // by then too.
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint place = widget.mapTo(widget.window(), at);
    // The delay keeps two clicks from being taken for a double click.
    run([=] { QTest::mousePress(window.data(), button, keys, place, 1000); });
    return run([=] {
        if (window)
            QTest::mouseRelease(window.data(), button, keys, place);
    });
}

Operator& Operator::double_click(QWidget& widget, QPoint at) {
    QWindow* window = widget.window()->windowHandle();
    const QPoint place = widget.mapTo(widget.window(), at);
    return run([=] { QTest::mouseDClick(window, Qt::LeftButton, {}, place, 1000); });
}

Operator& Operator::drag(QWidget& widget, QPoint from, QPoint to) {
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint start = widget.mapTo(widget.window(), from);
    // Both ends are mapped before the press, so the path stays the same even if the widget moves
    // during the drag. From (0, 0) to (100, 20) the moves go to (50, 10) and (100, 20).
    const QPoint end = widget.mapTo(widget.window(), to);
    run([=] { QTest::mousePress(window.data(), Qt::LeftButton, {}, start, 1000); });
    // By way of the middle, as a hand moves.
    for (const QPoint at : {(start + end) / 2, end})
        run([=] {
            if (window)
                QTest::mouseMove(window.data(), at);
        });
    return run([=] {
        if (window)
            QTest::mouseRelease(window.data(), Qt::LeftButton, {}, end);
    });
}

Operator& Operator::fill(const QString& box, const QString& text) {
    return click(box).press(Qt::CTRL | Qt::Key_A).press(Qt::Key_Delete).type(text);
}

QAction& Operator::bar(const QString& code) const {
    // A single digit is a place in the menu bar counted from 1, so "2" is actions()[1]; value()
    // gives null beyond the end. Longer codes are looked up as object names.
    auto* action = code.size() == 1 ? app_.desktop.menuBar()->actions().value(code.toInt() - 1)
                                    : app_.desktop.findChild<QAction*>(code);
    if (!action)
        throw std::logic_error{"The menu has no bar " + code.toStdString()};
    return *action;
}

// The two events are those a real mouse or key would cause on the way to the bar, so handlers that
// enable or disable bars have run before isEnabled() is read. The recursion does the same for each
// level above: "171" needs 171, 17 and 1 all enabled.
bool Operator::can_choose(const QString& code) {
    run([this] {
        QEvent reach{QEvent::Enter};
        QApplication::sendEvent(app_.desktop.menuBar(), &reach);
    });
    if (code.size() > 1)
        run([&] { Q_EMIT bar(code.chopped(1)).menu()->aboutToShow(); });
    return bar(code).isEnabled() && (code.size() == 1 || can_choose(code.chopped(1)));
}

Operator& Operator::choose(const QString& code) {
    // An open popup would take the keys and the active action meant for the new choice.
    while (QApplication::activePopupWidget())
        press(Qt::Key_Escape);
    if (!can_choose(code) || QApplication::activeModalWidget())
        throw std::logic_error{"The bar " + code.toStdString() + " cannot be chosen"};
    run([&] { app_.desktop.menuBar()->setActiveAction(&bar(code.left(1))); });
    // Opens one level per step. For "171", pad 1 is active already; then the menu of 1 activates
    // 17, and the menu of 17 activates 171, which Return triggers.
    for (qsizetype length = 2; length <= code.size(); ++length)
        run([&] { bar(code.left(length - 1)).menu()->setActiveAction(&bar(code.left(length))); });
    return press(Qt::Key_Return);
}

Operator& Operator::answer(Answer answer) {
    if (screen() != "MessageBox")
        throw std::logic_error{"No message box is open, but " + screen().toStdString()};
    constexpr const char* buttons[] = {"cmdOK",     "cmdCancel", "cmdAbort", "cmdRetry",
                                       "cmdIgnore", "cmdYes",    "cmdNo"};
    // The table follows the values of Answer, which begin at 1: 1 presses cmdOK and 7 cmdNo. The
    // two must be kept in the same order.
    return click(buttons[answer - 1]);
}

Operator& Operator::pick_file(const Path& path) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        throw std::logic_error{"No file dialog is open, but " + screen().toStdString()};
    // The name belongs to the line edit inside Qt's own file dialog, so a native one would not do
    // here.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(to_qstring(path));
    // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the cast still
    // reaches the file dialog's version.
    return run([dialog] { static_cast<QDialog*>(dialog)->accept(); });
}

QString Operator::screen() const {
    // A modal dialog hides the forms beneath it, so it is asked first, and it goes by its class
    // name instead of its object name.
    if (const auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return dialog->metaObject()->className();
    return app_.desktop.top_form() ? form().objectName() : QString{};
}

baseform& Operator::form() const {
    baseform* top = app_.desktop.top_form();
    if (!top)
        throw std::logic_error{"No screen is open"};
    return *top;
}

QString Operator::focused() const {
    const QWidget* widget = QApplication::focusWidget();
    // The focus may be on an unnamed inner part of a control, so the nearest named parent stands
    // for it.
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString{};
}

QString Operator::message() const {
    const auto* box = dynamic_cast<MessageBox*>(app_.desktop.top_form());
    return box ? box->text : QString{};
}

QString Operator::take_message() {
    // Read before the key, which may close the box. With another dialog on top, the text is
    // returned but no key is pressed.
    QString text = message();
    if (screen() == "MessageBox")
        press(Qt::Key_Return);
    return text;
}

std::string Operator::preview_text(int page) const {
    if (screen() != "Preview")
        throw std::logic_error{"No preview is open, but " + (screen() + " " + message()).toStdString()};
    return page_text(dynamic_cast<Preview&>(form()).pages, page);
}

QWidget& Operator::find(const QString& name) const {
    // The first match in the order of findChildren() wins, hidden controls included.
    for (QWidget* widget : form().findChildren<QWidget*>())
        if (widget->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return *widget;
    throw std::logic_error{(screen() + " has no control " + name + " " + message()).toStdString()};
}

QString Operator::text(const QString& name) const {
    const QWidget& widget = find(name);
    return widget.property(qobject_cast<const QComboBox*>(&widget) ? "currentText" : "text").toString();
}

QStringList Operator::grid(const QString& name) const {
    const QAbstractItemModel& model = *control<QAbstractItemView>(name).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant tick = model.index(row, column).data(Qt::CheckStateRole);
            // A cell with a check state shows only that, even if it has text too: a ticked cell
            // beside "Cash" gives "T|Cash". Partly checked counts as "F".
            cells << (tick.isValid() ? (tick.toInt() == Qt::Checked ? "T" : "F")
                                     : model.index(row, column).data().toString());
        }
        rows << cells.join('|');
    }
    return rows;
}

} // namespace tavo
