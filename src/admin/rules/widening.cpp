/*
 * Works out how wide the columns should become, extends the tables and saves the settings in one
 * transaction, and hands the new widths to the caller only after the commit. widen_fields first
 * takes exclusive use of the six tables and the rights table, and holds it until it returns. Each
 * later way out by refusal comes before the commit.
 */
#include "admin/rules/widening.h"

#include "admin/rules/company_files.h"
#include "platform/store/structure.h"

namespace tavo {
namespace {

constexpr Text table_in_use{"Another user is using the system, the database structure has not been changed !",
                            "其他用戶正在使用此系統，資料庫表格結構沒有被修改！",
                            "其他用户正在使用此系统，资料库表格结构没有被修改！"};

const std::vector<std::string> widened_tables{"ChtAcc", "Gl", "Journal", "Tran", "VhTran", "VhSample"};

std::vector<Field> wider_columns(const Table& table, Widths widths) {
    std::vector<Field> columns{Field::text("acc_no", widths.acc_no), Field::text("j_code", widths.j_code),
                               Field::text("tr_desc", widths.tr_desc)};
    // The six tables do not all need to have all three columns: a table is asked only for those
    // that its header already has.
    std::erase_if(columns, [&](const Field& column) { return !table.header().find(column.name); });
    return columns;
}

Widths within_bounds(Widths wanted, Widths present) {
    const auto bounded = [&](int Widths::*width) {
        // The present width is applied last, so it wins even over widest. With 8 present and 10 as
        // widest, a wanted 12 gives max(8, min(12, 10)) = 10, and a wanted 6 gives 8.
        return std::max(present.*width, std::min(wanted.*width, widest.*width));
    };
    return {bounded(&Widths::acc_no), bounded(&Widths::j_code), bounded(&Widths::tr_desc)};
}

} // namespace

std::optional<WideningRefusal> widen_fields(Books& books, CompanySettings& settings, Widths wanted,
                                            const AsRead* settings_as_read) {
    // Whoever is logged in holds the rights table, and would go on sizing boxes by the old widths.
    std::vector<std::string> needed = widened_tables;
    needed.push_back(Usermenu::definition.name);
    const ExclusiveUse alone{books, needed};
    if (!alone)
        return alone.refused();

    CompanySettings widened = settings;
    // Gl's present widths are the lower bound for all six tables. Only the copy changes here, so a
    // refusal further down leaves the caller's settings as they were.
    widened.set_widths(within_bounds(wanted, books.gl().widths()));
    Transaction write{books};
    for (const std::string& name : widened_tables) {
        Table& table = Open_Table(books, name);
        const std::vector<Field> columns = wider_columns(table, widened.widths());
        if (needs_extending(table, columns))
            remove_foreign_indexes(write, name);
        extend_table(write, table, columns);
    }
    if (!settings_as_read)
        save_company_settings(write, widened);
    else if (!save_company_settings(write, widened, *settings_as_read))
        return SettingsSavedMeanwhile{};
    write.commit();
    settings = widened;
    return std::nullopt;
}

QString widening_refusal(const std::string& table, const Locale& locale) {
    return locale(table_in_use) + "\n\n" + QString::fromStdString(shown_file(table));
}

} // namespace tavo
