/*
 * Checks how a set of books finds, shares and reads its tables: exclusive access, look-ups by key,
 * a picked file in place of a missing table, and the search for an account. Each test fills its
 * own TestBooks, and a second Books on the same path, or a second TestBooks elsewhere, plays the
 * other side. The test of the picked file is one long sequence, in which each step relies on the
 * renames and closings before it.
 */
#include "gl_lib/books.h"
#include "support/test_books.h"

namespace tavo {

TEST(TableAccess, ATableIsFreeWhenItExistsAndNobodyElseHasItOpen) {
    TestBooks books;
    OpenSysDBF(books);
    EXPECT_TRUE(lan_excl(books, "tran"));
    EXPECT_FALSE(lan_excl(books, "AccType"));

    Books other{books.path()};
    EXPECT_FALSE(lan_excl(other, "VHTRAN"));
    // The other user is refused as long as these books hold their tables, so closing has to let go
    // of each table in gatable.
    CloseSysDBF(books);
    for (const std::string& table : gatable)
        EXPECT_TRUE(lan_excl(other, table)) << table;
}

TEST(TableAccess, LookUpsMatchTheWholeKeyAndTestOnlyTheEndOfARange) {
    TestBooks books;
    add_accounts(books, {{"0999", "Petty cash"}, {"1010", "bank"}, {"10100", "Savings"}});
    add_vouchers(books, {{{"JV", 1}, {2024, 1, 1}, {{"1010", 1_money, "", "INV-7"}}}});
    ChtAcc& chart = books.chtacc();
    EXPECT_EQ(get_name(chart, "acc_no", chart.acc_name, "1010  "), "bank");
    // The beginning of a key finds nothing, though two accounts start with 101; trailing spaces
    // and, for a name, the case of letters make no difference.
    EXPECT_EQ(get_name(chart, "acc_no", chart.acc_name, "101"), "");
    EXPECT_EQ(get_name(chart, "acc_name", chart.acc_no, "BANK"), "1010");

    EXPECT_TRUE(CheckAccount(books, "1010"));
    EXPECT_FALSE(CheckAccount(books, "1000"));
    // 1000 is no account, but the range passes because its end, 1010, is one. The next range fails
    // although 0999 exists, since its end lies below its start.
    EXPECT_TRUE(CheckAccount(books, "1000", "1010"));
    EXPECT_FALSE(CheckAccount(books, "1000", "0999"));
    EXPECT_FALSE(CheckAccount(books, "1010", "2000"));
    EXPECT_TRUE(CheckDocument(books, "A", "INV-7"));
    EXPECT_FALSE(CheckDocument(books, "INV"));
}

TEST(TableAccess, APickedFileStandsInForAMissingTableUntilItsOwnFileIsBack) {
    TestBooks books;
    TestBooks elsewhere;
    add_accounts(elsewhere, {{"1010", "bank"}});
    ChtAcc& working = books.chtacc();
    rename_file(books.path() / "GL.DBF", books.path() / "OLD.DBF");

    // Another name stands in for nothing; a table that works keeps its file.
    Open_Picked(books, books.path() / "OLD.DBF");
    EXPECT_TRUE(books.is_open("old"));
    EXPECT_EQ(&Open_Picked(books, elsewhere.path() / "CHTACC.DBF"), &working);
    EXPECT_THROW(books.gl(), Error);

    // Typed as its own, read from its file, and used in its own folder.
    Table& picked = Open_Picked(books, elsewhere.path() / "GL.DBF");
    EXPECT_EQ(&picked, &books.gl());
    Close_Table(books, "chtacc");
    // The chart must be closed before its file is moved away, or it would still count as a table
    // that works and the picked file would be ignored.
    rename_file(books.path() / "CHTACC.DBF", books.path() / "ASIDE.DBF");
    Open_Picked(books, elsewhere.path() / "CHTACC.DBF");
    EXPECT_EQ(get_name(books.chtacc(), "acc_no", books.chtacc().acc_name, "1010"), "bank");
    EXPECT_FALSE(lan_excl(elsewhere, "chtacc"));
    try {
        Transaction write{books};
        write.update(books.chtacc().rows().front().set(books.chtacc().acc_name, "Cash"));
        ADD_FAILURE() << "a stand-in was written";
    } catch (const Error& refusal) {
        EXPECT_EQ(refusal.number, ErrorNumber::access_denied);
    }
    EXPECT_EQ(get_name(elsewhere.chtacc(), "acc_no", elsewhere.chtacc().acc_name, "1010"), "bank");

    // Closed, it is opened from there again until the table's own file is back.
    Close_Table(books, "chtacc");
    EXPECT_TRUE(lan_excl(elsewhere, "chtacc"));
    EXPECT_EQ(books.chtacc().path(), elsewhere.path() / "CHTACC.DBF");
    rename_file(books.path() / "ASIDE.DBF", books.path() / "CHTACC.DBF");
    EXPECT_EQ(books.chtacc().path(), elsewhere.path() / "CHTACC.DBF");
    CloseSysDBF(books);
    EXPECT_EQ(books.chtacc().path(), books.path() / "CHTACC.DBF");
    EXPECT_TRUE(lan_excl(elsewhere, "chtacc"));
}

TEST(Chart, FindsShortAndLongNumbersExactly) {
    TestBooks books{widest};
    EXPECT_FALSE(Chart{books}.find(""));
    // The last two have one digest.
    const std::vector<Account> accounts{
        {"1"}, {"12345678"}, {"1234567890ABCDEFGHIJ"}, {"100000002"}, {"200000001"}};
    add_accounts(books, accounts);
    const Chart chart{books};
    for (const Account& account : accounts)
        EXPECT_EQ(chart.find(account.acc_no)->acc_no, account.acc_no);
    // 1234567 is the beginning of two of the accounts, so a match on a part of the number would
    // show here.
    for (const char* missing : {"", "1234567", "300000000"})
        EXPECT_FALSE(chart.find(missing)) << missing;
}

} // namespace tavo
