// One user's rights to the codes of the menu, as they are edited and saved.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/as_read.h"
#include "platform/store/result_set.h"

namespace tavo {

struct MenuRights : ResultSet {
    using ResultSet::ResultSet;

    TextColumn type_no = text("type_no", 3);
    TextColumn menu_name = text("menu_name", 40);
    LogicalColumn has_sub = logical("has_sub");
    LogicalColumn has_right = logical("has_right");

    /// That row alone.
    void mark(std::size_t row, bool granted) { edit(row).set(has_right, granted); }
    void mark_all(bool granted);
    /// Clearing a code that has a submenu clears all that lies under it; ticking one ticks nothing else.
    void toggle(std::size_t row);

    /// The user's rows as they were read.
    AsRead stored;
};

/// Every code of the menu, in the order of the codes.
MenuRights menu_rights(Books& books, RootTables& root, std::string_view user_id, const Locale& locale);

/// The user then has a row for each of these codes. Rows of other codes stay as they are. False, with
/// nothing written, when another operator has changed the user's rights, or deleted the user, since they were
/// read.
[[nodiscard]] bool save_rights(Books& books, std::string_view user_id, const MenuRights& rights);

} // namespace tavo
