/*
 * Checks the set of three PDF files, the ledger, balance sheet and profit and loss account, by
 * writing them to a scratch folder and reading them back. Tests change the fixture's criteria and
 * context before calling write, and then look for the files under the names full_set_files gives.
 * Some compare the whole text, others the links between files or the place and size of single
 * texts. The last ones cover books changed during a run and runs that fail. A > at the end of an
 * expected line marks a link on it.
 */
#include "pdf/documents/full_set.h"

#include "pdf/documents/pdfbox.h"
#include "pdf/pdf_reader.h"
#include "statements/rules/statement_reports.h"
#include "statements/small_book.h"
#include "support/faults.h"
#include "support/random_books.h"

#include <csignal>
#include <sys/resource.h>

namespace tavo {
namespace {

using testing::HasSubstr;
using testing::Not;

// The page heading lies above this height, and text_below cuts it off. Tests that compare a
// heading too pass 0.
constexpr int ledger_header = 50;
constexpr int statement_header = 40;
/// How closely the second reader places a text, in millimetres.
constexpr qreal to_a_pixel = 0.2;

class FullSet : public testing::Test {
protected:
    FullSetOutcome write(Books& books) { return write_full_set(books, criteria, context); }
    FullSetFiles files() const { return full_set_files(criteria.folder, context.sys_title, criteria.period); }
    std::string ledger() const { return text_below(ledger_header, read_pdf(files().ledger)); }
    std::string sheet() const { return text_below(statement_header, read_pdf(files().balance_sheet)); }
    std::string profit() const { return text_below(statement_header, read_pdf(files().profit_and_loss)); }

    // Holds the bytes of the files as well as their names, so two snapshots are equal only if no
    // file was added, removed or rewritten differently.
    std::map<Path, std::string> folder_contents() const {
        std::map<Path, std::string> contents;
        for (const Path& file : files_in(folder.path()))
            contents[file] = read_file(file);
        return contents;
    }

    // Must stand before criteria, which takes its path when it is built.
    ScratchFolder folder;
    FullSetCriteria criteria{year_2023.start, year_2023, folder.path()};
    // The fixed time makes the printed date and time predictable. The title appears in lower case
    // in the file names.
    PdfContext context{.locale = english,
                       .catalogue = setup_language(Language::english),
                       .sys_title = "Small Ltd",
                       .now = {{2024, 2, 3}, {14, 5, 6}}};
};

TEST(CutChar, NeverSplitsACharacter) {
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"abcd", {"abc", "d"}},
        {"abc   ", {"abc"}},
        {"abc   d", {"abc", "   ", "d"}},
        {"ab許你c", {"ab", "許", "你c"}},
    };
    for (const auto& [text, expected] : cases) {
        const std::string stored = traditional.encode(text);
        QStringList lines;
        // The lines are views into stored, which must therefore outlive them.
        for (const std::string_view line : cut_char(stored, 3, CodePage::big5()))
            lines << traditional.decode(line);
        EXPECT_EQ(lines, expected);
    }
}

TEST(FullSetNames, KeepTheFolderAndStayInsideIt) {
    // Outer blanks are trimmed, and slashes, the colon and the question mark become underscores,
    // so the title cannot lead to another folder. Only the ASCII letters turn to lower case: É
    // stays as it is. The balance sheet's name has just the end date, the others the whole period.
    const FullSetFiles files = full_set_files("/Books/Out/", " ../A\\B: É許 Ltd? ", year_2023);
    EXPECT_EQ(files.ledger, "/Books/Out/.._a_b_ É許 ltd_-gl(20230101-20231231).pdf");
    EXPECT_EQ(files.balance_sheet, "/Books/Out/.._a_b_ É許 ltd_-bs(20231231).pdf");
    EXPECT_EQ(files.profit_and_loss, "/Books/Out/.._a_b_ É許 ltd_-pl(20230101-20231231).pdf");
}

