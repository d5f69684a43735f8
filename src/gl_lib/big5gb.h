// Converts stored text between Big5 and GB2312, character by character, through the two code tables.
#pragma once

#include "platform/store/table.h"

namespace tavo {

class big5gb {
public:
    /// One row for each code position, holding the other code page's character as four hexadecimal digits.
    static const TableDefinition big5_table;
    static const TableDefinition gb_table;
    static constexpr int big5_positions = 94 * 157;
    static constexpr int gb_positions = 87 * 94;

    /// Reads both tables and closes them again.
    explicit big5gb(Folder& program_folder);

    // The result is as long as the text. A byte that starts no character is copied.
    std::string big2gb(std::string_view text) const;
    std::string gb2big(std::string_view text) const;

    // These look at the first two bytes of `pair`.
    static bool isbig(std::string_view pair);
    static bool isgb(std::string_view pair);
    /// -1 when the second byte is none of Big5's.
    static int big5offset(std::string_view pair);
    static int gboffset(std::string_view pair);

private:
    /// Two bytes for each position.
    std::string big5order;
    std::string gborder;
};

} // namespace tavo
