/*
 * Builds the byte strings by which a tag's rows are ordered and sought. `bind` resolves the tag's
 * fields to their places in the row, and the other methods work through that list in the tag's
 * order. `write` and `of` make a key from a row, `prefix` makes its opening bytes from sought
 * values. Both sides must spell a value alike, byte for byte, so a change to one needs the same
 * change in the other.
 */
#include "platform/store/key.h"

#include <algorithm>

namespace tavo {
namespace {

void write_padded(std::string_view text, char* key, std::size_t width) {
    std::fill(std::copy(text.begin(), text.end(), key), key + width, ' ');
}

/// Right-aligned digits, however the row's writer aligned them. Keys hold no negative numbers.
void write_digits(std::int64_t number, char* key, std::size_t width) {
    // Blanks in front sort below digits, so the bytes sort as the numbers do: in a width of 4, 95
    // becomes two blanks and "95", which comes before a blank and "120". Zero leaves blanks only,
    // and `prefix` does the same.
    char* at = key + width;
    for (; number > 0 && at > key; number /= 10)
        *--at = static_cast<char>('0' + number % 10);
    std::fill(key, at, ' ');
}

} // namespace

std::optional<KeyMaker> KeyMaker::bind(const Tag& tag, const DbfHeader& header) {
    KeyMaker maker;
    maker.ignore_case_ = tag.ignore_case;
    // A tag without fields is keyed on the row's first byte, its deletion mark.
    if (tag.fields.empty())
        maker.parts_.push_back({FieldType::text, {.offset = 0, .width = 1}});
    for (const std::string& name : tag.fields) {
        const std::optional<std::size_t> field = header.find(name);
        if (!field)
            return std::nullopt;
        maker.parts_.push_back({header.fields()[*field].type, header.place(*field)});
    }
    for (const Part& part : maker.parts_)
        maker.width_ += part.place.width;
    return maker;
}

void KeyMaker::write(const Row& row, char* key) const {
    char* at = key;
    // A date of eight zeros is keyed as blanks, so that it sorts with the blank ones.
    for (const auto& [type, place] : parts_) {
        if (type == FieldType::number)
            write_digits(row[IntegerField{place}], at, place.width);
        else if (type == FieldType::logical)
            *at = row[LogicalField{place}] ? '1' : '0';
        else if (type == FieldType::date && row.raw(place) == "00000000")
            write_padded("", at, place.width);
        else
            write_padded(row[TextField{place}], at, place.width);
        at += place.width;
    }
    fold_case({key, width_});
}

std::string KeyMaker::of(const Row& row) const {
    std::string key(width_, ' ');
    write(row, key.data());
    return key;
}

bool KeyMaker::differ(const Row& before, const Row& after) const {
    // Raw bytes are compared, so a mere change of alignment counts as a difference even where the
    // key stays the same.
    return std::any_of(parts_.begin(), parts_.end(), [&](const Part& part) {
        return before.raw(part.place) != after.raw(part.place) ||
               before.is_null(part.place) != after.is_null(part.place);
    });
}

std::optional<std::string> KeyMaker::prefix(const Key& values) const {
    require(values.size() <= parts_.size(), "a key has no more values than its tag has fields");
    std::string key;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t width = parts_[i].place.width;
        std::string part;
        if (parts_[i].type == FieldType::number) {
            const auto number = std::get<std::int64_t>(values[i]);
            if (number < 0)
                return std::nullopt;
            part = pad_left(number == 0 ? "" : std::to_string(number), width);
        } else if (parts_[i].type == FieldType::logical) {
            part = std::get<bool>(values[i]) ? "1" : "0";
        } else if (parts_[i].type == FieldType::date) {
            part = std::get<Date>(values[i]).digits();
        } else {
            part = pad_right(trim_right(std::get<std::string_view>(values[i])), width);
        }
        if (part.size() != width)
            return std::nullopt;
        key += part;
    }
    // Folding runs over the joined parts, as in `write`, because a high byte that ends one part
    // also shields the first byte of the next.
    fold_case(key);
    return key;
}

void KeyMaker::fold_case(std::span<char> key) const {
    // The code page is not known here, so a byte that may be the second of a character is left alone.
    for (std::size_t i = 0; ignore_case_ && i < key.size(); ++i) {
        if (static_cast<unsigned char>(key[i]) >= 0x81)
            ++i;
        else if (key[i] >= 'a' && key[i] <= 'z')
            key[i] -= 'a' - 'A';
    }
}

} // namespace tavo
