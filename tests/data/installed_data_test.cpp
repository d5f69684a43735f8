/*
 * Checks the data that is installed with the program: menu codes, account types, charts of
 * accounts, the demo company and the help pages. The tests mostly reduce columns to sets of
 * distinct values and compare these between tables, so that a code used in one place must exist in
 * another. The demo ledger is also added up, voucher by voucher and year by year. Two tests leave
 * the program's own readers aside and let outside tools open the tables and the help file.
 */
#include "gl_lib/ledger_sums.h"
#include "gl_lib/passwords.h"
#include "support/test_books.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::IsSubsetOf;
using testing::UnorderedElementsAreArray;

// Splits at single spaces, so two in a row would give an empty word. The lists below that run over
// several literals therefore end each part but the last with one space.
std::vector<std::string> words(const QString& text) {
    std::vector<std::string> words;
    for (const QString& word : text.split(' '))
        words.push_back(word.toStdString());
    return words;
}

// The distinct values of a column without the blank one, so a row that leaves an optional code
// empty does not count as using an unknown code.
std::set<std::string> values_of(Table& table, const std::string& field) {
    const std::vector<std::string> rows = rows_of(table, {field});
    std::set<std::string> values{rows.begin(), rows.end()};
    values.erase("");
    return values;
}

struct InstalledData : testing::Test {
    TestInstallation installation;
    RootTables root{installation.path()};
    Books demo{installation.demo()};
};

TEST_F(InstalledData, HasEveryMenuCodeAndAccountTypeInThreeLanguages) {
    MenuSet& menu = root.menuset();
    EXPECT_THAT(
        rows_of(menu, {"type_no"}),
        UnorderedElementsAreArray(words("1 11 12 13 14 15 16 17 171 172 173 18 2 21 22 23 24 25 26 27 28 "
                                        "29 2A 2B 2C 2D 2E 2F 2G 3 31 32 33 34 35 36 37 38 39 3A 4 41")));
    for (const Record& code : menu.rows()) {
        // The flag marks the codes that have others below them: the one-character ones, and 17
        // with its 171 to 173.
        EXPECT_EQ(code[menu.s_flag], code[menu.type_no].size() == 1 || code[menu.type_no] == "17");
        EXPECT_FALSE(code[menu.en_name].empty() || code[menu.et_name].empty() || code[menu.uc_name].empty());
    }
    EXPECT_THAT(rows_of(root.acctype(), {"acc_type"}),
                UnorderedElementsAreArray(words("FA INVEST INTASS OTHASS CA CL LL CAPITAL RESERVES SALES COS "
                                                "OTH_INC DISTCOST ADMINEXP OPEXP FINCOST TAX EXP")));
    // The names of one table are stored in different code pages, so each column is read with its
    // own.
    EXPECT_THAT(rows_of(root.acctype(), {"acc_type", "catype_des"}, CodePage::big5()),
                Contains("FA|固定資產"));
    EXPECT_THAT(rows_of(root.acctype(), {"acc_type", "gbtype_des"}, CodePage::gb()), Contains("FA|固定资产"));
}

TEST_F(InstalledData, ChartsHaveDistinctAccountsOfKnownTypes) {
    Folder charts{installation.path() / "CHTACC"};
    Books sample{installation.path() / "SAMPLE"};
    OpenSysDBF(sample);
    // These are bare pointers; the tables belong to sample, demo and charts, which have to outlive
    // the loop.
    std::vector<Table*> tables{&sample.chtacc(), &demo.chtacc()};
    for (const char* name : {"TRADING", "SERVICE", "TRADING_BIG5", "TRADING_GB"})
        tables.push_back(&charts.open({name}));
    for (Table* chart : tables) {
        SCOPED_TRACE(chart->path());
        // The set drops repeats and blanks, so equal sizes mean that each account has a number and
        // no two share one.
        EXPECT_EQ(values_of(*chart, "acc_no").size(), chart->row_count());
        EXPECT_THAT(values_of(*chart, "acc_type"), IsSubsetOf(values_of(root.acctype(), "acc_type")));
        EXPECT_EQ(values_of(*chart, "group3"), values_of(demo.group(3), "group3"));
    }
}

TEST_F(InstalledData, DemoVouchersBalanceAndAgreeWithHeadersAndCounters) {
    Gl& gl = demo.gl();
    std::map<VoucherKey, Money> differences;
    std::map<std::string, std::int64_t> counts;
    for (const Record& line : gl.rows()) {
        // A minimum of zero says two things at once: neither side is negative, and at least one of
        // them is zero.
        EXPECT_EQ(std::min(line[gl.debit], line[gl.credit]), 0_money);
        // try_emplace starts a voucher at zero on its first line and afterwards returns the
        // existing entry. is_new is therefore true once per voucher, and adding it up counts
        // vouchers, not lines.
        const auto [voucher, is_new] = differences.try_emplace(VoucherKey::of(gl, line));
        voucher->second += line[gl.debit] - line[gl.credit];
        counts[voucher->first.j_code] += is_new;
    }
    for (const auto& [key, difference] : differences)
        EXPECT_EQ(difference, 0_money) << key.shown();

    const std::vector<std::string> shared{"j_code", "j_no", "tr_date", "post"};
    std::vector<std::string> headers = rows_of(gl, shared);
    // std::unique drops only neighbouring repeats. The comparison thus also requires that the
    // lines of a voucher stand together and that vouchers come in the same order as their headers.
    headers.erase(std::unique(headers.begin(), headers.end()), headers.end());
    EXPECT_EQ(rows_of(demo.tran(), shared), headers);
    Journal& journal = demo.journal();
    // A journal without vouchers gets a count of zero from the map, so its counter must be zero
    // too.
    for (const Record& code : journal.rows())
        EXPECT_EQ(code[journal.j_no], counts[std::string{code[journal.j_code]}]);
}

