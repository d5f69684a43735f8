/*
 * Fills the books of one company inside a single transaction that is committed as the last step.
 * The tables come first, then the chart and the other lists from text files, then the vouchers,
 * since each voucher line looks up its account in the chart. Every voucher becomes one row in
 * `tran` and one row in `gl` per line, tied together by `j_code` and `j_no`. The user, the menu
 * rights and the company settings follow.
 */
#include "demo.h"

#include "demo_vouchers.h"
#include "gl_lib/chart.h"
#include "gl_lib/company_settings.h"
#include "gl_lib/passwords.h"
#include "gl_lib/program_folder.h"
#include "gl_lib/repair.h"
#include "gl_lib/upkeep.h"
#include "text_table.h"

namespace tavo {
namespace {

constexpr int this_year = demo_years.end.year();
// Vouchers of 2022 and of January to October 2023 are posted. Those from 1 November 2023 on are
// only saved.
constexpr Date first_unposted_day{this_year, 11, 1};

// The head and its lines take the same number, date and posting state, so a change to one of these
// has to reach both appends.
void add_voucher(Transaction& write, Books& books, const Chart& chart, const DemoVoucher& voucher,
                 std::int64_t j_no) {
    const std::string_view post = voucher.date < first_unposted_day ? post_code::posted : post_code::saved;
    Tran& tran = books.tran();
    write.append(tran.blank()
                     .set(tran.j_code, voucher.j_code)
                     .set(tran.j_no, j_no)
                     .set(tran.tr_date, voucher.date)
                     .set(tran.post, post)
                     .set(tran.owed, default_user_id));
    Gl& gl = books.gl();
    std::int64_t item_no = 0;
    for (const DemoLine& line : voucher.lines) {
        const Account* account = chart.find(line.acc_no);
        if (!account)
            throw std::runtime_error{"The demonstration company has no account " + line.acc_no};
        // On a bank line `due_date` holds the day of presentation, which counts only within the
        // demonstration years. A bank line of 20 December 2023 with 15 days falls on 4 January
        // 2024, so it gets a blank `ana_code` and an empty date. Any other line keeps 4 January as
        // its due date.
        const bool is_bank = account->group3 == "BANK";
        const bool is_presented = is_bank && demo_years.contains(line.due_date);
        write.append(gl.blank()
                         .set(gl.j_code, voucher.j_code)
                         .set(gl.j_no, j_no)
                         .set(gl.ana_code, is_presented ? "1" : "")
                         .set(gl.tr_date, voucher.date)
                         .set(gl.item_no, ++item_no)
                         .set(gl.acc_no, line.acc_no)
                         .set(gl.tr_desc, voucher.particular)
                         .set(gl.debit, line.debit)
                         .set(gl.credit, line.credit)
                         .set(gl.post, post)
                         .set(gl.docno, line.docno)
                         .set(gl.due_date, is_bank && !is_presented ? Date{} : line.due_date));
    }
}

void add_default_user(Transaction& write, Books& books, MenuSet& menu) {
    User& user = books.user();
    write.append(user.blank()
                     .set(user.user_id, default_user_id)
                     .set(user.full_name, "Supervisor")
                     .set(user.password, stored_password(default_password, {}))
                     .set(user.super, true));
    Usermenu& rights = books.usermenu();
    for (const Record& code : menu.rows())
        write.append(rights.blank()
                         .set(rights.user_id, default_user_id)
                         .set(rights.type_no, code[menu.type_no])
                         .set(rights.selected, true));
}

} // namespace

void make_demo(Books& books, const Path& source, MenuSet& menu) {
    create_company_tables(books);
    Transaction write{books};
    for (const std::string table : {"chtacc", "group1", "group2", "group3", "journal", "vhtran", "vhsample"})
        load_table(write, Open_Table(books, table), source / (table + ".txt"));

    // Built after the loop above has loaded `chtacc`, because `add_voucher` throws for an account
    // the chart does not hold.
    const Chart chart{books};
    // A journal's entry starts at zero, so its first voucher gets number 1. The vouchers arrive
    // sorted by date, so the numbers within a journal rise with the dates.
    std::map<std::string, std::int64_t> last_numbers;
    for (const DemoVoucher& voucher : read_demo_vouchers(source / "vouchers.txt"))
        add_voucher(write, books, chart, voucher, ++last_numbers[voucher.j_code]);
    reset_all_counter(write, books);

    add_default_user(write, books, menu);
    // The system year is 2023 alone, while the creation date is 1 January 2022, so the vouchers of
    // 2022 lie before that year.
    save_company_settings(write, {.cosyssdate = {this_year, 1, 1},
                                  .cosysedate = demo_years.end,
                                  .cosysfysd = {this_year, 1, 1},
                                  .cosyscreatedate = demo_years.start,
                                  .cosyscotype = "Trading"});
    write.commit();
}

} // namespace tavo
