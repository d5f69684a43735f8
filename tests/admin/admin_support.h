// What the tests of company administration share.
#pragma once

#include "gl_lib/company_settings.h"
#include "support/second_process.h"
#include "support/test_books.h"

namespace tavo {

/// The live rows of the twelve tables, by table.
inline std::map<std::string, std::vector<std::string>> all_rows(const Path& folder) {
    Books books{folder};
    std::map<std::string, std::vector<std::string>> rows;
    for (const std::string& table : gatable)
        rows[table] = rows_of(Open_Table(books, table));
    return rows;
}

inline CompanySettings saved_settings(const Path& folder) {
    Folder company{folder};
    Transaction unwritten{company};
    CompanySettings settings;
    EXPECT_TRUE(load_company_settings(unwritten, settings));
    return settings;
}

inline void put_settings(Folder& company, const CompanySettings& settings) {
    Transaction write{company};
    save_company_settings(write, settings);
    write.commit();
}

/// Two accounts and one voucher.
inline void add_small_ledger(Books& books) {
    add_accounts(books, {{"1010", "Cash", "CA"}, {"4010", "Sales", "SALES"}});
    add_vouchers(books, {{{"JV", 1}, {2024, 3, 5}, {{"1010", 100_money, "Sale"}, {"4010", -100_money}}}});
}

/// A row in each table that the other helpers leave empty: an analysis code, a Group II code and a template.
inline void add_the_other_rows(Books& books) {
    Transaction write{books};
    Table& analysis = Open_Table(books, "Ana_Code");
    write.append(
        analysis.blank().set(analysis.text("ana_code"), "N1").set(analysis.text("ana_name"), "North"));
    Group& areas = books.group(2);
    write.append(areas.blank().set(areas.code, "EAST").set(areas.group_des, "East"));
    VhTran& templates = books.vhtran();
    write.append(templates.blank()
                     .set(templates.v_code, "RENT")
                     .set(templates.v_name, "Rent")
                     .set(templates.j_code, "JV"));
    VhSample& lines = books.vhsample();
    write.append(lines.blank()
                     .set(lines.v_code, "RENT")
                     .set(lines.j_code, "JV")
                     .set(lines.item_no, 1)
                     .set(lines.acc_no, "1010")
                     .set(lines.debit, 12_money));
    write.commit();
}

/// Another copy of the program, which holds a table open for as long as this lives.
class OtherUser : public SecondProcess {
public:
    OtherUser(const Path& folder, const char* table)
        : SecondProcess([&] {
              Books own{folder};
              Open_Table(own, table);
              pause();
          }) {
        wait_for_pause();
    }
};

} // namespace tavo
