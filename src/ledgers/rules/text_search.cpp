/*
 * Tests a text in two steps: may_be_in rejects it cheaply with the byte tables that the
 * constructor prepares, and only what passes is put in capitals and confirmed by the code page.
 */
#include "ledgers/rules/text_search.h"

#include "platform/text/bytes.h"

namespace tavo {

TextSearch::TextSearch(std::string_view wanted, CodePage code_page)
    : code_page_(code_page), wanted_(code_page.upper(trim(wanted))) {
    for (std::size_t byte = 0; byte < folded_.size(); ++byte)
        folded_[byte] = code_page.upper(std::string(1, static_cast<char>(byte))).front();
    skip_.fill(wanted_.size());
    // The last byte is left out, so that a skip is never 0: for ABCA, A gets 3, B 2, C 1 and other
    // bytes 4.
    for (std::size_t at = 0; at + 1 < wanted_.size(); ++at)
        skip_[folded(wanted_[at])] = wanted_.size() - 1 - at;
}

bool TextSearch::is_found_in(std::string_view text) const {
    return is_blank() || (may_be_in(text) && code_page_.contains(code_page_.upper(text), wanted_));
}

/// Horspool's search over bytes. It knows no characters, but rules out nearly every line without a copy.
bool TextSearch::may_be_in(std::string_view text) const {
    const auto alike = [this](char a, char b) { return folded(a) == folded(b); };
    for (std::size_t end = wanted_.size(); end <= text.size(); end += skip_[folded(text[end - 1])])
        if (std::ranges::equal(text.substr(end - wanted_.size(), wanted_.size()), wanted_, alike))
            return true;
    return false;
}

} // namespace tavo
