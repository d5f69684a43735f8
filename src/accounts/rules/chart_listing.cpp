/*
 * Turns the chart of accounts into rows, in two forms. chart_list gives every account with few
 * columns, for a look-up; chart_listing keeps the accounts within a range, adds the type code and
 * ctrl_docno, and wraps the rows in a captioned report. Both walk a Chart and take the type
 * descriptions from the root tables in the locale's language.
 */
#include "accounts/rules/chart_listing.h"

#include "gl_lib/captioned.h"
#include "gl_lib/chart.h"
#include "gl_lib/code_lists.h"

namespace tavo {
namespace {

constexpr Text all_accounts{"A/C No.: Check All", "科目編號: 全選", "科目编号: 全选"};

// Members are initialised in the order they are declared, after the base, so that order also
// decides the order of the text and logical calls, wherever the constructor mentions acc_no.
// Moving a member moves its call.
struct ChartRows : ResultSet {
    ChartRows(CodePage code_page, int acc_no_width)
        : ResultSet(code_page), acc_no(text("acc_no", acc_no_width)) {}

    TextColumn co_name = text("co_name", 40);
    TextColumn rep_name = text("rep_name", 40);
    TextColumn acc_no;
    TextColumn acc_name = text("acc_name", 30);
    TextColumn acc_type = text("acc_type", 12);
    TextColumn actype_des = text("actype_des", 24);
    LogicalColumn ctrl_docno = logical("ctrl_docno");
    TextColumn group1 = text("group1", 12);
    TextColumn group2 = text("group2", 12);
    TextColumn group3 = text("group3", 12);
};

} // namespace

ResultSet chart_list(Books& books, RootTables& root, const Locale& locale) {
    const auto descriptions = type_descriptions(root, locale.language);
    ResultSet rows{locale.code_page};
    const TextColumn acc_no = rows.text("acc_no", books.chtacc().acc_no.width);
    const TextColumn acc_name = rows.text("acc_name", 30);
    const TextColumn actype_des = rows.text("actype_des", 24);
    const TextColumn groups[] = {rows.text("group1", 12), rows.text("group2", 12), rows.text("group3", 12)};
    // The temporary Chart lives until the loop ends, so the account references stay valid in the
    // body.
    for (const Account& account : Chart{books}) {
        const auto row = rows.add().set(acc_no, account.acc_no).set(acc_name, account.acc_name);
        row.set(groups[0], account.group1).set(groups[1], account.group2).set(groups[2], account.group3);
        // A type without a description leaves actype_des unset; calling at() without this test
        // would throw for it.
        if (descriptions.contains(account.acc_type))
            row.set(actype_des, descriptions.at(account.acc_type));
    }
    return rows;
}

std::optional<Report> chart_listing(Books& books, RootTables& root, const TextRange& accounts,
                                    std::string_view sys_title, const Locale& locale,
                                    const Progress& progress) {
    const auto descriptions = type_descriptions(root, locale.language);
    const Chart chart{books};
    ChartRows rows{locale.code_page, books.chtacc().acc_no.width};
    for (const Account& account : chart) {
        // Progress is stepped before the range test, so skipped accounts count and a narrow range
        // still runs through to the chart's full size.
        progress.step(chart.position_of(account) + 1, chart.size());
        if (!accounts.contains(account.acc_no))
            continue;
        const auto row = rows.add().set(rows.acc_no, account.acc_no).set(rows.acc_name, account.acc_name);
        row.set(rows.acc_type, account.acc_type).set(rows.ctrl_docno, account.ctrl_docno);
        row.set(rows.group1, account.group1)
            .set(rows.group2, account.group2)
            .set(rows.group3, account.group3);
        if (descriptions.contains(account.acc_type))
            row.set(rows.actype_des, descriptions.at(account.acc_type));
    }
    // This is tested before the rows are moved into the report; after the move they must not be
    // read again.
    if (rows.empty())
        return std::nullopt;
    return Captioned{"gl_acprn", std::move(rows), locale}
        .with("rep_title", chart_title)
        .with("str_acc_con", accounts.described(all_accounts, account_range_label, locale))
        .titled(sys_title);
}

} // namespace tavo
