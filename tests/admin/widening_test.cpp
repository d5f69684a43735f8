/*
 * Tests widen_fields, which changes the column widths of a company's tables, on a small ledger
 * with rows in the other tables as well. The tests compare widths, rows, saved settings and index
 * lookups after a success, and the untouched files after a refusal. The last one interrupts the
 * change to show that it happens completely or not at all.
 */
#include "admin/admin_support.h"
#include "admin/rules/widening.h"
#include "support/faults.h"

namespace tavo {
namespace {

class Widening : public testing::Test {
protected:
    Widening() {
        add_small_ledger(books);
        add_the_other_rows(books);
        put_settings(books, settings);
    }

    TestBooks books;
    CompanySettings settings;
};

TEST_F(Widening, ReachesEveryColumnAndKeepsEveryValue) {
    const auto before = all_rows(books.path());
    // An index made by another program would no longer fit the widened table, so it must be gone
    // afterwards.
    write_file_atomically(books.path() / "gl.cdx", "another program's index");
    ASSERT_EQ(widen_fields(books, settings, {11, 40, 10}), std::nullopt);

    // Widths out of range are adjusted, not refused: the 40 asked for becomes 12, and the 10
    // becomes 38.
    const Widths expected{11, 12, 38};
    for (const std::string& table : gatable)
        EXPECT_THAT(Open_Table(books, table).header().fields(),
                    testing::Pointwise(testing::Truly([](const auto& pair) {
                                           return std::get<0>(pair).width == std::get<1>(pair).width;
                                       }),
                                       with_widths(table_named(table), expected).fields))
            << table;
    EXPECT_EQ(settings.widths(), expected);
    EXPECT_EQ(saved_settings(books.path()).widths(), expected);
    EXPECT_EQ(all_rows(books.path()), before);
    // Both lines of voucher JV 1 must still be found by key, although the columns have new widths.
    EXPECT_EQ(books.gl().seek("cno", {"JV", std::int64_t{1}}).size(), 2U);
    EXPECT_FALSE(find_file(books.path(), "GL.CDX"));
}

TEST_F(Widening, ChangesNothingWhileAnotherCopyIsInTheCompany) {
    const std::string before = state_of_files(books.path());
    for (const char* table : {"VhSample", "Usermenu"}) {
        const OtherUser other{books.path(), table};
        // The refusal names the table that is in use, and the settings in memory must stay as they
        // were, like the files.
        EXPECT_EQ(widen_fields(books, settings, widest), WideningRefusal{table});
        EXPECT_EQ(settings.widths(), Widths{});
        EXPECT_EQ(state_of_files(books.path()), before);
    }
}

TEST_F(Widening, IsAllOrNothing) {
    expect_all_or_nothing(books.path(), [](const Path& copy) {
        Books own{copy};
        // Fresh settings for each run, so that no attempt starts with widths remembered from an
        // earlier one.
        CompanySettings remembered;
        ASSERT_EQ(widen_fields(own, remembered, widest), std::nullopt);
    });
}

} // namespace
} // namespace tavo
