// The typed text boxes.
#pragma once

#include "dorvanix/forms/baseform.h"

#include <QLineEdit>

namespace tavo {

/// What all boxes share: the focus colours, the keys that leave them, and their hooks. A box is checked
/// before the focus moves, never after, so a hook may ask a question or refuse.
class Box : public QLineEdit {
public:
    /// The box has got the focus from another control.
    Action on_focus;
    /// The operator has changed the text.
    Action on_change;
    /// Sees each key first; true uses it up.
    std::function<bool(const QKeyEvent&)> on_key;
    /// False keeps the focus in the box. A hook that moves the focus itself has the last word.
    std::function<bool(LeftBy)> on_leave;
    /// Whether typing the last character moves on without Enter.
    bool leaves_when_filled = true;

    baseform& form() const { return form_; }
    /// Runs the checks for leaving.
    bool try_leave(LeftBy how);
    /// Runs them, and moves on if they pass.
    void leave(LeftBy how);

    /// The box's width on the screen, in characters. 0 makes it take the spare room.
    void show_characters(int count);
    /// Shows a value and cannot be entered.
    void display_only();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    Box(baseform* form, const char* name, int characters);

    /// Corrects the text as it is typed; false refuses the change.
    virtual bool filter(QString& text, int& cursor) const = 0;
    virtual bool is_filled() const = 0;
    /// Takes the text as the value and shows it in its proper form; false when it is no value.
    virtual bool take_text() { return true; }
    /// Shows a value that comes from the program, past the filter.
    void show_text(const QString& text);
    /// The box's own use of a key, after `on_key`; true uses it up.
    virtual bool own_key(const QKeyEvent&) { return false; }
    /// Moves on when the text fills the box and the cursor stands at its end.
    void leave_if_filled();
    /// The same, once the text that was `before` has changed.
    void leave_if_filled(const QString& before);
    bool is_wholly_selected() const { return hasSelectedText() && selectedText() == text(); }

private:
    friend class baseform;
    class Validator;

    void entered();
    void set_colours(QColor text, QColor background);
    void keyPressEvent(QKeyEvent* key) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    baseform& form_;
    int characters_ = 0;
    bool showing_ = false;
    /// All that the box holds is selected, as it was when the box was entered, and nothing has been done in
    /// it since.
    bool untouched_ = false;
    /// Where a click that leaves all selected was pressed, until it becomes a drag or its button is let go.
    std::optional<QPoint> pressed_at_;
};

/// Stored text of at most `width` bytes. It refuses a character that the code page lacks.
class ctextbox : public Box {
public:
    ctextbox(baseform* form, const char* name, int width);

    /// Without trailing blanks. What the operator has not changed comes back byte for byte.
    std::string value() const;
    void set_value(std::string_view bytes);

protected:
    bool filter(QString& text, int& cursor) const override;
    bool is_filled() const override;

private:
    std::size_t width_;
    std::string given_;
};

/// A code: its letters become capitals as they are typed.
class CodeBox : public ctextbox {
public:
    using ctextbox::ctextbox;

protected:
    bool filter(QString& text, int& cursor) const override;
};

/// Six characters in capitals, shown as "*".
class PasswordBox : public CodeBox {
public:
    PasswordBox(baseform* form, const char* name);

private:
    bool filter(QString& text, int& cursor) const override;
};

/// Shows a name or a description. With no width it takes the spare room.
class disnamefld : public ctextbox {
public:
    disnamefld(baseform* form, const char* name, int characters = 0);
    /// For a text that is not stored text.
    using Box::show_text;
};

/// A path, or other text that never passes through a code page.
class PathBox : public Box {
public:
    PathBox(baseform* form, const char* name, int characters = 44) : Box(form, name, characters) {}

    Path value() const { return text().trimmed().toStdString(); }
    void set_value(const Path& path) { show_text(QString::fromStdString(path.string())); }

private:
    bool filter(QString&, int&) const override { return true; }
    bool is_filled() const override { return false; }
};

/// A whole number without a sign; 0 shows blank.
class NumberBox : public Box {
public:
    NumberBox(baseform* form, const char* name, int digits);

    std::int64_t value() const { return text().toLongLong(); }
    void set_value(std::int64_t number) { show_text(number == 0 ? QString{} : QString::number(number)); }

private:
    bool filter(QString& text, int& cursor) const override;
    bool is_filled() const override { return text().size() == digits_; }

    int digits_;
};

/// An amount of at most `digits` places before the point; 0 shows blank. A sum of any size shows in full.
class AmountBox : public Box {
public:
    AmountBox(baseform* form, const char* name, int digits = 9);

    Money value() const;
    void set_value(Money amount) { show_text(amount.is_zero() ? QString{} : grouped_text(amount)); }

private:
    bool filter(QString& text, int& cursor) const override;
    bool is_filled() const override;
    bool take_text() override;

    int digits_;
};

/// Shows a total.
class distotalqty : public AmountBox {
public:
    distotalqty(baseform* form, const char* name, int digits = 12) : AmountBox(form, name, digits) {
        display_only();
    }
};

/// A date in the company's format, possibly empty. The separators type themselves.
class txtdate : public Box {
public:
    txtdate(baseform* form, const char* name, Date date = {});

    /// While the text is no date, the last one that was.
    Date value() const;
    void set_value(Date date);

private:
    bool filter(QString& text, int& cursor) const override;
    bool is_filled() const override { return text().size() == 10; }
    bool take_text() override;
    bool own_key(const QKeyEvent& key) override;
    bool type_over(QChar typed);
    bool type_at_end(QChar typed);
    void blank(bool backwards);
    std::optional<Date> typed() const;

    Date date_;
    /// That in which the text was written; the company's may change while the box is on the screen.
    DateFormat format_;
};

} // namespace tavo
