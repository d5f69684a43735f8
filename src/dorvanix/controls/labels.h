// Labels.
#pragma once

#include "dorvanix/forms/baseform.h"

#include <QLabel>

namespace tavo {

class clabel : public QLabel {
public:
    clabel(baseform* form, const char* name, const Caption& text = {}) : QLabel(form), form_(*form) {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
        setText(form->say(text));
    }

    /// Breaks the text into lines of at most this width on an unscaled screen.
    void wrap_at(int design_width) {
        const QRect room{0, 0, form_.px(design_width), 0};
        const QRect needed = QFontMetrics{form_.font()}.boundingRect(room, Qt::TextWordWrap, text());
        setWordWrap(true);
        setFixedSize(needed.size() + QSize{2, 2});
    }

private:
    baseform& form_;
};

/// The title of a group of boxes.
class cboxtitle : public clabel {
public:
    cboxtitle(baseform* form, const char* name, const Caption& text = {}) : clabel(form, name, text) {
        QFont bold = form->font();
        bold.setBold(true);
        setFont(bold);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colour::heading);
        setPalette(colours);
    }
};

} // namespace tavo
