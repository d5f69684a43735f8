/*
 * Checks, describes and runs a search of the ledger lines. search_transactions gives LedgerLines
 * the accounts, the period and a test of text and amounts, then copies what comes back into
 * SearchResults, account by account. SearchResults::line turns a row of that table back into a
 * ListedLine. check_search has to be asked separately, since the search itself does not call it.
 */
#include "ledgers/rules/transaction_search.h"

#include "gl_lib/particular.h"
#include "ledgers/rules/ledger_lines.h"
#include "ledgers/rules/text_search.h"

#include <QRegularExpression>

namespace tavo {
namespace {

QString describe_dates(Period dates, const Locale& locale) {
    if (dates.start.empty() && dates.end.empty())
        return locale(Text{"Date: Check All ", "日期: 選取所有", "日期: 选取所有"});
    // Only the letters become blanks, so an open side still shows the separators: dd/mm/yyyy would
    // leave its two slashes.
    const QString blank = date_pattern(locale.date_format).replace(QRegularExpression{"[dmy]"}, " ");
    const auto shown = [&](Date date) { return date.empty() ? blank : locale(date); };
    return locale(Text{"Date: ", "日期: ", "日期: "}) + shown(dates.start) + " ~ " + shown(dates.end);
}

QString describe_text(std::string_view particular, const Locale& locale) {
    const QString label =
        locale(Text{"Particular [DocNo]: ", "交易摘要[控制文檔]: ", "交易摘要[控制文档]: "});
    if (is_blank(particular))
        return label + locale(Text{"Check All ", "選取所有", "选取所有"});
    return label + locale(Text{"Include ", "包含 ", "包含 "}) + locale.decode(trim(particular));
}

QString describe_amounts(const std::optional<AmountCondition>& amounts, const Locale& locale) {
    if (!amounts)
        return locale(Text{"Dr/Cr Condition: Not Include ", "借/貸方條件: 不包含", "借/贷方条件: 不包含"});
    const auto shown = [](const AmountTest& test) {
        // The enumerator is the index, so comparison_signs and Comparison must keep the same
        // order.
        return QString{comparison_signs[static_cast<std::size_t>(test.comparison)]} + " " +
               QString::fromStdString(plain_text(test.amount.decimal()));
    };
    const Text combination =
        amounts->combination == Combination::both ? Text{"AND", "並且", "并且"} : Text{"OR", "或者", "或者"};
    return locale(Text{"Dr/Cr Condition:  {Debit} %1 %2 {Credit} %3", "借/貸方條件: {借方} %1 %2 {貸方} %3",
                       "借/贷方条件: {借方} %1 %2 {贷方} %3"})
        .arg(shown(amounts->debit), locale(combination), shown(amounts->credit));
}

std::string amount_text(Money amount) {
    constexpr std::size_t width = 14;
    if (amount.is_zero())
        return "";
    // With commas and two decimals, 100,000,000.00 just fits in 14 characters; 1,000,000,000.00
    // needs 16 and becomes 1000000000.00.
    const std::string grouped = grouped_text(amount).toStdString();
    return pad_left(grouped.size() <= width ? grouped : plain_text(amount.decimal()), width);
}

// Leaves acc_no and acc_name empty; search_transactions fills them once the whole account has been
// added.
void add_line(SearchResults& rows, const LedgerLine& line, const Locale& locale) {
    const std::string reference = line.voucher().shown();
    rows.add()
        .set(rows.save_acc, line.account().acc_no)
        .set(rows.refer_no, reference)
        .set(rows.tr_refno, reference)
        .set(rows.j_code, line.j_code())
        .set(rows.j_no, line.j_no)
        .set(rows.tr_date, locale(line.tr_date))
        .set(rows.docno, line.docno())
        .set(rows.save_trdesc, line.tr_desc())
        .set(rows.tr_desc, with_document(line.tr_desc(), line.docno()))
        .set(rows.debit, amount_text(line.debit))
        .set(rows.credit, amount_text(line.credit))
        .set(rows.save_debit, line.debit)
        .set(rows.save_credit, line.credit);
}

} // namespace

bool AmountTest::accepts(Money value) const {
    if (value == amount)
        return comparison != Comparison::below && comparison != Comparison::above;
    // Relies on the order of Comparison: what stands before equal accepts smaller amounts, what
    // stands after it larger ones. Against 100, at_least takes 150 here and 100 above, but not 99.
    return value < amount ? comparison < Comparison::equal : comparison > Comparison::equal;
}

bool AmountCondition::accepts(Money line_debit, Money line_credit) const {
    return combination == Combination::both ? debit.accepts(line_debit) && credit.accepts(line_credit)
                                            : debit.accepts(line_debit) || credit.accepts(line_credit);
}

std::optional<QString> check_search(const SearchFilter& filter, const Catalogue& catalogue) {
    if (filter.accounts.is_reversed())
        return catalogue.msg_end_account;
    // An empty end means no limit, so it is not compared with the start.
    if (!filter.dates.end.empty() && filter.dates.end < filter.dates.start)
        return catalogue.msg_end_date;
    return std::nullopt;
}

std::map<std::string, QString> describe_search(const SearchFilter& filter, const Locale& locale) {
    constexpr Text all_accounts{"A/C No.: Check All ", "科目編號: 選取所有", "科目编号: 选取所有"};
    return {{"rep_acc_con", filter.accounts.described(all_accounts, account_range_label, locale)},
            {"rep_date_con", describe_dates(filter.dates, locale)},
            {"rep_desc_con", describe_text(filter.particular, locale)},
            {"rep_drcr_con", describe_amounts(filter.amounts, locale)}};
}

// Reads the save_ columns, because acc_no is filled on the first row of an account only, tr_desc
// is joined with the document number, and debit and credit are padded text.
ListedLine SearchResults::line(std::size_t row) const {
    return {{std::string{get(row, j_code)}, get(row, j_no)},
            std::string{get(row, save_acc)},
            std::string{get(row, save_trdesc)},
            std::string{get(row, docno)},
            get(row, save_debit),
            get(row, save_credit)};
}

SearchResults search_transactions(Books& books, const SearchFilter& filter, const Locale& locale,
                                  const Progress& progress) {
    const TextSearch text{filter.particular, locale.code_page};
    const auto matches = [&](const Gl& gl, const Row& line) {
        // The two fields are tested one by one, so text that runs from the particular into the
        // document number is not found. Without an amount condition, the text alone decides.
        return (text.is_found_in(line[gl.tr_desc]) || text.is_found_in(line[gl.docno])) &&
               (!filter.amounts || filter.amounts->accepts(line[gl.debit], line[gl.credit]));
    };
    const LedgerLines lines{
        books,
        {.accounts = accounts_in(filter.accounts),
         .outside_chart = true,
         .period = {filter.dates.start, filter.dates.end.empty() ? Date::latest() : filter.dates.end},
         .where = matches,
         .order = LineOrder::account_date_reference}};

    SearchResults rows{books, locale};
    // The order by account keeps the lines of one account together, so a run covers the whole
    // account.
    for (const Lines account : runs_of_accounts(lines.all())) {
        for (const LedgerLine& line : account) {
            add_line(rows, line, locale);
            progress.step(rows.size(), lines.all().size());
        }
        // The rows of this account are the last ones added: after accounts of 3 and 2 lines, 5 - 2
        // gives row 3, the first of the second account.
        const ResultSet::RowWriter first = rows.edit(rows.size() - account.size());
        first.set(rows.acc_no, account.front().account().acc_no);
        if (account.front().is_in_chart())
            first.set(rows.acc_name, account.front().account().acc_name);
    }
    return rows;
}

} // namespace tavo
