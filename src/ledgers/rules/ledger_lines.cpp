/*
 * Reads Gl once into compact lines and sorts them. The constructor first asks the query about each
 * account of the chart, then `read` sends each row to the sum brought forward, to `keep`, or to
 * neither. `keep` stores pointers to accounts, journal codes and text blocks that this object
 * owns, so those containers must never move their elements. Equal accounts and codes share one
 * object, which lets sorting and by_account compare addresses. by_account then cuts the sorted
 * lines into one stretch for each account.
 */
#include "ledgers/rules/ledger_lines.h"

#include "platform/os/memory.h"

namespace tavo {
namespace {

constexpr std::size_t text_block_size = 16 << 20;
// Text sizes are kept in a std::uint8_t, so no stored text may exceed 255 bytes.
constexpr std::size_t longest_text = std::numeric_limits<std::uint8_t>::max();

// The keys of a sort. Equal accounts and journal codes are one object, so most comparisons read no text.

constexpr auto account = [](const LedgerLine& a, const LedgerLine& b) {
    // Comparing addresses gives chart order only while the chart lays its accounts out by acc_no.
    // It must agree with the comparison by text, as one sort may use both.
    return a.is_in_chart() && b.is_in_chart() ? &a.account() <=> &b.account()
                                              : a.account().acc_no <=> b.account().acc_no;
};
constexpr auto journal = [](const LedgerLine& a, const LedgerLine& b) {
    return a.j_code().data() == b.j_code().data() ? std::strong_ordering::equal : a.j_code() <=> b.j_code();
};
constexpr auto date = [](const LedgerLine& a, const LedgerLine& b) { return a.tr_date <=> b.tr_date; };
constexpr auto document = [](const LedgerLine& a, const LedgerLine& b) { return a.docno() <=> b.docno(); };
constexpr auto latest_due = [](const LedgerLine& a, const LedgerLine& b) {
    return b.due_date <=> a.due_date;
};
constexpr auto reference = [](const LedgerLine& a, const LedgerLine& b) {
    return a.voucher().shown() <=> b.voucher().shown();
};

template <class... Keys>
void sort_by(std::vector<LedgerLine>& lines, Keys... keys) {
    std::sort(lines.begin(), lines.end(), [=](const LedgerLine& a, const LedgerLine& b) {
        std::strong_ordering order = std::strong_ordering::equal;
        const auto differs = [&](auto key) { return std::is_neq(order = key(a, b)); };
        // The fold stops at the first key that differs and leaves its result in `order`. The
        // journal is the last key before the numbers.
        if ((differs(keys) || ...) || differs(journal))
            return std::is_lt(order);
        // The row number comes last, so otherwise equal lines keep the order of the table although
        // std::sort is not stable.
        return std::tie(a.j_no, a.item_no, a.row) < std::tie(b.j_no, b.item_no, b.row);
    });
}

} // namespace

LedgerLines::LedgerLines(Books& books, const Reading&, const LineQuery& query) : chart_(books) {
    // Pushed in chart order, because taken_ is indexed by the chart's position_of.
    for (const Account& each : chart_)
        taken_.push_back(
            {query.accounts(each), brought_forward_period(each, query.period.start, query.year_start)});

    Gl& gl = books.gl();
    reserve_large(lines_, gl.row_count()); // address space only: memory is used as it fills
    gl.scan([&](const Row& row) { read(gl, row, query); });
    sort(query.order);
}

void LedgerLines::read(const Gl& gl, const Row& row, const LineQuery& query) {
    const Account* in_chart = chart_.find(row[gl.acc_no]);
    Taken* taken = in_chart ? &taken_[chart_.position_of(*in_chart)] : nullptr;
    if (taken ? !taken->is_taken : !query.outside_chart)
        return;

    const Date tr_date = row[gl.tr_date];
    // Summed before the tests of the period and of `where`, so a row outside the period still
    // counts here and `where` has no say in it.
    if (taken && taken->brought_forward_period.contains(tr_date))
        taken->brought_forward += row[gl.debit] - row[gl.credit];
    if (!query.period.contains(tr_date) || (query.where && !query.where(gl, row)))
        return;

    if (in_chart)
        keep(gl, row, *in_chart, true);
    else if (const Account& missing = stand_in(row[gl.acc_no]); query.accounts(missing))
        keep(gl, row, missing, false);
}

const Account& LedgerLines::stand_in(std::string_view acc_no) {
    return stand_ins_.try_emplace(std::string{acc_no}, Account{std::string{acc_no}}).first->second;
}

void LedgerLines::keep(const Gl& gl, const Row& row, const Account& of_account, bool is_in_chart) {
    LedgerLine& line = lines_.emplace_back();
    line.debit = row[gl.debit];
    line.credit = row[gl.credit];
    line.tr_date = row[gl.tr_date];
    line.due_date = row[gl.due_date];
    line.j_no = static_cast<std::int32_t>(row[gl.j_no]);
    line.row = row.number();
    line.item_no = static_cast<std::int16_t>(row[gl.item_no]);
    line.is_in_chart_ = is_in_chart;
    line.account_ = &of_account;

    const auto j_code = j_codes_.find(row[gl.j_code]);
    line.j_code_ = j_code != j_codes_.end() ? &*j_code : &*j_codes_.emplace(row[gl.j_code]).first;

    // A new block starts when fewer than 3 * 255 = 765 bytes are left. Growing a block would move
    // its text and leave earlier lines pointing at freed memory.
    if (texts_.empty() || texts_.back().size() + 3 * longest_text > text_block_size)
        reserve_large(texts_.emplace_back(), text_block_size);
    std::string& block = texts_.back();
    const auto store = [&](TextField field) {
        const std::string_view text = row[field].substr(0, longest_text);
        block += text;
        return static_cast<std::uint8_t>(text.size());
    };
    // Taken before anything is appended. The three texts follow without a gap, in the order that
    // the accessors of LedgerLine add up the sizes.
    line.texts_ = block.data() + block.size();
    line.docno_size_ = store(gl.docno);
    line.tr_desc_size_ = store(gl.tr_desc);
    line.ana_code_size_ = store(gl.ana_code);
}

void LedgerLines::sort(LineOrder order) {
    switch (order) {
    case LineOrder::account_date:
        return sort_by(lines_, account, date);
    case LineOrder::account_date_reference:
        return sort_by(lines_, account, date, reference);
    case LineOrder::account_document_date:
        return sort_by(lines_, account, document, date);
    case LineOrder::account_document_date_due:
        return sort_by(lines_, account, document, date, latest_due);
    case LineOrder::document_account_date:
        return sort_by(lines_, document, account, date);
    case LineOrder::date:
        return sort_by(lines_, date);
    case LineOrder::journal_date:
        return sort_by(lines_, journal, date);
    }
}

std::vector<AccountLines> LedgerLines::by_account() const {
    std::vector<AccountLines> accounts;
    auto next = lines_.begin();
    for (const Account& each : chart_) {
        const auto first = next;
        next =
            std::find_if(first, lines_.end(), [&](const LedgerLine& line) { return line.account_ != &each; });
        if (const Taken& taken = taken_[chart_.position_of(each)]; taken.is_taken)
            accounts.push_back({each, taken.brought_forward, {first, next}});
    }
    require(next == lines_.end(), "lines are handed out by account only when they are ordered by the chart");
    return accounts;
}

LineQuery lines_of_account(std::string_view acc_no, Period period) {
    // The test keeps its own trimmed copy, as the caller's text may be gone when it runs. Trimming
    // lets "1000  " find "1000".
    const auto is_it = [wanted = std::string{trim_right(acc_no)}](const Account& each) {
        return each.acc_no == wanted;
    };
    return {.accounts = is_it, .outside_chart = true, .period = period};
}

Movement sum_of(Lines lines) {
    Movement sum;
    for (const LedgerLine& line : lines)
        sum += {line.debit, line.credit, 1};
    return sum;
}

} // namespace tavo
