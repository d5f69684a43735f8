/*
 * Converts between stored bytes and UTF-16 through tables that are built once for each code page,
 * and walks stored text character by character. Decoding, cutting and capitals advance by
 * first_length, so a second byte is not taken for a character of its own. Encoding goes through
 * put_character, whose refusal either ends the conversion or becomes a question mark.
 */
#include "platform/text/code_page.h"

#include "platform/os/charset.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace tavo {
namespace {

/// Both directions as plain arrays. A code is a byte, or a lead byte times 256 plus its second byte.
struct Mapping {
    // Indexed by code; 0 marks a code that has no character.
    std::vector<char16_t> characters;
    // Indexed by UTF-16 unit; 0 means that the code page lacks the character.
    std::vector<std::uint16_t> codes = std::vector<std::uint16_t>(0x10000);

    explicit Mapping(int code_page) : characters(characters_of_code_page(code_page)) {
        // Big5 has a few characters twice; from the top down, the usual (lower) code wins.
        for (std::size_t code = characters.size() - 1; code > 0; --code)
            codes[characters[code]] = static_cast<std::uint16_t>(code);
        // Codes without a character have written themselves into entry 0, which must mean "none"
        // again.
        codes[0] = 0;
    }
};

template <int code_page>
const Mapping& mapping_once() {
    // Built at the first use of this code page and shared from then on; the language makes that
    // first use thread-safe.
    static const Mapping mapping{code_page};
    return mapping;
}

const Mapping& mapping_of(int code_page) {
    return code_page == 950   ? mapping_once<950>()
           : code_page == 936 ? mapping_once<936>()
                              : mapping_once<1252>();
}

/// Appends the character's bytes; false when the code page lacks it.
bool put_character(std::string& bytes, char16_t character, int code_page) {
    const std::uint16_t code = character < 0x80 ? character : mapping_of(code_page).codes[character];
    if (code == 0)
        return false;
    // The lead byte goes out first: 0xA440 becomes A4, then 40.
    if (code > 0xFF)
        bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code);
    return true;
}

} // namespace

CodePage CodePage::of_system() {
    // The locale is read once, so a later change of it goes unnoticed until the program restarts.
    static const CodePage page = [] {
        const QLocale locale = QLocale::system();
        if (locale.language() != QLocale::Chinese)
            return western();
        return locale.script() == QLocale::TraditionalHanScript ? big5() : gb();
    }();
    return page;
}

QString CodePage::decode(std::string_view bytes) const {
    QString text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = first_length(bytes);
        unsigned code = static_cast<unsigned char>(bytes[0]);
        if (length == 2)
            code = code << 8 | static_cast<unsigned char>(bytes[1]);
        const char16_t character = code < 0x80 ? code : mapping_of(number_).characters[code];
        text += character != 0 ? QChar{character} : QChar{QChar::ReplacementCharacter};
        bytes.remove_prefix(length);
    }
    return text;
}

std::optional<std::string> CodePage::try_encode(QStringView text) const {
    std::string bytes;
    for (const QChar character : text)
        if (!put_character(bytes, character.unicode(), number_))
            return std::nullopt;
    return bytes;
}

std::string CodePage::encode(QStringView text) const {
    std::string bytes;
    for (const QChar character : text)
        if (!put_character(bytes, character.unicode(), number_))
            bytes += '?';
    return bytes;
}

std::string_view CodePage::cut(std::string_view bytes, std::size_t width) const {
    if (bytes.size() <= width)
        return bytes;
    std::size_t end = 0;
    // `end` stays inside the text, which is longer than `width` here. Two double-byte characters
    // cut to 3 bytes give 2: the second would end at 4.
    while (end + first_length(bytes.substr(end)) <= width)
        end += first_length(bytes.substr(end));
    return bytes.substr(0, end);
}

std::string CodePage::upper(std::string_view bytes) const {
    std::string result{bytes};
    // A second byte may have the value of a small letter, so the loop must step by whole
    // characters.
    for (std::size_t at = 0; at < bytes.size(); at += first_length(bytes.substr(at))) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // These accented letters lie 0x20 above their capitals; 0xF7 is the division sign, and the
        // capital of 0xFF lies elsewhere.
        const bool accented = number_ == 1252 && byte >= 0xE0 && byte <= 0xFE && byte != 0xF7;
        if ((byte >= 'a' && byte <= 'z') || accented)
            result[at] = static_cast<char>(byte - 0x20);
    }
    return result;
}

bool CodePage::contains(std::string_view bytes, std::string_view part) const {
    std::size_t boundary = 0;
    // A hit inside a double-byte character does not count, so the search resumes one byte on.
    // `boundary` only moves forward, which walks the text once however many hits there are.
    for (std::size_t at = bytes.find(part); at != std::string_view::npos; at = bytes.find(part, at + 1)) {
        while (boundary < at)
            boundary += first_length(bytes.substr(boundary));
        if (boundary == at)
            return true;
    }
    return false;
}

} // namespace tavo
