// A range of codes, as a criteria screen asks for it.
#pragma once

#include "platform/text/bytes.h"
#include "platform/text/locale.h"

namespace tavo {

/// Account or document numbers, without trailing blanks. Both bounds belong to it; a blank one leaves that
/// side open.
struct TextRange {
    std::string start;
    std::string end;

    bool takes_all() const { return start.empty() && end.empty(); }
    bool is_reversed() const { return !end.empty() && end < start; }
    bool contains(std::string_view text) const { return start <= text && (end.empty() || text <= end); }

    /// For a report's heading: `all`, or else the label and "1000 ~ 1999".
    QString described(const Text& all, const Text& label, const Locale& locale,
                      const char* dash = " ~ ") const {
        return takes_all() ? locale(all)
                           : locale(label) + locale.decode(trim(start)) + dash + locale.decode(trim(end));
    }
};

constexpr Text account_range_label{"A/C No.: ", "科目編號: ", "科目编号: "};

} // namespace tavo
