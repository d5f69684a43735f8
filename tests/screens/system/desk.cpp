/*
 * Runs the real program as a separate process and works it from outside, with keys and what its
 * windows show. Most steps wait for the title of the window they lead to before they return, since
 * keys sent too early would go to the wrong one. The steps have an order: company list, login,
 * menus, and back to the list before exit().
 */
#include "screens/system/desk.h"

#include <QScopeGuard>
#include <csignal>

namespace tavo {

Desk::Desk(const TestInstallation& installation, QString company)
    : company_(std::move(company)), program_folder_(installation.path()), tavo_(start_tavo(program_folder_)) {
    wait_for("Welcome").type("\n").wait_for("Select Company");
}

const Desk& Desk::open_company() const {
    type(company_.left(4) + "\n").wait_for("Login");
    return *this;
}

const Desk& Desk::log_in(const QString& user, const QString& password) const {
    // Nothing is typed between the two, so the user code must fill its box for the password to
    // reach the next: SU and 123 go in as SU123.
    open_company().type(user + password + "\n");
    return enter_company();
}

const Desk& Desk::quit_company() const {
    choose('x', 1).wait_for("Select Company");
    return *this;
}

void Desk::exit() const {
    press("Escape");
    ASSERT_TRUE(tavo_->waitForFinished());
    EXPECT_EQ(tavo_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavo_->exitCode(), 0);
}

void Desk::kill() const {
    tavo_->kill();
    ASSERT_TRUE(tavo_->waitForFinished());
    EXPECT_EQ(tavo_->exitStatus(), QProcess::CrashExit);
}

const Desk& Desk::choose(char pad, int bar) const {
    // The first bar is in hand once the menu is down, so bar 3 takes two Downs before Return.
    press(QString{"alt+"} + pad + QString{" Down"}.repeated(bar - 1) + " Return");
    return *this;
}

const Desk& Desk::back_at_work() const {
    // Only after a login does the title end in the user: "[program] [company] [folder/] [user - name]".
    wait_for("/] [");
    return *this;
}

const Desk& Desk::enter_company() const {
    back_at_work().wait_until("the menu", [this] {
        return run("xdotool", {"search", "--onlyvisible", "--class", "tavo"}).count('\n') == 2;
    });
    press("Escape Escape");
    return *this;
}

const Desk& Desk::while_busy(const std::function<void()>& steps) const {
    const auto program = static_cast<pid_t>(tavo_->processId());
    ::kill(program, SIGSTOP);
    // The guard lets the program go on even when a step throws; left stopped, it would answer
    // nothing more.
    const auto resume = qScopeGuard([&] { ::kill(program, SIGCONT); });
    steps();
    return *this;
}

std::string Desk::take_message(const QString& answer) const {
    // A message box has the company's name alone as its title, while the main window's title only
    // contains it, so the match has to be exact.
    const QString text = wait_for_exactly(company_).copy();
    leave_window_by(answer);
    return text.toStdString();
}

std::string Desk::take_last_message(const QString& answer) const {
    const std::string text = take_message(answer);
    back_at_work();
    return text;
}

const Desk& Desk::open_users() const {
    choose('s', 4).wait_for("Setup User Rights");
    return *this;
}

const Desk& Desk::add_user(const QString& user, const QString& name, const QString& password) const {
    press("alt+o").wait_for("Add New User");
    press("Down").type("\n" + user + name + "\n" + password + "\n" + password + "\n\n");
    wait_for("Setup User Rights");
    return *this;
}

const Desk& Desk::grant_only(int user, const QStringList& codes) const {
    press("Home" + QString{" Down"}.repeated(user - 1) + " alt+r").wait_for("Setup the user's system rights");
    // "unMark All", and back into the list.
    press("Tab Tab Return shift+Tab shift+Tab");
    QStringList ticks;
    // Each row of MENUSET.DBF is taken as one line of the list, in the same order. Granting 22
    // among 21, 22 and 23 gives Down, space Down, Down.
    for (const std::string& code : read_independently(program_folder_ / "MENUSET.DBF", {"type_no"}))
        ticks << (codes.contains(QString::fromStdString(code)) ? "space Down" : "Down");
    press(ticks.join(' '));
    press("shift+Tab shift+Tab Return").wait_for("Setup User Rights").press("Escape");
    return back_at_work();
}

std::vector<std::string> read_independently(const Path& table, const QStringList& fields) {
    // None becomes empty text and a float gets two decimals, so 500.0 reads 500.00.
    const QString printed = run_python(R"(import dbfread, sys
for row in dbfread.DBF(sys.argv[1], encoding='cp1252', lowernames=True):
    values = (row[field] for field in sys.argv[2:])
    print('|'.join('' if v is None else f'{v:.2f}' if type(v) is float else str(v) for v in values)))",
                                       QStringList{to_qstring(table)} + fields);
    std::vector<std::string> rows;
    for (const QString& row : printed.split('\n', Qt::SkipEmptyParts))
        rows.push_back(row.toStdString());
    return rows;
}

} // namespace tavo
