// A desk of its own with the real program on it, and the steps that every story at one needs.
#pragma once

#include "driver/real_desktop.h"
#include "support/test_installation.h"

namespace tavo {

class Desk : public RealDesktop {
public:
    /// Starts the program, and goes on to the company list.
    Desk(const TestInstallation& installation, QString company);

    /// From the company list to the login dialog.
    const Desk& open_company() const;
    const Desk& log_in(const QString& user, const QString& password) const;
    /// Ends at the company list.
    const Desk& quit_company() const;
    /// From the company list. The test fails unless the program ends well.
    void exit() const;
    /// Ends the program as a power cut would, wherever it is: nothing is put away.
    void kill() const;

    /// Drops a menu down by its access key and takes the n-th of its enabled bars, from 1.
    const Desk& choose(char pad, int bar) const;
    /// Waits until the dialogs have gone and the main window has the keyboard again.
    const Desk& back_at_work() const;
    /// The same after a login, when the first menu also drops down: puts that away.
    const Desk& enter_company() const;
    /// Takes the steps while the program is held still, as if it were busy, so that what they type and click
    /// waits for it.
    const Desk& while_busy(const std::function<void()>& steps) const;
    /// Waits for a message box, reads it and answers it with that key.
    std::string take_message(const QString& answer = "Return") const;
    /// The same, for one that leads back to the main window.
    std::string take_last_message(const QString& answer = "Return") const;

    const Desk& open_users() const;
    /// In the list of users: adds one with the rights of the first.
    const Desk& add_user(const QString& user, const QString& name, const QString& password) const;
    /// In the list of users: gives the user with that place in it, from 1, these menu codes alone, and closes
    /// it.
    const Desk& grant_only(int user, const QStringList& codes) const;

private:
    QString company_;
    Path program_folder_;
    std::unique_ptr<QProcess> tavo_;
};

/// The live rows of a table as dbfread finds them, each as "1010|Cash|500.00", in the order of the file.
std::vector<std::string> read_independently(const Path& table, const QStringList& fields);

} // namespace tavo
