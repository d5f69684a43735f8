// The header of a DBF table file, and where each field lies in a row.
#pragma once

#include "platform/os/file.h"
#include "platform/store/field.h"

#include <optional>

namespace tavo {

constexpr char live_mark = ' ';
constexpr char deleted_mark = '*';
constexpr char end_of_file_mark = 0x1A;

/// Where a field lies in a row. A width of 0 stands for a field that the table lacks.
struct FieldPlace {
    std::uint16_t offset = 0;
    std::uint16_t width = 0;
    std::uint16_t null_offset = 0;
    std::uint8_t null_mask = 0;
    std::uint8_t decimals = 0;
};

class DbfHeader {
public:
    enum Version : std::uint8_t { plain = 0x03, with_nulls = 0x30 };
    static constexpr std::uint64_t row_count_offset = 4;
    static constexpr std::uint64_t header_size_offset = 8;
    static constexpr std::uint64_t row_size_offset = 10;

    /// A new header. Field names have at most ten characters.
    DbfHeader(std::vector<Field> fields, Version version, std::uint8_t code_page_mark = 0);
    /// The header of a table file; one that contradicts itself is an Error.
    static DbfHeader read(const File& file);

    Version version() const { return version_; }
    std::uint8_t code_page_mark() const { return code_page_mark_; }
    /// Names are in small letters; the hidden field of null flags is not among them.
    const std::vector<Field>& fields() const { return fields_; }
    const FieldPlace& place(std::size_t field) const { return places_[field]; }
    std::optional<std::size_t> find(std::string_view name) const;

    std::size_t row_size() const { return row_size_; }
    std::uint64_t offset_of(RowNumber row) const { return size_ + (std::uint64_t{row} - 1) * row_size_; }
    /// A live row of empty values, none of them null.
    std::string blank_row() const;
    std::string encode(RowNumber row_count) const;

    /// The file's number of rows at this moment, checked against its size.
    RowNumber read_row_count(const File& file) const;

private:
    DbfHeader() = default;
    void place_null_flags();

    Version version_ = plain;
    std::uint8_t code_page_mark_ = 0;
    std::vector<Field> fields_;
    std::vector<FieldPlace> places_;
    FieldPlace null_flags_;
    std::size_t size_ = 0;
    std::size_t row_size_ = 1;
};

} // namespace tavo
