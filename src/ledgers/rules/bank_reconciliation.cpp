/*
 * Reconciles each account's book balance with what the bank has presented by the end of a period.
 * The ledger lines are cut into runs by account, and each run is parted at the period's start into
 * earlier and current lines. A Reconciler turns the two parts into up to four sections of rows
 * while it carries the book balance and the presented balance along. The sections must be written
 * in order, since each one starts from the balances that the one before it left. The report
 * function adds the captions and the criteria to these rows.
 */
#include "ledgers/rules/bank_reconciliation.h"

#include "gl_lib/captioned.h"
#include "gl_lib/particular.h"
#include "ledgers/rules/presented_marks.h"

namespace tavo {
namespace {

using RowWriter = ResultSet::RowWriter;

constexpr Text rep_total{"Total:", "合計:", "合计:"};
constexpr Text chr_unpre_bf{"Unpresented items in B/F", "期初數中的未兌現項目", "期初数中的未兑现项目"};
constexpr Text chr_unpre_pd{"Unpresented items in [%1] to [%2]", "[%1] 至 [%2] 的未兌現項目",
                            "[%1] 至 [%2] 的未兑现项目"};
constexpr Text str_bf_present_item{"Presented Items in B/F figure", "期初數中的已兌現項目",
                                   "期初数中的已兑现项目"};
constexpr Text str_bf_unpresent_item{"Unpresented Items in B/F figure", "期初數中的未兌現項目",
                                     "期初数中的未兑现项目"};
constexpr Text str_pd_unpresent_item{"Unpresented Items from [%1] to [%2]", "由 [%1] 至 [%2] 的未兌現項目",
                                     "由 [%1] 至 [%2] 的未兑现项目"};
constexpr Text str_total_unpresent{""};

// Captions that need no filling in. chr_unpre_pd is not among them because it holds the period's
// dates, so bank_reconciliation_report adds it.
constexpr NamedText captions[] = {
    {"rep_title", bank_reconciliation_title},
    {"rep_tran_date", {"Tran Date", "交易日期"}},
    {"rep_voucher_no", {"Voucher No.", "傳票編號", "凭证编号"}},
    {"rep_particular_docno", {"Particular [ Control Document ]", "摘要 [ 控制文檔 ]", "摘要 [ 控制文档 ]"}},
    {"rep_tran_amt_drcr",
     {"Tran Amt.(Ori)\r Dr/(Cr)", "交易金額(原幣)\r 借/(貸)", "交易金额(原币)\r 借/(贷)"}},
    {"rep_presented", {"Presented", "已兌現", "已兑现"}},
    {"rep_present_amt", {"Presented\rAmt.", "兌現\r金額", "兑现\r金额"}},
    {"rep_accurmulate_balance", {"Accurmulated\rAmt.", "累計\r金額", "累计\r金额"}},
    {"rep_total", rep_total},
    {"chr_bf", {"B/F", "期初數", "期初数"}},
    {"chr_unpre_bf", chr_unpre_bf},
};

constexpr Decimal opening_rule{10, 1};
constexpr Decimal total_line{15, 1};
constexpr Decimal closing_rule{20, 1};

QString with_period(const Text& text, Period period, const Locale& locale) {
    return locale(text).arg(locale(period.start), locale(period.end));
}

/// The `period` and `pd_name` of a row. An empty heading stays null.
struct Section {
    std::string_view kind;
    std::string heading;
};

// Writes one account at a time. Say the earlier lines are 100 presented before the period, 50
// presented in it and 20 unpresented, and the current ones 30 presented and -10 unpresented. The
// book balance goes from 170 to 190. The presented balance goes from 100 to 130 in section 1 and
// 180 in section 2; the unpresented 20 and -10 then bring it to 200 and 190, the book balance.
class Reconciler {
public:
    Reconciler(BankReconciliation& rows, const BankCriteria& criteria, const Locale& locale)
        : rows_(rows), criteria_(criteria), locale_(locale) {}

    /// The lines of one account up to the end of the period, parted at its start.
    void add_account(Lines earlier, Lines current) {
        // Set before any row is added, because add() puts the account on every row. The current
        // part must not be empty; bank_reconciliation sees to that.
        account_ = &current.front().account();
        add_brought_forward(earlier);
        // Taken after the B/F row and before the current lines, so that it is the index of the
        // first current line's row.
        const std::size_t first_current_row = rows_.size();
        add_current(current);
        add_presented_earlier(earlier);
        if (criteria_.unpresented) {
            add_unpresented_earlier(earlier);
            add_unpresented_current(current, first_current_row);
        }
    }

private:
    // A mark alone is not enough: a marked line due after the period's end still counts as
    // unpresented.
    bool is_presented_at_end(const LedgerLine& line) const {
        return is_marked(line) && line.due_date <= criteria_.period.end;
    }

