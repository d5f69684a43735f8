// The tags of an open table: the stored order, kept true to the rows whoever has written them since.
#pragma once

#include "platform/store/index_file.h"
#include "platform/store/key.h"

#include <set>

namespace tavo {

enum class Direction { forward, backward };

/// Part of a Table, which holds a Reading around every call.
class Index {
public:
    static constexpr std::size_t all = -1;

    Index(Table& table, const std::vector<Tag>& tags);

    /// At most `limit` live rows whose key begins with `key`.
    std::vector<Record> hits(std::string_view tag, const Key& key, Direction direction, std::size_t limit);
    void rebuild_all();
    /// Drops what is held in memory, so that each tag is checked against the rows again.
    void forget();

    /// Adds to `tags` those whose key differs between the two states of a row.
    void note_changed_keys(const Row& before, const Row& after, std::vector<std::string>& tags) const;
    void mark_stale(const std::vector<std::string>& tags) const { file_.mark_stale(tags); }

private:
    using Entry = std::pair<std::string, RowNumber>;

    struct OpenTag {
        std::string name;
        KeyMaker keys;
        StoredTag stored;
        /// Rows that `stored` does not cover, and those that a transaction has touched. An entry may be out
        /// of date, so every hit is checked against its row.
        std::set<Entry> recent;
        RowNumber rows_seen = 0;
        std::size_t changes_seen = 0;
        std::uint64_t checked_in_pass = 0;
    };

    OpenTag& up_to_date(std::string_view tag);
    void reload(OpenTag& tag);
    void rebuild(OpenTag& tag);
    void catch_up(OpenTag& tag);
    /// `columns` is room to work in.
    StoredTag build(const OpenTag& tag, std::string& columns) const;
    std::uint32_t stamp_of(const OpenTag& tag, RowNumber rows) const;
    Entry stored_entry(const OpenTag& tag, RowNumber row) const;

    /// Nothing when the stored order turns out not to be the order of the rows.
    std::optional<std::vector<Record>> search(const OpenTag& tag, const std::string& prefix,
                                              Direction direction, std::size_t limit) const;

    Table& table_;
    IndexFile file_;
    std::vector<OpenTag> tags_;
};

} // namespace tavo
