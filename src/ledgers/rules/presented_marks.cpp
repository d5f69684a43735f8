/*
 * Keeps a list of one account's ledger lines in memory, lets the caller tick and filter them, and
 * writes the changed marks back. The constructor fills three parallel stores, so that one index
 * finds a listed row, its place in the ledger and the mark it had when read. Filters change the
 * shown indexes and never the rows. Saving looks each changed line up again and skips those that
 * no longer match what was read.
 */
#include "ledgers/rules/presented_marks.h"

#include "gl_lib/particular.h"

namespace tavo {
namespace {

// Written when a tick is removed. Reading tests for presented_code alone, so a line with any other
// code counts as unpresented too.
constexpr std::string_view unpresented_code = "0";

} // namespace

// The rows, gl_rows_ and marks_read_ must grow together, one entry per line, because the other
// methods use one index for all three.
PresentedMarks::PresentedMarks(Books& books, std::string_view acc_no, Period period, const Locale& locale)
    : acc_no_(trim_right(acc_no)), rows_(locale.code_page) {
    const LedgerLines lines{books, lines_of_account(acc_no, period)};
    Money balance;
    for (const LedgerLine& line : lines.all()) {
        rows_.add()
            .set(rows_.j_code, line.j_code())
            .set(rows_.j_no, line.j_no)
            .set(rows_.tr_date, line.tr_date)
            .set(rows_.tr_desc, with_document(line.tr_desc(), line.docno()))
            .set(rows_.line_no, line.item_no)
            .set(rows_.docno, line.docno())
            .set(rows_.debit, line.debit)
            .set(rows_.credit, line.credit)
            .set(rows_.balance, balance += line.net())
            .set(rows_.pre_date, line.due_date)
            .set(rows_.presented, is_marked(line))
            .set(rows_.is_upd, false);
        gl_rows_.push_back(line.row);
        marks_read_.emplace_back(line.ana_code(), line.due_date);
        if (is_marked(line))
            presented_balance_ += line.net();
    }
    show_all();
}

void PresentedMarks::change(std::size_t row, bool presented, Date pre_date) {
    // The balance moves only when the tick flips, so a new date on a ticked row does not count it
    // twice. Ticking a debit of 100 adds 100, and unticking it takes 100 off again.
    if (presented != rows_.get(row, rows_.presented)) {
        const Money amount = rows_.get(row, rows_.debit) - rows_.get(row, rows_.credit);
        presented_balance_ += presented ? amount : -amount;
    }
    rows_.edit(row).set(rows_.presented, presented).set(rows_.pre_date, pre_date).set(rows_.is_upd, true);
    is_changed_ = true;
    // The other views keep a changed row, since their filters do not depend on the mark.
    if (shows_unpresented_)
        std::erase(shown_, row);
}

void PresentedMarks::show(const std::function<bool(std::size_t)>& passes) {
    // Cleared for every filter; show_unpresented sets it again after this call, and must do so in
    // that order.
    shows_unpresented_ = false;
    shown_.clear();
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (passes(row))
            shown_.push_back(row);
}

void PresentedMarks::show_all() {
    show([](std::size_t) { return true; });
}

void PresentedMarks::show_unpresented() {
    // Changed rows are left out as well, so a row that was unticked in this list does not come
    // back into the view.
    show([&](std::size_t row) { return !rows_.get(row, rows_.presented) && !rows_.get(row, rows_.is_upd); });
    shows_unpresented_ = true;
}

void PresentedMarks::show_period(Period period) {
    show([&](std::size_t row) { return period.contains(rows_.get(row, rows_.tr_date)); });
}

std::optional<std::size_t> PresentedMarks::find(std::string_view text, std::size_t first_row) const {
    // The search does not wrap round. After a hit in row 4, passing 5 as first_row finds the next
    // one.
    for (const std::size_t row : shown_)
        if (row >= first_row && rows_.code_page().contains(rows_.get(row, rows_.tr_desc), trim(text)))
            return row;
    return std::nullopt;
}

std::optional<Record> PresentedMarks::line_of(Gl& gl, std::size_t row) const {
    const VoucherKey voucher = rows_.voucher(row);
    // The mark is compared as it was read, not as it was edited, so a line that has been marked
    // differently in the meantime is not overwritten.
    const auto is_as_listed = [&](const Record& line) {
        return !line.is_deleted() && VoucherKey::of(gl, line) == voucher &&
               line[gl.item_no] == rows_.get(row, rows_.line_no) && line[gl.acc_no] == acc_no_ &&
               line[gl.debit] == rows_.get(row, rows_.debit) &&
               line[gl.credit] == rows_.get(row, rows_.credit) &&
               std::pair{std::string{line[gl.ana_code]}, line[gl.due_date]} == marks_read_[row];
    };
    // The remembered place is tried first. It may lie past the end by now or hold another line,
    // hence the bound and the full comparison.
    if (gl_rows_[row] <= gl.row_count())
        if (const Record line = gl.read(gl_rows_[row]); is_as_listed(line))
            return line;
    // A voucher that is saved again gets new rows.
    for (const Record& line : gl.seek("cno", voucher.values()))
        if (is_as_listed(line))
            return line;
    return std::nullopt;
}

std::vector<std::size_t> PresentedMarks::save(Books& books) const {
    // Opened before the lines are looked up, so that the comparison and the update belong to one
    // transaction.
    Transaction write{books};
    Gl& gl = books.gl();
    std::vector<std::size_t> left_alone;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (!rows_.get(row, rows_.is_upd))
            continue;
        // A line that is not found does not stop the others: its row is returned and the rest are
        // still committed.
        if (std::optional<Record> line = line_of(gl, row))
            write.update(
                line->set(gl.ana_code, rows_.get(row, rows_.presented) ? presented_code : unpresented_code)
                    .set(gl.due_date, rows_.get(row, rows_.pre_date)));
        else
            left_alone.push_back(row);
    }
    write.commit();
    return left_alone;
}

} // namespace tavo
