/*
 * Checks what the enquiry screens show and how they lead from a listed row to the ledger line
 * behind it. Every fixture test starts from a freshly filled small book, so a test may change
 * lines without affecting the next. Account balances lead to movements or documents, and these to
 * a voucher, with ListedLine as the link that identifies one line across the lists. The remaining
 * tests cover captions, cut-off dates, literal text search and the wording of search conditions.
 */
#include "ledgers/rules/account_balances.h"
#include "ledgers/rules/account_captions.h"
#include "ledgers/rules/account_documents.h"
#include "ledgers/rules/account_movements.h"
#include "ledgers/rules/text_search.h"
#include "ledgers/rules/transaction_search.h"
#include "ledgers/small_book.h"

namespace tavo {
namespace {

using testing::ElementsAre;

struct Enquiries : testing::Test {
    Enquiries() { fill_small_book(books); }

    std::vector<std::string> found(const SearchFilter& filter) {
        return rows_of(search_transactions(books, filter), {"save_acc", "refer_no"});
    }

    TestBooks books;
    RootTables root{TAVO_BUILD_DIR "/program"};
};

// 1900 has lines that cancel and shows 0.00 on both sides; 5000 has none and shows null, printed
// as "~". Treating null as zero would make the two look alike.
TEST_F(Enquiries, BalancesTellNoLinesFromLinesThatCancel) {
    const AccountBalances rows = account_balances(books, root, february.end);
    EXPECT_THAT(rows_of(rows, {"acc_no", "ctrl_docno", "debit", "credit"}),
                ElementsAre("1010|F|1100.00|~", "1200|T|208.00|~", "1900|F|0.00|0.00", "3000|F|~|1000.00",
                            "4000|T|~|305.00", "5000|F|~|~"));
    EXPECT_EQ(rows.get(4, rows.actype_des), "Sales");
    EXPECT_TRUE(rows.is_null(2, rows.actype_des));
    EXPECT_TRUE(rows.is_bank(0));
    EXPECT_FALSE(rows.is_bank(1));
    // On 1 June 2023 only two accounts have lines, and the other four drop out.
    EXPECT_THAT(rows_of(account_balances(books, root, {2023, 6, 1}).only_with_lines(), {"acc_no"}),
                ElementsAre("1010", "3000"));
}

// The start of a number is compared after trimming, so "00" does not find 3000, and a blank text
// matches the first row.
TEST_F(Enquiries, AnAccountIsFoundByItsStartOrByAnyPart) {
    const AccountBalances rows = account_balances(books, root, february.end);
    EXPECT_EQ(rows.first_starting_with(" 19"), 2);
    EXPECT_EQ(rows.first_starting_with("  "), 0);
    EXPECT_EQ(rows.first_starting_with("00"), std::nullopt);
    EXPECT_EQ(rows.search_account("AL "), 3);
    EXPECT_EQ(rows.search_account("al", 4), 4);
    // Row 5 has no match, so the search goes on from the top and finds row 3.
    EXPECT_EQ(rows.search_account("al", 5), 3);
    EXPECT_EQ(rows.search_account("90"), 2);
    EXPECT_EQ(rows.search_account("zz"), std::nullopt);
}

// Both ends of the period are allowed, and an accepted date gives no message. One day outside is
// refused with a text that names the end that was passed.
TEST(CutDate, LiesInTheAccountingPeriodAndIsAskedInTheCompanysFormat) {
    EXPECT_FALSE(check_cut_date(february.start, february));
    EXPECT_FALSE(check_cut_date(february.end, february));
    EXPECT_THAT(check_cut_date({2024, 1, 31}, february).value().english, testing::HasSubstr("start date"));
    EXPECT_THAT(check_cut_date({2024, 3, 1}, february).value().english, testing::HasSubstr("end date"));
    EXPECT_EQ(cut_date_prompt({Language::english, DateFormat::usa}),
              "System as at date[Format: mm-dd-yyyy]:");
    EXPECT_EQ(cut_date_prompt({Language::simplified, DateFormat::ansi}), "查询截数日期[格式: 年-月-日]:");
}

TEST_F(Enquiries, MovementsLeadToTheStoredLineAndItsVoucher) {
    const AccountMovements rows = account_movements(books, "1200", february.end);
    EXPECT_THAT(rows_of(rows, {"j_code", "j_no", "tr_desc", "balance"}),
                ElementsAre("SV|1|Sale 1 [ A ]|40.00", "SV|2|Sale 2 [ A ]|100.00", "SV|9|Sale 9 [ C ]|105.00",
                            "SV|10|Sale 10 [ C ]|305.00", "RV|1|Paid [ A ]|205.00", "JV|2|Fee|208.00"));
    // The row shows the document in brackets after the description, but the line it stands for
    // keeps the two apart. Matching against the stored line needs the plain values.
    EXPECT_EQ(rows.line(4), (ListedLine{{"RV", 1}, "1200", "Paid", "A", {}, 100_money}));
    EXPECT_EQ(rows.first_line_of({"RV", 1}), 4);
    EXPECT_EQ(rows.first_line_of({"JV", 1}), std::nullopt);

    const VoucherDetail voucher = voucher_detail(books, {"JV", 2}, february.end);
    // The search test lists a fourth line for JV-2, on the account GONE. It does not appear here,
    // where each line comes with the name of its account.
    EXPECT_THAT(rows_of(voucher, {"acc_name", "tr_desc"}),
                ElementsAre("Suspense|In", "Suspense|Out", "Debtor|Fee"));
    EXPECT_EQ(voucher.match_record(rows.line(5)), 2);
    // SV-11 lies after the cut-off date, so its detail is empty even though the voucher exists.
    EXPECT_TRUE(voucher_detail(books, {"SV", 11}, february.end).empty());
}

TEST(BalanceCaption, ShowsAnyAmountInFull) {
    EXPECT_EQ(balance_caption({}, {}), "Debit Balance:               0.00");
    // The amount is wider than the usual padding and must push the caption out instead of being
    // cut.
    EXPECT_EQ(balance_caption(-12'345'678'901'234.5_money, {}), "Credit Balance: ( 12,345,678,901,234.50 )");
}

TEST_F(Enquiries, DocumentsEndWithThePeriodButTheirLinesDoNot) {
    // Document C stands at 5 + 200 = 205 at the end of February. The lines of the same document
    // below go on to SV-11 and reach -9205 on the sales side.
    EXPECT_THAT(rows_of(account_documents(books, "1200", february.end)),
                ElementsAre("|3.00|0.00|3.00|Dr", "A|100.00|100.00|0.00|", "C|205.00|0.00|205.00|Dr"));

    const DocumentLines lines = document_lines(books, "4000", "C");
    EXPECT_THAT(rows_of(lines, {"j_no", "balance"}), ElementsAre("9|-5.00", "10|-205.00", "11|-9205.00"));
    EXPECT_EQ(lines.caption("Sales", {}), "A/C No.: 4000 [Sales] -> (9,205.00)");
    EXPECT_EQ(lines.line(2), (ListedLine{{"SV", 11}, "4000", "Sale 11", "C", {}, 9000_money}));
    // An empty document number selects the lines that have none, not all lines.
    EXPECT_THAT(rows_of(document_lines(books, "1200", ""), {"tr_desc"}), ElementsAre("Fee"));
}

TEST_F(Enquiries, SearchNamesEachAccountOnceAndOrdersReferencesAsText) {
    // Row 17 is the debtor line of SV-11. With separators the amount would take 16 characters, but
    // the column has 14, so it is printed without them; 9,000.00 keeps its comma.
    change_line(books, 17, [](Gl& gl, Record& line) { line.set(gl.debit, 1'000'000'000_money); });
    const SearchResults rows =
        search_transactions(books, {.accounts = {"1200", ""}, .dates = {february.start, {}}});
    // Number and name appear on the first row of an account and are null after that. References
    // compare as text, so SV-10 comes before SV-9, unlike in the movements, which go by number.
    EXPECT_THAT(rows_of(rows, {"acc_no", "acc_name", "refer_no", "tr_desc", "debit"}),
                ElementsAre("1200|Debtor|SV-10|Sale 10 [C]|        200.00",
                            "~|~|SV-9|Sale 9 [C]|          5.00", "~|~|RV-1|Paid [A]|",
                            "~|~|JV-2|Fee|          3.00", "~|~|SV-11|Sale 11 [C]| 1000000000.00",
                            "1900|Suspense|JV-2|In|          7.00", "~|~|JV-2|Out|",
                            "4000|Sales|SV-10|Sale 10 [C]|", "~|~|SV-9|Sale 9 [C]|", "~|~|SV-11|Sale 11 [C]|",
                            "GONE|~|JV-2|Lost|"));
    EXPECT_EQ(rows.get(9, rows.credit), "      9,000.00");
    // The account comes from the line itself, since the number on this row is null.
    EXPECT_EQ(rows.line(9), (ListedLine{{"SV", 11}, "4000", "Sale 11", "C", {}, 9000_money}));
}

TEST_F(Enquiries, SearchMeetsEveryCondition) {
    EXPECT_THAT(found({.accounts = {"", "1010"}}), ElementsAre("1010|JV-1", "1010|RV-1"));
    EXPECT_THAT(found({.dates = {{}, {2023, 6, 1}}}), ElementsAre("1010|JV-1", "3000|JV-1"));
    EXPECT_THAT(found({.particular = " aID "}), ElementsAre("1010|RV-1", "1200|RV-1"));
    // "c" matches the document number in brackets, whatever its case. SV-11 carries the same
    // document but lies outside February.
    EXPECT_THAT(found({{"4000", "4000"}, february, "c"}), ElementsAre("4000|SV-10", "4000|SV-9"));

    // A single test applies to the debit side. The counts check each other: at_most is below plus
    // equal, 5 + 1 = 6, and at_least is above plus equal, 3 + 1 = 4.
    const auto debits = [&](Comparison comparison) {
        return found({.amounts = AmountCondition{{comparison, 100_money}}}).size();
    };
    EXPECT_EQ(debits(Comparison::at_most), 6);
    EXPECT_EQ(debits(Comparison::below), 5);
    EXPECT_EQ(debits(Comparison::equal), 1);
    EXPECT_EQ(debits(Comparison::above), 3);
    EXPECT_EQ(debits(Comparison::at_least), 4);
    const AmountTest large{Comparison::above, 8999.99_money};
    // Joined by `either`, the tests cover both sides, so SV-11 is found through its debit on 1200
    // and its credit on 4000.
    EXPECT_THAT(found({.amounts = AmountCondition{large, Combination::either, large}}),
                ElementsAre("1200|SV-11", "4000|SV-11"));
}

TEST(TextSearch, IsLiteralAndGoesByCharacter) {
    // "%" and "]" stand for themselves, and "aab" in "aaab" needs the search to step back after a
    // partial match. In Big5 the second byte of 你 equals "A" and that of 許 equals a backslash, so
    // a search by bytes would find letters inside these characters.
    const std::tuple<CodePage, QString, QString, bool> cases[] = {
        {CodePage::western(), "o'brien", "Mr O'BRIEN", true},
        {CodePage::western(), "50%", "50% off", true},
        {CodePage::western(), "50%", "500 off", false},
        {CodePage::western(), "]", "a]", true},
        {CodePage::western(), "CAFÉ", "a café", true},
        {CodePage::western(), "aab", "aaab", true},
        {CodePage::big5(), "A", "你", false},
        {CodePage::big5(), "a", "你a", true},
        {CodePage::big5(), "你", "給你的", true},
        {CodePage::big5(), "\\", "許", false}};
    for (const auto& [code_page, wanted, text, is_found] : cases)
        EXPECT_EQ(TextSearch(code_page.encode(wanted), code_page).is_found_in(code_page.encode(text)),
                  is_found)
            << wanted.toStdString() << " in " << text.toStdString();
}

TEST(SearchFilter, IsCheckedAndDescribed) {
    const Catalogue catalogue = setup_language(Language::english);
    const Period reversed{february.end, february.start};
    // Both ranges are reversed here, and the account is reported first. An empty end leaves a
    // range open, so it can't be reversed.
    EXPECT_EQ(check_search({{"2", "1"}, reversed}, catalogue), catalogue.msg_end_account);
    EXPECT_EQ(check_search({{"2", ""}, reversed}, catalogue), catalogue.msg_end_date);
    EXPECT_FALSE(check_search({{}, {february.end, {}}}, catalogue));

    using testing::Pair;
    // An open start date prints as blanks between its slashes. The single debit test is worded
    // together with the condition it implies, that the credit is zero.
    EXPECT_THAT(
        describe_search(
            {{"", "1200"}, {{}, february.end}, " rent ", AmountCondition{{Comparison::above, 1000.5_money}}},
            {}),
        ElementsAre(Pair("rep_acc_con", "A/C No.:  ~ 1200"),
                    Pair("rep_date_con", "Date:   /  /     ~ 29/02/2024"),
                    Pair("rep_desc_con", "Particular [DocNo]: Include rent"),
                    Pair("rep_drcr_con", "Dr/Cr Condition:  {Debit} > 1000.50 AND {Credit} = 0.00")));
}

} // namespace
} // namespace tavo
