// A company's users: their list, and adding, changing and deleting one.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/as_read.h"
#include "platform/store/result_set.h"

namespace tavo {

/// It holds no password, in any form.
struct UserList : ResultSet {
    using ResultSet::ResultSet;

    TextColumn user_id = text("user_id", 2);
    TextColumn full_name = text("full_name", 10);
    LogicalColumn super = logical("super");
};

/// In the order of the ids.
UserList user_list(Books& books, CodePage code_page);

bool user_exists(Books& books, std::string_view user_id);

/// After anything but `done`, nothing has been written. `changed`: another operator has changed or deleted
/// the user since this one was shown it.
enum class UserChange { done, no_such_user, id_taken, locked, is_supervisor, changed };

struct NewUser {
    std::string user_id;
    /// Cut to its field.
    std::string full_name;
    /// As `stored_password` gives it.
    std::string password;
};

/// The new user has exactly the rights of the source, and is never a supervisor.
[[nodiscard]] UserChange copy_user(Books& books, std::string_view source_id, const NewUser& user,
                                   CodePage code_page);
/// A user's name as a screen shows it for a rename, with the name as read for the save that follows.
struct ShownName {
    std::string full_name;
    AsRead row;
};
std::optional<ShownName> read_user_name(Books& books, std::string_view user_id);
[[nodiscard]] UserChange rename_user(Books& books, std::string_view user_id, std::string_view full_name,
                                     const AsRead& shown);
/// With the user's rights. The rows are blanked, so that no password stays behind in the file. Refused, as a
/// rename is, when the user or her name is no longer as `shown`.
[[nodiscard]] UserChange delete_user(Books& books, std::string_view user_id, const AsRead& shown);

// Both take the password as `stored_password` gives it.

/// A supervisor's doing, which needs the lock of the user's row.
[[nodiscard]] UserChange set_password(Books& books, std::string_view user_id, std::string_view password);
/// A user's own doing, which no lock holds up.
[[nodiscard]] UserChange change_password(Books& books, std::string_view user_id, std::string_view password);

} // namespace tavo