    void add_brought_forward(Lines earlier) {
        // Both balances are set afresh here, so nothing is carried over from the previous account.
        book_ = sum_of(earlier).net();
        reconciled_ = {};
        // Only items due before the period count here. Those due within it are left to
        // add_presented_earlier, or they would be counted twice.
        for (const LedgerLine& line : earlier)
            if (is_marked(line) && line.due_date < criteria_.period.start)
                reconciled_ += line.net();
        add({"1"}).set(rows_.c_total, "B/F").set(rows_.ac_bal, book_).set(rows_.pre_ac_bal, reconciled_);
    }

    void add_current(Lines current) {
        const Section section{"1"};
        // Lets the total show the period's share alone: with 100 brought forward and 130 at the
        // end, pre_amt is 30.
        const Money presented_before = reconciled_;
        for (const LedgerLine& line : current) {
            // Moved before the row is written, so that ac_bal includes the line itself.
            book_ += line.net();
            add_running(section, line, is_presented_at_end(line));
        }
        // A single line is its own total and gets no block.
        if (current.size() > 1)
            add_total(section, rep_total)
                .set(rows_.tran_amt, sum_of(current).net())
                .set(rows_.pre_amt, reconciled_ - presented_before);
    }

    // The book balance stands still here: it brought these lines forward.
    void add_presented_earlier(Lines earlier) {
        const Section section{"2", stored(str_bf_present_item)};
        for (const LedgerLine& line : earlier)
            if (is_marked(line) && criteria_.period.contains(line.due_date))
                add_running(section, line, true);
    }

    void add_unpresented_earlier(Lines earlier) {
        const Section section{"3", stored(chr_unpre_bf)};
        Movement items;
        for (const LedgerLine& line : earlier) {
            if (is_presented_at_end(line))
                continue;
            // In this section pre_ac_bal holds the item's own amount and not a running balance.
            add(section, line).set(rows_.pre_ac_bal, line.net());
            items += {line.debit, line.credit, 1};
        }
        if (items.lines > 1)
            add_total({"3", stored(str_bf_unpresent_item)}, chr_unpre_bf).set(rows_.pre_ac_bal, items.net());
        // Added even when no total is written, because the closing balance in
        // add_unpresented_current builds on it.
        reconciled_ += items.net();
    }

    void add_unpresented_current(Lines current, std::size_t first_row) {
        const Section section{"4", stored(str_pd_unpresent_item)};
        Movement items;
        for (std::size_t i = 0; i < current.size(); ++i) {
            const LedgerLine& line = current[i];
            if (is_presented_at_end(line))
                continue;
            // The mark alone decides here, so a line marked but due after the period shows "Yes"
            // and its amount, where its row in section 1 shows "No" and zero. The other cells are
            // copied from that row, which is first_row + i because add_current writes exactly one
            // row for each line, in order.
            with_mark(add(section), line, is_marked(line))
                .set_as_in(first_row + i, {rows_.tr_date, rows_.voucher_no, rows_.tr_desc, rows_.pre_date})
                .set(rows_.pre_ac_bal, line.net());
            items += {line.debit, line.credit, 1};
        }
        if (items.lines > 1)
            add_total({"4"}, chr_unpre_pd).set(rows_.pre_ac_bal, items.net());
        // One item is enough for this block, unlike the subtotal above. It shows the presented
        // balance with all unpresented items added, and the closing rule stands on both sides of
        // it.
        if (items.lines > 0)
            add_total({"4"}, str_total_unpresent, closing_rule)
                .set(rows_.tran_amt, Money{})
                .set(rows_.pre_amt, Money{})
                .set(rows_.pre_ac_bal, reconciled_ + items.net());
    }

    /// A line with the two running balances.
    void add_running(const Section& section, const LedgerLine& line, bool counts_as_presented) {
        // Comes before the row is written, so that pre_ac_bal already includes a presented line.
        if (counts_as_presented)
            reconciled_ += line.net();
        with_mark(add(section, line), line, counts_as_presented)
            .set(rows_.pre_date, stored(line.due_date))
            .set(rows_.tran_amt, line.net())
            .set(rows_.ac_bal, book_)
            .set(rows_.pre_ac_bal, reconciled_);
    }

