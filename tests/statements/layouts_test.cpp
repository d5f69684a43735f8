/*
 * Builds each statement's report, lays it out as pages and looks for expected lines in the page
 * text. SmallBook supplies figures that can be followed by hand, while the demonstration books
 * supply enough rows to test page breaks and to fill the gallery. The fragments are searched for
 * rather than compared whole, so a layout may gain other lines without failing. A line break at
 * the start of a fragment ties it to the beginning of a printed line.
 */
#include "statements/rules/statement_reports.h"
#include "statements/small_book.h"
#include "support/gallery.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

const std::string company = "Sample Trading Ltd.";

// Checks the rows behind the report before the page itself: the first row must name the company
// and the title, the last must name neither. The title is cut to 40 characters and then trimmed,
// because the cut can leave a space at the end. The report needs at least one row, since front()
// and back() have no meaning on an empty vector.
void expect_printed(const Report& report, const std::vector<std::string>& texts) {
    const std::vector<std::string> names = rows_of(*report.rows, {"co_name", "rep_name"});
    EXPECT_EQ(names.front(), company + '|' + report.values.at("rep_title").left(40).trimmed().toStdString());
    EXPECT_EQ(names.back(), "~|~");
    const std::string page = page_text({report, sample_page_context()});
    for (const std::string& text : texts)
        EXPECT_THAT(page, testing::HasSubstr(text));
}

} // namespace

TEST(StatementLayouts, TrialBalance) {
    SmallBook books;
    const TrialBalanceCriteria criteria{year_2023, year_2023.start};
    expect_printed(trial_balance_report({books, company, english}, criteria, false),
                   {"Date: From 01/01/2023  To 31/12/2023", "Financial Year Start At: 01/01/2023",
                    "\nBrought Forward|Period Balance|Carried Forward\n",
                    "\n1100|Bank|CA|1,200.00|(435.00)|765.00\n", "\nTotal:=>|0.00|0.00|0.00\n"});
    // With the flag set, the period splits into debit and credit by each account's net movement.
    // The debits are 400 + 900 + 300 + 120.50 + 30 + 5 + 70 = 1,825.50; account 2010 nets to
    // nothing and adds to neither side.
    expect_printed(
        trial_balance_report({books, company, english}, criteria, true),
        {"\n1100|Bank|CA|1,200.00|0.00|(435.00)|765.00\n", "\nTotal:=>|0.00|1,825.50|(1,825.50)|0.00\n"});
}

TEST(StatementLayouts, BalanceSheets) {
    SmallBook books;
    const Report plain = balance_sheet_report({books, company, english}, {year_2023.end}, 2);
    // A group's subtotal stands beside its last account: 765.00 - 120.50 = 644.50. The profit of
    // both years is 200.00 + 444.50 = 644.50, less the 70.00 taken from 3100 makes 574.50; reserve
    // 3200 brings that back to 644.50, and the shares of 1,000.00 make 1,644.50.
    expect_printed(plain,
                   {"Statement of Financial Position", "As at Date: 31/12/2023", "\nInvestments|0.00\n",
                    "\nCASH  Cash at bank\n1100|Bank|765.00\n1110|Overdrawn|(120.50)|644.50\n",
                    "\nPROFIT & LOSS A/C - B/F to 31/12/2023|644.50|574.50\n644.50\n1,644.50\n"});
    // The caption of an option may appear only when the option is chosen.
    EXPECT_THAT(page_text({plain, sample_page_context()}), testing::Not(testing::HasSubstr("Reclassify")));
    // Reclassifying takes the overdrawn 1110 out of Bank's subtotal and lists it under a CASH
    // heading of its own, with its sign turned.
    expect_printed(
        balance_sheet_report({books, company, english}, {.as_at = year_2023.end, .reclassify = true}, 1),
        {"Reclassify", "\nCASH  Cash at bank\n1110|Overdrawn|120.50|120.50\n"});
    expect_printed(
        balance_sheet_report({books, company, english}, {.as_at = year_2023.end, .summary = true}, 1),
        {"Print Summary", "\nCASH  Cash at bank|644.50\n"});
    // Groups shrink to one line, but an account without a group, such as 1200, is still listed.
    // Each date has its own pair of amounts, and 1200 had no balance at the end of 2022.
    expect_printed(two_dates_report({books, company, english}, {year_2023.end, {2022, 12, 31}, true}, 1),
                   {"Balance Sheet (2 Columns)", "\n1200|Debtor|900.00|900.00|0.00|0.00\n",
                    "\nCASH  Cash at bank|644.50|1,200.00\n", "\nNET ASSETS|1,644.50|1,200.00\n"});
}

