/*
 * Builds the table by giving iconv one code at a time and keeping what it converts; a code that
 * fails stays 0.
 */
#include "platform/os/charset.h"

#include "platform/os/error.h"

#include <iconv.h>

namespace tavo {

std::vector<char16_t> characters_of_code_page(int code_page) {
    const std::string name = "CP" + std::to_string(code_page);
    iconv_t converter = iconv_open("UCS-2", name.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw Error{ErrorNumber::internal, "The system cannot convert code page " + name};

    std::vector<char16_t> characters(0x10000);
    const auto convert = [&](unsigned code) {
        char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
        // Codes up to 0xFF are one byte: for 0x41 the input starts at the second byte, past the
        // zero.
        std::size_t in_left = code > 0xFF ? 2 : 1;
        char* in = bytes + 2 - in_left;
        char16_t character = 0;
        auto* out = reinterpret_cast<char*>(&character);
        std::size_t out_left = sizeof character;
        // Zero means an exact conversion; a failure gives -1, and a substituted character a
        // positive count.
        if (iconv(converter, &in, &in_left, &out, &out_left) == 0)
            characters[code] = character;
    };
    for (unsigned code = 1; code <= 0xFF; ++code)
        convert(code);
    if (code_page != 1252)
        for (unsigned code = 0x8140; code <= 0xFEFE; ++code)
            convert(code);
    iconv_close(converter);
    return characters;
}

} // namespace tavo
