/*
 * Turns the rows of a result set into a flat run of items and cuts that run into pages. The
 * constructor first enters each layout line as a kind with its gauge, then walks the groups from
 * the outermost inwards to add headings, rows and totals, and breaks the pages last. An item keeps
 * just its row, kind and height. lines_on() and scope_of() work out the group around it again from
 * the starts recorded for each level.
 */
#include "platform/report/pagination.h"

#include <algorithm>

namespace tavo {
namespace {

/// More lines than this are not moved to the next page just to stay together.
constexpr std::size_t longest_chain = 12;

/// Whether the group that began with row `one` goes on in row `other`.
bool goes_on(const ResultSet& rows, const RowGroup& group, std::size_t one, std::size_t other) {
    // This is asked before the fields are compared. A group with `starts` and no fields `by` runs
    // on until the condition holds, as all_of is true for an empty list.
    if (group.starts && (*group.starts)({other, other, other + 1}))
        return false;
    return std::ranges::all_of(group.by, [&](ColumnIndex column) {
        return rows.columns()[column.index].type == FieldType::text
                   ? rows.get(one, TextColumn{column}) == rows.get(other, TextColumn{column})
                   : rows.get(one, IntegerColumn{column}) == rows.get(other, IntegerColumn{column});
    });
}

/// A single rule straight above another rule would make that look double, or triple.
bool gives_way(const Line& upper, const Line& lower) {
    return upper.only_rule && lower.only_rule && upper.over == Rule::single && upper.ruled == lower.ruled;
}

/// A total speaks of its group's last row.
Scope at_last_row(std::size_t first, std::size_t end) {
    // Rows 10 to 15, the end not included, give row 14; an empty range gives its `first`.
    return {end > first ? end - 1 : first, first, end};
}

} // namespace

Pagination::Pagination(const Layout& layout, const ResultSet& rows, const LinePrinter& printer, Room room)
    : layout_(layout), rows_(rows), printer_(printer) {
    for (const RowGroup& group : layout.groups) {
        // Depth counts groups from 1, while `levels_` and `layout.groups` count from 0. Depth 0 is
        // the whole report, whose total is added below.
        const std::size_t depth = levels_.size() + 1;
        levels_.push_back(
            {add_kinds(group.heading, Role::heading, depth), add_kinds(group.total, Role::total, depth)});
    }
    // Rows get the depth of the innermost group, so a page that opens with one repeats the
    // headings of each group around it.
    row_kinds_ = add_kinds(layout.rows, Role::row, levels_.size());
    items_.reserve(rows.size() + rows.size() / 8);
    add_groups(0, 0, rows.size());
    add_band(add_kinds(layout.total, Role::total, 0), at_last_row(0, rows.size()));
    break_pages(room);
}

Pagination::Kinds Pagination::add_kinds(const Band& band, Role role, std::size_t depth) {
    const std::size_t first = kinds_.size();
    // Kinds point into the layout, which must stay where it is for as long as the pagination is
    // used.
    for (const Line& line : band)
        kinds_.push_back({&line, printer_.gauge(line), role, depth});
    return {first, kinds_.size()};
}

void Pagination::add_item(std::size_t kind, std::size_t row) {
    // A rule that closes an inner total is dropped when the next item is a rule over the same
    // spans, so only the lower one is printed.
    if (!items_.empty() && gives_way(*kinds_[items_.back().kind].line, *kinds_[kind].line))
        items_.pop_back();
    // The height is measured once here and reused for breaking and drawing. Kind and height are
    // kept in 16 bits, so a height must stay below 65536.
    items_.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint16_t>(kind),
                      static_cast<std::uint16_t>(printer_.height(kinds_[kind].gauge, row))});
}

void Pagination::add_band(Kinds kinds, const Scope& scope) {
    for (std::size_t kind = kinds.first; kind < kinds.end; ++kind)
        if (kinds_[kind].line->condition(scope))
            add_item(kind, scope.row);
}

