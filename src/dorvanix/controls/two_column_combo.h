// A drop-down list that shows a description beside each value while it is open.
#pragma once

#include "dorvanix/controls/choices.h"

namespace tavo {

class TwoColumnCombo : public ccombobox {
public:
    /// The widths are those of the open list on an unscaled screen. Closed, it shows the first column.
    TwoColumnCombo(baseform* form, const char* name, int value_width, int description_width);

    void add_row(const QString& value, const QString& description) { addItem(value, description); }
    /// Of the chosen row.
    QString description() const { return currentData().toString(); }

    QSize sizeHint() const override;
    void showPopup() override;

private:
    class Delegate;

    /// Grows to fit the longest value.
    int first_column_width() const;

    int value_width_;
    int description_width_;
    int margin_;
};

} // namespace tavo
