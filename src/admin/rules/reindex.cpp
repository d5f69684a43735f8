/*
 * Probes the tables of gatable one by one, claims them together, then indexes them and repairs
 * headers and counters. Both checks come before the first index is built, so a refusal finds the
 * books as they were. The name of the table in the way goes back to the caller, for
 * reindex_refusal to show.
 */
#include "admin/rules/reindex.h"

#include "admin/rules/company_files.h"
#include "gl_lib/upkeep.h"

namespace tavo {
namespace {

constexpr Text indexing_on_file{"Indexing on file : ", "正在索引檔案: ", "正在索引文件："};
constexpr Text not_exclusive{
    "You cannot open database in exclusive mode meaning you cannot \n"
    "INDEX at this moment as otherwise user is using the system.",
    "您不能以獨占的模式打開資料檔, 表明網絡上尚有其他\n用戶正在使用此系統, 所以您暫時不能重建索引文件!",
    "您不能以独占的模式打开资料档，表明网络上尚有其他\n用户正在使用此系统，所以您暂时不能重建索引文件！"};

// A table that cannot be opened and one that is in use give the same false, since the caller
// reports just the name.
bool is_usable(Books& books, const std::string& table) {
    try {
        Open_Table(books, table);
        return lan_excl(books, table);
    } catch (const Error&) {
        return false;
    }
}

std::optional<std::string> rebuild_and_repair(Books& books, std::string_view user_id,
                                              const ReindexReport& report) {
    for (const std::string& table : gatable)
        if (!is_usable(books, table))
            return shown_file(table);
    // Lives until the function returns, so it covers the repair as well as the indexing.
    const ExclusiveUse alone{books, gatable};
    if (!alone)
        return shown_file(alone.refused());

    for (std::size_t done = 0; const std::string& table : gatable) {
        report.indexing.step(++done, gatable.size(), [&] {
            return report.repair.locale(indexing_on_file) + QString::fromStdString(shown_file(table));
        });
        IndexDBF(books, table);
    }
    // The three repairs are committed together: an error in the last leaves the first two
    // uncommitted too, though the indexes are rebuilt by then.
    Transaction write{books};
    chk_tran_gl(write, books, report.repair);
    chk_gl_tran(write, books, user_id, report.repair);
    reset_all_counter(write, books);
    write.commit();
    return std::nullopt;
}

} // namespace

std::optional<std::string> reindex(Books& books, std::string_view user_id, const ReindexReport& report) {
    // Asked first, because rebuild_and_repair opens the tables of gatable itself and Usermenu
    // would then look open either way.
    const bool logged_in = books.is_open("Usermenu");
    const std::optional<std::string> refused = rebuild_and_repair(books, user_id, report);
    if (logged_in)
        put_tables_away(books);
    else
        CloseSysDBF(books);
    return refused;
}

QString reindex_refusal(const std::string& file, const Locale& locale) {
    return locale(not_exclusive) + "\n\n" + QString::fromStdString(file);
}

void put_tables_away(Books& books) {
    for (const std::string& table : gatable)
        if (table != Usermenu::definition.name)
            Close_Table(books, table);
}

} // namespace tavo
