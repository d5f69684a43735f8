/*
 * Puts an archive back by preparing its files in a work folder and then swapping them into the
 * target in one transaction. restore claims the company tables, compares the target with the two
 * open folders and takes the company's or the program folder's way. Both begin with unpack and end
 * with replace_files, so a bad archive is found before the target's files are replaced.
 */
#include "admin/rules/restore.h"

#include "admin/rules/company_archive.h"
#include "gl_lib/upkeep.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

/// Another company's backup may have taken the file since the list was shown.
bool is_still_logged(const RestoreRequest& request) {
    const Path& folder = request.archive.bak_dbfdir;
    return std::ranges::any_of(
        logged_archives(request.sys_bak, folder, folder),
        [&](const LoggedArchive& row) { return row.bak_file == request.archive.bak_file; });
}

/// Nothing when the archive lies unpacked aside, and is still this company's.
std::optional<RestoreOutcome> unpack(const RestoreRequest& request, const WorkFolder& aside) {
    if (const std::optional<ArchiveFault> fault = unpack_aside(request.archive.bak_file, aside))
        return RestoreOutcome{.fault = fault};
    // Asked after the unpacking, so that a takeover logged while the files were being read is
    // noticed too.
    if (!is_still_logged(request))
        return RestoreOutcome{.taken_over = true};
    return std::nullopt;
}

RestoreOutcome refused_by(const ExclusiveUse& use) {
    return {.refused = shown_file(use.refused())};
}

RestoreOutcome replace_files(Folder& target, const WorkFolder& aside) {
    // The tables to claim are those found in the unpacked folder, which lets one function serve
    // both kinds of target.
    const ExclusiveUse alone{target, tables_in({aside.path()})};
    if (!alone)
        return refused_by(alone);
    Transaction write{target};
    put_files_in_place(write, aside.path());
    write.commit();
    return {.done = true};
}

RestoreOutcome restore_company(Books& books, CompanySettings& settings, const RestoreRequest& request) {
    // Declared before `unpacked`, so it outlives the Books that work inside it.
    const WorkFolder aside{request.sys_bak};
    if (const std::optional<RestoreOutcome> failed = unpack(request, aside))
        return *failed;
    Books unpacked{aside.path()};
    complete_and_verify(unpacked);
    check_group_dbf(unpacked);
    // Taken before reindex, which closes the tables of `unpacked` when it ends.
    const Widths widths = unpacked.gl().widths();
    // A refusal here is about a table of the unpacked copy, not one in the company's folder, so
    // the outcome names none and just stays not done.
    if (reindex(unpacked, request.user_id, request.report))
        return {};

    const RestoreOutcome outcome = replace_files(books, aside);
    // The settings must match the files on disk, so they change after the commit and stay as they
    // are when the replacement is refused.
    if (outcome.done)
        settings.set_widths(widths);
    return outcome;
}

/// The backup screen makes no such archive, but an older log may name one.
RestoreOutcome restore_program_folder(Books& books, RootTables& root, const RestoreRequest& request) {
    const WorkFolder aside{request.sys_bak};
    if (const std::optional<RestoreOutcome> failed = unpack(request, aside))
        return *failed;
    RootTables unpacked{aside.path()};
    // An archive may lack some of these tables; those that are absent are passed over.
    for (const std::string& table : garoottable)
        if (unpacked.has_table(table))
            IndexDBF(unpacked, table);
    // The company's own books are re-indexed before the program folder is touched. If
    // replace_files is refused afterwards, that re-indexing stands.
    if (const std::optional<std::string> refused = reindex(books, request.user_id, request.report))
        return {.refused = refused};
    return replace_files(root, aside);
}

} // namespace

RestoreOutcome restore(Books& books, RootTables& root, CompanySettings& settings,
                       const RestoreRequest& request) {
    try {
        const ExclusiveUse alone{books, gatable};
        if (!alone)
            return refused_by(alone);
        const Path& target = request.archive.bak_dbfdir;
        RestoreOutcome outcome;
        // A target that is neither folder leaves the outcome at its defaults, with nothing done.
        if (same_folder(target, books.path()))
            outcome = restore_company(books, settings, request);
        else if (same_folder(target, root.path()))
            outcome = restore_program_folder(books, root, request);
        // By our open tables other copies know that we are still logged in.
        if (outcome.done)
            OpenSysDBF(books);
        return outcome;
    } catch (const Error& failure) {
        // An internal error goes on to the caller; the others are reported as a fault of the
        // archive or the disk.
        if (failure.number == ErrorNumber::internal)
            throw;
        return {.fault = fault_of(failure)};
    }
}

} // namespace tavo
