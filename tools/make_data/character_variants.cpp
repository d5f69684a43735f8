/*
 * Builds maps from a character to related characters or readings. An OpenCC dictionary is read by
 * its own library; a Unihan file is decompressed whole into memory and split into lines, and the
 * lines of one field go to a visitor that each reader supplies. The functions share no state, and
 * each call reads its file again. A character for which nothing is found has no entry in the map.
 */
#include "character_variants.h"

#include "platform/os/file.h"

#include <QString>

#include <bzlib.h>
#include <opencc/DictEntry.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>

#include <cstdio>
#include <memory>
#include <sstream>

namespace tavo {
namespace {

/// The one character of `text`, or 0 when it has none or more than one.
char32_t single_character(const std::string& text) {
    // UTF-32 counts a character outside the Basic Multilingual Plane as one, where QString's own
    // size would be 2.
    const auto characters = QString::fromStdString(text).toUcs4();
    return characters.size() == 1 ? characters[0] : 0;
}

/// "U+4F51" or "U+4F51<kFenn".
char32_t code_point(const std::string& text) {
    // Skips "U+" and reads hexadecimal digits up to the first other character, so a "<" and what
    // follows it are ignored.
    return static_cast<char32_t>(std::stoul(text.substr(2), nullptr, 16));
}

std::string decompressed(const Path& file) {
    const std::string packed = read_file(file);
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK)
        throw Error{ErrorNumber::internal, "Cannot start bzip2"};
    // bzlib declares its input as not const but only reads it. `packed` must live as long as the
    // stream.
    stream.next_in = const_cast<char*>(packed.data());
    stream.avail_in = static_cast<unsigned>(packed.size());
    std::string text;
    char block[1 << 16];
    int status = BZ_OK;
    while (status == BZ_OK) {
        stream.next_out = block;
        stream.avail_out = sizeof block;
        status = BZ2_bzDecompress(&stream);
        // Only the part of the block that was filled: with 60,000 of the 65,536 bytes still free,
        // 5,536 are added.
        text.append(block, sizeof block - stream.avail_out);
    }
    BZ2_bzDecompressEnd(&stream);
    if (status != BZ_STREAM_END)
        throw Error{ErrorNumber::damaged_file, "Not a whole bzip2 file", file};
    return text;
}

/// Calls `visit` with the code point and the value of every line of a Unihan file that gives `field`.
template <typename Visit>
void for_each_unihan_value(const Path& file, std::string_view field, Visit visit) {
    std::istringstream lines{decompressed(file)};
    for (std::string line; std::getline(lines, line);) {
        // "U+53C1<tab>kTraditionalVariant<tab>U+53C4"; comments start with "#".
        const auto first_tab = line.find('\t');
        // Without a first tab, `npos + 1` wraps to 0; this search then finds nothing either, and
        // the line is skipped.
        const auto second_tab = line.find('\t', first_tab + 1);
        if (line.starts_with('#') || second_tab == std::string::npos)
            continue;
        // The whole name must match. In the line above the tabs are at 6 and 26, which gives the
        // 19 characters of "kTraditionalVariant".
        if (std::string_view{line}.substr(first_tab + 1, second_tab - first_tab - 1) == field)
            visit(code_point(line.substr(0, first_tab)), line.substr(second_tab + 1));
    }
}

} // namespace

CharacterVariants opencc_dictionary(const Path& file) {
    // Closes the file on every way out, also when the library throws.
    const std::unique_ptr<FILE, int (*)(FILE*)> opened{std::fopen(file.c_str(), "rb"), std::fclose};
    if (!opened)
        throw Error{ErrorNumber::file_missing, "Cannot open the dictionary", file};
    const opencc::LexiconPtr lexicon = opencc::MarisaDict::NewFromFile(opened.get())->GetLexicon();
    CharacterVariants variants;
    for (const auto& entry : *lexicon) {
        const char32_t key = single_character(entry->Key());
        if (key == 0)
            continue;
        // Phrases are passed over, and so is the character itself, which a dictionary may list
        // among its own candidates.
        for (const std::string& value : entry->Values())
            if (const char32_t variant = single_character(value); variant != 0 && variant != key)
                variants[key].push_back(variant);
    }
    return variants;
}

CharacterVariants unihan_variants(const Path& file, std::string_view field) {
    CharacterVariants variants;
    for_each_unihan_value(file, field, [&](char32_t character, const std::string& value) {
        // Code points, each perhaps followed by the dictionaries that give it.
        std::istringstream words{value};
        for (std::string word; words >> word;)
            if (const char32_t variant = code_point(word); variant != character)
                variants[character].push_back(variant);
    });
    return variants;
}

// If A lists X and Y, and B lists X, the result is X with A and B, and Y with A.
CharacterVariants inverse(const CharacterVariants& variants) {
    CharacterVariants listing;
    for (const auto& [character, its_variants] : variants)
        for (const char32_t variant : its_variants)
            listing[variant].push_back(character);
    return listing;
}

CharacterVariants accounting_numerals(const Path& file) {
    // Grouped by the value as written, in the order of the file's lines. Three numerals of one
    // value each get the other two; a numeral alone in its group gets no entry.
    std::map<std::string, std::vector<char32_t>> of_value;
    for_each_unihan_value(file, "kAccountingNumeric", [&](char32_t numeral, const std::string& value) {
        of_value[value].push_back(numeral);
    });
    CharacterVariants variants;
    for (const auto& [value, numerals] : of_value)
        for (const char32_t numeral : numerals)
            for (const char32_t other : numerals)
                if (other != numeral)
                    variants[numeral].push_back(other);
    return variants;
}

CharacterReadings mandarin_readings(const Path& file) {
    CharacterReadings readings;
    for_each_unihan_value(file, "kMandarin", [&](char32_t character, const std::string& value) {
        std::istringstream words{value};
        // One line may give several readings, parted by spaces; they keep their order.
        for (std::string word; words >> word;)
            readings[character].push_back(word);
    });
    return readings;
}

} // namespace tavo
