/*
 * Checks the statements of account of customers and suppliers, first as rows and then as printed
 * pages. The fixture posts every document of C1 to S1 as well with the sign turned, so the two
 * sides should give the same net figures in opposite columns. The documents cover the cases around
 * March: opened before it, paid in advance, settled within it, paid after it and begun after it.
 * Voucher numbers follow the order of posting and appear in the expected rows, so new documents
 * belong at the end.
 */
#include "ledgers/rules/partner_reports.h"
#include "support/gallery.h"
#include "support/test_books.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Period march{{2024, 3, 1}, {2024, 3, 31}};

/// The customer C1 and the supplier S1 have the same documents, on opposite sides.
class Partners : public testing::Test {
protected:
    Partners() {
        add_accounts(books, {{"C1", "Harbour Stores", "CA", true, "", "", "customer"},
                             {"C2", "Quiet Ltd.", "CA", true, "", "", "CUSTOMER"},
                             {"D1", "Deposits", "CA", true},
                             {"S1", "Mill Supplies", "CL", true, "", "", "SUPPLIER"}});
        both({2, 5}, 1000_money, "OLD", "Invoice");
        both({2, 20}, -100_money, "OLD", "Part payment");
        both({3, 1}, -300_money, "OLD", "Part payment");
        both({3, 5}, 20_money, "OLD", "Interest");
        both({4, 2}, -500_money, "OLD", "Paid later");
        both({4, 9}, 5_money, "OLD", "Interest");
        both({2, 25}, -50_money, "NEW", "Deposit");
        both({3, 10}, 400_money, "NEW", "Invoice");
        both({3, 31}, -40_money, "NEW", "Credit note");
        // An advance has no invoice to date it. The customer side shows the day of the payment,
        // while the supplier side leaves the date empty and so lists the document first.
        both({3, 15}, -70_money, "AHEAD", "Advance");
        both({3, 2}, 90_money, "PAID", "Invoice");
        both({3, 3}, -90_money, "PAID", "Payment");
        both({4, 1}, 800_money, "LATE", "Invoice");
        both({3, 4}, 11_money, "", "No document");
        // C2 has a balance but no movement in March. D1 is in the chart without being marked as a
        // partner, and CX is not in the chart at all.
        add_vouchers(books,
                     {{{"JV", 99},
                       {2024, 1, 1},
                       {{"C2", 8_money, "", "Q"}, {"D1", -6_money, "", "Q"}, {"CX", -2_money, "", "Q"}}}});
    }

    // The number is raised before it is used, so the first call posts JV-1. The amount is signed
    // from the customer's side, with an invoice positive.
    void both(std::pair<int, int> day, Money amount, const std::string& docno, const std::string& text) {
        add_vouchers(books, {{{"JV", ++vouchers},
                              {2024, day.first, day.second},
                              {{"C1", amount, text, docno}, {"S1", -amount, text, docno}}}});
    }

    // Turning detail off leaves one row for each document, without the rows for its lines. The
    // criteria are a copy, so the caller's stay as they were.
    std::vector<std::string> documents(const Partner& partner, StatementCriteria criteria) {
        criteria.detail = false;
        return rows_of(
            statement_of_account(books, partner, criteria),
            {"acc_no", "docno", "tr_date", "open_bal", "debit", "credit", "balance", "cf_pay", "pay_date"});
    }

    Pages pages(const PartnerSide& side, PartnerReportOptions options,
                Language language = Language::english) {
        return {partner_report(books, side, {.period = march}, options, {language}),
                sample_page_context(language)};
    }

    TestBooks books;
    int vouchers = 0;
};

TEST_F(Partners, CustomerDocuments) {
    // OLD opens at 1000 - 100 + 20 = 920: March interest on an earlier document counts with the
    // opening and not as a debit. Its later payments are -500 + 5 = -495, dated by the last of
    // them. NEW takes the date of its invoice, and the February deposit reduces the debit to 350.
    // PAID is settled, LATE begins after March, and the line without a document is left out.
    EXPECT_THAT(documents(customer, {.period = march}),
                ElementsAre("C1|OLD|20240205|920.00|0.00|-300.00|620.00|-495.00|20240409",
                            "C1|NEW|20240310|0.00|350.00|-40.00|310.00|0.00|",
                            "C1|AHEAD|20240315|0.00|0.00|-70.00|-70.00|0.00|",
                            "C2|Q|20240101|8.00|0.00|0.00|8.00|0.00|"));
    // With a start after the end nothing counts as movement, and the whole 400 - 50 - 40 = 310
    // stands as the opening.
    EXPECT_EQ(documents(customer, {.period = {{2024, 5, 1}, march.end}}).at(1),
              "C1|NEW|20240310|310.00|0.00|0.00|310.00|0.00|");
}

