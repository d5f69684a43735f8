/*
 * Joins the ledger's lines with the voucher headers of Tran, and answers two smaller questions for
 * choosing a journal. The criteria become a LineQuery, LedgerLines reads and sorts the lines, and
 * Headers loads what Tran says of each voucher. The listing then walks the sorted lines and writes
 * a row for each line whose voucher has a header. The lines and the headers must be read under one
 * Reading, or a voucher could show up in one and not in the other.
 */
#include "ledgers/rules/journal_listing.h"

#include "ledgers/rules/ledger_lines.h"

namespace tavo {
namespace {

struct Header {
    std::string post;
    std::string owed;

    auto operator<=>(const Header&) const = default;
};

/// The voucher headers in memory. Of two with one key, the first counts.
class Headers {
public:
    explicit Headers(Tran& tran) {
        // Vouchers share few distinct headers, so each one is kept once and pointed to. The nodes
        // of a std::set do not move, so the pointers hold while the set grows.
        tran.scan([&](const Row& row) {
            const Header header{std::string{row[tran.post]}, std::string{row[tran.owed]}};
            by_code_[std::string{row[tran.j_code]}].push_back(
                {row[tran.j_no], &*distinct_.insert(header).first});
        });
        for (auto& [j_code, numbers] : by_code_)
            if (!std::ranges::is_sorted(numbers, {}, &Numbered::j_no))
                std::ranges::stable_sort(numbers, {}, &Numbered::j_no);
    }

    const Header* find(const LedgerLine& line) const {
        const auto code = by_code_.find(line.j_code());
        if (code == by_code_.end())
            return nullptr;
        const auto found = std::ranges::lower_bound(code->second, line.j_no, {}, &Numbered::j_no);
        return found != code->second.end() && found->j_no == line.j_no ? found->header : nullptr;
    }

private:
    struct Numbered {
        std::int64_t j_no;
        const Header* header;
    };

    std::set<Header> distinct_;
    std::map<std::string, std::vector<Numbered>, std::less<>> by_code_;
};

bool share_voucher(const LedgerLine& a, const LedgerLine& b) {
    return a.j_no == b.j_no && a.j_code() == b.j_code();
}

LineQuery query_of(const JournalCriteria& criteria) {
    const Period* period = std::get_if<Period>(&criteria.range);
    // The range is either dates or numbers. With numbers the period stays all_dates, so vouchers
    // of any date qualify.
    const NumberRange numbers = period ? NumberRange{} : std::get<NumberRange>(criteria.range);
    // The test refers to the criteria and does not copy them, so the query must not outlive them.
    // The local `numbers` is copied for the same reason.
    const auto is_chosen = [&criteria, numbers](const Gl& gl, const Row& line) {
        return (!criteria.j_code || line[gl.j_code] == *criteria.j_code) && numbers.contains(line[gl.j_no]);
    };
    return {.outside_chart = true,
            .period = period ? *period : all_dates,
            .where = is_chosen,
            .order =
                criteria.sorting == JournalSorting::date_first ? LineOrder::date : LineOrder::journal_date};
}

void add_line(JournalListing& rows, const LedgerLine& line, const Header& header) {
    const ResultSet::RowWriter row = rows.add();
    row.set(rows.j_code, line.j_code())
        .set(rows.j_no, line.j_no)
        .set(rows.tr_date, line.tr_date)
        .set(rows.acc_no, line.account().acc_no)
        .set(rows.tr_desc, line.tr_desc())
        .set(rows.debit, line.debit)
        .set(rows.credit, line.credit)
        .set(rows.balance, line.net())
        .set(rows.post, header.post)
        .set(rows.owed, header.owed)
        .set(rows.docno, line.docno())
        .set(rows.due_date, line.due_date);
    if (line.is_in_chart())
        row.set(rows.acc_name, line.account().acc_name);
}

} // namespace

JournalListing journal_listing(Books& books, const JournalCriteria& criteria, const Locale& locale,
                               const Progress& progress) {
    // This outer Reading spans both reads. It ends before the rows are built, since those come
    // from what is already in memory.
    std::optional<Reading> reading{books};
    const LedgerLines lines{books, query_of(criteria)};
    const Headers headers{books.tran()};
    reading.reset();

    JournalListing rows{books, locale};
    rows.reserve(lines.all().size());
    const Lines all = lines.all();
    const Header* header = nullptr;
    for (std::size_t at = 0; at < all.size(); progress.step(++at, all.size())) {
        // A header is looked up only where the voucher changes. A voucher whose lines are split up
        // by dates is simply looked up again.
        if (at == 0 || !share_voucher(all[at - 1], all[at]))
            header = headers.find(all[at]);
        if (header)
            add_line(rows, all[at], *header);
    }
    return rows;
}

std::vector<JournalName> journal_names(Books& books) {
    Journal& table = books.journal();
    std::vector<JournalName> names;
    // Records come by j_code, so repeats are neighbours and a look at the last name is enough. The
    // first name of a code stays.
    for (const Record& journal : table.seek("j_code"))
        if (names.empty() || names.back().j_code != journal[table.j_code])
            names.push_back({std::string{journal[table.j_code]}, std::string{journal[table.j_name]}});
    return names;
}

std::vector<std::int64_t> listed_voucher_numbers(Books& books, std::string_view j_code, std::int64_t lowest) {
    Tran& tran = books.tran();
    std::vector<std::int64_t> numbers;
    tran.scan([&](const Row& header) {
        if (header[tran.j_code] == j_code && header[tran.j_no] >= lowest)
            numbers.push_back(header[tran.j_no]);
    });
    // `unique` drops only neighbours, hence the sort first: 7, 5, 7 becomes 5, 7, 7 and then 5, 7.
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    return numbers;
}

} // namespace tavo