TEST_F(FullSet, LedgerOfASmallBook) {
    SmallBook books;
    // The year still starts on 1 January, so the postings of January come in as balances brought
    // forward.
    criteria.period.start = {2023, 2, 1};
    EXPECT_EQ(write(books).ledger_pages, 1);
    // An account prints its totals only if it has more than one line: Bank shows 30 + 5 + 400 =
    // 435.00, while Van with its single line shows none. The closing pair of 655.50 adds up the
    // movement alone, not the balances brought forward.
    EXPECT_EQ(text_below(0, read_pdf(files().ledger)), R"(
Printed at :03/02/2024 14:05:06 Small Ltd Page : 1
General Ledger Report
[X] Include account with zero balance Financial Year Start At: 01/01/2023
[X] Include account with no movement but have account balance [ ] Include account with no movement and no period end balance
A/C No.: Check all Tran Date: 01/02/2023 - 31/12/2023
A/C No. A/C Name
J Code Tran No Date Particular Debit Credit Balance Post
1000 Van B/F => 0.00
JV 12 01/07/2023 400.00 400.00 Dr >
1100 Bank B/F => 1,200.00
JV 10 01/03/2023 30.00 1,170.00 Dr >
JV 11 10/03/2023 5.00 1,165.00 Dr >
JV 12 01/07/2023 400.00 765.00 Dr >
435.00
1110 Overdrawn B/F => 0.00
JV 8 01/02/2023 120.50 (120.50) Cr >
1200 Debtor B/F => 900.00
2000 Creditor B/F => (300.00)
2010 Settled B/F => 0.00
JV 9 28/02/2023 30.00 (30.00) Cr >
JV 10 01/03/2023 30.00 0.00 >
30.00 30.00
3000 Shares B/F => (1,000.00)
3100 Kept B/F => 0.00
JV 13 31/12/2023 To reserve 70.00 70.00 Dr >
3200 General B/F => 0.00
JV 13 31/12/2023 To reserve 70.00 (70.00) Cr >
4000 Goods B/F => (900.00)
5000 Purchases B/F => 300.00
6000 Rent B/F => 0.00
JV 8 01/02/2023 120.50 120.50 Dr >
6010 Power B/F => 0.00
JV 9 28/02/2023 30.00 30.00 Dr >
6100 Fees B/F => 0.00
JV 11 10/03/2023 5.00 5.00 Dr >
655.50 655.50)");
}

TEST_F(FullSet, StatementsOfASmallBook) {
    SmallBook books;
    write(books);
    // Net assets of 400 + 1,244.50 = 1,644.50 must equal capital of 1,000 + 70 + 574.50. The
    // 574.50 is 200 from earlier years plus this year's 444.50, less the 70 moved to the reserve.
    // The signature block does not fit on the first page and runs on to a second.
    EXPECT_EQ(text_below(0, read_pdf(files().balance_sheet)), R"(
Issue At:03/02/2024 14:05:06 Small Ltd Page : 1
Balance Sheet
As at Date: 31/12/2023 Showing the zero for zero balances with transactions
A/C Type
A/C No. A/C Name Balance Amount
Fixed Assets
1000 Van 400.00 400.00 >
Investments 0.00
Intangible Assets 0.00
Other Assets 0.00
Current Assets
1200 Debtor 900.00 900.00 >
CASH
1100 Bank 765.00 >
1110 Overdrawn (120.50) 644.50 >
DEP
1,544.50
Current Liabilities
2000 Creditor 300.00 >
2010 Settled 0.00 300.00 >
CURRENT NET ASSETS / (LIABILITIES) 1,244.50
Long Term Liabilities 0.00
NET ASSETS / (LIABILITIES) 1,644.50
Share Capital
3000 Shares 1,000.00 1,000.00 >
Reserves
3200 General 70.00 70.00 >
Retained
3100 Kept (70.00) >
PROFIT & LOSS A/C - B/F to 31/12/2022 200.00
PROFIT & LOSS A/C From 01/01/2023 to 31/12/2023 444.50 574.50
644.50
1,644.50
Prepared By: Approved By:
Issue At:03/02/2024 14:05:06 Small Ltd Page : 2
Balance Sheet
As at Date: 31/12/2023 Showing the zero for zero balances with transactions
A/C Type
A/C No. A/C Name Balance Amount
Name: Name:
Date: Date:)");
    // The rates are shares of sales: 600 / 900 is 66.7% and 444.50 / 900 is 49.4%.
    EXPECT_EQ(text_below(0, read_pdf(files().profit_and_loss)), R"(
Issue At:03/02/2024 14:05:06 Small Ltd Page : 1
Profit and Loss Account
Date: From 01/01/2023 To 31/12/2023
A/C Type
A/C No. A/C Name Amount Total Amt P.Rate(%)
Sales
4000 Goods 900.00 900.00 >
Cost Of Sales
5000 Purchases 300.00 300.00 >
GROSS PROFIT / (LOSS) 600.00 66.7%
Other Income
600.00
Selling & Distribution Costs
General & Administrative Expenses
6100 Fees 5.00 5.00 >
OFFICE
6000 Rent 120.50 >
6010 Power 30.00 150.50 >
155.50
Other Operating Expenses
PROFIT / (LOSS) FROM OPERATIONS 444.50
Finance Costs
PROFIT / (LOSS) BEFORE TAXATION 444.50
Taxation
NET PROFIT / (LOSS) FOR THE PERIOD 444.50 49.4%
Prepared By: Approved By:
Name: Name:
Date: Date:)");
}

