// Which lines a report prints and where its pages break. Nothing is formatted or drawn for that.
#pragma once

#include "platform/report/line_printer.h"

namespace tavo {

class Pagination {
public:
    struct Placed {
        const Line& line;
        Scope scope;
        /// With the space above.
        int height;
    };

    struct Page {
        /// The first of its items, and the one after its last.
        std::size_t first;
        std::size_t end;
        /// As printed: from 1, and anew in a group with page numbers of its own.
        int number;
        int last_number;
        /// The report, or a group that has pages to itself, ends here.
        bool closes = false;
    };

    /// The height between a page's heading and its foot, and what is left of it on a page that closes.
    struct Room {
        int usual;
        int closing;
    };

    Pagination(const Layout& layout, const ResultSet& rows, const LinePrinter& printer, Room room);

    const std::vector<Page>& pages() const { return pages_; }
    /// With the headings of the groups that run on from the page before.
    std::vector<Placed> lines_on(const Page& page) const;
    /// For a page's heading and foot: its first row, and the group that has the page to itself.
    Scope scope_of(const Page& page) const;

private:
    enum class Role { heading, row, total };
    struct Kind {
        const Line* line;
        LinePrinter::Gauge gauge;
        Role role;
        /// How many groups enclose it: 0 for the grand total, 1 for the outermost group's own bands.
        std::size_t depth;
    };
    struct Kinds {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    struct Level {
        Kinds heading;
        Kinds total;
        /// The first row of each group.
        std::vector<std::uint32_t> starts;
    };
    struct Item {
        std::uint32_t row;
        std::uint16_t kind;
        std::uint16_t height;
    };
    struct ForcedBreak {
        std::size_t item;
        bool renumbers;
    };

    Kinds add_kinds(const Band& band, Role role, std::size_t depth);
    void add_item(std::size_t kind, std::size_t row);
    void add_band(Kinds kinds, const Scope& scope);
    void add_rows(std::size_t first, std::size_t end);
    void add_groups(std::size_t depth, std::size_t first, std::size_t end);
    void force_break(std::size_t depth, std::size_t row, bool renumbers);

    Scope group_around(std::size_t depth, std::size_t row) const;
    std::vector<Placed> repeated_before(std::size_t item) const;
    bool may_break_before(std::size_t item) const;
    std::size_t page_end(std::size_t first, std::size_t limit, Room room) const;
    void break_pages(Room room);

    const Layout& layout_;
    const ResultSet& rows_;
    const LinePrinter& printer_;
    std::vector<Kind> kinds_;
    Kinds row_kinds_;
    std::vector<Level> levels_;
    std::vector<Item> items_;
    std::vector<ForcedBreak> forced_breaks_;
    std::vector<Page> pages_;
};

} // namespace tavo
