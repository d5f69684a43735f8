#include "dorvanix/controls/boxes.h"

#include "gl_lib/passwords.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QValidator>

namespace tavo {
namespace {

constexpr Text invalid_date{"Invalid date, please enter it as ", "日期不正確，請依此格式輸入：",
                            "日期不正确，请按此格式输入："};

/// Longer values scroll inside their box.
constexpr int widest_box = 44;

/// Of a key typed into a date.
bool is_date_separator(QChar character) {
    return QString{"./ -"}.contains(character);
}

/// In a date's text, a blank is a digit still to be typed.
bool is_digit_place(QChar character) {
    return character.isDigit() || character == ' ';
}

bool matches(const QString& text, const QString& pattern) {
    return QRegularExpression{QRegularExpression::anchoredPattern(pattern)}.match(text).hasMatch();
}

std::optional<LeftBy> leaving_key(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return LeftBy::enter;
    case Qt::Key_Down:
        return LeftBy::tab;
    case Qt::Key_Up:
        return LeftBy::back;
    default:
        return std::nullopt;
    }
}

} // namespace

class Box::Validator : public QValidator {
public:
    explicit Validator(Box& box) : QValidator(&box), box_(box) {}

    State validate(QString& text, int& cursor) const override {
        return box_.showing_ || box_.filter(text, cursor) ? Acceptable : Invalid;
    }

private:
    Box& box_;
};

Box::Box(baseform* form, const char* name, int characters) : QLineEdit(form), form_(*form) {
    setObjectName(name);
    setValidator(new Validator{*this});
    setTextMargins(form->px(2), 0, form->px(2), 0);
    show_characters(std::min(characters, widest_box));
    connect(this, &QLineEdit::textEdited, [this] { form_.run_hook(on_change); });
}

void Box::show_characters(int count) {
    characters_ = count;
    setSizePolicy(count == 0 ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

void Box::display_only() {
    setReadOnly(true);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

QSize Box::sizeHint() const {
    // Short boxes hold codes, whose capitals are wider than the average letter.
    const int capitals = std::min(std::max(characters_, 2), 12);
    const QFontMetricsF metrics{font()};
    const double letters =
        metrics.horizontalAdvance('H') * capitals +
        metrics.horizontalAdvance('0') * (std::max(characters_ == 0 ? 16 : characters_, capitals) - capitals);
    return {qRound(letters) + form_.px(16), form_.px(26)};
}

void Box::show_text(const QString& text) {
    showing_ = true;
    setText(text);
    showing_ = false;
    untouched_ = hasFocus();
    if (hasFocus())
        selectAll();
    else
        setCursorPosition(0);
}

bool Box::try_leave(LeftBy how) {
    bool accepted = take_text();
    if (accepted && on_leave) {
        accepted = false;
        form_.run_hook([&] { accepted = on_leave(how); });
    }
    if (!accepted && form_.focusWidget() == this)
        selectAll();
    return accepted && !form_.is_released();
}

void Box::leave(LeftBy how) {
    if (!try_leave(how) || form_.focusWidget() != this)
        return;
    if (how == LeftBy::enter)
        form_.confirm();
    else
        form_.focus_next(how != LeftBy::back);
}

void Box::entered() {
    selectAll();
    untouched_ = true;
    setToolTip(form_.catalogue.msg_enter_confirm);
    form_.run_hook(on_focus);
}

void Box::keyPressEvent(QKeyEvent* key) {
    const QString held = text();
    // A key that changes nothing, as Shift alone, leaves the box untouched; so does one that puts another
    // value in hand, as an arrow key in a grid does.
    const QScopeGuard untouched{[&, was = std::exchange(untouched_, false)] {
        untouched_ = (untouched_ || (was && text() == held)) && !form_.is_released() && is_wholly_selected();
    }};
    const QString before = hasSelectedText() ? QString{} : held;
    bool used = false;
    form_.run_hook([&] { used = (on_key && on_key(*key)) || own_key(*key); });
    if (used || form_.is_released())
        return;
    if (const std::optional<LeftBy> how = leaving_key(*key))
        return leave(*how);
    QLineEdit::keyPressEvent(key);
    if (!key->text().isEmpty() && key->text().front().isPrint())
        leave_if_filled(before);
}

void Box::inputMethodEvent(QInputMethodEvent* event) {
    untouched_ = false;
    const QString before = text();
    QLineEdit::inputMethodEvent(event);
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty())
        leave_if_filled(before);
}

void Box::leave_if_filled() {
    if (leaves_when_filled && !hasSelectedText() && cursorPosition() == text().size() && is_filled())
        leave(LeftBy::filled);
}

void Box::leave_if_filled(const QString& before) {
    if (text() != before)
        leave_if_filled();
}

void Box::set_colours(QColor text, QColor background) {
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Highlight, colour::deep_selection);
    }
    setPalette(colours);
}