    RowWriter with_mark(RowWriter row, const LedgerLine& line, bool counts_as_presented) const {
        // The presented column shows the bare mark, while c_present and pre_amt follow the
        // caller's decision; the two can differ for one line.
        return row.set(rows_.presented, is_marked(line))
            .set(rows_.c_present, counts_as_presented ? "Yes" : "No")
            .set(rows_.pre_amt, counts_as_presented ? line.net() : Money{});
    }

    /// Adds three rows and returns the one between the rules.
    RowWriter add_total(const Section& section, const Text& label, Decimal rule_above = opening_rule) {
        // The rows are read in the order they are added, so the caller's figures must go into the
        // returned middle row and not the last one.
        add(section).set(rows_.line_type, rule_above);
        const RowWriter total =
            add(section).set(rows_.line_type, total_line).set(rows_.c_total, stored(label));
        add(section).set(rows_.line_type, closing_rule);
        return total;
    }

    RowWriter add(const Section& section, const LedgerLine& line) {
        return add(section)
            .set(rows_.tr_date, stored(line.tr_date))
            .set(rows_.voucher_no, line.voucher().shown())
            .set(rows_.tr_desc, with_document(trim(line.tr_desc()), line.docno(), "["));
    }

    RowWriter add(const Section& section) {
        const RowWriter row = rows_.add()
                                  .set(rows_.acc_no, account_->acc_no)
                                  .set(rows_.acc_name, account_->acc_name)
                                  .set(rows_.period, section.kind);
        return section.heading.empty() ? row : row.set(rows_.pd_name, section.heading);
    }

    std::string stored(const Text& text) const {
        const QString plain = locale_(text);
        // Only texts with a placeholder go through arg(), which warns when there is nothing to
        // replace.
        return locale_.encode(plain.contains("%1") ? with_period(text, criteria_.period, locale_) : plain);
    }

    // Formats and encodes each day once. The returned reference stays good while more days are
    // added, since an unordered_map does not move its elements when it grows.
    const std::string& stored(Date date) {
        const auto [entry, is_new] = dates_.try_emplace(date.number());
        if (is_new)
            entry->second = locale_.encode(locale_(date));
        return entry->second;
    }

    BankReconciliation& rows_;
    const BankCriteria& criteria_;
    const Locale& locale_;
    /// A million lines share a few hundred days.
    std::unordered_map<int, std::string> dates_;
    const Account* account_ = nullptr;
    Money book_;
    /// The running presented balance, to which the unpresented items are added at the end.
    Money reconciled_;
};

} // namespace

BankReconciliation bank_reconciliation(Books& books, const BankCriteria& criteria, const Locale& locale,
                                       const Progress& progress) {
    const LedgerLines lines{
        books, {.accounts = accounts_in(criteria.accounts), .period = up_to(criteria.period.end)}};
    const std::vector<Lines> accounts = runs_of_accounts(lines.all());
    // The B/F row and four blocks of three rows: the totals of sections 1, 3 and 4 and the closing
    // balance.
    constexpr std::size_t most_rows_without_a_line = 13;

    BankReconciliation rows{books, locale};
    // A line has at most two rows: a current one in sections 1 and 4, an earlier one in either 2
    // or 3. Ten lines in one account thus need no more than 33 rows.
    rows.reserve(2 * lines.all().size() + most_rows_without_a_line * accounts.size());
    Reconciler reconciler{rows, criteria, locale};
    std::size_t done = 0;
    for (const Lines account : accounts) {
        // The binary search relies on each account's lines being in date order. When it finds no
        // line on or after the start, the account is skipped.
        const auto start = std::ranges::lower_bound(account, criteria.period.start, {}, &LedgerLine::tr_date);
        if (start != account.end())
            reconciler.add_account({account.begin(), start}, {start, account.end()});
        // Skipped accounts count too, so that the progress ends at the full number of lines.
        progress.step(done += account.size(), lines.all().size());
    }
    return rows;
}

Report bank_reconciliation_report(Books& books, const BankCriteria& criteria, const Locale& locale,
                                  const Progress& progress) {
    constexpr Text unpresented_option{" To print unpresented items", " 列印未兌現項目", " 列印未兑现项目"};
    return Captioned{"gl_bank_rec", bank_reconciliation(books, criteria, locale, progress), locale, captions}
        .with("rep_acc_con", rep_acc_con(criteria.accounts, locale, " - "))
        .with("rep_unpresented", (criteria.unpresented ? "[ X ]" : "[   ]") + locale(unpresented_option))
        .with("chr_unpre_pd", with_period(chr_unpre_pd, criteria.period, locale))
        .with(criteria.period);
}

} // namespace tavo
