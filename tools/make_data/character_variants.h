// Variant forms of Chinese characters, read from OpenCC's dictionaries and from Unicode's Unihan database.
#pragma once

#include "platform/os/paths.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

/// For each character, its variants in the order in which the source lists them.
using CharacterVariants = std::map<char32_t, std::vector<char32_t>>;

/// Every candidate of each one-character entry of an OpenCC dictionary (.ocd2).
CharacterVariants opencc_dictionary(const Path& file);

/// The code points listed in one field (`kSemanticVariant`, ...) of a bzip2-compressed Unihan file.
CharacterVariants unihan_variants(const Path& file, std::string_view field);

/// For each variant, the characters that list it, in the order of the characters.
CharacterVariants inverse(const CharacterVariants& variants);

/// For each accounting numeral of Unihan, the others of the same value, in code point order.
CharacterVariants accounting_numerals(const Path& file);

/// For each character, its Mandarin readings in Unihan (`kMandarin`), with their tone marks.
using CharacterReadings = std::map<char32_t, std::vector<std::string>>;
CharacterReadings mandarin_readings(const Path& file);

} // namespace tavo