void Box::focusInEvent(QFocusEvent* event) {
    if (form_.focusWidget() == this)
        set_colours(Qt::white, colour::selection);
    QLineEdit::focusInEvent(event);
}

/// A box takes the entry colour only once it has been visited, so the operator sees where they have been.
/// One who turns to another window and back has neither left the box nor done anything in it.
void Box::focusOutEvent(QFocusEvent* event) {
    pressed_at_.reset();
    if (event->reason() != Qt::ActiveWindowFocusReason) {
        untouched_ = false;
        set_colours(Qt::black, colour::entry);
    }
    // The toolkit would pass the text through the filter once more.
    showing_ = true;
    QLineEdit::focusOutEvent(event);
    showing_ = false;
}

/// The click that enters a box leaves all that it holds selected, as Tab does, so that what is typed
/// replaces it. So does the first click into the box in hand while nothing has been done in it: the screen
/// has put it in hand, and the operator clicks to be sure of it. Any other click places the cursor, and a
/// drag, a Shift+click or a double-click selects as in any text box.
void Box::mousePressEvent(QMouseEvent* event) {
    pressed_at_.reset();
    if (std::exchange(untouched_, false) && event->button() == Qt::LeftButton &&
        !(event->modifiers() & Qt::ShiftModifier) && is_wholly_selected())
        pressed_at_ = event->position().toPoint();
    QLineEdit::mousePressEvent(event);
    if (pressed_at_)
        selectAll();
}

/// A hand that trembles while it clicks does not shrink the selection; a drag starts where it was pressed.
void Box::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_at_) {
        const int pressed = cursorPositionAt(*pressed_at_);
        if (cursorPositionAt(event->position().toPoint()) == pressed)
            return;
        pressed_at_.reset();
        setCursorPosition(pressed);
    }
    QLineEdit::mouseMoveEvent(event);
}

void Box::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    pressed_at_.reset();
}

ctextbox::ctextbox(baseform* form, const char* name, int width) : Box(form, name, width), width_(width) {}

std::string ctextbox::value() const {
    const Locale locale = form().locale();
    return text() == locale.decode(given_) ? given_ : std::string{trim_right(locale.encode(text()))};
}

void ctextbox::set_value(std::string_view bytes) {
    given_ = trim_right(bytes);
    show_text(form().locale().decode(given_));
}

bool ctextbox::filter(QString& text, int& cursor) const {
    const CodePage code_page = form().locale().code_page;
    text.replace(QChar::ReplacementCharacter, '?');
    const std::optional<std::string> bytes = code_page.try_encode(text);
    if (!bytes || std::ranges::any_of(text, [](QChar c) { return c < ' '; }))
        return false;
    if (bytes->size() <= width_)
        return true;
    // Of a phrase from an input method or the clipboard, as much as fits.
    if (cursor < text.size())
        return false;
    text = code_page.decode(code_page.cut(*bytes, width_));
    cursor = text.size();
    return true;
}

bool ctextbox::is_filled() const {
    return form().locale().encode(text()).size() == width_;
}

bool CodeBox::filter(QString& text, int& cursor) const {
    if (!ctextbox::filter(text, cursor))
        return false;
    const CodePage code_page = form().locale().code_page;
    text = code_page.decode(code_page.upper(code_page.encode(text)));
    return true;
}

PasswordBox::PasswordBox(baseform* form, const char* name) : CodeBox(form, name, password_width) {
    setEchoMode(Password);
}

bool PasswordBox::filter(QString& text, int& cursor) const {
    return matches(text, "[ -~]*") && CodeBox::filter(text, cursor);
}

disnamefld::disnamefld(baseform* form, const char* name, int characters) : ctextbox(form, name, characters) {
    display_only();
}

