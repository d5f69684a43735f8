// Adds a company to the register, in one of the wizard's four ways.
#pragma once

#include "admin/rules/company_data.h"
#include "gl_lib/globals.h"

#include <QFile>

namespace tavo {

enum class AddMode { sample_chart = 1, copy_company, shared_folder, from_archive };

struct NewCompany {
    AddMode mode = AddMode::sample_chart;
    /// Empty when the operator sets up a chart of their own.
    std::string sample_chart;
    Path source_folder;
    Path archive;
    /// Free of faults.
    CompanyData data;
    /// As typed; a relative one starts at the program folder.
    Path folder;
    /// For the settings that the source does not give.
    CompanySettings remembered;
};

/// What adding a company needs of the operator and the desktop.
struct CreationHelp {
    /// A Yes/No question whose default is No.
    std::function<bool(const QString& question)> confirm;
    /// Stored text; blank when the operator gives up.
    std::function<std::string(const QString& prompt)> ask_password;
    /// For the wait window.
    std::function<void(const QString&)> notice = [](const QString&) {};
    std::function<bool(const Path&)> move_to_recycle_bin = [](const Path& path) {
        return QFile::moveToTrash(QString::fromStdString(path.string()));
    };
};

struct CreationRefusal {
    enum Kind { declined, register_locked, folder_rule, information, stop };

    Kind kind;
    /// Empty when the operator has declined.
    QString message;
};

/// Nothing when the company has been added. The folder gets all of its new files or none.
[[nodiscard]] std::optional<CreationRefusal> add_company(Globals& globals, const NewCompany& company,
                                                         const CreationHelp& help);

} // namespace tavo
