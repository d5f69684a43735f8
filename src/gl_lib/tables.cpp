#include "gl_lib/tables.h"

namespace tavo {
namespace {

const Field acc_no_field = Field::text("acc_no", Widths{}.acc_no);
const Field j_code_field = Field::text("j_code", Widths{}.j_code);
const Field tr_desc_field = Field::text("tr_desc", Widths{}.tr_desc);
const Tag del_rec{"del_rec"};

Tag on(const char* field) {
    return {field, {field}};
}

TableDefinition group_table(const std::string& name) {
    const std::string code = lower_ascii(name);
    return {name,
            {Field::text(code, 12), Field::text(code + "_des", 20), Field::text("actype_no", 6),
             Field::text("gbtype_des", 20), Field::text("catype_des", 20)},
            {on(code.c_str()), on("actype_no"), del_rec},
            make_table<Group>};
}

} // namespace

const TableDefinition Ana_Code::definition{
    "Ana_Code", {Field::text("ana_code", 4), Field::text("ana_name", 30)}, {on("ana_code"), del_rec}};

const TableDefinition ChtAcc::definition{
    "ChtAcc",
    {acc_no_field, Field::text("acc_name", 30), Field::text("acc_type", 12), Field::number("st_bal", 14, 2),
     Field::number("balance", 14, 2), Field::logical("ctrl_docno"), Field::text("group1", 12),
     Field::text("group2", 12), Field::text("group3", 12)},
    {on("acc_no"),
     {.name = "acc_name", .fields = {"acc_name"}, .ignore_case = true},
     on("acc_type"),
     del_rec},
    make_table<ChtAcc>};

const TableDefinition Gl::definition{
    "Gl",
    {j_code_field, Field::number("j_no", 6), Field::text("ana_code", 4), Field::date("tr_date"),
     Field::number("item_no", 4), acc_no_field, tr_desc_field, Field::number("debit", 13, 2),
     Field::number("credit", 13, 2), Field::text("post", 1), Field::logical("tran"), Field::logical("upd"),
     Field::text("docno", 16), Field::date("due_date")},
    {on("j_code"),
     on("acc_no"),
     {"cno", {"j_code", "j_no"}},
     on("tr_date"),
     {"tran_cno", {"tran", "j_code", "j_no"}},
     {"cno_ymd", {"j_code", "j_no", "tr_date"}},
     {"acno_ymd", {"acc_no", "j_code", "j_no", "tr_date"}},
     {"acno_date", {"acc_no", "tr_date"}},
     on("docno"),
     del_rec},
    make_table<Gl>};

const TableDefinition Group::definitions[3]{group_table("Group1"), group_table("Group2"),
                                            group_table("Group3")};

const TableDefinition Journal::definition{"Journal",
                                          {j_code_field, Field::text("j_name", 12), Field::number("j_no", 6)},
                                          {on("j_code"), {"code_no", {"j_code", "j_no"}}, del_rec},
                                          make_table<Journal>};

const TableDefinition Tran::definition{"Tran",
                                       {j_code_field, Field::number("j_no", 6), Field::date("tr_date"),
                                        Field::text("post", 1), Field::text("owed", 2)},
                                       {on("j_code"), {"code_no", {"j_code", "j_no"}}, del_rec},
                                       make_table<Tran>};

const TableDefinition User::definition{"User",
                                       {Field::text("user_id", 2), Field::text("full_name", 10),
                                        Field::text("dept_code", 2), Field::text("password", 6),
                                        Field::logical("super")},
                                       {on("user_id"), del_rec},
                                       make_table<User>};

const TableDefinition Usermenu::definition{
    "Usermenu",
    {Field::text("user_id", 2), Field::text("type_no", 3), Field::logical("selected")},
    {on("user_id"), {"user_type", {"user_id", "type_no"}}, on("type_no"), del_rec},
    make_table<Usermenu>};

const TableDefinition VhSample::definition{
    "VhSample",
    {Field::text("v_code", 16), j_code_field, Field::number("item_no", 4), acc_no_field, tr_desc_field,
     Field::text("docno", 16), Field::number("debit", 13, 2), Field::number("credit", 13, 2)},
    {on("v_code"), on("j_code"), del_rec},
    make_table<VhSample>};

const TableDefinition VhTran::definition{
    "VhTran",
    {Field::text("v_code", 16), Field::text("v_name", 60), j_code_field, Field::text("owed", 2)},
    {on("v_code"), on("j_code"), del_rec},
    make_table<VhTran>};

const TableDefinition AccType::definition{"AccType",
                                          {Field::text("acc_type", 12), Field::text("actype_des", 24),
                                           Field::text("catype_des", 24), Field::text("gbtype_des", 24),
                                           Field::text("actype_no", 6)},
                                          {on("acc_type"), on("actype_no"), del_rec},
                                          make_table<AccType>};

const TableDefinition Comp_Sys::definition{
    "Comp_Sys",
    {Field::number("no", 3), Field::text("cname", 40), Field::date("date"), Field::text("dbfdir", path_width),
     Field::text("co_type", 10)},
    {on("cname"), on("dbfdir"), on("no"), on("co_type"), on("date"), del_rec},
    make_table<Comp_Sys>};

const TableDefinition MenuSet::definition{"MenuSet",
                                          {Field::text("type_no", 3), Field::text("en_name", 40),
                                           Field::text("et_name", 40), Field::text("uc_name", 40),
                                           Field::text("prg_name", 8), Field::text("hlp_prg", 8),
                                           Field::logical("s_flag")},
                                          {on("type_no"), del_rec},
                                          make_table<MenuSet>};

const TableDefinition Backup::definition{
    "Backup",
    {Field::date("bak_date"), Field::text("bak_time", 8), Field::text("bak_file", path_width),
     Field::text("bak_dbfdir", path_width), Field::text("bak_userid", 2)},
    {},
    make_table<Backup>};

const TableDefinition SwitchTable::definition{
    "tavo",
    {Field::text("var_name", 60), Field::text("var_value", 254), Field::text("var_type", 3)},
    {},
    make_table<SwitchTable>};

const std::vector<std::string> gatable{"Ana_Code", "ChtAcc", "Gl",   "Group1",   "Group2",   "Group3",
                                       "Journal",  "Tran",   "User", "Usermenu", "VhSample", "VhTran"};
const std::vector<std::string> garoottable{"AccType", "Comp_Sys", "MenuSet"};

const TableDefinition& table_named(std::string_view name) {
    if (const TableDefinition* table = find_table(name))
        return *table;
    throw Error{ErrorNumber::internal, "There is no table " + std::string{name}};
}

const TableDefinition* find_table(std::string_view name) {
    for (const TableDefinition* table :
         {&Ana_Code::definition, &ChtAcc::definition, &Gl::definition, &Group::definitions[0],
          &Group::definitions[1], &Group::definitions[2], &Journal::definition, &Tran::definition,
          &User::definition, &Usermenu::definition, &VhSample::definition, &VhTran::definition,
          &AccType::definition, &Comp_Sys::definition, &MenuSet::definition})
        if (same_name(table->name, name))
            return table;
    return nullptr;
}

TableDefinition with_widths(TableDefinition definition, Widths widths) {
    for (Field& field : definition.fields) {
        if (field.name == acc_no_field.name)
            field.width = widths.acc_no;
        else if (field.name == j_code_field.name)
            field.width = widths.j_code;
        else if (field.name == tr_desc_field.name)
            field.width = widths.tr_desc;
    }
    return definition;
}

} // namespace tavo