void Pagination::add_rows(std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < end; ++row) {
        for (std::size_t kind = row_kinds_.first; kind < row_kinds_.end; ++kind) {
            const Line& line = *kinds_[kind].line;
            if (!line.condition({row, row, row + 1}))
                continue;
            if (!line.skip)
                add_item(kind, row);
            // The first kind that fits takes the row, even if it is a `skip` that prints nothing.
            // Only `also` lets the search go on, so one row can give several items.
            if (!line.also)
                break;
        }
    }
}

void Pagination::add_groups(std::size_t depth, std::size_t first, std::size_t end) {
    if (depth == levels_.size())
        return add_rows(first, end);
    const RowGroup& group = layout_.groups[depth];
    Level& level = levels_[depth];
    // Each row is compared with the group's first row. Values A, A, B in rows 0 to 2 give the
    // groups 0 to 2 and 2 to 3, ends not included.
    for (std::size_t start = first, stop = first; start < end; start = stop) {
        stop = start + 1;
        while (stop < end && goes_on(rows_, group, start, stop))
            ++stop;
        // The start is recorded even if the condition then leaves the group out with all its rows,
        // because it also marks where the group before it ends. Starts are added in rising order,
        // which group_around() needs for its search.
        level.starts.push_back(static_cast<std::uint32_t>(start));
        if (!group.condition({start, start, stop}))
            continue;
        // The break must be set before the heading is added, so that the heading is the first item
        // after it.
        if (group.new_page)
            force_break(depth, start, group.own_page_numbers);
        add_band(level.heading, {start, start, stop});
        add_groups(depth + 1, start, stop);
        add_band(level.total, at_last_row(start, stop));
    }
}

void Pagination::force_break(std::size_t depth, std::size_t row, bool renumbers) {
    // The headings of outer groups that begin here too go along.
    std::size_t item = items_.size();
    // `depth` counts from 0 here and in kinds from 1, so `<=` takes in just the groups outside
    // this one.
    const auto is_outer_heading = [&](Item each) {
        return each.row == row && kinds_[each.kind].role == Role::heading && kinds_[each.kind].depth <= depth;
    };
    while (item > 0 && is_outer_heading(items_[item - 1]))
        --item;
    // No break is set before the first item, nor twice at one place. If an outer group breaks at
    // item 20 and its heading is that item, an inner group starting with the same row steps back
    // from 21 to 20 and adds nothing.
    if (item > (forced_breaks_.empty() ? 0 : forced_breaks_.back().item))
        forced_breaks_.push_back({item, renumbers});
}

Scope Pagination::group_around(std::size_t depth, std::size_t row) const {
    Scope scope{row, 0, rows_.size()};
    // Each level can only narrow the range. The outer levels are needed too, since a group that
    // was left out has no starts recorded for the levels inside it.
    for (std::size_t outer = 0; outer < depth; ++outer) {
        const std::vector<std::uint32_t>& starts = levels_[outer].starts;
        // With starts 0, 4 and 9, row 6 finds 9 as the next start, so its group runs from 4 to 9.
        const auto next = std::ranges::upper_bound(starts, row);
        if (next != starts.begin())
            scope.first = std::max<std::size_t>(scope.first, *(next - 1));
        if (next != starts.end())
            scope.end = std::min<std::size_t>(scope.end, *next);
    }
    return scope;
}

std::vector<Pagination::Placed> Pagination::repeated_before(std::size_t item) const {
    std::vector<Placed> repeated;
    const Kind& opening = kinds_[items_[item].kind];
    // A heading opens its own group, so only the groups outside it are repeated. With two levels,
    // a row repeats both headings, an inner heading only the outer one, and the report's total
    // none.
    const std::size_t open_groups = opening.depth - (opening.role == Role::heading);
    for (std::size_t depth = 1; depth <= open_groups; ++depth) {
        Scope scope = group_around(depth, items_[item].row);
        scope.row = scope.first;
        scope.continued = true;
        const Kinds heading = levels_[depth - 1].heading;
        for (std::size_t kind = heading.first; kind < heading.end; ++kind)
            if (const Line& line = *kinds_[kind].line; !line.once && line.condition(scope))
                repeated.push_back({line, scope, printer_.height(kinds_[kind].gauge, scope.row)});
    }
    return repeated;
}