TEST_F(InstalledData, DemoUsesOnlyCodesThatExist) {
    for (Table* table : std::initializer_list<Table*>{&demo.gl(), &demo.vhsample()}) {
        EXPECT_THAT(values_of(*table, "acc_no"), IsSubsetOf(values_of(demo.chtacc(), "acc_no")));
        EXPECT_THAT(values_of(*table, "j_code"), IsSubsetOf(values_of(demo.journal(), "j_code")));
    }
    // Equality works both ways: no sample voucher lacks its lines, and no lines lack their
    // voucher. The groups below are held to the same, so each group code is used by some account.
    EXPECT_EQ(values_of(demo.vhsample(), "v_code"), values_of(demo.vhtran(), "v_code"));
    for (Group* group : {&demo.group(1), &demo.group(2)})
        EXPECT_EQ(values_of(demo.chtacc(), group->code_tag), values_of(*group, group->code_tag));
}

TEST_F(InstalledData, DemoHasSomethingForEveryReport) {
    // Every account of the chart has at least one line, so none is missing from the ledger.
    EXPECT_EQ(values_of(demo.gl(), "acc_no"), values_of(demo.chtacc(), "acc_no"));
    EXPECT_EQ(values_of(demo.chtacc(), "acc_type").size(), 17); // all but EXP, which has no section
    EXPECT_EQ(values_of(demo.tran(), "post"), (std::set<std::string>{"0", "P"}));
    // Account 1110 needs lines both with an analysis code and without one.
    EXPECT_THAT(rows_of(demo.gl(), {"acc_no", "ana_code"}), testing::IsSupersetOf({"1110|1", "1110|"}));

    const Period years[] = {{{2023, 1, 1}, {2023, 12, 31}}, {{2024, 1, 1}, {2024, 12, 31}}};
    const LedgerSums sums{demo, {years[0], years[1]}};
    for (const Period year : years)
        EXPECT_GT(sums.profit(year), 0_money);
    // Each condition reads as "if the account is of this type, then". Current assets must come out
    // above zero and current liabilities below it, account by account.
    for (const Account& account : sums.chart()) {
        const Money balance = balance_of(demo, account.acc_no);
        EXPECT_TRUE(account.acc_type != "CA" || balance.is_positive()) << account.acc_no;
        EXPECT_TRUE(account.acc_type != "CL" || balance.is_negative()) << account.acc_no;
    }
}

TEST_F(InstalledData, DemoUserIsASupervisorWithEveryRight) {
    User& user = demo.user();
    EXPECT_THAT(rows_of(user, {"user_id", "super"}), testing::ElementsAre("SU|T"));
    EXPECT_EQ(clear_password(user.read(1)[user.password], {}), "123");
    for (const std::string& code : values_of(root.menuset(), "type_no"))
        EXPECT_TRUE(get_selected(demo, "SU", code)) << code;
}

TEST_F(InstalledData, AnIndependentReaderReadsEveryTable) {
    // A reader that shares no code with the program finds format errors that its own reader and
    // writer would agree on. The first line printed is the number of tables read; latin-1 gives
    // every byte a character, so text cannot stop that pass. The other two are the name of the
    // last account in each Chinese chart, decoded with the chart's encoding.
    const QString script = R"(
import dbfread, pathlib, sys
home = pathlib.Path(sys.argv[1])
print(len([list(dbfread.DBF(file, encoding='latin-1')) for file in home.rglob('*.DBF')]))
for chart, encoding in ('TRADING_BIG5', 'big5'), ('TRADING_GB', 'gb2312'):
    print(list(dbfread.DBF(home / 'CHTACC' / (chart + '.DBF'), encoding=encoding))[-1]['ACC_NAME'])
)";
    // simplified() turns the line breaks of the output into single spaces.
    EXPECT_EQ(run_python(script, {to_qstring(installation.path())}).simplified(), "34 所得稅 所得税费用");
}

TEST_F(InstalledData, HelpHoldsEveryPageAndListsItOnTheFirst) {
    const ScratchFolder pages;
    run_program("chmls",
                {"extractall", to_qstring(installation.path() / "HELP/Etavo.chm"), to_qstring(pages.path())});
    const std::string first_page = read_file(pages / "index.html");
    // The source folder decides what to look for, so a page added there but left out of the help
    // file fails here.
    for (const Path& source : files_in(TAVO_SOURCE_DIR "/data/help")) {
        const std::string name = source.filename();
        EXPECT_TRUE(is_file(pages / name)) << name;
        // Only HTML pages other than the first need a link. The closing quote is not part of the
        // search, so a link to a place within the page counts as well.
        EXPECT_TRUE(source.extension() != ".html" || name == "index.html" ||
                    first_page.find("href=\"" + name) != std::string::npos)
            << name;
    }
}

} // namespace
} // namespace tavo
