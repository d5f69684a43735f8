// Finds typed text in stored text: literally, by whole characters, without regard to case.
#pragma once

#include "platform/text/code_page.h"

#include <array>

namespace tavo {

class TextSearch {
public:
    /// Blanks at both ends of `wanted` are left out.
    TextSearch(std::string_view wanted, CodePage code_page);

    /// Then it is found in every text.
    bool is_blank() const { return wanted_.empty(); }
    bool is_found_in(std::string_view text) const;

private:
    bool may_be_in(std::string_view text) const;
    unsigned char folded(char byte) const { return folded_[static_cast<unsigned char>(byte)]; }

    CodePage code_page_;
    std::string wanted_; // in capitals
    /// Each byte as a capital, were it a character of its own.
    std::array<unsigned char, 256> folded_;
    /// How far the search moves on from a place that ends in this folded byte.
    std::array<std::size_t, 256> skip_;
};

} // namespace tavo
