/*
 * Fills the small book that the statement tests share and turns result sets into text that they
 * can compare. The constructor writes accounts, then groups, then fourteen vouchers through
 * post(), which tests may call again to add their own. Expected figures throughout the tests are
 * sums of these vouchers, so changing one amount or date alters several statements at once. The
 * text helpers build on rows_of(), and printed() passes its rows through lines() to match a raw
 * string.
 */
#include "statements/small_book.h"

namespace tavo {

SmallBook::SmallBook() {
    // Several accounts exist for one special case. 1300 is cleared within 2022 and 2010 within
    // 2023, 1110 goes below zero inside Bank's group, and 9000 gets no voucher. The groups DEP and
    // RES are named here but get no group record below.
    add_accounts(*this, {{.acc_no = "1000", .acc_name = "Van", .acc_type = "FA"},
                         {.acc_no = "1100", .acc_name = "Bank", .acc_type = "CA", .group1 = "CASH"},
                         {.acc_no = "1110", .acc_name = "Overdrawn", .acc_type = "CA", .group1 = "CASH"},
                         {.acc_no = "1200", .acc_name = "Debtor", .acc_type = "CA"},
                         {.acc_no = "1300", .acc_name = "Old deposit", .acc_type = "CA", .group1 = "DEP"},
                         {.acc_no = "2000", .acc_name = "Creditor", .acc_type = "CL"},
                         {.acc_no = "2010", .acc_name = "Settled", .acc_type = "CL"},
                         {.acc_no = "3000", .acc_name = "Shares", .acc_type = "CAPITAL"},
                         {.acc_no = "3100", .acc_name = "Kept", .acc_type = "RESERVES", .group3 = "RETAINED"},
                         {.acc_no = "3200", .acc_name = "General", .acc_type = "RESERVES", .group1 = "RES"},
                         {.acc_no = "4000", .acc_name = "Goods", .acc_type = "SALES"},
                         {.acc_no = "5000", .acc_name = "Purchases", .acc_type = "COS"},
                         {.acc_no = "6000", .acc_name = "Rent", .acc_type = "ADMINEXP", .group1 = "OFFICE"},
                         {.acc_no = "6010", .acc_name = "Power", .acc_type = "ADMINEXP", .group1 = "OFFICE"},
                         {.acc_no = "6100", .acc_name = "Fees", .acc_type = "ADMINEXP"},
                         {.acc_no = "7000", .acc_name = "Sundry", .acc_type = "EXP"},
                         {.acc_no = "9000", .acc_name = "Never used", .acc_type = "TAX"}});
    Transaction write{*this};
    Group& groups = group(1);
    // CASH also gets a Chinese name, encoded in the Big5 code page of the traditional locale;
    // OFFICE has an English one only.
    write.append(groups.blank()
                     .set(groups.code, "CASH")
                     .set(groups.group_des, "Cash at bank")
                     .set(groups.catype_des, traditional.encode("銀行存款")));
    write.append(groups.blank().set(groups.code, "OFFICE").set(groups.group_des, "Office costs"));
    write.commit();

    // The 2022 vouchers leave Bank at 1000 - 50 + 50 - 10 + 210 = 1200.00 and a profit of 210 - 10
    // = 200.00. Some fall on the first or last day of a year, which shows whether a statement
    // includes the ends of its period.
    post({2022, 1, 1}, "1100", "3000", 1000_money, "First shares");
    post({2022, 3, 1}, "1300", "1100", 50_money);
    post({2022, 4, 1}, "1100", "1300", 50_money);
    post({2022, 6, 1}, "7000", "1100", 10_money);
    post({2022, 12, 31}, "1100", "4000", 210_money);
    post({2023, 1, 1}, "1200", "4000", 900_money);
    post({2023, 1, 31}, "5000", "2000", 300_money);
    post({2023, 2, 1}, "6000", "1110", 120.50_money);
    post({2023, 2, 28}, "6010", "2010", 30_money);
    post({2023, 3, 1}, "2010", "1100", 30_money);
    post({2023, 3, 10}, "6100", "1100", 5_money);
    post({2023, 7, 1}, "1000", "1100", 400_money);
    post({2023, 12, 31}, "3100", "3200", 70_money, "To reserve");
    post({2024, 1, 1}, "1100", "3000", 500_money, "More shares");
}

void SmallBook::post(Date date, const std::string& debited, const std::string& credited, Money amount,
                     const std::string& particular) {
    // Counted up before use, so the constructor's vouchers are 1 to 14 and the first one a test
    // adds is 15.
    ++last_number_;
    // The credit line is the negated amount, so each voucher sums to zero. Odd numbers are stored
    // with \"0\" and even ones with \"P\"; the expected figures include both, as voucher 1
    // supplies the 1000.00 of shares.
    add_vouchers(*this, {{.key = {"JV", last_number_},
                          .date = date,
                          .lines = {{debited, amount, particular}, {credited, -amount, particular}},
                          .post = last_number_ % 2 == 0 ? "P" : "0"}});
}

std::string columns_of(const ResultSet& rows) {
    std::string text;
    for (const Field& column : rows.columns()) {
        // The type is stored as its letter, so the cast gives the C, N, D or L seen in the
        // expected texts.
        text += (text.empty() ? "" : ", ") + column.name + ' ' + static_cast<char>(column.type);
        // Decimals appear only when there are some: N20.2, but C40 or N1.
        text +=
            std::to_string(column.width) + (column.decimals > 0 ? '.' + std::to_string(column.decimals) : "");
    }
    return text;
}

std::string lines(const std::vector<std::string>& rows) {
    // The leading line break matches the one that follows the opening of a raw string, so the
    // expected rows can start on a line of their own.
    std::string text = "\n";
    for (const std::string& row : rows)
        text += row + '\n';
    return text;
}

std::string printed(const ResultSet& statement, int first_section, int last_section) {
    std::vector<std::string> columns;
    for (const Field& column : statement.columns())
        if (column.name != "co_name" && column.name != "rep_name" && column.name != "del_mark")
            columns.push_back(column.name);
    const std::vector<std::string> all = rows_of(statement, columns);
    // Read apart from the printed columns but from the same rows, so one index serves both lists.
    const std::vector<std::string> places = rows_of(statement, {"line_no"});
    std::vector<std::string> rows;
    // std::stoi stops at the decimal point, so 2.5 counts as section 2 and a section keeps its
    // closing rows. It throws on text that does not start with a number, so each row needs a
    // line_no.
    for (std::size_t row = 0; row < all.size(); ++row)
        if (const int section = std::stoi(places[row]); first_section <= section && section <= last_section)
            rows.push_back(all[row]);
    return lines(rows);
}

} // namespace tavo
