// A layout file, read and bound to one report. docs/layouts.md describes the file.
#pragma once

#include "platform/report/expression.h"
#include "platform/report/page_setup.h"
#include "platform/report/typesetter.h"

namespace tavo {

/// A stretch of the page's width, in shares of it.
struct Span {
    qreal left = 0;
    qreal right = 1;

    bool operator==(const Span&) const = default;
};

struct Cell {
    Phrase text;
    Condition when;
    Span span;
    TextStyle style;
    bool blank_zero = false;
    int indent = 0;
};

enum class Rule { none, single, twofold };

struct Line {
    Condition condition;
    std::vector<Cell> cells;
    Rule over = Rule::none;
    Rule under = Rule::none;
    std::vector<Span> ruled;
    /// The line is nothing but the rule `over` it.
    bool only_rule = false;
    /// Blank room above, in rows.
    qreal space = 0;
    bool keep_with_next = false;
    bool keep_with_previous = false;
    /// A heading that is not repeated on later pages.
    bool once = false;
    /// A kind of row that is not printed.
    bool skip = false;
    /// A kind of row after which the search for the row's kind goes on.
    bool also = false;
};

using Band = std::vector<Line>;

struct RowGroup {
    std::vector<ColumnIndex> by;
    /// A row for which it holds begins a new group, whatever its fields `by`.
    std::optional<Condition> starts;
    Condition condition;
    Band heading;
    Band total;
    bool new_page = false;
    bool own_page_numbers = false;
};

struct Layout {
    PageSetup setup;
    int font_size = 9;
    Phrase title;
    Phrase time_label;
    Phrase page_label;
    std::vector<Phrase> criteria;
    Band heading;
    std::vector<Cell> column_heads;
    /// The last kind takes every row.
    Band rows;
    /// From the outermost inwards.
    std::vector<RowGroup> groups;
    Band total;
    Band foot;
    std::vector<Phrase> signatures;
};

/// Whatever is missing or wrong is an Error that names it and the file.
Layout read_layout(const Path& folder, const std::string& name, const Names& names);

} // namespace tavo
