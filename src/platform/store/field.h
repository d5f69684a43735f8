// The shape of a table: its fields and the tags of its index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavo {

/// Counts from 1, rows marked deleted included.
using RowNumber = std::uint32_t;

/// The values are the type letters of a table file. Columns of any other type are kept, never read.
enum class FieldType : char { text = 'C', number = 'N', date = 'D', logical = 'L' };

struct Field {
    std::string name;
    FieldType type;
    int width;
    int decimals = 0;
    /// Only a version 0x30 table can hold a null; it reads as the empty value.
    bool nullable = false;

    static Field text(std::string name, int width) { return {std::move(name), FieldType::text, width}; }
    static Field number(std::string name, int width, int decimals = 0) {
        return {std::move(name), FieldType::number, width, decimals};
    }
    static Field date(std::string name) { return {std::move(name), FieldType::date, 8}; }
    static Field logical(std::string name) { return {std::move(name), FieldType::logical, 1}; }

    bool operator==(const Field&) const = default;
};

/// An order of the rows: by the bytes of the named fields, then by row number.
struct Tag {
    std::string name;
    /// With no field, the key is the deletion mark.
    std::vector<std::string> fields;
    bool ignore_case = false;
};

} // namespace tavo
