// A result set as a spreadsheet: the column names in the first row, and under them the cells.
#pragma once

#include "platform/export/output.h"
#include "platform/text/bytes.h"

namespace tavo::exports {

class Sheet {
public:
    struct Column {
        /// In characters, enough to show every cell.
        int width;
        /// A position in `formats`.
        std::size_t format;
    };

    /// Rows and columns count from 0.
    struct Cell {
        std::size_t row;
        std::size_t column;
        Value value;
    };

    explicit Sheet(Output& out);

    /// The number formats in use, such as "#,##0.00". The first is "General".
    std::vector<std::string> formats{"General"};
    std::vector<Column> columns;

    std::size_t row_count() const { return out_.rows.size() + 1; }
    /// Row by row. An empty text comes as a null. A figure or a date that a spreadsheet cannot hold exactly
    /// comes as text.
    void each_cell(const std::function<void(const Cell&)>& write) const;

private:
    Output& out_;
};

/// The day's number in a spreadsheet's calendar.
Decimal serial_of(Date date);
/// The eight bytes of the nearest binary floating-point number, the only kind that a spreadsheet has.
std::string floating_bytes(Decimal number);

/// Each value as two bytes, least significant first.
template <class... Integers>
std::string words(Integers... values) {
    std::string bytes;
    (put_integer(bytes, static_cast<std::uint16_t>(values)), ...);
    return bytes;
}

template <class... Integers>
std::string octets(Integers... values) {
    return {static_cast<char>(values)...};
}

/// The unit of both binary families: a type, a length and a body.
inline std::string record(int type, const std::string& body = {}) {
    return words(type, body.size()) + body;
}

} // namespace tavo::exports
