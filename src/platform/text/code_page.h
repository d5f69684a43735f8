// The code page of stored text. Nothing here ever splits a double-byte character.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tavo {

class CodePage {
public:
    static constexpr CodePage western() { return CodePage{1252}; }
    static constexpr CodePage big5() { return CodePage{950}; }
    static constexpr CodePage gb() { return CodePage{936}; }
    /// That of the system's locale: Western unless the locale is Chinese.
    static CodePage of_system();

    constexpr int number() const { return number_; }
    constexpr bool operator==(const CodePage&) const = default;

    /// Bytes that are no character come out as U+FFFD.
    QString decode(std::string_view bytes) const;
    /// Nothing when the code page lacks one of the characters.
    std::optional<std::string> try_encode(QStringView text) const;
    /// A character that the code page lacks becomes "?".
    std::string encode(QStringView text) const;

    /// 1 or 2: the length of the character with which `bytes` begins.
    constexpr std::size_t first_length(std::string_view bytes) const {
        const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        const bool pair =
            number_ != 1252 && bytes.size() >= 2 && at(0) >= 0x81 && at(0) < 0xFF && at(1) >= 0x40;
        return pair ? 2 : 1;
    }
    /// The whole characters that fit into `width` bytes.
    std::string_view cut(std::string_view bytes, std::size_t width) const;
    /// Single-byte letters in capitals; the length never changes.
    std::string upper(std::string_view bytes) const;
    /// Whether `part` occurs in `bytes`, starting at a character.
    bool contains(std::string_view bytes, std::string_view part) const;

private:
    constexpr explicit CodePage(int number) : number_(number) {}

    int number_;
};

} // namespace tavo
