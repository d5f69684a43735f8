#include "admin/rules/integrity_check.h"

#include "gl_lib/chart.h"
#include "gl_lib/voucher_key.h"

namespace tavo {
namespace {

struct Wording {
    Text none_found;
    /// Line breaks separate its rows.
    Text introduction;
    /// Empty for a step without columns.
    Text columns;
    int figure_columns = 0;
};

constexpr Wording balances{
    {"1. All existing Vouchers are balanced", "１. 所有傳票均借貸平衡", "１. 所有凭证均借贷平衡"},
    {"1. The following Voucher(s) is/are not balanced :- \n"
     "    If there is any not balanced voucher, all the Balance Sheet \n"
     "    Profit & Loss Statement and Trial Balance will be wrong.  ",
     "１. 以下傳票借貸不平衡：\n    只要有傳票不平衡，資產負債表、\n    損益表及試算表都會出錯。",
     "１. 以下凭证借贷不平衡：\n    只要有凭证不平衡，资产负债表、\n    损益表及试算表都会出错。"},
    {"Journal Code\tTran. No.\tOut of Balance", "傳票分類\t交易號\t借貸差額", "凭证类型\t交易号\t借贷差额"},
    2};

constexpr Wording accounts_in_use{
    {"2. Chart of Account support all account no being used in General Ledger !",
     "２. 總帳使用的科目編號都在會計科目表中！", "２. 总帐使用的科目编号都在会计科目表中！"},
    {"2. The following account no. being used but not inclued in Chart of Account!\n"
     "    The voucher containing invalid account(s) cannot be recalled/edited.\n"
     "    Financial Statements and Trial Balance will not include those invalid account(s)",
     "２. 以下科目編號已被使用，但不在會計科目表中！\n    含有無效科目的傳票不能調出或修改。\n"
     "    財務報表及試算表不會包括這些無效科目",
     "２. 以下科目编号已被使用，但不在会计科目表中！\n    含有无效科目的凭证不能调出或修改。\n"
     "    财务报表及试算表不会包括这些无效科目"},
    {"Journal\tTran No\tDate\tAccount No", "傳票分類\t交易號\t日期\t科目編號",
     "凭证类型\t交易号\t日期\t科目编号"},
    1};

constexpr Wording account_types{
    {"3. All Accounts in Chart of Account have valid Account Type", "３. 會計科目表中所有科目的類型均有效",
     "３. 会计科目表中所有科目的类型均有效"},
    {"3. The following Account in Chart of Account contain invalid Account Type:",
     "３. 會計科目表中以下科目的類型無效：", "３. 会计科目表中以下科目的类型无效："},
    {"Account No\tAccount Name\tAccount Type ", "科目編號\t科目名稱\t科目類型",
     "科目编号\t科目名称\t科目类型"}};

constexpr Text control_documents{
    "4. All Control Documents used in General Ledger present in Control Document database",
    "４. 總帳使用的控制文檔都在控制文檔資料庫中", "４. 总帐使用的控制文档都在控制文档资料库中"};

constexpr Wording duplicates{{"5. No duplicated Account found in Chart of Accounts",
                              "５. 會計科目表中沒有重複的科目", "５. 会计科目表中没有重复的科目"},
                             {"5. Check Duplicate Account No in Chart Of Account ",
                              "５. 檢查會計科目表中重複的科目編號", "５. 检查会计科目表中重复的科目编号"}};
constexpr Text duplicate_account{"Account No. : \t%1\t is duplicate in Chart of Account !",
                                 "科目編號：\t%1\t 在會計科目表中重複！",
                                 "科目编号：\t%1\t 在会计科目表中重复！"};

constexpr Wording headers_of_lines{
    {"6. All transactions in General Ledger have corresponding entries in Ledger Header file",
     "６. 總帳明細檔的所有交易在總帳主檔中都有對應記錄", "６. 总帐明细档的所有交易在总帐主档中都有对应记录"},
    {"6. Check all transactions in General Ledger have corresponding entries in Ledger Header file.",
     "６. 檢查總帳明細檔的交易在總帳主檔中是否都有對應記錄。",
     "６. 检查总帐明细档的交易在总帐主档中是否都有对应记录。"},
    {"Journal Code\tTran. No", "傳票分類\t交易號", "凭证类型\t交易号"},
    1};

constexpr Wording lines_of_headers{
    {"7. All transaction in Ledger header file have corresponding entries in General Ledger detail file",
     "７. 總帳主檔的所有交易在總帳明細檔中都有對應記錄", "７. 总帐主档的所有交易在总帐明细档中都有对应记录"},
    {"7. Check all transaction in Ledger header file have corresponding entries in General Ledger detail "
     "file.",
     "７. 檢查總帳主檔的交易在總帳明細檔中是否都有對應記錄。",
     "７. 检查总帐主档的交易在总帐明细档中是否都有对应记录。"},
    {"Journal\tTran No.", "傳票分類\t交易號", "凭证类型\t交易号"},
    1};

CheckStep step_of(const Wording& wording, const QStringList& findings, const Locale& locale) {
    if (findings.empty())
        return {CheckStep::sound, {locale(wording.none_found)}};
    QStringList rows = locale(wording.introduction).split('\n');
    if (const QString columns = locale(wording.columns); !columns.isEmpty())
        rows << columns << separator_row;
    return {CheckStep::faulty, rows + findings, wording.figure_columns};
}

/// What one pass over the headers and one over the lines finds out. Each finding is a row of the list.
class VoucherSurvey {
public:
    VoucherSurvey(Books& books, const Locale& locale)
        : locale_(locale), code_width_(books.gl().j_code.width) {
        read_headers(books.tran());
        read_lines(books.gl(), Chart{books});
    }

