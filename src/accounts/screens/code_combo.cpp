/*
 * Keeps codes_ in step with the rows of the drop-down, so that the chosen index leads back to the
 * code as stored while the operator sees decoded text.
 */
#include "accounts/screens/code_combo.h"

namespace tavo {

void CodeCombo::list(const ResultSet& rows, std::string_view first) {
    clear();
    codes_.clear();
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (const std::string_view code = rows.get(row, TextColumn{0}); code >= first)
            add_code_row(code, rows.get(row, TextColumn{1}));
    setCurrentIndex(-1);
}

void CodeCombo::list(const CodeTable& codes, std::string_view first) {
    list(code_rows(app_.books(), app_.root, codes, app_.locale()), first);
}

void CodeCombo::set_value(std::string_view code) {
    if (code.empty())
        return setCurrentIndex(-1);
    // For a missing code this is the index that its new row will get: 3 in a list of three.
    const auto position = std::ranges::find(codes_, code) - codes_.begin();
    if (position == std::ssize(codes_))
        add_code_row(code, {});
    setCurrentIndex(static_cast<int>(position));
}

void CodeCombo::add_code_row(std::string_view code, std::string_view name) {
    const Locale locale = app_.locale();
    codes_.emplace_back(code);
    add_row(locale.decode(code), locale.decode(name));
}

void CodeCombo::focusInEvent(QFocusEvent* event) {
    TwoColumnCombo::focusInEvent(event);
    // Shift+Tab and the mouse give other reasons and do not open the list.
    if (opens_when_empty && currentIndex() < 0 && event->reason() == Qt::TabFocusReason)
        showPopup();
}

} // namespace tavo
