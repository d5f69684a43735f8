// The tables of a company and of the installation. docs/files.md says what their fields mean.
#pragma once

#include "platform/store/transaction.h"
#include "platform/text/locale.h"

namespace tavo {

/// The three field widths in which companies differ. They only grow.
struct Widths {
    int acc_no = 8;
    int j_code = 6;
    int tr_desc = 38;

    bool operator==(const Widths&) const = default;
};

constexpr Widths widest{20, 12, 240};
constexpr int path_width = 254;

/// Analysis codes; no screen keeps them.
struct Ana_Code {
    static const TableDefinition definition;
};

/// The chart of accounts.
struct ChtAcc : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField acc_no = text("acc_no");
    TextField acc_name = text("acc_name");
    TextField acc_type = text("acc_type");
    MoneyField st_bal = money("st_bal");
    MoneyField balance = money("balance");
    LogicalField ctrl_docno = logical("ctrl_docno");
    TextField group1 = text("group1");
    TextField group2 = text("group2");
    TextField group3 = text("group3");
};

/// Voucher lines: the ledger itself.
struct Gl : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField j_code = text("j_code");
    IntegerField j_no = integer("j_no");
    TextField ana_code = text("ana_code");
    DateField tr_date = date("tr_date");
    IntegerField item_no = integer("item_no");
    TextField acc_no = text("acc_no");
    TextField tr_desc = text("tr_desc");
    MoneyField debit = money("debit");
    MoneyField credit = money("credit");
    TextField post = text("post");
    TextField docno = text("docno");
    DateField due_date = date("due_date");

    Widths widths() const { return {acc_no.width, j_code.width, tr_desc.width}; }
};

/// Group1, Group2 or Group3, whose first two fields and first tag are named after the table.
struct Group : Table {
    using Table::Table;
    static const TableDefinition definitions[3];

    std::string code_tag = lower_ascii(name());
    TextField code = text(code_tag);
    TextField group_des = text(code_tag + "_des");
    TextField actype_no = text("actype_no");
    TextField gbtype_des = optional_text("gbtype_des");
    TextField catype_des = optional_text("catype_des");

    TextField description(Language language) const {
        return by_language(language, group_des, catype_des, gbtype_des);
    }
};

/// Journal codes, each with the last voucher number issued or reserved.
struct Journal : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField j_code = text("j_code");
    TextField j_name = text("j_name");
    IntegerField j_no = integer("j_no");
};

/// Voucher headers. One without a date holds the number of a voucher that is being entered.
struct Tran : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField j_code = text("j_code");
    IntegerField j_no = integer("j_no");
    DateField tr_date = date("tr_date");
    TextField post = text("post");
    TextField owed = text("owed");
};

struct User : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField user_id = text("user_id");
    TextField full_name = text("full_name");
    TextField dept_code = text("dept_code");
    TextField password = text("password");
    LogicalField super = logical("super");
};

/// Menu rights.
struct Usermenu : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField user_id = text("user_id");
    TextField type_no = text("type_no");
    LogicalField selected = logical("selected");
};

/// The lines of voucher templates.
struct VhSample : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField v_code = text("v_code");
    TextField j_code = text("j_code");
    IntegerField item_no = integer("item_no");
    TextField acc_no = text("acc_no");
    TextField tr_desc = text("tr_desc");
    TextField docno = text("docno");
    MoneyField debit = money("debit");
    MoneyField credit = money("credit");
};

/// The headers of voucher templates.
struct VhTran : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField v_code = text("v_code");
    TextField v_name = text("v_name");
    TextField j_code = text("j_code");
    TextField owed = text("owed");
};

/// Account types.
struct AccType : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField acc_type = text("acc_type");
    TextField actype_des = text("actype_des");
    TextField catype_des = text("catype_des");
    TextField gbtype_des = text("gbtype_des");
    TextField actype_no = text("actype_no");

    TextField description(Language language) const {
        return by_language(language, actype_des, catype_des, gbtype_des);
    }
};

/// The company register.
struct Comp_Sys : Table {
    using Table::Table;
    static const TableDefinition definition;

    IntegerField no = integer("no");
    TextField cname = text("cname");
    DateField date = Table::date("date");
    /// UTF-8, like every stored path.
    TextField dbfdir = text("dbfdir");
    TextField co_type = optional_text("co_type");
};

/// Menu codes and their prompts.
struct MenuSet : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField type_no = text("type_no");
    TextField en_name = text("en_name");
    TextField et_name = text("et_name");
    TextField uc_name = text("uc_name");
    LogicalField s_flag = logical("s_flag");

    TextField prompt(Language language) const { return by_language(language, en_name, et_name, uc_name); }
};

/// The backup log, in the backup folder.
struct Backup : Table {
    using Table::Table;
    static const TableDefinition definition;

    DateField bak_date = date("bak_date");
    TextField bak_time = text("bak_time");
    TextField bak_file = text("bak_file");
    TextField bak_dbfdir = text("bak_dbfdir");
    TextField bak_userid = text("bak_userid");
};

/// The feature switches: the table "tavo".
struct SwitchTable : Table {
    using Table::Table;
    static const TableDefinition definition;

    TextField var_name = text("var_name");
    TextField var_value = text("var_value");
    TextField var_type = text("var_type");
};

/// The values of `Gl::post` and `Tran::post`.
namespace post_code {
constexpr std::string_view saved = "0";
constexpr std::string_view posted = "P";
constexpr std::string_view stock_system = "*";
} // namespace post_code

/// The twelve company tables, in the order in which maintenance walks them.
extern const std::vector<std::string> gatable;
extern const std::vector<std::string> garoottable;

/// The definition of one of those fifteen, by its name in any case.
const TableDefinition& table_named(std::string_view name);
/// The same, or null for a name that is none of theirs.
const TableDefinition* find_table(std::string_view name);
/// A company table's definition for a company of these widths.
TableDefinition with_widths(TableDefinition definition, Widths widths);

} // namespace tavo
