/*
 * Holds the lines of an entry while they are typed and keeps the debit and credit totals in step
 * with them. Edits of amounts pass through put_amounts, which moves the totals by the difference;
 * where lines come or go in bulk, add_up counts afresh. The particular confirmed last is
 * remembered for lines that follow. check_lines is the test before a save or print, and it alters
 * the lines it checks.
 */
#include "accounts/rules/entry_lines.h"

#include "accounts/rules/chart_upkeep.h"

#include <set>

namespace tavo {

EntryLines::EntryLines(std::vector<EntryLine> lines) : lines_(std::move(lines)) {
    add_up();
    if (!lines_.empty()) {
        // Marks the line that must not inherit, and primes the remembered particular, so that a
        // line added to a loaded entry starts with that of the first line.
        lines_.front().came_first = true;
        mtr_desc_ = lines_.front().tr_desc;
    }
}

void EntryLines::set_account(std::size_t at, const Account& account) {
    EntryLine& line = lines_.at(at);
    line.acc_no = account.acc_no;
    line.acc_name = account.acc_name;
    line.ctrl_docno = account.ctrl_docno;
    if (line.tr_desc.empty() && size() > 1 && !line.came_first)
        line.tr_desc = mtr_desc_;
}

void EntryLines::clear_account(std::size_t at) {
    EntryLine& line = lines_.at(at);
    // The amounts must leave the totals before the line is overwritten. The overwriting also
    // resets `stored_row` to 0, so follow_renumbering passes the line by.
    put_amounts(line, {}, {});
    line = {.tr_desc = line.tr_desc, .came_first = line.came_first};
    mtr_desc_.clear();
}

void EntryLines::set_particular(std::size_t at, std::string_view tr_desc) {
    lines_.at(at).tr_desc = mtr_desc_ = trim_right(tr_desc);
}

void EntryLines::set_amount(std::size_t at, Side side, Money amount) {
    EntryLine& line = lines_.at(at);
    // With 50 in credit, a debit of 80 empties the credit, but a debit of zero or below leaves the
    // 50 standing.
    const auto other = [&](Money held) {
        return amount.is_positive() && held.is_positive() ? Money{} : held;
    };
    if (side == Side::debit)
        put_amounts(line, amount, other(line.credit));
    else
        put_amounts(line, other(line.debit), amount);
}

void EntryLines::balance_with(std::size_t at) {
    EntryLine& line = lines_.at(at);
    // Emptied first, so the totals are those of the other lines. If these hold 100 debit and 160
    // credit, the line gets 60 in debit.
    put_amounts(line, {}, {});
    const Money lacking_debit = totals_.credit - totals_.debit;
    set_amount(at, lacking_debit.is_positive() ? Side::debit : Side::credit, lacking_debit.abs());
}

bool EntryLines::addline() {
    if (size() >= most)
        return false;
    lines_.push_back({.tr_desc = mtr_desc_});
    return true;
}

bool EntryLines::insertline(std::size_t at) {
    if (size() >= most)
        return false;
    lines_.insert(lines_.begin() + at, {.tr_desc = lines_.at(at).tr_desc});
    return true;
}

void EntryLines::deleteline(std::size_t at) {
    // Takes the line's amounts out of the totals while the line still exists.
    put_amounts(lines_.at(at), {}, {});
    lines_.erase(lines_.begin() + at);
    ++removed_;
}

void EntryLines::drop_unfinished() {
    removed_ += std::erase_if(
        lines_, [](const EntryLine& line) { return line.acc_no.empty() || !line.has_amount(); });
    // A dropped line may have held an amount without an account, so the totals can change here.
    add_up();
}

void EntryLines::begin_again() {
    require(lines_.empty(), "lines begin again only when none is left");
    lines_.push_back({.came_first = true});
    mtr_desc_.clear();
}

void EntryLines::describe_accounts(Books& books) {
    const Reading reading{books};
    // The keys are views into the lines' own `acc_no`, which the loop must not modify. Each
    // account number is looked up once; one that the chart lacks gives an empty name.
    std::map<std::string_view, Account> accounts;
    for (EntryLine& line : lines_) {
        const auto [known, is_new] = accounts.try_emplace(line.acc_no);
        if (is_new && !line.acc_no.empty())
            known->second = find_account(books, line.acc_no).value_or(Account{});
        line.acc_name = known->second.acc_name;
        line.ctrl_docno = known->second.ctrl_docno;
    }
}

void EntryLines::follow_renumbering(Books& books) {
    const Reading reading{books};
    Gl& gl = books.gl();
    for (EntryLine& line : lines_)
        if (line.stored_row != 0 && line.acc_no == line.stored_acc_no)
            line.acc_no = line.stored_acc_no = gl.read(line.stored_row)[gl.acc_no];
}

void EntryLines::put_amounts(EntryLine& line, Money debit, Money credit) {
    // Raising a debit from 30 to 50 adds 20 to the total.
    totals_.debit += debit - std::exchange(line.debit, debit);
    totals_.credit += credit - std::exchange(line.credit, credit);
}

void EntryLines::add_up() {
    totals_ = {};
    for (const EntryLine& line : lines_) {
        totals_.debit += line.debit;
        totals_.credit += line.credit;
    }
}

Refused check_lines(Books& books, EntryLines& lines) {
    const auto differ = [&] { return lines.totals().debit != lines.totals().credit; };
    // Tested before the dropping, so an unbalanced entry keeps its half-typed lines.
    if (differ())
        return EntryRefusal::unbalanced;
    lines.drop_unfinished();
    if (lines.empty()) {
        lines.begin_again();
        return EntryRefusal::no_lines;
    }
    for (const EntryLine& line : lines)
        if (line.debit.is_negative() || line.credit.is_negative())
            return EntryRefusal::negative_amount;
    // Needed again: 100 in debit against 100 in credit on a line without an account passes the
    // first test, but the dropping leaves 100 against 0.
    if (differ())
        return EntryRefusal::unbalanced;

    const Reading reading{books};
    std::set<std::string_view> seen;
    for (const EntryLine& line : lines)
        if (seen.insert(line.acc_no).second && !find_account(books, line.acc_no))
            return EntryRefusal{EntryRefusal::missing_account,
                                pad_right(line.acc_no, books.chtacc().acc_no.width)};
    return {};
}

} // namespace tavo
