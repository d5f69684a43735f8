// A drop-down list of stored codes and their names.
#pragma once

#include "accounts/rules/code_tables.h"
#include "dorvanix/controls/two_column_combo.h"

namespace tavo {

class CodeCombo : public TwoColumnCombo {
public:
    CodeCombo(baseform* form, const char* name, int description_width)
        : TwoColumnCombo(form, name, 100, description_width), app_(form->app) {}

    /// Whether it opens when the keyboard brings the focus to it and nothing is chosen.
    bool opens_when_empty = false;

    /// The first two columns of the rows, from the code `first` on. Nothing is chosen afterwards.
    void list(const ResultSet& rows, std::string_view first = {});
    void list(const CodeTable& codes, std::string_view first = {});

    /// Empty while nothing is chosen.
    std::string value() const { return currentIndex() < 0 ? "" : codes_.at(currentIndex()); }
    /// A code that the list lacks is added to it, so that a record keeps a code that its table has lost.
    void set_value(std::string_view code);

private:
    void add_code_row(std::string_view code, std::string_view name);
    void focusInEvent(QFocusEvent* event) override;

    App& app_;
    std::vector<std::string> codes_;
};

} // namespace tavo
