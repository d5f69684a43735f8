#include "core/err_log.h"

#include "core/diagnostic_file.h"
#include "dorvanix/dialogs/prompts.h"
#include "platform/os/paths.h"

#include <QDir>

namespace tavo {
namespace {

constexpr Text must_end{"The system has met an error and must close.\n\nError %1: %2\n\nDiagnostic file: %3",
                        "系統發生錯誤，必須關閉。\n\n錯誤 %1: %2\n\n診斷檔案: %3",
                        "系统发生错误，必须关闭。\n\n错误 %1: %2\n\n诊断文件: %3"};

/// Into the company folder, or when that is the trouble, wherever a file can be written.
QString write_diagnosis(App& app, const Error& error) {
    for (const Path& folder : {app.open_books ? app.sele_dir() : app.app_fulldir(), app.app_fulldir(),
                               to_path(QDir::tempPath())}) {
        try {
            return to_qstring(write_diagnostic_file(app, folder, error));
        } catch (const std::exception&) {
            continue;
        }
    }
    return "-";
}

/// The program's own table set that the file belongs to, if any.
Folder* table_set_of(App& app, const Path& file) {
    if (app.open_books && same_folder(file.parent_path(), app.sele_dir()))
        return &*app.open_books;
    return same_folder(file.parent_path(), app.app_fulldir()) ? &app.root : nullptr;
}

bool ends_the_run(App& app, const Error& error) {
    const QString file = write_diagnosis(app, error);
    poperror(
        app,
        must_end.in(app.language).arg(QString::number(static_cast<int>(error.number)), error.what(), file));
    return false;
}

/// The operator's chance to bring a missing table back from wherever it lies. A file of another name opens
/// under that name, so the step that is tried again asks for the missing one again.
bool pick_table(App& app, Folder& tables, const Path& missing) {
    const QString prompt = "Select a DBF: " + to_qstring(missing.filename());
    const Path picked = ask_open_file(app, prompt, missing.parent_path(), "DBF", "SELECT");
    if (picked.empty())
        return false;
    try {
        Open_Picked(tables, picked);
        return true;
    } catch (const Error& failure) {
        return ends_the_run(app, failure);
    }
}

} // namespace

bool ErrLog(App& app, const std::exception& failure, bool is_retry) {
    const auto* numbered = dynamic_cast<const Error*>(&failure);
    const Error error = numbered ? *numbered : Error{ErrorNumber::internal, failure.what()};

    if (is_missing_table(error))
        if (Folder* tables = table_set_of(app, error.file))
            return pick_table(app, *tables, error.file);
    // The store rebuilds a tag that it finds at fault, so the second try has a sound one.
    if (!is_retry &&
        (error.number == ErrorNumber::damaged_index || error.number == ErrorNumber::row_out_of_range))
        return true;
    return ends_the_run(app, error);
}

} // namespace tavo