    QStringList out_of_balance() const {
        constexpr int amount_width = 17;
        KeyedRows rows;
        for (const auto& [key, voucher] : vouchers_)
            if (!voucher.sum.is_zero())
                rows.emplace(key,
                             columns_of(key) + '\t' + grouped_text(voucher.sum).rightJustified(amount_width));
        return in_key_order(rows);
    }

    QStringList unknown_accounts() const { return in_key_order(unknown_accounts_); }
    const QStringList& lines_without_header() const { return lines_without_header_; }

    QStringList headers_without_lines() const {
        QStringList rows;
        for (const Entry* header : headers_)
            if (!header->second.has_lines)
                rows << columns_of(header->first);
        return rows;
    }

private:
    struct Voucher {
        Money sum;
        bool has_header = false;
        bool has_lines = false;
    };
    struct KeyHash {
        std::size_t operator()(const VoucherKey& key) const {
            return std::hash<std::string>{}(key.j_code) + key.j_no;
        }
    };
    using Entry = std::pair<const VoucherKey, Voucher>;
    using KeyedRows = std::multimap<VoucherKey, QString>;

    void read_headers(Tran& tran) {
        vouchers_.reserve(tran.row_count());
        tran.scan([&](const Row& header) {
            Entry& entry = *vouchers_.try_emplace(VoucherKey::of(tran, header)).first;
            entry.second.has_header = true;
            headers_.push_back(&entry);
        });
    }

    void read_lines(Gl& gl, const Chart& chart) {
        Entry* current = nullptr;
        gl.scan([&](const Row& line) {
            if (!current || current->first.j_no != line[gl.j_no] || current->first.j_code != line[gl.j_code])
                current = &*vouchers_.try_emplace(VoucherKey::of(gl, line)).first;
            auto& [key, voucher] = *current;
            voucher.sum += line[gl.debit] - line[gl.credit];
            voucher.has_lines = true;
            if (!voucher.has_header)
                lines_without_header_ << columns_of(key);
            if (!chart.find(line[gl.acc_no]))
                unknown_accounts_.emplace(key, columns_of(key) + '\t' + locale_(line[gl.tr_date]) + '\t' +
                                                   locale_.decode(line[gl.acc_no]));
        });
    }

    QString columns_of(const VoucherKey& key) const {
        return locale_.decode(pad_right(key.j_code, code_width_) + '\t' +
                              pad_left(std::to_string(key.j_no), 6));
    }

    static QStringList in_key_order(const KeyedRows& keyed) {
        QStringList rows;
        for (const auto& [key, row] : keyed)
            rows << row;
        return rows;
    }

    Locale locale_;
    std::size_t code_width_;
    std::unordered_map<VoucherKey, Voucher, KeyHash> vouchers_;
    std::vector<const Entry*> headers_;
    KeyedRows unknown_accounts_;
    QStringList lines_without_header_;
};

QStringList accounts_of_unknown_type(ChtAcc& chart, AccType& types, const Locale& locale) {
    std::set<std::string, std::less<>> known;
    types.scan([&](const Row& type) { known.emplace(type[types.acc_type]); });
    known.erase("");
    QStringList rows;
    chart.scan([&](const Row& account) {
        if (!known.contains(account[chart.acc_type]))
            rows << locale.decode(account[chart.acc_no]) + '\t' + locale.decode(account[chart.acc_name]) +
                        '\t' + locale.decode(account[chart.acc_type]);
    });
    return rows;
}

QStringList repeated_accounts(ChtAcc& chart, const Locale& locale) {
    std::map<std::string, int> holders;
    chart.scan([&](const Row& account) { ++holders[std::string{account[chart.acc_no]}]; });
    QStringList rows;
    for (const auto& [acc_no, count] : holders)
        for (int repeat = 1; repeat < count; ++repeat)
            rows << locale(duplicate_account).arg(locale.decode(acc_no));
    return rows;
}

} // namespace

IntegrityReport check_integrity(Books& books, RootTables& root, const Locale& locale) {
    const Reading reading{books};
    const VoucherSurvey vouchers{books, locale};
    return {
        step_of(balances, vouchers.out_of_balance(), locale),
        step_of(accounts_in_use, vouchers.unknown_accounts(), locale),
        step_of(account_types, accounts_of_unknown_type(books.chtacc(), root.acctype(), locale), locale),
        // There is no table of control documents to test the lines against.
        CheckStep{CheckStep::not_checked, {locale(control_documents)}},
        step_of(duplicates, repeated_accounts(books.chtacc(), locale), locale),
        step_of(headers_of_lines, vouchers.lines_without_header(), locale),
        step_of(lines_of_headers, vouchers.headers_without_lines(), locale),
    };
}

} // namespace tavo
