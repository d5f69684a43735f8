// Converts stored text between Big5 and GB2312, character by character, through the code tables.
#pragma once

#include "platform/store/table.h"

namespace tavo {

class big5gb {
public:
    /// One row for each code position, holding the other code page's character as four hexadecimal digits.
    static const TableDefinition big5_table;
    static const TableDefinition gb_table;
    /// Text typed under Simplified Chinese may hold any character of its code page, 936, whose double-byte
    /// positions are GBK's. `gb` converts those of GB2312; this table has every position, and in those of
    /// GB2312 it holds the same codes as `gb`.
    static const TableDefinition gbk_table;
    static constexpr int big5_positions = 94 * 157;
    static constexpr int gb_positions = 87 * 94;
    static constexpr int gbk_positions = 126 * 190;

    /// Reads the tables and closes them again.
    explicit big5gb(Folder& program_folder);

    // The text is read as its code page reads it, and each of its double-byte characters becomes one
    // character: "？" where it has no counterpart, or where the two bytes are no character at all. A single
    // byte is copied. The result is as long as the text.
    std::string big2gb(std::string_view text) const;
    std::string gb2big(std::string_view text) const;

    // These look at the first two bytes of `pair`.
    static bool isbig(std::string_view pair);
    static bool isgb(std::string_view pair);
    /// -1 when the second byte is none of Big5's.
    static int big5offset(std::string_view pair);
    static int gboffset(std::string_view pair);
    /// -1 when the pair is none of GBK's: a first byte from 81 to FE, a second from 40 to FE but 7F.
    static int gbkoffset(std::string_view pair);

private:
    /// Two bytes for each position.
    std::string big5order;
    std::string gborder;
    std::string gbkorder;
};

} // namespace tavo
