// The integrity check and the backup. gl_index rewrites the folder's index files and repairs its headers.
#include "admin/rules/backup.h"
#include "admin/rules/company_files.h"
#include "admin/rules/integrity_check.h"
#include "admin/rules/reindex.h"
#include "bench.h"

namespace tavo::bench {
namespace {

std::size_t check(Run& run) {
    RootTables root{run.program_folder};
    std::size_t rows = 0;
    // The figure adds up the rows of every step, so two steps with 3 and 4 rows give 7.
    for (const CheckStep& step : check_integrity(run.books, root, run.locale))
        rows += step.rows.size();
    return rows;
}

std::size_t zip(Run& run) {
    require(!run.out.empty(), "--out names the archive");
    // A bare name such as books.zip has an empty parent_path, so the path is made absolute before
    // its parent goes to WorkFolder.
    const Path archive = std::filesystem::absolute(run.out);
    const WorkFolder sys_bak{archive.parent_path()};
    require(back_up(run.books, {archive, sys_bak.path(), "SU", QDateTime::currentDateTime()}).done,
            "the backup is written");
    return run.books.gl().row_count();
}

std::size_t index(Run& run) {
    // An empty answer from reindex is the success; anything else ends the case through require.
    require(!reindex(run.books, "SU"), "nobody else uses the company");
    return run.books.gl().row_count();
}

const Case gl_chkda{"gl_chkda", check};
const Case gl_zip{"gl_zip", zip};
const Case gl_index{"gl_index", index};

} // namespace
} // namespace tavo::bench
