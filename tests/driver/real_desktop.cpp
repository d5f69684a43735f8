#include "driver/real_desktop.h"

#include <QDeadlineTimer>
#include <QThread>

namespace tavo {
namespace {

constexpr int patience_milliseconds = 60'000;

void wait_until(const std::function<bool()>& happened, const std::function<QString()>& complaint) {
    for (const QDeadlineTimer deadline{patience_milliseconds}; !happened(); QThread::msleep(30))
        if (deadline.hasExpired())
            throw std::runtime_error{complaint().toStdString()};
}

} // namespace

RealDesktop::RealDesktop() {
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForReadyRead(patience_milliseconds))
        throw std::runtime_error{"Xvfb did not start"};
    display_ = ":" + server_.readLine().trimmed();

    // It is ready for windows only when it has run its start-up command.
    const Path ready = home_ / "ready";
    start(window_manager_, "openbox", {"--startup", "touch " + to_qstring(ready)});
    wait_until([&] { return is_file(ready); }, [] { return "No window manager started"; });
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

const RealDesktop& RealDesktop::wait_for(const QString& title) const {
    QString found;
    wait_until(
        [&] {
            return (found = run("xdotool", {"getwindowfocus", "getwindowname"})).contains(title);
        },
        [&] { return "Waited for \"" + title + "\", but the keyboard is in \"" + found.trimmed() + '"'; });
    return *this;
}

const RealDesktop& RealDesktop::type(const QString& text) const {
    run("xdotool", {"type", "--", QString{text}.replace('\n', '\r')});
    return *this;
}

const RealDesktop& RealDesktop::press(const QString& keys) const {
    run("xdotool", QStringList{"key", "--delay", "0"} + keys.split(' '));
    return *this;
}

} // namespace tavo