TEST_F(Partners, SupplierDocuments) {
    EXPECT_THAT(documents(supplier, {.period = march, .paid_documents = true}),
                ElementsAre("S1|AHEAD||0.00|-70.00|0.00|-70.00|0.00|",
                            "S1|OLD|20240205|920.00|-300.00|0.00|620.00|-495.00|20240409",
                            "S1|PAID|20240302|0.00|-90.00|90.00|0.00|0.00|",
                            "S1|NEW|20240310|0.00|-40.00|350.00|310.00|0.00|"));
    EXPECT_EQ(statement_of_account(books, supplier, {.period = march}).columns().size(), 31);
}

TEST_F(Partners, ARangeTakesAnyAccountOfTheChart) {
    // The leading false turns from all partners to the range given, which takes D1 too although it
    // is not marked as a customer. An empty end here finds nothing, unlike the open ranges of the
    // ledgers.
    EXPECT_THAT(documents(customer, {false, {"C2", "D1"}, march}),
                ElementsAre(testing::StartsWith("C2|"), testing::StartsWith("D1|")));
    EXPECT_THAT(documents(customer, {false, {"", ""}, march}), IsEmpty());
    EXPECT_THAT(documents(customer, {false, {"C1", ""}, march}), IsEmpty());
}

TEST_F(Partners, DetailRowsFollowTheDocuments) {
    const StatementOfAccount rows = statement_of_account(books, customer, {false, {"C1", "C1"}, march});
    // Three rows of period 1 stand for the open documents, followed by the March lines in order of
    // document. Lines of PAID do not appear, since the document itself is not listed. acc_bala
    // repeats the account's total, 620 + 310 - 70 = 860.
    EXPECT_THAT(rows_of(rows, {"period", "acc_bala", "pd2_doc", "pd2_ref", "pd2_dr", "pd2_cr"}),
                ElementsAre("1|860.00|||0.00|0.00", "1|860.00|||0.00|0.00", "1|860.00|||0.00|0.00",
                            "2|860.00|AHEAD|JV-10|0.00|70.00", "2|860.00|NEW|JV-8|400.00|0.00",
                            "2|860.00|NEW|JV-9|0.00|40.00", "2|860.00|OLD|JV-3|0.00|300.00",
                            "2|860.00|OLD|JV-4|20.00|0.00"));
    EXPECT_EQ(rows_of(rows).back(),
              "|C1|Harbour Stores||0|0|0.00|||||||920.00|350.00|-410.00|860.00|-495.00|2||0.00||||"
              "0.00|0.00|0.00|0.00||F|F|F|OLD|20240305|JV-4|Interest|20.00|0.00");
}

TEST_F(Partners, EachStatementHasPagesOfItsOwn) {
    const Pages statements = pages(receivables, {});
    ASSERT_EQ(statements.count(), 2);
    for (const char* text :
         {"\nHarbour Stores\n", "\n05/02/2024|OLD|920.00|(300.00)|620.00|(495.00)|09/04/2024\n",
          "\nTotal|920.00|350.00|(410.00)|860.00|(495.00)\n", "\n31/03/2024|NEW|JV-9|Credit note|40.00\n",
          "\nAmount due as at 31/03/2024|860.00\n"})
        EXPECT_THAT(page_text(statements), HasSubstr(text));
    EXPECT_THAT(page_text(statements, 1), HasSubstr("\nAmount due as at 31/03/2024|8.00\n"));
    EXPECT_THAT(page_text(pages(payables, {})), HasSubstr("\n10/03/2024|NEW|350.00|(40.00)|310.00\n"));
}

TEST_F(Partners, EveryLayoutHeedsTheOptions) {
    using enum PartnerReport;
    for (const PartnerSide* side : {&receivables, &payables}) {
        for (const PartnerReport kind : {statement, detail_analysis, summary_analysis}) {
            // Both sides must show the same net figures in each of the three layouts, although
            // their debits and credits are exchanged.
            EXPECT_THAT(page_text(pages(*side, {kind})), HasSubstr("|860.00|(495.00)\n"));
            EXPECT_THAT(page_text(pages(*side, {.kind = kind, .later_payments = false})),
                        Not(HasSubstr("495")));
            for (const Language language : {Language::english, Language::traditional, Language::simplified})
                add_to_gallery(pages(*side, {kind}, language),
                               side->name + std::to_string(static_cast<int>(kind)), language);
            // A report without rows still has to give a page.
            const Report without_rows = partner_report(books, *side, {.detail = false}, {kind}, {});
            EXPECT_EQ(Pages(without_rows, sample_page_context()).count(), 1);
        }
    }
    EXPECT_THAT(
        page_text(pages(receivables, {summary_analysis})),
        HasSubstr(
            "\nC2|Quiet Ltd.|8.00|0.00|0.00|8.00|0.00\nGrand Total|928.00|350.00|(410.00)|868.00|(495.00)\n"));
    // C2 did not move in March, so only the page of C1 remains.
    EXPECT_EQ(pages(receivables, {.no_movement = false}).count(), 1);
    // This brings C1 from 860 to zero. It has to come after the checks above, which expect the
    // balance of 860.
    both({3, 20}, -860_money, "ALL", "On account");
    EXPECT_THAT(page_text(pages(receivables, {.zero_balance = false})), Not(HasSubstr("Harbour")));
}

} // namespace
} // namespace tavo
