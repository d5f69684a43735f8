/*
 * Checks that printing and posting a batch choose the same vouchers, that a voucher is posted
 * whole or left alone, and how vouchers fall onto pages. Each test fills new books, and most then
 * run batch_report or post_batch and compare voucher keys gathered from the header and ledger
 * tables.
 */
#include "accounts/rules/voucher_entry.h"
#include "accounts/rules/voucher_reports.h"
#include "support/faults.h"
#include "support/gallery.h"
#include "support/test_books.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Keys = std::vector<std::string>;

const Batch everything{.way = Batch::by_codes, .first_code = "A", .last_code = "ZZ"};

// Account GONE is not in the chart, so the batches also meet lines without a known account. Each
// voucher has two lines, which each_twice relies on.
void add_sample_vouchers(Books& books) {
    add_accounts(books, {{"1000", "Cash", "CA"}});
    const std::vector<TestLine> lines{{"1000", 5_money}, {"GONE", -5_money}};
    add_vouchers(books, {{{"JV", 2}, {2024, 1, 31}, lines, "0", "AB"},
                         {{"JV", 10}, {2024, 2, 1}, lines},
                         {{"JV", 11}, {2024, 2, 29}, lines, "", ""},
                         {{"IV", 10}, {2024, 3, 1}, lines, "*", "AB"},
                         {{"JVX", 2}, {2023, 2, 15}, lines}});
}

// Takes headers or ledger lines and yields a key per posted row, so a voucher shows up in the
// ledger once for each line. The sort is by text: JV-10 comes before JV-2.
template <class LinesOrHeaders>
Keys posted_in(LinesOrHeaders& table) {
    Keys keys;
    for (const Record& row : table.rows())
        if (row[table.post] == "P")
            keys.push_back(VoucherKey::of(table, row).shown());
    std::ranges::sort(keys);
    return keys;
}

Keys each_twice(const Keys& keys) {
    Keys lines;
    for (const std::string& key : keys)
        lines.insert(lines.end(), 2, key);
    return lines;
}

TEST(VoucherBatch, PostingAndPrintingTakeTheSameVouchers) {
    // Both bounds count and both are needed: numbers 2 to 10 take JV-2 and JV-10, while 10 to 2,
    // or a range with one end, takes nothing. Codes compare as text, so IV to JV leaves out JVX.
    const std::pair<Batch, Keys> cases[] = {
        {{.j_code = "JV", .first_no = 2, .last_no = 10}, {"JV-10", "JV-2"}},
        {{.j_code = "JV", .first_no = 10, .last_no = 2}, {}},
        {{.j_code = "JV", .last_no = 10}, {}},
        {{.way = Batch::by_codes, .last_code = "JV"}, {}},
        {{.way = Batch::by_codes, .first_code = "IV", .last_code = "JV"},
         {"IV-10", "JV-10", "JV-11", "JV-2"}},
        {{.way = Batch::by_codes, .first_code = "IV"}, {}},
        {{.way = Batch::by_dates, .dates = {{2024, 2, 1}, {2024, 2, 29}}}, {"JV-10", "JV-11"}},
        {{.way = Batch::by_user, .user_id = "AB"}, {"IV-10", "JV-2"}},
        {{.way = Batch::by_user}, {}},
    };
    for (const auto& [batch, vouchers] : cases) {
        SCOPED_TRACE(testing::PrintToString(vouchers));
        TestBooks books;
        add_sample_vouchers(books);
        const std::optional<Report> report = batch_report(books, batch, {}, {});
        EXPECT_EQ(report.has_value(), !vouchers.empty());
        EXPECT_EQ(report ? rows_of(*report->rows, {"tr_refno"}) : Keys{}, each_twice(vouchers));

        // The result counts vouchers passed over because they are open elsewhere, as the next test
        // shows, so an empty batch also gives 0.
        EXPECT_EQ(post_batch(books, batch), 0u);
        EXPECT_EQ(posted_in(books.tran()), vouchers);
        EXPECT_EQ(posted_in(books.gl()), each_twice(vouchers));
    }
}

TEST(VoucherBatch, PostingSkipsAnOpenVoucherWhole) {
    TestBooks books;
    add_sample_vouchers(books);
    Books other{books.path()};
    // Keeps JV 10 open through books of its own, so it must outlive the postings below.
    VoucherEntry entry{other, {.gcuserid = "SU", .glsuper = true}, {{2024, 1, 1}, {2024, 12, 31}}};
    ASSERT_FALSE(entry.open_listed({"JV", 10}));

    EXPECT_EQ(post_batch(books, {.j_code = "JV", .first_no = 2, .last_no = 2}), 0u);
    EXPECT_EQ(post_batch(books, everything), 1u);
    const Keys posted{"IV-10", "JV-11", "JV-2", "JVX-2"};
    EXPECT_EQ(posted_in(books.tran()), posted);
    EXPECT_EQ(posted_in(books.gl()), each_twice(posted));
}

TEST(VoucherBatch, PostingIsAllOrNothing) {
    TestBooks books;
    add_sample_vouchers(books);
    expect_all_or_nothing(books.path(), [](const Path& copy) {
        Books copied{copy};
        post_batch(copied, everything);
    });
}

TEST(VoucherBatch, EachVoucherStartsAPageAndALongOneRunsOn) {
    TestBooks books;
    add_accounts(books, {{"1000", "Cash", "CA"}});
    add_vouchers(books,
                 {{{"JV", 1}, {2024, 1, 31}, std::vector<TestLine>(30, {"1000", 100_money, "Takings"})},
                  {{"JV", 2}, {2024, 2, 1}, {{"GONE", -5_money, "Second"}, {"1000", 5_money, "First"}}}});
    Transaction write{books};
    // Row 31 is the first line of JV 2, after the 30 of JV 1. Item number 7 puts it behind the
    // second, so the page must follow item numbers rather than rows.
    write.update(books.gl().read(31).set(books.gl().item_no, 7));
    write.commit();

    const Pages pages{batch_report(books, everything, {}, {}).value(), sample_page_context()};
    ASSERT_EQ(pages.count(), 3);
    // JV 1 needs more than a page; its total and signatures wait for the last one.
    EXPECT_THAT(page_text(pages, 0), Not(HasSubstr("Prepared:")));
    EXPECT_THAT(page_text(pages, 1), HasSubstr("Voucher No. : JV-1|Transaction Date : 31/01/2024\n"));
    EXPECT_THAT(page_text(pages, 1),
                HasSubstr("Total :|3,000.00|0.00\nPrepared:|Checked:|Approved:|Recipient:\n"));
    EXPECT_THAT(page_text(pages, 2),
                HasSubstr("1000|Cash|First|5.00\nGONE|Second|5.00\nTotal :|5.00|5.00\n"));
}

TEST(VoucherBatch, OffersACodesNumbersInOrder) {
    TestBooks books;
    add_sample_vouchers(books);
    // Stored last, yet offered between 2 and 10. JVX 2 must not add another 2.
    add_vouchers(books, {{{"JV", 3}, {2024, 1, 1}}});
    EXPECT_THAT(voucher_numbers_of(books, "JV"), ElementsAre(2, 3, 10, 11));
}

} // namespace
} // namespace tavo
