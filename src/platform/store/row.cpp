/*
 * Reads field values that need a closer look, and fills records, which are rows with bytes of
 * their own. A Record copies the row's bytes into `storage_` and points the inherited `bytes_`
 * there, so that reading it shows what its setters wrote. The value setters end in `put`, which
 * checks the width and clears the field's null flag.
 */
#include "platform/store/row.h"

#include "platform/store/table.h"

namespace tavo {
namespace {

[[noreturn]] void unreadable(const Row& row, const std::string& what) {
    throw Error{ErrorNumber::damaged_file,
                "Row " + std::to_string(row.number()) + " holds an unreadable " + what, row.table().path()};
}

} // namespace

std::int64_t Row::unusual_units(FieldPlace field, int decimals) const {
    if (is_null(field))
        return 0;
    const std::optional<std::int64_t> units = parse_units(raw(field), decimals);
    if (!units)
        unreadable(*this, "number");
    return *units;
}

// Gives only the empty date, for a null, a blank or eight zeros; anything else throws.
Date Row::unusual_date(DateField field) const {
    if (!is_null(field) && !is_blank(raw(field)) && raw(field) != "00000000")
        unreadable(*this, "date");
    return {};
}

Record::Record(const Row& row)
    : Row(row), storage_(row.bytes_, table_->header().row_size()), read_in_pass_(table_->folder().pass()) {
    bytes_ = storage_.data();
}

Record::Record(const Record& other)
    : Row(other), storage_(other.storage_), read_in_pass_(other.read_in_pass_) {
    // The Row part still points into the other record's storage, which may change or be gone
    // before this copy.
    bytes_ = storage_.data();
}

Record& Record::operator=(const Record& other) {
    Row::operator=(other);
    storage_ = other.storage_;
    read_in_pass_ = other.read_in_pass_;
    bytes_ = storage_.data();
    return *this;
}

Record& Record::set(TextField field, std::string_view text) {
    const bool table_lacks_field = field.width == 0;
    return table_lacks_field ? *this : put(field, pad_right(trim_right(text), field.width));
}

Record& Record::set_number(FieldPlace field, Decimal number) {
    const Decimal stored = rescaled(number, field.decimals);
    // Scaling back shows whether digits were lost: with two decimals 12.340 survives, while 12.345
    // returns with another last digit and is refused.
    if (rescaled(stored, number.decimals) != number)
        throw Error{ErrorNumber::value_too_wide, "A field has too few decimals", table_->path()};
    return put(field, pad_left(plain_text(stored), field.width));
}

Record& Record::set_deleted(bool deleted) {
    storage_[0] = deleted ? deleted_mark : live_mark;
    return *this;
}

Record& Record::put(FieldPlace field, std::string_view full_width) {
    // Checked before any byte changes, so a refused value leaves the record as it was.
    if (full_width.size() != field.width)
        throw Error{ErrorNumber::value_too_wide, "A value is too wide for its field", table_->path()};
    full_width.copy(&storage_[field.offset], field.width);
    storage_[field.null_offset] &= static_cast<char>(~field.null_mask);
    return *this;
}

} // namespace tavo
