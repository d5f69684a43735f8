// The small language inside a layout: expressions, conditions and texts with placeholders. Names are
// bound once, when the layout is read.
#pragma once

#include "platform/report/report.h"
#include "platform/text/locale.h"

namespace tavo {

/// What is wrong with a layout. Its reader adds the file's name.
[[noreturn]] void layout_fault(const QString& message, ErrorNumber number = ErrorNumber::damaged_file);

/// The rows that a line speaks of: fields are read from `row`, sums run from `first` to before `end`.
struct Scope {
    std::size_t row = 0;
    std::size_t first = 0;
    std::size_t end = 0;
    /// The line is a heading repeated on a later page.
    bool continued = false;
};

/// What names can stand for. It outlives everything that is bound to it.
struct Names {
    const ResultSet& rows;
    std::map<std::string, QString> values;
    Locale locale;

    const QString* find_value(const QString& name) const;
    ColumnIndex field(const QString& name) const;
};

/// One field, or a sum such as "open_bal + sum(debit) - sum(credit)".
class Expression {
public:
    Expression(const QString& source, const Names& names);

    Value operator()(const Scope& scope) const;
    /// A number with decimals, as against a count or a voucher's number.
    bool is_amount() const { return decimals_ > 0; }
    std::optional<TextColumn> text_field() const;

private:
    enum class Kind { field, sum, count };
    struct Term {
        Kind kind;
        ColumnIndex column{};
        bool subtracted = false;
    };

    bool is_field() const;
    Decimal value_of(const Term& term, const Scope& scope) const;

    const ResultSet* rows_;
    std::vector<Term> terms_;
    int decimals_ = 0;
};

/// Such as "line_type = 1 or !acc_no and ncheckdocno". One without a source always holds.
class Condition {
public:
    Condition() = default;
    Condition(const QString& source, const Names& names);

    bool operator()(const Scope& scope) const { return alternatives_.empty() || any_holds(scope); }

private:
    struct Test {
        /// Nothing for a test of a caption value, which is `settled` from the start.
        std::optional<Expression> subject;
        bool settled = false;
        /// Whether it holds for a subject below, at and above what it is compared with.
        bool below = false, at = false, above = false;
        std::string text;
        std::int64_t units = 0;

        Test(const QString& source, const Names& names);
        bool holds(const Scope& scope) const;
        bool holds_for(const Value& value) const;
    };

    bool any_holds(const Scope& scope) const;

    std::vector<std::vector<Test>> alternatives_;
};

/// A text with placeholders, such as "{rep_total} {acc_no}".
class Phrase {
public:
    Phrase() = default;
    Phrase(const QString& source, const Names& names);

    QString operator()(const Scope& scope) const;
    bool is_amount() const;
    /// The wording that is the same on every row.
    QString fixed_text() const;
    std::vector<TextColumn> text_fields() const;

private:
    enum class Form { usual, absolute, side };
    struct Piece {
        QString text;
        std::optional<Expression> expression;
        Form form = Form::usual;
        bool only_when_continued = false;
    };

    Piece placeholder(const QString& source) const;
    QString shown(const Value& value, Form form) const;

    const Names* names_ = nullptr;
    std::vector<Piece> pieces_;
};

} // namespace tavo