TEST(StatementLayouts, ProfitAndLoss) {
    SmallBook books;
    expect_printed(profit_and_loss_report({books, company, english}, {year_2023}, 3),
                   {"Statement of Comprehensive Income", "\nOFFICE  Office costs\n6000|Rent|120.50\n",
                    "\nGROSS PROFIT / (LOSS)|600.00|66.6667%\n"});
    // The second column stops at 15 February, so it holds only the rent of 120.50. February has no
    // sales and thus no percentage, which leaves 600 / 900 = 66.67% for January and 479.50 / 900 =
    // 53.28% for the whole range.
    expect_printed(twelve_columns_report({books, company, english}, {{{2023, 1, 1}, {2023, 2, 15}}}, 2),
                   {"Income Statement", "01/01/2023|01/02/2023", "31/01/2023|15/02/2023",
                    "\nNet Profit for the period|600.00|(120.50)|479.50\nPercent(%)|66.67%|53.28%\n"});
}

TEST(StatementLayouts, ChangesInEquity) {
    SmallBook books;
    // The balance line adds the year to the opening row: 200.00 + 374.50 = 574.50 and 1,200.00 +
    // 444.50 = 1,644.50.
    expect_printed(equity_report({books, company, english}, {2023, 2024}),
                   {"\nCorperate - 31/12/2022|1,000.00|200.00|0.00|1,200.00\n",
                    "\nBalance 31/12/2023|1,000.00|574.50|70.00|1,644.50\n"});
    expect_printed(equity_report({books, company, english}, {2023, 2024, 1, 1, true}),
                   {"Check detail record", "\n31/12/2023|3100|To reserve|0.00|(70.00)|0.00|1,574.50\n"});
}

TEST(StatementLayouts, TheDemonstrationBalanceSheetFitsAPageAndALongerStatementNamesItsSectionAgain) {
    const TestInstallation installation;
    Books books{installation.demo()};
    const ReportSource source{books, company, english};
    const Period year{{2024, 1, 1}, {2024, 12, 31}};
    EXPECT_EQ(Pages(balance_sheet_report(source, {year.end, year.start}, 1), sample_page_context()).count(),
              1);
    // A section that runs over the page end repeats its heading with "(continued)", so the rows on
    // the next page still show where they belong.
    EXPECT_THAT(page_text({twelve_columns_report(source, {year}, 1), sample_page_context()}, 1),
                testing::HasSubstr("\nGeneral & Administrative Expense (continued)\n"));
}

TEST(StatementLayouts, Gallery) {
    const TestInstallation installation;
    Books books{installation.demo()};
    const Period year{{2024, 1, 1}, {2024, 12, 31}};
    for (const Language language : {Language::english, Language::traditional, Language::simplified}) {
        const PageContext context = sample_page_context(language);
        const Locale& locale = context.locale;
        for (const Report& report :
             {trial_balance_report({books, company, locale}, {year, year.start}, false),
              trial_balance_report({books, company, locale}, {year}, true),
              balance_sheet_report({books, company, locale}, {year.end, year.start}, 1),
              two_dates_report({books, company, locale}, {year.end, {2023, 12, 31}}, 1),
              profit_and_loss_report({books, company, locale}, {year}, 1),
              twelve_columns_report({books, company, locale}, {year}, 1),
              equity_report({books, company, locale}, {2023, 2025}),
              equity_report({books, company, locale}, {2023, 2025, 1, 1, true})}) {
            const Pages pages{report, context};
            add_to_gallery(pages, report.layout, language);
            // A question mark is taken as the sign of a character that the code page could not
            // hold. The demonstration data must therefore print none of its own, or this check
            // fails as well.
            EXPECT_THAT(page_text(pages), testing::Not(testing::HasSubstr("?")))
                << "a caption outside the code page";
        }
    }
}

} // namespace tavo
