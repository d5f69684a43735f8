// A line's particular as lists and reports show it, with its control document.
#pragma once

#include "platform/text/bytes.h"

namespace tavo {

/// "Rent [INV-7]". Without a document, the particular as it is.
inline std::string with_document(std::string_view tr_desc, std::string_view docno,
                                 std::string_view before = " [", std::string_view after = "]") {
    if (is_blank(docno))
        return std::string{tr_desc};
    return std::string{trim(tr_desc)}.append(before).append(trim(docno)).append(after);
}

} // namespace tavo
