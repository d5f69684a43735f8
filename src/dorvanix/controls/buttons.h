// Buttons, check boxes and option groups.
#pragma once

#include "dorvanix/forms/baseform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

namespace tavo {

class cbutton : public QPushButton {
public:
    /// `stem` names its picture. With no caption, the button is just the picture.
    cbutton(baseform* form, const char* name, const Caption& caption, const char* stem, Action action = {});

    Action on_click;
    /// Whether the box that has the focus must pass its checks first. Not so for Cancel, Exit and look-ups.
    bool checks_box = true;

    void set_caption(const Caption& caption) { setText(caption.with_access_key(form_.app.language)); }
    /// Keeps Tab from stopping here.
    void skip_tab() { setFocusPolicy(Qt::NoFocus); }
    /// Runs the action without any check of a box.
    void act() { form_.run_hook(on_click); }

    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* key) override;
    void paintEvent(QPaintEvent* event) override;

    baseform& form_;
};

/// Releases its form, unless it is given another action.
class cmdclose : public cbutton {
public:
    cmdclose(baseform* form, const char* name, const Caption& caption);
};

/// A picture button beside a box, which opens the box's look-up list or calendar.
class LookUpButton : public cbutton {
public:
    LookUpButton(baseform* form, const char* name, const char* stem, Action action);
};

class cchkbox : public QCheckBox {
public:
    cchkbox(baseform* form, const char* name, const Caption& caption, bool ticked = false);

    /// The operator has ticked or unticked it.
    Action on_change;

private:
    void keyPressEvent(QKeyEvent* key) override;

    baseform& form_;
};

/// Options numbered from 1, of which the first is chosen at first.
class coptgrp : public QWidget {
public:
    coptgrp(baseform* form, const char* name, const std::vector<Caption>& options,
            Qt::Orientation orientation = Qt::Vertical);

    /// The operator has chosen another option.
    Action on_change;

    int value() const { return group_.checkedId(); }
    void set_value(int number);
    QAbstractButton& option(int number) const { return *group_.button(number); }

private:
    bool eventFilter(QObject* button, QEvent* event) override;

    QButtonGroup group_;
};

} // namespace tavo
