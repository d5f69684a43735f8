/*
 * Starts a virtual X server and then a window manager on it, and drives programs there with
 * command-line tools. Each of these runs as a process of its own and is waited for, but the
 * program under test reacts in its own time. So nothing here can know directly when it is done:
 * wait_until() asks again and again, by the title of the focused window, the clipboard or the
 * colours on a picture of the display.
 */
#include "driver/real_desktop.h"

#include "dorvanix/look.h"
#include "platform/os/file.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

namespace tavo {
namespace {

// The limit for each single wait, not for a test as a whole. It is only used up when something
// fails, so a high value costs nothing in a good run.
constexpr int patience_milliseconds = 60'000;

} // namespace

RealDesktop::RealDesktop() {
    // Without auto-repeat (-r), which would double a key that a busy machine is slow to release.
    server_.start("Xvfb",
                  {"-displayfd", "1", "-r", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    // With -displayfd 1 the server picks a free display and writes its number to standard output
    // once it accepts connections. The line "99" becomes the display ":99".
    if (!server_.waitForReadyRead(patience_milliseconds))
        throw std::runtime_error{"Xvfb did not start"};
    display_ = ":" + server_.readLine().trimmed();

    // Its own settings, but that a click into a window does not go to it first: while it looks at a click,
    // the server holds the click back and hands on the keys typed after it, which a busy machine shows.
    // The program brings a clicked window to the front itself.
    const Path settings = home_ / "rc.xml";
    // The lazy match ends at the first closing tag, so the contexts after "Client" stay. The dot
    // must match line breaks, as the element spans several lines.
    const QRegularExpression client_clicks{R"(<context name="Client">.*?</context>)",
                                           QRegularExpression::DotMatchesEverythingOption};
    write_file_atomically(
        settings,
        QString::fromStdString(read_file("/etc/xdg/openbox/rc.xml")).remove(client_clicks).toStdString());
    // It is ready for windows only when it has run its start-up command.
    const Path ready = home_ / "ready";
    start(window_manager_, "openbox",
          {"--config-file", to_qstring(settings), "--startup", "touch " + to_qstring(ready)});
    wait_until("the window manager", [&] { return is_file(ready); });
}

RealDesktop::~RealDesktop() {
    // The window manager goes first, since it is a client of the server and would lose its display
    // otherwise.
    for (QProcess* process : {&window_manager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

// Needs display_, so the server itself is not started through here. HOME lies in the scratch
// folder, which keeps programs away from the settings of whoever runs the tests.
void RealDesktop::start(QProcess& process, const QString& program, const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("HOME", to_qstring(home_.path()));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
}

std::unique_ptr<QProcess> RealDesktop::start_tavo(const Path& program_folder) const {
    auto tavo = std::make_unique<QProcess>();
    tavo->setWorkingDirectory(to_qstring(program_folder));
    // What the program prints appears in the output of the test, so it cannot be read from the
    // returned process.
    tavo->setProcessChannelMode(QProcess::ForwardedChannels);
    start(*tavo, TAVO_BUILD_DIR "/tavo", {});
    return tavo;
}

std::unique_ptr<QProcess> RealDesktop::launch(const QString& program, const QStringList& arguments) const {
    auto process = std::make_unique<QProcess>();
    start(*process, program, arguments);
    return process;
}

QString RealDesktop::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    start(process, program, arguments);
    // A program that is still running after the limit is killed when `process` is destroyed; the
    // result is what it had printed by then.
    process.waitForFinished(patience_milliseconds);
    return process.readAllStandardOutput();
}

QString RealDesktop::focused_title() const {
    return run("xdotool", {"getwindowfocus", "getwindowname"}).trimmed();
}

const RealDesktop& RealDesktop::wait_until(const QString& what, const std::function<bool()>& happened) const {
    // The condition is checked before the deadline, so one that already holds returns without a
    // pause. `continue` still runs the sleep of 30 milliseconds in the loop header.
    for (const QDeadlineTimer deadline{patience_milliseconds}; !happened(); QThread::msleep(30)) {
        if (!deadline.hasExpired())
            continue;
        // Without its colon the display number tells apart the pictures of tests that run side by
        // side: ":99" gives display-99.png. It is taken before the throw, while the display still
        // shows what went wrong.
        const QString picture = TAVO_BUILD_DIR "/display-" + display_.mid(1) + ".png";
        run("import", {"-window", "root", picture});
        throw std::runtime_error{QString{"Waited for %1, but the keyboard is in \"%2\": see %3"}
                                     .arg(what, focused_title(), picture)
                                     .toStdString()};
    }
    return *this;
}

const RealDesktop& RealDesktop::wait_for(const QString& title) const {
    return wait_until('"' + title + '"', [&] { return focused_title().contains(title); });
}

const RealDesktop& RealDesktop::wait_for_exactly(const QString& title) const {
    return wait_until('"' + title + '"', [&] { return focused_title() == title; });
}

const RealDesktop& RealDesktop::type(const QString& text) const {
    // The "--" lets a text begin with a dash without being read as an option. The copy is needed
    // because replace() changes the string in place.
    run("xdotool", {"type", "--", QString{text}.replace('\n', '\r')});
    return *this;
}

const RealDesktop& RealDesktop::press(const QString& keys) const {
    // Each key combination must be an argument of its own: "alt+x Return" becomes "alt+x" and
    // "Return".
    run("xdotool", QStringList{"key", "--delay", "0"} + keys.split(' '));
    return *this;
}

const RealDesktop& RealDesktop::click(QPoint at) const {
    QStringList steps{"click", "1"};
    // A move to where the pointer is already would wait for a motion that never comes.
    const QRegularExpressionMatch pointer =
        QRegularExpression{R"(x:(\d+) y:(\d+))"}.match(run("xdotool", {"getmouselocation"}));
    // The answer "x:512 y:384 ..." gives the point (512, 384). If the pointer has to move, both
    // steps go into one call, and --sync holds the click back until the pointer has arrived.
    if (QPoint{pointer.captured(1).toInt(), pointer.captured(2).toInt()} != at)
        steps = QStringList{"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())} + steps;
    run("xdotool", steps);
    return *this;
}

namespace {

/// All that shows the colour of a selection.
QRect selected_area(const QImage& display) {
    // Starts empty and grows to the smallest rectangle around all matching pixels. Two separate
    // selections therefore give one rectangle with a gap in it, which is_one_box() looks for.
    QRect selected;
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            if (display.pixelColor(x, y) == colour::deep_selection)
                selected |= QRect{x, y, 1, 1};
    return selected;
}

/// While the screen repaints, the box that was in hand may still show its own selection beside the new one.
bool is_one_box(const QImage& display, const QRect& selected) {
    // Every column must hold at least one selected pixel. With selections in columns 10 to 20 and
    // 30 to 40, column 21 has none and the answer is false. A column is left at its first match,
    // as letters may cover the rest.
    for (int x = selected.left(); x <= selected.right(); ++x) {
        bool column_selected = false;
        for (int y = selected.top(); y <= selected.bottom() && !column_selected; ++y)
            column_selected = display.pixelColor(x, y) == colour::deep_selection;
        if (!column_selected)
            return false;
    }
    return true;
}

} // namespace

QImage RealDesktop::picture() const {
    const QString file = to_qstring(home_ / "display.png");
    run("import", {"-window", "root", file});
    return QImage{file};
}

QPoint RealDesktop::box_in_hand(QPoint left) const {
    QRect selected;
    wait_until("a box in hand", [&] {
        // One picture serves all the conditions, so they judge the same moment.
        const QImage display = picture();
        selected = selected_area(display);
        // The default for `left` is (-1, -1), which lies outside the display, so without an
        // argument any single box will do.
        return !selected.isEmpty() && is_one_box(display, selected) && !selected.contains(left);
    });
    return selected.center();
}

const RealDesktop& RealDesktop::no_box_in_hand() const {
    return wait_until("no box in hand", [&] { return selected_area(picture()).isEmpty(); });
}

bool RealDesktop::shows(const QString& title) const {
    // Prints one window id per line. This looks only once, so a window that is about to open or
    // close needs a wait first.
    const QString windows = run("xdotool", {"search", "--onlyvisible", "--class", "tavo"});
    for (const QString& window : windows.split('\n', Qt::SkipEmptyParts))
        if (run("xdotool", {"getwindowname", window}).trimmed() == title)
            return true;
    return false;
}

const RealDesktop& RealDesktop::leave_window_by(const QString& keys) const {
    // Compares window ids, not titles, so a new window with the same title counts as another. The
    // id must be read before the keys are sent.
    const auto focused = [this] { return run("xdotool", {"getwindowfocus"}); };
    const QString before = focused();
    return press(keys).wait_until("another window", [&] { return focused() != before; });
}

QString RealDesktop::copy() const {
    // Cleared first, so that whatever turns up afterwards comes from this Ctrl+C and not from an
    // earlier copy. The keys are pressed once; only the reading is repeated.
    run("xsel", {"--clipboard", "--clear"});
    QString text;
    press("ctrl+c").wait_until("something to be copied", [&] {
        return !(text = run("xsel", {"--clipboard", "--output"})).isEmpty();
    });
    return text;
}

} // namespace tavo