NumberBox::NumberBox(baseform* form, const char* name, int digits)
    : Box(form, name, digits), digits_(digits) {
    setAlignment(Qt::AlignRight);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool NumberBox::filter(QString& text, int&) const {
    return matches(text, "[0-9]*") && text.size() <= digits_;
}

AmountBox::AmountBox(baseform* form, const char* name, int digits)
    : Box(form, name, digits + 4), digits_(digits) {
    setAlignment(Qt::AlignRight);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

Money AmountBox::value() const {
    return Money::from_cents(parse_units(text().remove(',').toStdString(), 2).value_or(0));
}

bool AmountBox::filter(QString& text, int&) const {
    return matches(QString{text}.remove(','), QString{"-?[0-9]{0,%1}(\\.[0-9]{0,2})?"}.arg(digits_));
}

bool AmountBox::is_filled() const {
    return matches(text().remove(','), QString{"[0-9]{%1}\\.[0-9]{2}"}.arg(digits_));
}

bool AmountBox::take_text() {
    set_value(value());
    return true;
}

txtdate::txtdate(baseform* form, const char* name, Date date) : Box(form, name, 9) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    set_value(date);
}

Date txtdate::value() const {
    return typed().value_or(date_);
}

void txtdate::set_value(Date date) {
    date_ = date;
    format_ = form().locale().date_format;
    show_text(format_date(date, format_));
}

/// A date in its shape with a blank among its digits is not wholly typed; one that is all blanks is empty.
/// Blanks with no other separator part a date typed loosely.
std::optional<Date> txtdate::typed() const {
    static const QRegularExpression separator{"[./-]"};
    static const QRegularExpression blank_and_digit{" .*[0-9]|[0-9].* "};
    if (text().contains(separator) && text().contains(blank_and_digit))
        return std::nullopt;
    return parse_date(text(), format_, form().app.today());
}

bool txtdate::filter(QString& text, int&) const {
    return matches(text, "[0-9./ -]{0,10}");
}

bool txtdate::take_text() {
    const std::optional<Date> date = typed();
    if (date)
        set_value(*date);
    else
        form().app.desktop.notice(form().say(invalid_date) + date_pattern(format_));
    return date.has_value();
}

/// What is typed replaces a date that is wholly selected. Over part of one, it is typed over from the start
/// of the selection, as at the cursor.
bool txtdate::own_key(const QKeyEvent& key) {
    if (text().isEmpty() || is_wholly_selected())
        return false;
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace)) {
        blank(key.key() == Qt::Key_Backspace);
        return true;
    }
    if (key.text().size() != 1)
        return false;
    const QChar typed = key.text().front();
    if (hasSelectedText()) {
        if (!typed.isDigit() && !is_date_separator(typed))
            return false;
        setCursorPosition(selectionStart());
    }
    return cursorPosition() < text().size() || is_filled() ? type_over(typed) : type_at_end(typed);
}

/// As in any masked box, a digit replaces the one at the cursor, and the cursor moves on over the separators.
/// At the end of a full box the cursor stands on the last digit, so a full box never refuses a digit. The
/// last digit typed moves on, whether or not it changed the date.
bool txtdate::type_over(QChar typed) {
    const QString before = text();
    qsizetype at = std::min<qsizetype>(cursorPosition(), before.size() - 1);
    if (is_date_separator(typed)) {
        // A separator is typed over a separator, and never takes the place of a digit.
        if (!is_digit_place(before[at]))
            cursorForward(false);
        return true;
    }
    if (!typed.isDigit())
        return false;
    while (at < before.size() && !is_digit_place(before[at]))
        ++at;
    if (at == before.size()) {
        end(false);
        return type_at_end(typed);
    }
    setSelection(static_cast<int>(at), 1);
    insert(typed);
    while (cursorPosition() < text().size() && !is_digit_place(text()[cursorPosition()]))
        cursorForward(false);
    leave_if_filled();
    return true;
}

/// As in any masked box, Delete and Backspace blank digits and keep the separators, so that the rest of the
/// date stays in its place: over a selection, its digits; with none, the digit after or before the cursor,
/// over a separator. The cursor stands before the first blank, so the digits typed next fill it.
void txtdate::blank(bool backwards) {
    const QString before = text();
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    int from = selectionStart();
    int count = static_cast<int>(selectedText().size());
    if (!selected) {
        from = backwards ? cursor - 1 : cursor;
        while (from >= 0 && from < before.size() && !is_digit_place(before[from]))
            from += backwards ? -1 : 1;
        if (from < 0 || from >= before.size())
            return;
        count = 1;
    }
    QString blanked = before.mid(from, count);
    for (QChar& character : blanked)
        if (character.isDigit())
            character = ' ';
    if (blanked != before.mid(from, count)) {
        setSelection(from, count);
        insert(blanked);
    }
    setCursorPosition(selected || backwards ? from : cursor);
}

/// Typing at the end follows the pattern: a digit brings its separator, and a separator pads a short day or
/// month.
bool txtdate::type_at_end(QChar typed) {
    const QString pattern = date_pattern(format_);
    const qsizetype length = text().size();
    if (length >= 9)
        return false;
    const bool ends_in_digit = text().back().isDigit();
    if (typed.isDigit() && ends_in_digit && !pattern[length].isLetter())
        insert(pattern[length]);
    if (!is_date_separator(typed))
        return false;
    if (ends_in_digit && pattern[length].isLetter() && pattern[length] != 'y') {
        cursorBackward(false);
        insert("0");
        end(false);
    }
    if (ends_in_digit)
        insert(format_ == DateFormat::british ? "/" : "-");
    return true;
}

} // namespace tavo
