/*
 * Converts a company whose codes and texts are in Big5 into GB and reads the result back in the
 * new code page. The fixture writes traditional characters into several tables and the settings
 * file, with voucher codes that refer to one another across tables. The tests check that these
 * references still meet, that a clash or a locked voucher stops the conversion before it writes
 * anything, and that a disk fault leaves either the old books or the new.
 */
#include "admin/admin_support.h"
#include "admin/rules/conversion.h"
#include "gl_lib/big5gb.h"
#include "support/faults.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::ElementsAre;

std::string big5(const QString& text) {
    return CodePage::big5().encode(text);
}

// Books with two vouchers, an area and a template, so that one code stands in several tables at
// once: 轉 in the ledger, the headers, the journals and both template tables.
class Conversion : public testing::Test {
protected:
    Conversion() {
        add_accounts(books, {{.acc_no = "1010", .acc_name = big5("現金"), .group2 = big5("東區")}});
        add_vouchers(books, {{{big5("轉"), 1}, {2024, 3, 5}, {{"1010", 1_money, big5("  許可證 A1")}}},
                             {{big5("發"), 1}, {2024, 3, 5}, {{"1010", 1_money, big5("舊")}}}});
        Transaction write{books};
        // Deletes the line of the voucher 發-1, the second row of the ledger. A deleted row can
        // still be read by its number, which is used below.
        write.remove(books.gl().read(2));
        Group& areas = books.group(2);
        write.append(areas.blank().set(areas.code, big5("東區")).set(areas.group_des, big5("東部門市")));
        VhTran& templates = books.vhtran();
        write.append(templates.blank().set(templates.v_code, "RENT").set(templates.j_code, big5("轉")));
        VhSample& lines = books.vhsample();
        write.append(lines.blank()
                         .set(lines.v_code, "RENT")
                         .set(lines.j_code, big5("轉"))
                         .set(lines.acc_no, "1010")
                         .set(lines.tr_desc, big5("舊倉租金")));
        write.commit();
        settings.cosysconame = big5("華興貿易");
        put_settings(books, settings);
    }

    // Decodes the rows as GB, so text left in Big5 would come out as other characters and fail the
    // comparison.
    std::vector<std::string> converted(Table& table, const std::vector<std::string>& fields) {
        return rows_of(table, fields, CodePage::gb());
    }

    TestInstallation installation;
    // The converter reads from this folder and the mapping calls the converter, so the three stay
    // in this order.
    Folder program_folder{installation.path()};
    big5gb converter{program_folder};
    TextMapping big2gb = [&](std::string_view text) { return converter.big2gb(text); };
    TestBooks books;
    CompanySettings settings;
};

TEST_F(Conversion, KeepsCodesPointingAtTheirTables) {
    ASSERT_FALSE(convert_company(books, settings, big2gb));

    EXPECT_THAT(converted(books.gl(), {"j_code", "tr_desc"}), ElementsAre("转|许可证 A1"));
    EXPECT_THAT(converted(books.journal(), {"j_code"}), ElementsAre("转", "发"));
    // Goes through the index with the new bytes, which shows that the key has been converted along
    // with the row.
    EXPECT_TRUE(books.tran().find("j_code", {CodePage::gb().encode(u"转")}));
    EXPECT_THAT(converted(books.vhtran(), {"j_code"}), ElementsAre("转"));
    EXPECT_THAT(converted(books.vhsample(), {"j_code", "tr_desc"}), ElementsAre("转|旧仓租金"));
    EXPECT_THAT(converted(books.chtacc(), {"acc_name", "group2"}), ElementsAre("现金|东区"));
    EXPECT_THAT(converted(books.group(2), {"group2", "group2_des"}), ElementsAre("东区|东部门市"));
    // The deleted row keeps its Big5 bytes.
    EXPECT_EQ(books.gl().read(2)[books.gl().tr_desc], big5("舊"));
    EXPECT_EQ(CodePage::gb().decode(settings.cosysconame), "华兴贸易");
    // The settings in memory and those on disk have to change together.
    EXPECT_EQ(saved_settings(books.path()).cosysconame, settings.cosysconame);
}

TEST_F(Conversion, RefusesToMakeOneCodeOfTwo) {
    // 髮 and 發 are two characters in Big5 but both become 发 in GB, so the vouchers 髮-1 and 發-1
    // would end up with the same key.
    add_vouchers(books, {{{big5("髮"), 1}, {2024, 3, 5}, {{"1010", 1_money}}}});
    const std::string before = state_of_files(books.path());

    const std::optional<ConversionObstacle> clash = convert_company(books, settings, big2gb);
    ASSERT_TRUE(clash);
    EXPECT_EQ(conversion_refusal(*clash, CodePage::big5(), {}),
              "The codes [髮] and [發] in Tran.DBF would become the same code, nothing has been converted !");
    EXPECT_EQ(state_of_files(books.path()), before);
    // The caller's settings must be left alone too, not only the files.
    EXPECT_EQ(settings.cosysconame, big5("華興貿易"));
}

TEST_F(Conversion, WaitsOnlyForAnOpenVoucherWhoseCodeWouldChange) {
    add_vouchers(books, {{{"JV", 1}, {2024, 3, 5}, {{"1010", 1_money}}}});
    Books other{books.path()};
    // Row 3 is the header of JV-1, after the two of the fixture. Its code reads the same in both
    // code pages, so this lock is held to the end without stopping anything.
    const std::optional<Lock> unaffected = other.tran().lock_row(3);
    {
        // Row 1 is 轉-1, whose code would change. The lock ends with this block, after which the
        // conversion goes through.
        const std::optional<Lock> editing = other.tran().lock_row(1);
        const std::string before = state_of_files(books.path());
        EXPECT_EQ(conversion_refusal(convert_company(books, settings, big2gb).value(), CodePage::big5(), {}),
                  "The voucher 轉-1 is being edited, nothing has been converted !");
        EXPECT_EQ(state_of_files(books.path()), before);
    }
    EXPECT_FALSE(convert_company(books, settings, big2gb));
}

TEST_F(Conversion, IsAllOrNothing) {
    expect_all_or_nothing(books.path(), [&](const Path& copy) {
        Books own{copy};
        // A copy for each run, since a conversion changes the settings it is given and the next
        // run has to start from the Big5 name again.
        CompanySettings remembered = settings;
        ASSERT_FALSE(convert_company(own, remembered, big2gb));
    });
}

} // namespace
} // namespace tavo
