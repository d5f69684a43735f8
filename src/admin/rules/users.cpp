/*
 * Looks up and changes users together with their rows in usermenu. A change opens a transaction,
 * finds the user inside it, makes its checks and commits last, so an early return writes nothing.
 * Renaming and deleting also compare the row with the AsRead that read_user_name gave the screen;
 * password changes make no such comparison.
 */
#include "admin/rules/users.h"

namespace tavo {
namespace {

std::optional<Record> find_user(Books& books, std::string_view user_id) {
    return books.user().find("user_id", {user_id});
}

/// A rename compares the name alone: the user may change the password meanwhile.
AsRead name_as_read(Books& books, const std::optional<Record>& user) {
    return {user, {books.user().user_id, books.user().full_name}};
}

// `field` picks the column of the user table to write. Without `shown` the row is overwritten
// whatever it holds now.
UserChange set_field(Books& books, std::string_view user_id, TextField User::*field, std::string_view value,
                     const AsRead* shown = nullptr) {
    Transaction write{books};
    std::optional<Record> user = find_user(books, user_id);
    // Comes before the test for a missing user, so a rename of someone deleted meanwhile answers
    // `changed`, while a password change answers `no_such_user`.
    if (shown && name_as_read(books, user) != *shown)
        return UserChange::changed;
    if (!user)
        return UserChange::no_such_user;
    write.update(user->set(books.user().*field, value));
    write.commit();
    return UserChange::done;
}

// Works in the caller's transaction: the rights go when the caller commits, together with its
// other changes.
void remove_rights(Transaction& write, Usermenu& rights, std::string_view user_id) {
    for (Record& right : rights.seek("user_id", {user_id}))
        write.remove(right.set(rights.user_id, "").set(rights.type_no, "").set(rights.selected, false));
}

} // namespace

UserList user_list(Books& books, CodePage code_page) {
    User& users = books.user();
    UserList list{code_page};
    for (const Record& user : users.seek("user_id"))
        list.add()
            .set(list.user_id, user[users.user_id])
            .set(list.full_name, user[users.full_name])
            .set(list.super, user[users.super]);
    return list;
}

bool user_exists(Books& books, std::string_view user_id) {
    return find_user(books, user_id).has_value();
}

UserChange copy_user(Books& books, std::string_view source_id, const NewUser& user, CodePage code_page) {
    User& users = books.user();
    // The file stays locked from the test for a taken id to the commit, so that two operators
    // cannot both find the same id free. Being declared before the transaction, the lock is
    // released after it.
    const std::optional<Lock> lock = users.lock_file();
    if (!lock)
        return UserChange::locked;

    Transaction write{books};
    if (user_exists(books, user.user_id))
        return UserChange::id_taken;
    if (!user_exists(books, source_id))
        return UserChange::no_such_user;
    write.append(users.blank()
                     .set(users.user_id, user.user_id)
                     .set(users.full_name, code_page.cut(user.full_name, users.full_name.width))
                     .set(users.password, user.password)
                     .set(users.super, false));
    Usermenu& rights = books.usermenu();
    // Rows left by an earlier user of the same id would be found before the new ones.
    remove_rights(write, rights, user.user_id);
    // These cannot be the rights just removed: had the two ids been equal, the tests above would
    // have ended with `id_taken` or `no_such_user`.
    for (const Record& right : rights.seek("user_id", {source_id}))
        write.append(rights.blank()
                         .set(rights.user_id, user.user_id)
                         .set(rights.type_no, right[rights.type_no])
                         .set(rights.selected, right[rights.selected]));
    write.commit();
    return UserChange::done;
}

std::optional<ShownName> read_user_name(Books& books, std::string_view user_id) {
    const std::optional<Record> user = find_user(books, user_id);
    // Name and AsRead come from the same record, so what the operator sees is what the save
    // compares.
    return user ? std::optional{ShownName{std::string{(*user)[books.user().full_name]},
                                          name_as_read(books, user)}}
                : std::nullopt;
}

UserChange rename_user(Books& books, std::string_view user_id, std::string_view full_name,
                       const AsRead& shown) {
    return set_field(books, user_id, &User::full_name, full_name, &shown);
}

UserChange delete_user(Books& books, std::string_view user_id, const AsRead& shown) {
    Transaction write{books};
    User& users = books.user();
    std::optional<Record> user = find_user(books, user_id);
    if (name_as_read(books, user) != shown)
        return UserChange::changed;
    if (!user)
        return UserChange::no_such_user;
    if ((*user)[users.super])
        return UserChange::is_supervisor;
    remove_rights(write, books.usermenu(), user_id);
    // `super` needs no clearing, since a supervisor has been turned away above.
    for (const TextField field : {users.user_id, users.full_name, users.dept_code, users.password})
        user->set(field, "");
    write.remove(*user);
    write.commit();
    return UserChange::done;
}

UserChange set_password(Books& books, std::string_view user_id, std::string_view password) {
    const std::optional<Record> user = find_user(books, user_id);
    if (!user)
        return UserChange::no_such_user;
    // Held while change_password runs, which finds the user again in a transaction of its own.
    // When another holds the row, the password stays as it was.
    const std::optional<Lock> lock = books.user().lock_row(user->number());
    return lock ? change_password(books, user_id, password) : UserChange::locked;
}

UserChange change_password(Books& books, std::string_view user_id, std::string_view password) {
    return set_field(books, user_id, &User::password, password);
}

} // namespace tavo
