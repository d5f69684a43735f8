/*
 * Checks the printed form of the general ledger, monthly statement, journal listing and document
 * reports. A test asks a report function for a Report, lay_out turns it into Pages, and page_text
 * gives back the text of one page to be searched. The expected strings are worked out by hand from
 * the small book, so a change to that book changes them too. The last test fills its books at
 * random instead and counts layout names while it adds the pages to the gallery.
 */
#include "gl_lib/catalogue.h"
#include "ledgers/rules/ledger_reports.h"
#include "ledgers/small_book.h"
#include "support/gallery.h"
#include "support/random_books.h"

namespace tavo {
namespace {

using testing::HasSubstr;

// Takes the report by value, because merge changes its values and the pages then take it over.
// merge adds only the names the report lacks, so a value the report has set itself wins over the
// text of the language.
Pages lay_out(Report report, Language language = Language::english) {
    report.values.merge(named_texts(setup_language(language)));
    return {std::move(report), sample_page_context(language)};
}

struct LedgerLayouts : testing::Test {
    LedgerLayouts() { fill_small_book(books); }

    // value() throws on an empty report, so a range that unexpectedly finds nothing fails the test
    // here. Pages count from 0.
    static std::string printed(const std::optional<Report>& report, int page = 0) {
        return page_text(lay_out(report.value()), page);
    }

