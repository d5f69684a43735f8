/*
 * Converts between a table file's header and the places of its fields in a row. Whether built from
 * fields or read from a file, a header lays the fields end to end from offset 1, behind the
 * deletion mark, and then gives each nullable field its bit in the null flags. Encoding writes
 * these places out again, with the flags as a hidden last field. The row count is not kept: it is
 * read from the file at each call and checked against the sizes held here.
 */
#include "platform/store/dbf.h"

#include "platform/text/bytes.h"

#include <QDate>

#include <algorithm>
#include <thread>

namespace tavo {
namespace {

constexpr std::size_t block_size = 32;     // of the header's opening and of each field's description
constexpr std::size_t backlink_size = 263; // zero bytes that end a version 0x30 header
constexpr char end_of_fields = 0x0D;
constexpr char null_flags_type = '0';
constexpr std::uint8_t hidden_binary_flag = 0x05;
constexpr std::uint8_t nullable_flag = 0x02;

[[noreturn]] void damaged(const File& file, const std::string& why) {
    throw Error{ErrorNumber::damaged_file, "Not a sound table (" + why + ")", file.path()};
}

Field decode_field(std::string_view block, DbfHeader::Version version) {
    // A name that fills all 11 bytes has no zero byte; `find` then gives the largest number, and
    // the minimum makes it 11.
    const std::string_view name = block.substr(0, std::min<std::size_t>(block.find('\0'), 11));
    // Type F is taken as N from here on, and is written back as N.
    const char type = block[11] == 'F' ? 'N' : block[11];
    return {.name = lower_ascii(trim(name)),
            .type = static_cast<FieldType>(type),
            .width = get_integer<std::uint8_t>(block, 16),
            .decimals = type == 'C' ? 0 : get_integer<std::uint8_t>(block, 17),
            .nullable = version == DbfHeader::with_nulls && (block[18] & nullable_flag) != 0};
}

// Other types, the hidden null flags among them, need only some width. A number 5 wide may have 4
// decimals but not 5.
bool is_sound(const Field& field) {
    switch (field.type) {
    case FieldType::date:
        return field.width == 8;
    case FieldType::logical:
        return field.width == 1;
    case FieldType::number:
        return field.decimals < field.width && field.decimals <= 18;
    default:
        return field.width > 0;
    }
}

void put_field(std::string& bytes, std::string name, char type, const FieldPlace& place, std::uint8_t flags) {
    const std::size_t start = bytes.size();
    // The name, padded to 11 bytes, the type, offset, width, decimals and flags make 19 bytes; the
    // last `resize` adds 13 zeros to fill the block.
    name.resize(11, '\0');
    bytes += name + type;
    put_integer<std::uint32_t>(bytes, place.offset);
    put_integer<std::uint8_t>(bytes, place.width);
    put_integer(bytes, place.decimals);
    put_integer(bytes, flags);
    bytes.resize(start + block_size, '\0');
}

FieldPlace place_at(std::size_t offset, const Field& field) {
    return {.offset = static_cast<std::uint16_t>(offset),
            .width = static_cast<std::uint16_t>(field.width),
            .decimals = static_cast<std::uint8_t>(field.decimals)};
}

} // namespace

DbfHeader::DbfHeader(std::vector<Field> fields, Version version, std::uint8_t code_page_mark)
    : version_(version), code_page_mark_(code_page_mark), fields_(std::move(fields)) {
    int nullable = 0;
    for (Field& field : fields_) {
        // Ten characters leave room for a zero byte after the name, and the width is stored in one
        // byte.
        require(field.name.size() <= 10 && field.width <= 255 && is_sound(field),
                "a field fits a table file");
        field.name = lower_ascii(field.name);
        // A plain table has no null flags, so there the field quietly becomes one that cannot be
        // null.
        field.nullable = field.nullable && version == with_nulls;
        nullable += field.nullable;
        places_.push_back(place_at(row_size_, field));
        row_size_ += field.width;
    }
    // One bit for each nullable field, rounded up to bytes: 8 fields take 1 byte, 9 take 2, and
    // none take 0, which means no hidden field.
    null_flags_ = place_at(row_size_, {.width = (nullable + 7) / 8});
    row_size_ += null_flags_.width;
    // Three fields, one of them nullable, take 32 * 5 + 1 + 263 = 424 bytes in version 0x30; three
    // in a plain table take 32 * 4 + 1 = 129.
    size_ =
        block_size * (1 + fields_.size() + (nullable > 0)) + 1 + (version == with_nulls ? backlink_size : 0);
    // Both sizes are stored in two bytes. The places above were already cut to 16 bits; as no
    // offset exceeds the row's size, this covers them too.
    require(row_size_ <= 0xFFFF && size_ <= 0xFFFF, "a row fits a table file");
    place_null_flags();
}

DbfHeader DbfHeader::read(const File& file) {
    const std::string opening = file.read_at(0, block_size);
    DbfHeader header;
    header.version_ = get_integer<Version>(opening, 0);
    header.size_ = get_integer<std::uint16_t>(opening, header_size_offset);
    header.code_page_mark_ = get_integer<std::uint8_t>(opening, 29);
    if (header.version_ != plain && header.version_ != with_nulls)
        damaged(file, "unknown version");

    const std::string bytes = file.read_at(0, header.size_);
    // Running past the bytes enters the body as well, where it is reported. A description must
    // have at least one byte after it, for the end mark.
    for (std::size_t at = block_size; at >= bytes.size() || bytes[at] != end_of_fields; at += block_size) {
        if (at + block_size >= bytes.size())
            damaged(file, "the list of fields has no end");
        const Field field = decode_field(std::string_view{bytes}.substr(at, block_size), header.version_);
        if (!is_sound(field) || header.find(field.name))
            damaged(file, "a field is impossible");
        if (static_cast<char>(field.type) == null_flags_type) {
            // The flags are kept out of `fields_`, but their width still counts below, or the
            // fields after them would be misplaced.
            header.null_flags_ = place_at(header.row_size_, field);
        } else {
            header.fields_.push_back(field);
            header.places_.push_back(place_at(header.row_size_, field));
        }
        header.row_size_ += field.width;
    }
    // The sum starts at 1 for the deletion mark: fields of 8 and 10 bytes need a row of 19.
    if (header.fields_.empty() || header.row_size_ != get_integer<std::uint16_t>(opening, row_size_offset))
        damaged(file, "the fields do not fill a row");
    // Otherwise `place_null_flags` would give a field a bit outside the flags, in another field's
    // bytes or beyond the row.
    if (std::count_if(header.fields_.begin(), header.fields_.end(), std::mem_fn(&Field::nullable)) >
        8 * header.null_flags_.width)
        damaged(file, "null flags are missing");
    header.place_null_flags();
    return header;
}

// Bits go by the order of the nullable fields alone. The tenth has bit 9: the second byte, mask 2.
// Other fields keep a mask of 0.
void DbfHeader::place_null_flags() {
    int bit = 0;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].nullable) {
            places_[i].null_offset = null_flags_.offset + bit / 8;
            places_[i].null_mask = 1 << (bit % 8);
            ++bit;
        }
    }
}

