// What the operating system knows about a code page.
#pragma once

#include <vector>

namespace tavo {

/// The Unicode character of each of the 65536 one- and two-byte codes; 0 where there is none.
std::vector<char16_t> characters_of_code_page(int code_page);

} // namespace tavo