    // books must stand before source, which is built from it. The constructor body fills the books
    // only after that, and some tests add vouchers later still, so a report has to read the books
    // at the time it is asked for.
    TestBooks books;
    ReportSource source{books, "Sample Trading Ltd."};
};

TEST_F(LedgerLayouts, LedgerPrintsWhatIsBroughtForwardAndTheTotals) {
    const std::optional<Report> report =
        ledger_report(source, {{"1900", "4000"}, february, Date{2024, 1, 1}});
    // Only the first of the five rows carries the company and report names; the others have no
    // value there, which rows_of shows as ~.
    EXPECT_THAT(
        rows_of(*report->rows, {"co_name", "rep_name"}),
        testing::ElementsAre("Sample Trading Ltd.|General Ledger Report", "~|~", "~|~", "~|~", "~|~"));
    const std::string text = printed(report);
    EXPECT_THAT(text, HasSubstr("A/C No.: 1900 ~ 4000    Financial Year Start At: 01/01/2024"));
    EXPECT_THAT(text, HasSubstr("[X] Include account with no movement but have account balance\n"
                                "[ ] Include account with no movement and no period end balance\n"));
    // Sales opens at 60.00 and not 100.00, because the year start of 1 January 2024 leaves out the
    // sale of 40.00 made the day before. Capital keeps its 1,000.00 from 2023, since the year
    // start does not restart a balance sheet account.
    EXPECT_THAT(text, HasSubstr("3000  Capital\nB/F =>|1,000.00|Cr\nA/C Total:|0.00|0.00|1,000.00|Cr\n"
                                "4000  Sales\nB/F =>|60.00|Cr\n"
                                "01/02/2024|SV-9|C|Sale 9|5.00|65.00|Cr\n"
                                "01/02/2024|SV-10|C|Sale 10|200.00|265.00|Cr\n"
                                "A/C Total:|0.00|205.00|265.00|Cr\nGrand Total:|7.00|212.00\n"));

    EXPECT_THAT(
        printed(ledger_report(source, {{}, february, {}, LedgerType::by_document})),
        HasSubstr("Fee|3.00|103.00|Dr\n10/02/2024|RV-1|A|Paid|100.00|3.00|Dr\nDoc No. Total:|0.00|100.00\n"));
    // Sales 9 and 10 share document C, so they print as one line of 5 + 200 = 205.00.
    EXPECT_THAT(printed(ledger_report(source, {{}, february, {}, LedgerType::document_summary})),
                HasSubstr("\n01/02/2024|C|Sale 10|205.00|208.00|Dr\n"));
}

TEST_F(LedgerLayouts, AnAccountThatRunsOverAPageIsNamedAgain) {
    // A hundred lines on one account are more than a page holds. The second page must repeat the
    // account's name, but not the balance brought forward, which would read as a second opening.
    add_vouchers(books, {{{"JV", 3}, february.end, std::vector<TestLine>(100, {"5000", 1_money})}});
    const TextRange rent{"5000", "5000"};
    for (const auto& report :
         {ledger_report(source, {rent, february}), monthly_report(source, {rent, february})}) {
        EXPECT_THAT(printed(report, 1), HasSubstr("5000  Rent (continued)\n29/02/2024|"));
        EXPECT_THAT(printed(report, 1), testing::Not(HasSubstr("B/F")));
    }
}

TEST_F(LedgerLayouts, ADocumentAndItsAccountThatRunOverAPageAreNamedAgain) {
    const TestLine line{.acc_no = "5000", .amount = 1_money, .docno = "JOB"};
    add_vouchers(books, {{{"JV", 3}, february.end, std::vector<TestLine>(100, line)}});
    for (const bool new_page : {false, true})
        EXPECT_THAT(
            printed(document_report(source, {TextRange{}, {"JOB", "JOB"}, february, true, true, new_page}),
                    1),
            HasSubstr("Ctrl Doc: JOB (continued)\n5000  Rent (continued)\n29/02/2024|"));
}

TEST_F(LedgerLayouts, MonthlyStatementRunsOnOrTakesAPageForEachAccount) {
    EXPECT_THAT(printed(monthly_report(source, {{"3000", "4000"}, february})),
                HasSubstr("3000  Capital\nB/F =>|1,000.00|Cr\n4000  Sales\nB/F =>|100.00|Cr\n"
                          "C|01/02/2024|Sale 9|5.00\nC|01/02/2024|Sale 10|200.00|205.00|Cr\n"
                          "A/C Total:|0.00|205.00|305.00|Cr\nGrand Total:|0.00|205.00\n"));
    // One page for each of the six accounts of the chart, 5000 included although it has no lines.
    EXPECT_EQ(lay_out(*monthly_report(source, {.period = february, .new_page = true})).count(), 6);
}

TEST_F(LedgerLayouts, JournalListingTotalsVouchersAndNamesItsRange) {
    EXPECT_THAT(printed(journal_report(source, {"RV", february, JournalSorting::code_first, "Receipts"})),
                HasSubstr("Journal Code: RV\n10/02/2024|RV-1|1010|Bank|Paid|100.00|0|SU\n"
                          "10/02/2024|RV-1|1200|Debtor|Paid|A|100.00|0|SU\n100.00|100.00\n"
                          "RV Total|100.00|100.00\nGrand Total:|100.00|100.00\n"));
    EXPECT_THAT(printed(journal_report(source, {{}, february})),
                HasSubstr("01/02/2024 Total|205.00|205.00\n"));

    // The parameter is generic because the criteria take either a period or a number range. A 0 at
    // either end of a number range leaves that end open, and two zeros print as no restriction.
    const auto heading = [&](auto range) {
        return journal_report(source, {.range = range})->values["rep_tran_con"];
    };
    EXPECT_EQ(heading(february), "Tran Date:  01/02/2024-29/02/2024");
    EXPECT_EQ(heading(NumberRange{}), "Tran No.:  Check all");
    EXPECT_EQ(heading(NumberRange{0, 9}), "Tran No.: <= 9");
    EXPECT_EQ(heading(NumberRange{5, 0}), "Tran No.: >= 5");
    EXPECT_EQ(heading(NumberRange{5, 9}), "Tran No.: 5 ~ 9");
}

TEST_F(LedgerLayouts, DocumentsRunOnOrTakeAPageEach) {
    DocumentCriteria criteria{TextRange{}, {}, february};
    EXPECT_THAT(printed(document_report(source, criteria)),
                HasSubstr("Ctrl Doc: C\n1200|Debtor|205.00|205.00\n4000|Sales|205.00|205.00|Cr\n"
                          "Ctrl Doc Total: =>|0.00\nGrand Total: =>|205.00|305.00|100.00|Cr\n"));
    // The options add up from here on: the last report has both a page for each document and the
    // detail lines. That is why its first page ends with the total of document A.
    criteria.new_page = true;
    EXPECT_EQ(lay_out(*document_report(source, criteria)).count(), 2);
    criteria.detail = true;
    EXPECT_THAT(printed(document_report(source, criteria)),
                testing::EndsWith("Ctrl Doc: A\n1200  Debtor\n10/02/2024|RV-1|Paid|100.00|100.00|Cr\n"
                                  "Ctrl Doc Total: =>|100.00|Cr\n"));
}

TEST(LedgerGallery, HasEveryLayoutInEveryLanguage) {
    TestBooks books;
    fill_at_random(books, 1, 900);
    const Period period{{2024, 3, 1}, {2024, 4, 30}};
    const TextRange accounts{"1500002", "1600004"};
    for (const Language language : {Language::english, Language::traditional, Language::simplified}) {
        const ReportSource source{books, "", {language}};
        // Counts distinct names, so two option sets that fell back on the same layout would show.
        // Three ledgers, two monthly statements, two journal listings and four document reports
        // make 11.
        std::set<std::string> layouts;
        const auto add = [&](const std::optional<Report>& report) {
            layouts.insert(report.value().layout);
            add_to_gallery(lay_out(*report, language), report->layout, language);
        };
        for (const LedgerType type :
             {LedgerType::by_date, LedgerType::by_document, LedgerType::document_summary})
            add(ledger_report(source, {accounts, period, Date{2024, 1, 1}, type}));
        for (const bool other : {false, true}) {
            add(monthly_report(source, {.accounts = accounts, .period = period, .new_page = other}));
            add(journal_report(
                source, {{}, period, other ? JournalSorting::code_first : JournalSorting::date_first}));
            for (const bool detail : {false, true})
                add(document_report(source, {TextRange{}, {}, period, true, detail, other}));
        }
        EXPECT_EQ(layouts.size(), 11);
    }
}

} // namespace
} // namespace tavo