std::optional<std::size_t> DbfHeader::find(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (same_name(fields_[i].name, name))
            return i;
    return std::nullopt;
}

std::string DbfHeader::blank_row() const {
    // Zero bytes are the empty value of the null flags and of the binary types that other programs add.
    std::string row(row_size_, '\0');
    row[0] = live_mark;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldType type = fields_[i].type;
        if (type == FieldType::logical)
            row[places_[i].offset] = 'F';
        else if (type == FieldType::text || type == FieldType::number || type == FieldType::date)
            row.replace(places_[i].offset, places_[i].width, places_[i].width, ' ');
    }
    return row;
}

std::string DbfHeader::encode(RowNumber row_count) const {
    const QDate today = QDate::currentDate();
    std::string bytes;
    // The year is stored as a distance from 1900, so 2024 becomes 124.
    for (const int byte : {int{version_}, today.year() - 1900, today.month(), today.day()})
        put_integer<std::uint8_t>(bytes, byte);
    // Must take four bytes, from offset 4 to the header's size at 8.
    put_integer(bytes, row_count);
    put_integer<std::uint16_t>(bytes, size_);
    put_integer<std::uint16_t>(bytes, row_size_);
    bytes.resize(block_size, '\0');
    bytes[29] = static_cast<char>(code_page_mark_);

    for (std::size_t i = 0; i < fields_.size(); ++i)
        put_field(bytes, upper_ascii(fields_[i].name), static_cast<char>(fields_[i].type), places_[i],
                  fields_[i].nullable ? nullable_flag : 0);
    if (null_flags_.width > 0)
        put_field(bytes, "_NullFlags", null_flags_type, null_flags_, hidden_binary_flag);
    bytes += end_of_fields;
    // A header that was read keeps the size it had in its file, so the first row stays where it
    // was.
    bytes.resize(size_, '\0');
    return bytes;
}

RowNumber DbfHeader::read_row_count(const File& file) const {
    // Another program that takes no lock may be halfway through an append: give it a moment to finish.
    for (int attempt = 0; attempt < 25; ++attempt) {
        const std::string opening = file.read_at(0, block_size);
        // The places held here fit this structure alone, so a change is reported at once and not
        // waited for.
        if (get_integer<std::uint16_t>(opening, header_size_offset) != size_ ||
            get_integer<std::uint16_t>(opening, row_size_offset) != row_size_)
            damaged(file, "its structure was changed while it was open");
        const auto count = get_integer<RowNumber>(opening, row_count_offset);
        const std::uint64_t end = size_ + std::uint64_t{count} * row_size_;
        const std::uint64_t size = file.size();
        // With a header of 129, rows of 19 and a count of 10, the rows end at 319. A smaller file
        // is waited for; sizes up to 337 pass, as less than a row is left over; from 338 on, the
        // byte at 319 must be the end mark.
        if (size >= end && (size < end + row_size_ || file.read_at(end, 1)[0] == end_of_file_mark))
            return count;
        // All the attempts together wait about a quarter of a second.
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    damaged(file, "the number of rows in its header does not match its size");
}

} // namespace tavo