TEST_F(FullSet, ZeroAccountsNeedTheOptionAndAPlaceInThisRunsLedger) {
    SmallBook books;
    // Both sides go to the same account, which gives it movement and a zero balance.
    books.post({2023, 5, 1}, "9000", "9000", 8_money);
    write(books);
    EXPECT_THAT(sheet(), HasSubstr("2010 Settled 0.00"));
    EXPECT_THAT(profit(), HasSubstr("\n9000 Never used >\n"));

    criteria.show_zero_balances = false;
    write(books);
    EXPECT_THAT(sheet(), Not(HasSubstr("Settled")));

    criteria.show_zero_balances = true;
    // The movements of Settled lie before June, so this ledger has no place for the account that a
    // link could lead to, and the balance sheet leaves it out even with the option on.
    criteria.period.start = {2023, 6, 1};
    write(books);
    EXPECT_THAT(sheet(), Not(HasSubstr("Settled")));
    // No sales fall in the shorter period, so there is nothing to take a rate of. The percent sign
    // of the column heading does not disturb this, because profit() has cut the heading off.
    EXPECT_THAT(profit(), Not(HasSubstr("%")));
}

TEST_F(FullSet, SplitsTheProfitWhenTheYearStartsOnTheAsAtDate) {
    SmallBook books;
    // The year is now a single day. Its 900 must still stand apart from the 200 brought forward,
    // and the two add up to 1,100.
    criteria.period.end = year_2023.start;
    write(books);
    EXPECT_THAT(sheet(), HasSubstr("B/F to 31/12/2022 200.00\n"
                                   "PROFIT & LOSS A/C From 01/01/2023 to 01/01/2023 900.00 1,100.00\n"));
}

