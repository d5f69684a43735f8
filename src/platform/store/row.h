// One row of a table, read and written through typed fields: `line[gl.debit]`.
#pragma once

#include "platform/store/dbf.h"
#include "platform/text/bytes.h"
#include "platform/text/date.h"
#include "platform/text/eight_bytes.h"
#include "platform/text/money.h"

namespace tavo {

class Table;

struct TextField : FieldPlace {};
struct IntegerField : FieldPlace {};
struct MoneyField : FieldPlace {};
struct DateField : FieldPlace {};
struct LogicalField : FieldPlace {};

/// A view of a row's bytes; during a scan it is valid for one visit. A null reads as the empty value,
/// and bytes that are no number or date are an Error that names the file and the row.
class Row {
public:
    Row(Table& table, RowNumber number, const char* bytes) : table_(&table), bytes_(bytes), number_(number) {}

    Table& table() const { return *table_; }
    RowNumber number() const { return number_; }
    bool is_deleted() const { return bytes_[0] == deleted_mark; }
    bool is_null(FieldPlace field) const { return (bytes_[field.null_offset] & field.null_mask) != 0; }
    /// The field at its full width, as it is stored.
    std::string_view raw(FieldPlace field) const { return {bytes_ + field.offset, field.width}; }

    /// Without trailing blanks.
    [[gnu::always_inline]] std::string_view operator[](TextField field) const {
        std::string_view text = is_null(field) ? "" : raw(field);
        while (text.size() >= 2 * EightBytes::size && text.ends_with("        "))
            text.remove_suffix(EightBytes::size);
        return trim_right(text);
    }
    std::int64_t operator[](IntegerField field) const { return units(field, 0); }
    Money operator[](MoneyField field) const { return Money::from_cents(units(field, 2)); }
    Date operator[](DateField field) const;
    bool operator[](LogicalField field) const {
        const char flag = static_cast<char>(bytes_[field.offset] | 0x20);
        return !is_null(field) && (flag == 't' || flag == 'y');
    }

protected:
    Table* table_;
    const char* bytes_;
    RowNumber number_;

private:
    friend class Record;

    std::int64_t units(FieldPlace field, int decimals) const;
    std::int64_t unusual_units(FieldPlace field, int decimals) const;
    Date unusual_date(DateField field) const;
};

/// A row that owns its bytes and can be changed, to be handed to a Transaction. Fields that are not set
/// keep their bytes. A value that does not fit its field is an Error: cut text by its code page first.
class Record : public Row {
public:
    Record(const Row& row); // NOLINT(google-explicit-constructor): a copy of the same row
    Record(const Record& other);
    Record& operator=(const Record& other);

    Record& set(TextField field, std::string_view text);
    Record& set(IntegerField field, std::int64_t number) { return set_number(field, {number, 0}); }
    Record& set(MoneyField field, Money amount) { return set_number(field, amount.decimal()); }
    Record& set(DateField field, Date date) { return put(field, date.digits()); }
    Record& set(LogicalField field, bool flag) { return put(field, flag ? "T" : "F"); }
    Record& set_number(FieldPlace field, Decimal number);
    Record& set_deleted(bool deleted);

    std::string_view bytes() const { return storage_; }

private:
    friend class Transaction;

    Record& put(FieldPlace field, std::string_view full_width);

    std::string storage_;
    std::uint64_t read_in_pass_;
};

// Every report reads these for every line, so the usual forms are recognised inline.

[[gnu::always_inline]] inline std::int64_t Row::units(FieldPlace field, int decimals) const {
    const char* at = bytes_ + field.offset;
    const char* const end = at + field.width;
    const char* const point = decimals == 0 ? end : end - decimals - 1;
    if (field.decimals != decimals || field.width > 15 || is_null(field) || (point != end && *point != '.'))
        return unusual_units(field, decimals);

    std::int64_t value = 0;
    if (point - at >= EightBytes::size) {
        const char* const last_eight = point - EightBytes::size;
        const EightBytes whole{last_eight};
        if (!whole.is_right_aligned_number() || !EightBytes{at}.begins_with_blanks(last_eight - at))
            return unusual_units(field, decimals);
        value = whole.number();
        at = point;
    }
    while (at < point && *at == ' ')
        ++at;
    bool all_digits = true;
    const auto take = [&](char character) {
        const unsigned digit = static_cast<unsigned char>(character - '0');
        all_digits &= digit <= 9;
        value = value * 10 + (digit & 0xF);
    };
    for (; at < point; ++at)
        take(*at);
    for (int place = 1; place <= decimals; ++place)
        take(point[place]);
    return all_digits ? value : unusual_units(field, decimals);
}

[[gnu::always_inline]] inline Date Row::operator[](DateField field) const {
    const EightBytes digits{bytes_ + field.offset};
    const Date date{digits.pair(0) * 100 + digits.pair(1), digits.pair(2), digits.pair(3)};
    return digits.is_all_digits() && !date.empty() && !is_null(field) ? date : unusual_date(field);
}

} // namespace tavo
