#include "gl_lib/passwords.h"

#include "platform/text/bytes.h"

namespace tavo {
namespace {

std::string shifted(std::string_view text, PasswordAddends addends, int direction) {
    std::string result{text};
    int position = 1;
    for (char& code : result) {
        const int shift = position % 2 == 1 ? addends.first + position : addends.second - position;
        code = static_cast<char>(code + direction * shift);
        ++position;
    }
    return result;
}

} // namespace

std::string Encrypt(std::string_view text, PasswordAddends addends) {
    return shifted(text, addends, +1);
}

std::string Decrypt(std::string_view scrambled, PasswordAddends addends) {
    return shifted(scrambled, addends, -1);
}

std::string stored_password(std::string_view typed, PasswordAddends addends) {
    return Encrypt(pad_right(typed, password_width), addends);
}

std::string clear_password(std::string_view stored, PasswordAddends addends) {
    if (is_blank(stored))
        return {};
    return std::string{trim_right(Decrypt(pad_right(stored, password_width), addends))};
}

} // namespace tavo
