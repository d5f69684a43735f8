// Access to a company's tables and to the root tables. Each opens, shared, when it is first asked for.
#pragma once

#include "gl_lib/tables.h"

namespace tavo {

template <class TypedTable>
TypedTable& open_as(Folder& folder, const TableDefinition& definition = TypedTable::definition) {
    return dynamic_cast<TypedTable&>(folder.open(definition));
}

/// A company folder.
class Books : public Folder {
public:
    using Folder::Folder;

    ChtAcc& chtacc() { return open_as<ChtAcc>(*this); }
    Gl& gl() { return open_as<Gl>(*this); }
    /// `number` is 1, 2 or 3.
    Group& group(int number) { return open_as<Group>(*this, Group::definitions[number - 1]); }
    Journal& journal() { return open_as<Journal>(*this); }
    Tran& tran() { return open_as<Tran>(*this); }
    User& user() { return open_as<User>(*this); }
    Usermenu& usermenu() { return open_as<Usermenu>(*this); }
    VhSample& vhsample() { return open_as<VhSample>(*this); }
    VhTran& vhtran() { return open_as<VhTran>(*this); }
};

/// The program folder.
class RootTables : public Folder {
public:
    using Folder::Folder;

    AccType& acctype() { return open_as<AccType>(*this); }
    Comp_Sys& comp_sys() { return open_as<Comp_Sys>(*this); }
    MenuSet& menuset() { return open_as<MenuSet>(*this); }
};

// By name, in any case.
Table& Open_Table(Folder& folder, std::string_view table);
void Close_Table(Folder& folder, std::string_view table);
/// Opens a table file from wherever it lies, under the name of its file, in the place of a table of that
/// name that the folder lacks (see `Folder::open_stand_in`).
Table& Open_Picked(Folder& folder, const Path& file);

void OpenSysDBF(Books& books);
void CloseSysDBF(Books& books);
void OpenRootDBF(RootTables& root);
void CloseRootDBF(RootTables& root);

/// Whether the table exists and nobody else uses it at this moment. Never throws, and holds nothing:
/// work that needs the table to itself takes an ExclusiveUse.
bool lan_excl(Folder& folder, std::string_view table);

/// A field of the first row with that key; empty when there is none.
std::string get_name(Table& table, std::string_view tag, TextField field, std::string_view key);

/// Whether the end of a range exists and is not below its start; with a blank end, whether the start exists.
bool CheckAccount(Books& books, std::string_view start, std::string_view end = {});
bool CheckDocument(Books& books, std::string_view start, std::string_view end = {});

/// Whether the user holds the right to a menu code.
bool get_selected(Books& books, std::string_view user_id, std::string_view menu_code);

} // namespace tavo
