// The scrambling of stored passwords. It keeps them from a casual glance, no more: the form is part of
// the User table's contract, and anybody who can read the table can undo it.
#pragma once

#include <string>
#include <string_view>

namespace tavo {

constexpr std::size_t password_width = 6;

/// Rows of the switch table can override these.
struct PasswordAddends {
    int first = 17;
    int second = 11;
};

std::string Encrypt(std::string_view text, PasswordAddends addends);
std::string Decrypt(std::string_view scrambled, PasswordAddends addends);

/// What `User.password` holds for a typed password, which may be empty.
std::string stored_password(std::string_view typed, PasswordAddends addends);
/// The password in a `User.password`, without trailing blanks. Empty when the user has none.
std::string clear_password(std::string_view stored, PasswordAddends addends);

} // namespace tavo
