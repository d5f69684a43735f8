#include "driver/real_desktop.h"

#include "dorvanix/look.h"
#include "platform/os/file.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

namespace tavo {
namespace {

constexpr int patience_milliseconds = 60'000;

} // namespace

RealDesktop::RealDesktop() {
    // Without auto-repeat (-r), which would double a key that a busy machine is slow to release.
    server_.start("Xvfb",
                  {"-displayfd", "1", "-r", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForReadyRead(patience_milliseconds))
        throw std::runtime_error{"Xvfb did not start"};
    display_ = ":" + server_.readLine().trimmed();

    // Its own settings, but that a click into a window does not go to it first: while it looks at a click,
    // the server holds the click back and hands on the keys typed after it, which a busy machine shows.
    // The program brings a clicked window to the front itself.
    const Path settings = home_ / "rc.xml";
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
    for (QProcess* process : {&window_manager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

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
    tavo->setProcessChannelMode(QProcess::ForwardedChannels);
    start(*tavo, TAVO_BUILD_DIR "/tavo", {});
    return tavo;
}

QString RealDesktop::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    start(process, program, arguments);
    process.waitForFinished(patience_milliseconds);
    return process.readAllStandardOutput();
}

QString RealDesktop::focused_title() const {
    return run("xdotool", {"getwindowfocus", "getwindowname"}).trimmed();
}

const RealDesktop& RealDesktop::wait_until(const QString& what, const std::function<bool()>& happened) const {
    for (const QDeadlineTimer deadline{patience_milliseconds}; !happened(); QThread::msleep(30)) {
        if (!deadline.hasExpired())
            continue;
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
    run("xdotool", {"type", "--", QString{text}.replace('\n', '\r')});
    return *this;
}

const RealDesktop& RealDesktop::press(const QString& keys) const {
    run("xdotool", QStringList{"key", "--delay", "0"} + keys.split(' '));
    return *this;
}

const RealDesktop& RealDesktop::click(QPoint at) const {
    run("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    return *this;
}

namespace {

/// What shows the colour of a selection, if it is one box: while the screen repaints, the box that was in
/// hand may still show its own.
std::optional<QRect> one_selection(const QImage& display) {
    QRect selected;
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            if (display.pixelColor(x, y) == colour::deep_selection)
                selected |= QRect{x, y, 1, 1};
    if (selected.isEmpty())
        return std::nullopt;
    for (int x = selected.left(); x <= selected.right(); ++x) {
        bool column_selected = false;
        for (int y = selected.top(); y <= selected.bottom() && !column_selected; ++y)
            column_selected = display.pixelColor(x, y) == colour::deep_selection;
        if (!column_selected)
            return std::nullopt;
    }
    return selected;
}

} // namespace

QPoint RealDesktop::box_in_hand(QPoint left) const {
    const QString picture = to_qstring(home_ / "display.png");
    std::optional<QRect> selected;
    wait_until("a box in hand", [&] {
        run("import", {"-window", "root", picture});
        selected = one_selection(QImage{picture});
        return selected && !selected->contains(left);
    });
    return selected->center();
}

bool RealDesktop::shows(const QString& title) const {
    const QString windows = run("xdotool", {"search", "--onlyvisible", "--class", "tavo"});
    for (const QString& window : windows.split('\n', Qt::SkipEmptyParts))
        if (run("xdotool", {"getwindowname", window}).trimmed() == title)
            return true;
    return false;
}

const RealDesktop& RealDesktop::leave_window_by(const QString& keys) const {
    const auto focused = [this] { return run("xdotool", {"getwindowfocus"}); };
    const QString before = focused();
    return press(keys).wait_until("another window", [&] { return focused() != before; });
}

QString RealDesktop::copy() const {
    run("xsel", {"--clipboard", "--clear"});
    QString text;
    press("ctrl+c").wait_until("something to be copied", [&] {
        return !(text = run("xsel", {"--clipboard", "--output"})).isEmpty();
    });
    return text;
}

} // namespace tavo