TEST_F(FullSet, WrapsParticularsAndLinksOnlyVouchersOfTheYearsFolder) {
    // The wider columns leave room for the long journal codes and particulars below, which are
    // stored encoded.
    TestBooks books{{.j_code = 12, .tr_desc = 80}};
    add_accounts(books, {{"1", traditional.encode("現金"), "CA"}});
    const auto add = [&](const QString& j_code, const QString& tr_desc, const std::string& docno = {}) {
        add_vouchers(books, {{{traditional.encode(j_code), 7},
                              {2023, 3, 4},
                              {{"1", 900'000'000_money, traditional.encode(tr_desc), docno}}}});
    };
    add("..", "Who?\r\n knows");
    add("A(B", "abcdefghijklmnopqrstuvwxyz0123456789", "INV1");
    add("A/B", "");
    add("A\\B", "");
    add("許", "A一二三四五六七八九十甲乙丙丁戊許你");
    context.locale = traditional;
    context.sys_title = "許記 A/S";
    write(books);

    // A particular wraps after 32 bytes, with the document number behind it in brackets. The
    // Chinese one breaks after 31, as A and fifteen characters make 1 + 30 bytes and the next
    // would need 33. The line break inside the first particular does not reach the page.
    EXPECT_EQ(ledger(), R"(
1 現金 期初數 => 0.00
.. 7 2023-03-04 Who knows 900,000,000.00 900,000,000.00 Dr
A(B 7 2023-03-04 abcdefghijklmnopqrstuvwxyz012345 900,000,000.00 1,800,000,000.00 Dr >
6789 [INV1]
A/B 7 2023-03-04 900,000,000.00 2,700,000,000.00 Dr
A\B 7 2023-03-04 900,000,000.00 3,600,000,000.00 Dr
許 7 2023-03-04 A一二三四五六七八九十甲乙丙丁戊 900,000,000.00 4,500,000,000.00 Dr >
許你
4500,000,000.00
4500,000,000.00)");
    QStringList vouchers;
    for (const PdfLine& line : read_pdf(files().ledger))
        if (!line.target_file.isEmpty())
            vouchers << QString{"%1 %2 %3"}.arg(line.target_file).arg(line.target_page).arg(line.target_top);
    // Only codes that can be part of a file name get a link. The two dots and the codes with a
    // slash or backslash would point outside the folder of the year, so they print without one.
    EXPECT_EQ(vouchers, (QStringList{"./2023/A(B-7.PDF 1 10", "./2023/許-7.PDF 1 10"}));
    // The link must use the cleaned title of the ledger file, not the title as it is printed.
    EXPECT_THAT(
        read_pdf(files().balance_sheet),
        testing::Contains(testing::Field(&PdfLine::target_file, "許記 a_s-gl(20230101-20231231).pdf")));
}

TEST_F(FullSet, AParticularTooWideForItsColumnWrapsAtTheNormalSize) {
    TestBooks books;
    add_accounts(books, {{"1", "Cash", "CA"}});
    add_vouchers(
        books, {{{"JV", 7}, {2023, 3, 4}, {{"1", 1'250'000_money, "WORKSHOP WAGES HOMEWARD MARCH WEEK 4"}}}});
    write(books);
    const std::vector<PdfText> texts = read_pdf_texts(files().ledger);
    // The text is cut after 32 characters even within a word. Equal sizes show that the wide
    // capitals were not shrunk to fit, and the rest stands one line lower at the same left edge.
    const PdfText first = text_holding("WORKSHOP WAGES HOMEWARD MARCH WE", texts);
    const PdfText rest = text_holding("EK 4", texts);
    EXPECT_EQ(std::pair(first.size, rest.size), std::pair(9, 9));
    EXPECT_NEAR(rest.left, first.left, to_a_pixel);
    EXPECT_NEAR(rest.top - first.top, pdfbox::n_line_height, to_a_pixel);
}

TEST_F(FullSet, StatementHeadsStandWhereTheirCellsSayAtTheNormalSize) {
    SmallBook books;
    const Locale simplified{Language::simplified, DateFormat::ansi, CodePage::gb()};
    for (const Locale& locale : {english, traditional, simplified}) {
        context.locale = locale;
        write(books);
        const std::vector<PdfText> sheet = read_pdf_texts(files().balance_sheet);
        const QString caption = locale(zero_balances_option).trimmed();
        const PdfText option = text_holding(caption, sheet);
        // The caption ends at the right edge of the line, so its left edge depends on its length
        // in cells. The encoded size gives that length, since a Chinese character takes two bytes
        // and two cells.
        const auto cells = static_cast<qreal>(pdfbox::n_fonts_each_line - locale.encode(caption).size());
        EXPECT_NEAR(option.left, cells * pdfbox::n_col_space, to_a_pixel) << caption.toStdString();
        EXPECT_NEAR(option.top, text_holding(locale(Text{"As at Date:", "截數日期", "截数日期"}), sheet).top,
                    0.1);

        // Four columns of 28, 37, 18 and 18 cells and their gaps lie before the percentage.
        const std::vector<PdfText> profit = read_pdf_texts(files().profit_and_loss);
        // 28 + 37 + 18 + 18 makes 101 cells, and four gaps bring it to the 105 used below.
        const PdfText rate = text_holding(locale(Text{"P.Rate", "利率"}), profit);
        EXPECT_EQ(rate.size, 9);
        EXPECT_NEAR(rate.left, pdfbox::n_left_margin + 105 * pdfbox::n_col_space, to_a_pixel);
    }
}

TEST_F(FullSet, ContinuesAnAccountOnTheNextPage) {
    // The first account's title, 44 lines and totals fill the first page exactly.
    TestBooks books;
    add_accounts(books, {{"1", "One", "CA"}, {"2", "Two", "CL"}});
    for (int number = 1; number <= 44; ++number)
        add_vouchers(books, {{{"JV", number}, {2023, 3, 4}, {{"1", 1_money}, {"2", -1_money}}}});
    // Account 2 starts on the second page and fills it in the same way, which leaves only the
    // grand totals for a third.
    EXPECT_EQ(write(books).ledger_pages, 3);

    const std::string text = ledger();
    // The new page names account 2 as continued although its title follows only now, because the
    // page was turned before the title was written.
    EXPECT_THAT(text, HasSubstr("\n44.00\n2 Two ... ...Continued\n2 Two B/F => 0.00\n"));
    EXPECT_THAT(text, testing::EndsWith("\n44.00\n2 Two ... ...Continued\n44.00 44.00"));
    const std::vector<PdfLine> lines = read_pdf(files().balance_sheet);
    const auto two = std::ranges::find(lines, "2 Two 44.00 44.00", &PdfLine::text);
    ASSERT_NE(two, lines.end());
    // The link keeps the place where the first page ended, not the top of the second page, where
    // the title is printed.
    EXPECT_EQ(std::pair(two->target_page, two->target_top), std::pair(1, 290));
}

TEST_F(FullSet, EveryAccountLinkLandsOnItsAccount) {
    TestBooks books;
    fill_at_random(books, 9, 1500);
    // Makes sure that the ledger is long enough for accounts to begin in many places on a page.
    ASSERT_GT(write(books).ledger_pages, 20);

    const std::vector<PdfLine> ledger = read_pdf(files().ledger);
    int links = 0;
    for (const Path& statement : {files().balance_sheet, files().profit_and_loss})
        for (const PdfLine& line : read_pdf(statement)) {
            if (line.target_file.isEmpty())
                continue;
            ++links;
            EXPECT_EQ(to_path(line.target_file), files().ledger.filename());
            // The first word of the statement line is the account number. B/F picks the line that
            // opens the account, since a continued heading has the number too.
            const auto title = std::ranges::find_if(ledger, [&](const PdfLine& each) {
                return each.text.startsWith(line.text.section(' ', 0, 0) + ' ') &&
                       each.text.contains("B/F =>");
            });
            ASSERT_NE(title, ledger.end()) << line.text.toStdString();
            // A target at the very foot of a page means that the title went over to the next one.
            // Otherwise the title stands 5 below the target, so that the view opens just above it.
            if (line.target_top == pdfbox::n_page_height)
                EXPECT_EQ(title->page, line.target_page + 1);
            else
                EXPECT_EQ(std::pair(title->page, title->top),
                          std::pair(line.target_page, line.target_top + 5));
        }
    // Keeps the loop from passing without having checked any links.
    EXPECT_GT(links, 50);
}

TEST_F(FullSet, TotalsAreThoseOfTheScreenStatements) {
    TestBooks books;
    fill_at_random(books, 4, 600);
    criteria.period.start = {2023, 4, 1};
    write(books);

    const auto expect_totals = [](const ResultSet& screen, const std::string& pdf) {
        // The search goes on from the last total found, so the totals must appear in the PDF in
        // the order of the screen rows. Zero totals are skipped.
        std::size_t at = 0;
        for (std::size_t row = 0; row < screen.size(); ++row)
            if (const Money total = screen.get(row, MoneyColumn{screen.column("ttl_amt")});
                !total.is_zero()) {
                const std::string digits = grouped_text(total.abs()).toStdString();
                at = pdf.find(total.is_negative() ? '(' + digits + ')' : digits, at);
                ASSERT_NE(at, std::string::npos) << digits << " in" << pdf;
                // A positive total with a bracket before its digits would be a negative one in the
                // PDF. For a negative total the bracket is already part of the text searched for.
                EXPECT_EQ(pdf[at - 1] == '(', false) << digits;
            }
        EXPECT_GT(at, 0U);
    };
    expect_totals(balance_sheet(books, {.as_at = year_2023.end, .year_start = year_2023.start}), sheet());
    expect_totals(profit_and_loss(books, {criteria.period}), profit());
}

TEST_F(FullSet, TellsItsProgressWithoutHoldingTheBooks) {
    SmallBook books;
    QStringList notices;
    // Runs inside write. When the ledger file is done, a second connection to the same books posts
    // a voucher, which can succeed only if the run holds no lock on them at that point.
    context.wait_window = [&](const QString& notice) {
        notices << notice;
        if (!notice.startsWith("Generating Ledger PDF file ... ... 100%"))
            return;
        Books colleague{books.path()};
        add_vouchers(colleague, {{{"JV", 99}, {2023, 5, 5}, {{"1100", 777_money}, {"4000", -777_money}}}});
    };
    write(books);
    EXPECT_THAT(notices, testing::IsSupersetOf({"General Ledger Report ... ... 100%",
                                                "Generating Balance Sheet PDF file ... ... 100%",
                                                "Generating Profit & Loss PDF file ... ... 100%"}));
    // The colleague's voucher is stored, -900 - 777 = -1677, yet the profit and loss account
    // written after it still shows 900.00. The figures of the set were thus read before the first
    // file was made.
    EXPECT_EQ(balance_of(books, "4000", year_2023), -1677_money);
    EXPECT_THAT(profit(), HasSubstr("4000 Goods 900.00"));
}

TEST_F(FullSet, AFailedRunLeavesTheEarlierSet) {
    SmallBook books;
    write(books);
    // One file is missing from the earlier set, so a failed run must not leave a new balance sheet
    // behind either.
    std::filesystem::remove(files().balance_sheet);
    const auto earlier = folder_contents();
    // Makes the next set differ from the earlier one; without it a file replaced too early could
    // look unchanged.
    books.post({2023, 5, 1}, "1100", "4000", 1_money);

    // Lets the first call fail, then the second and so on, until a run no longer reaches its fault
    // or succeeds in spite of it. That last run writes the new set, with sales of 900 + 1 = 901.
    for (int nth = 1;; ++nth) {
        FullSetOutcome outcome;
        if (!run_with_fault(Fault::fail_once, nth, [&] { outcome = write(books); }).struck ||
            !outcome.failure) {
            // Shows that at least ten different calls were made to fail before the loop ended.
            EXPECT_GT(nth, 10);
            break;
        }
        EXPECT_THAT(outcome.failure->toStdString(), HasSubstr(folder.path().string() + "small ltd-"));
        ASSERT_TRUE(folder_contents() == earlier) << "call " << nth;
    }
    EXPECT_THAT(profit(), HasSubstr("4000 Goods 901.00"));
}

TEST_F(FullSet, ReportsAFullDisk) {
    SmallBook books;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays, so that the usual one can be set again
    // afterwards.
    const rlimit small{4000, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // turns into an ordinary write error that the run can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const FullSetOutcome outcome = write(books);
    // Limit and handler belong to the whole process, so both are put back before the checks, which
    // may need to write output of their own.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(outcome.failure.value_or("").toStdString(), HasSubstr(files().ledger.string()));
    EXPECT_THAT(outcome.failure.value_or("").toStdString(),
                HasSubstr(files().ledger.string() + " : The file is too large for the disk."));
    EXPECT_TRUE(files_in(folder.path()).empty());
}

} // namespace
} // namespace tavo
