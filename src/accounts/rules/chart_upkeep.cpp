/*
 * Looks up, adds, changes, deletes and renumbers accounts, and fills an empty chart from a sample
 * folder. Each writer opens a Transaction, checks against the tables, writes, and commits last; a
 * refusal returns before the commit. An empty AccountRefused means success. Changing and deleting
 * also need the AsRead that read_account gave, and refuse when the row no longer matches it.
 */
#include "accounts/rules/chart_upkeep.h"

#include "platform/store/structure.h"

namespace tavo {
namespace {

std::optional<Record> find_row(Books& books, std::string_view acc_no) {
    return books.chtacc().find("acc_no", {acc_no});
}

AccountRefused check_new_number(Books& books, std::string_view acc_no) {
    if (is_blank(acc_no))
        return AccountRefusal::no_number;
    if (find_row(books, acc_no))
        return AccountRefusal::duplicate;
    return {};
}

// Kept apart from the number's check because a changed account keeps its number, which
// check_new_number would refuse as a duplicate of itself.
AccountRefused check_details(const Account& account) {
    if (is_blank(account.acc_name))
        return AccountRefusal::no_name;
    if (is_blank(account.acc_type))
        return AccountRefusal::no_type;
    return {};
}

AccountRefused check_new_account(Books& books, const Account& account) {
    // The number is judged first: an account with a number already taken and no name is refused as
    // duplicate, not as no_name.
    const AccountRefused refused = check_new_number(books, account.acc_no);
    return refused ? refused : check_details(account);
}

// Sets only the columns named here, so whatever else the given row holds is kept. st_bal and
// balance are zeroed on every save, for a changed account as well as a new one.
Record filled(ChtAcc& chart, Record row, const Account& account) {
    row.set(chart.acc_no, account.acc_no).set(chart.acc_name, account.acc_name);
    row.set(chart.acc_type, account.acc_type).set(chart.ctrl_docno, account.ctrl_docno);
    row.set(chart.group1, account.group1).set(chart.group2, account.group2).set(chart.group3, account.group3);
    return row.set(chart.st_bal, Money{}).set(chart.balance, Money{});
}

// Reuses a deleted row where there is one, so the table need not grow. Each deleted row overwrites
// free_row, so the last one wins: with rows 3 and 7 deleted, row 7 is taken. Rows count from 1,
// which leaves 0 to mean none.
void put_into_free_row(Transaction& write, ChtAcc& chart, const Record& account) {
    RowNumber free_row = 0;
    chart.scan_all([&](const Row& row) {
        if (row.is_deleted())
            free_row = row.number();
    });
    if (free_row == 0)
        write.append(account);
    else
        write.update(Row{chart, free_row, account.bytes().data()});
}

// Serves any table that has an acc_no column and a scan. Each match is copied into a Record first,
// so the other columns are written back as they were.
template <class TypedTable>
void replace_acc_no(Transaction& write, TypedTable& table, std::string_view from, std::string_view to) {
    table.scan([&](const Row& row) {
        if (row[table.acc_no] == from)
            write.update(Record{row}.set(table.acc_no, to));
    });
}

} // namespace

std::optional<Account> find_account(Books& books, std::string_view acc_no) {
    const std::optional<Record> row = find_row(books, acc_no);
    return row ? std::optional{Account::of(books.chtacc(), *row)} : std::nullopt;
}

std::optional<ShownAccount> read_account(Books& books, std::string_view acc_no) {
    const std::optional<Record> row = find_row(books, acc_no);
    return row ? std::optional{ShownAccount{Account::of(books.chtacc(), *row), AsRead{row}}} : std::nullopt;
}

AccountRefused append_account(Books& books, const Account& account) {
    Transaction write{books};
    if (const AccountRefused refused = check_new_account(books, account))
        return refused;
    // Always adds at the end of the table, where save_new_account fills a deleted row first.
    write.append(filled(books.chtacc(), books.chtacc().blank(), account));
    write.commit();
    return {};
}

AccountRefused save_new_account(Books& books, const Account& account) {
    Transaction write{books};
    if (const AccountRefused refused = check_new_account(books, account))
        return refused;
    ChtAcc& chart = books.chtacc();
    put_into_free_row(write, chart, filled(chart, chart.blank(), account));
    write.commit();
    return {};
}

AccountRefused save_changed_account(Books& books, const Account& account, const AsRead& shown) {
    if (const AccountRefused refused = check_details(account))
        return refused;
    Transaction write{books};
    ChtAcc& chart = books.chtacc();
    const std::optional<Record> old_row = find_row(books, account.acc_no);
    // This comes before the test for a missing row, so an account deleted since it was shown is
    // refused as changed. The answer is gone only if shown also stood for no row.
    if (AsRead{old_row} != shown)
        return AccountRefusal::changed;
    if (!old_row)
        return AccountRefusal::gone;
    // A change is a removal followed by a fresh placing, so the account may end up under another
    // row number. Both are in one transaction.
    write.remove(*old_row);
    // Starting from the old row keeps the columns that other programs have added.
    put_into_free_row(write, chart, filled(chart, *old_row, account));
    write.commit();
    return {};
}

bool is_account_used(Books& books, std::string_view acc_no) {
    return books.gl().find("acc_no", {acc_no}).has_value();
}

AccountRefused delete_account(Books& books, std::string_view acc_no, const AsRead& shown) {
    Transaction write{books};
    // One line in gl with this number is enough to keep the account.
    if (is_account_used(books, acc_no))
        return AccountRefusal::in_use;
    const std::optional<Record> row = find_row(books, acc_no);
    if (AsRead{row} != shown)
        return AccountRefusal::changed;
    // If there is no row and shown agrees, nothing is removed and the call still succeeds.
    if (row)
        write.remove(*row);
    write.commit();
    return {};
}

AccountRefused renumber_account(Books& books, std::string_view acc_no, std::string_view new_acc_no,
                                AsRead& shown) {
    Transaction write{books};
    // Renumbering an account to its own number is refused as a duplicate, because the check finds
    // the account itself.
    if (const AccountRefused refused = check_new_number(books, new_acc_no))
        return refused;
    const std::optional<Record> row = find_row(books, acc_no);
    if (!row)
        return AccountRefusal::gone;
    // Compared before the tables are rewritten, but a difference does not stop the renumbering; it
    // only decides what shown becomes.
    const bool as_shown = AsRead{row} == shown;
    // The ledger lines and the chart row change in the same transaction, so lines are not left
    // under a number that the chart lacks.
    replace_acc_no(write, books.gl(), acc_no, new_acc_no);
    replace_acc_no(write, books.chtacc(), acc_no, new_acc_no);
    write.commit();
    // row is still the copy from before the change, so the new number is set on it to match what
    // was stored. The caller can then go on to save or delete with shown. If its view was already
    // old, it gets outdated() instead of a match for details it never displayed.
    shown = as_shown ? AsRead{std::optional{Record{*row}.set(books.chtacc().acc_no, new_acc_no)}}
                     : AsRead::outdated();
    return {};
}

void take_sample_chart(Books& books, const Path& sample_folder) {
    Books samples{sample_folder};
    Transaction write{books};
    // Another operator may have been asked the same question.
    if (!books.chtacc().find("acc_no"))
        append_rows(write, books.chtacc(), samples.chtacc());
    write.commit();
}

} // namespace tavo