bool Pagination::may_break_before(std::size_t item) const {
    const Kind& before = kinds_[items_[item - 1].kind];
    const Kind& after = kinds_[items_[item].kind];
    // A line framed by a rule above and a rule below is not parted from the upper one.
    const bool between_rules =
        before.line->only_rule && item + 1 < items_.size() && kinds_[items_[item + 1].kind].line->only_rule;
    return before.role != Role::heading && !before.line->keep_with_next && after.role != Role::total &&
           !after.line->keep_with_previous && !between_rules;
}

std::size_t Pagination::page_end(std::size_t first, std::size_t limit, Room room) const {
    // The first item is taken whatever its height, so a page is never empty and the breaking moves
    // on. Repeated headings use up room before any further item.
    int used = items_[first].height;
    for (const Placed& heading : repeated_before(first))
        used += heading.height;
    std::size_t full = first + 1;
    // The last item before `limit` must fit the closing room. With 1000 usual, 800 closing and 700
    // used, an item of 150 fits in mid-run but not as the last one.
    while (full < limit && used + items_[full].height <= (full + 1 == limit ? room.closing : room.usual))
        used += items_[full++].height;
    if (full == limit)
        return full;
    // The search goes back from the first item that did not fit, by at most `longest_chain` items.
    // If neither search finds a place, the page is cut where it is full.
    for (std::size_t end = full; end > first && full - end <= longest_chain; --end)
        if (may_break_before(end))
            return end;
    // Nothing but headings and totals, as in a summary: at least a group is not torn apart.
    for (std::size_t end = full; end > first && full - end <= longest_chain; --end)
        if (items_[end].row != items_[end - 1].row && kinds_[items_[end - 1].kind].role == Role::total)
            return end;
    return full;
}

void Pagination::break_pages(Room room) {
    // The end of the report counts as a break too, and renumbers so that the last run of pages
    // gets its `last_number`.
    forced_breaks_.push_back({items_.size(), true});
    std::size_t item = 0;
    int number = 0;
    for (const ForcedBreak& forced : forced_breaks_) {
        // The second condition gives a report without any items its one empty page.
        while (item < forced.item || pages_.empty()) {
            const std::size_t end = items_.empty() ? 0 : page_end(item, forced.item, room);
            pages_.push_back({item, end, ++number, 0, end == forced.item});
            item = end;
        }
        if (!forced.renumbers)
            continue;
        // The last number is known only when a run ends, so it is filled in backwards. Runs of two
        // and three pages give 1 / 2, 2 / 2, 1 / 3, 2 / 3, 3 / 3. Without renumbering, the count
        // goes on past the break.
        for (auto page = pages_.end() - number; page != pages_.end(); ++page)
            page->last_number = number;
        number = 0;
    }
}

std::vector<Pagination::Placed> Pagination::lines_on(const Page& page) const {
    if (page.first == page.end)
        return {};
    std::vector<Placed> lines = repeated_before(page.first);
    for (std::size_t at = page.first; at < page.end; ++at) {
        const Item item = items_[at];
        const Kind& kind = kinds_[item.kind];
        // A row's scope is that row alone; a heading or total gets its group's range again, with
        // the row it was added for.
        const Scope scope = kind.role == Role::row ? Scope{item.row, item.row, item.row + std::size_t{1}}
                                                   : group_around(kind.depth, item.row);
        lines.push_back({*kind.line, scope, item.height});
    }
    return lines;
}

Scope Pagination::scope_of(const Page& page) const {
    // The frame speaks of the innermost group that starts on a new page, as a group further in may
    // change in mid-page. If no group does so, it speaks of the whole report.
    std::size_t depth = layout_.groups.size();
    while (depth > 0 && !layout_.groups[depth - 1].new_page)
        --depth;
    Scope scope = group_around(depth, page.first == page.end ? 0 : items_[page.first].row);
    scope.continued = page.number > 1;
    return scope;
}

} // namespace tavo
