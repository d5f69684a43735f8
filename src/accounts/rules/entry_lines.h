// The lines of a voucher or a template while they are being typed.
#pragma once

#include "accounts/rules/entry_refusal.h"
#include "gl_lib/chart.h"

namespace tavo {

enum class Side { debit, credit };

/// Its `item_no` is its position plus one.
struct EntryLine {
    std::string acc_no;
    std::string tr_desc;
    Money debit;
    Money credit;
    std::string docno;
    /// On a bank line, the day it was presented.
    Date due_date;

    /// From the chart; only shown.
    std::string acc_name;
    bool ctrl_docno = false;

    /// The row of Gl that the line was loaded from (0 for a new line), and what it held then.
    RowNumber stored_row = 0;
    std::string stored_acc_no;
    Date stored_due_date;
    /// The line that was there first never inherits a particular.
    bool came_first = false;

    Money amount(Side side) const { return side == Side::debit ? debit : credit; }
    bool has_amount() const { return !debit.is_zero() || !credit.is_zero(); }
    /// Whether all that is typed is the same.
    bool has_values_of(const EntryLine& other) const {
        const auto typed = [](const EntryLine& line) {
            return std::tie(line.acc_no, line.tr_desc, line.docno, line.due_date, line.debit, line.credit);
        };
        return typed(*this) == typed(other);
    }
};

struct Totals {
    Money debit;
    Money credit;

    /// Equal, and above zero.
    bool balance() const { return debit == credit && debit.is_positive(); }
};

/// Every change of a cell goes through here, so the totals are always at hand.
class EntryLines {
public:
    static constexpr std::size_t most = 9999;

    EntryLines() = default;
    explicit EntryLines(std::vector<EntryLine> lines);
    static EntryLines one_empty() { return EntryLines{std::vector<EntryLine>(1)}; }

    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    std::size_t size() const { return lines_.size(); }
    /// With the lines removed since these were loaded or begun.
    std::size_t size_with_removed() const { return size() + removed_; }
    bool empty() const { return lines_.empty(); }
    const EntryLine& operator[](std::size_t at) const { return lines_.at(at); }
    Totals totals() const { return totals_; }

    /// A line without a particular inherits the one confirmed last.
    void set_account(std::size_t at, const Account& account);
    /// Leaves only the particular, and forgets the one confirmed last.
    void clear_account(std::size_t at);
    void set_particular(std::size_t at, std::string_view tr_desc);
    void set_docno(std::size_t at, std::string_view docno) { lines_.at(at).docno = docno; }
    void set_due_date(std::size_t at, Date date) { lines_.at(at).due_date = date; }
    /// An amount above zero clears the other side.
    void set_amount(std::size_t at, Side side, Money amount);
    /// Gives the line the amount that makes the totals equal.
    void balance_with(std::size_t at);

    // These two add nothing, and say so, at the highest line number.
    /// With the particular confirmed last.
    bool addline();
    /// Before `at`, with that line's particular.
    bool insertline(std::size_t at);
    void deleteline(std::size_t at);
    /// Those without an account or without an amount.
    void drop_unfinished();
    /// When none is left.
    void begin_again();

    /// Reads each line's `acc_name` and `ctrl_docno` from the chart.
    void describe_accounts(Books& books);
    /// A loaded line whose account has been renumbered since takes the new number, as its row has. The
    /// old number may be another account's by now.
    void follow_renumbering(Books& books);

private:
    void put_amounts(EntryLine& line, Money debit, Money credit);
    void add_up();

    std::vector<EntryLine> lines_;
    Totals totals_;
    std::string mtr_desc_;
    std::size_t removed_ = 0;
};

/// The one validation of vouchers and templates. It drops the unfinished lines on its way, and leaves
/// one empty line when there is no other.
Refused check_lines(Books& books, EntryLines& lines);

} // namespace tavo
