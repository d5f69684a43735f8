/*
 * Answers look-ups by key from two sorted sources: a stored order of row numbers, loaded from the
 * index file or built from the rows, and a set in memory of rows added or touched since. `hits`
 * has `up_to_date` check the stored order once in each pass and catch up with newer rows, then
 * `search` merges both sources and tests each entry against its row. Keys met out of order show
 * that the stored order is false; the tag is then rebuilt once and searched again. The row counts
 * hold still only inside a Reading, so the calls rely on one being held.
 */
#include "platform/store/index.h"

#include "platform/store/table.h"

#include <QRandomGenerator>

#include <numeric>

namespace tavo {
namespace {

/// With more new rows than this, building the tag anew is better than catching up at every start.
constexpr RowNumber most_recent_rows = 20'000;
constexpr RowNumber rows_in_stamp = 64;

/// Row numbers in key order, ties in row order. `columns` holds byte 0 of every key, then byte 1 of every
/// key, and so on: a stable counting sort for each, from the last to the first.
std::vector<RowNumber> sorted_rows(std::string_view columns, RowNumber rows) {
    std::vector<RowNumber> order(rows);
    std::vector<RowNumber> next(rows);
    std::iota(order.begin(), order.end(), 1);
    for (; !columns.empty(); columns.remove_suffix(rows)) {
        const std::string_view column = columns.substr(columns.size() - rows);
        // A column with the same byte throughout cannot change the order, and skipping it saves a
        // pass over the rows.
        if (column.find_first_not_of(column.front()) == std::string_view::npos)
            continue;
        std::array<RowNumber, 256> places{};
        for (const unsigned char byte : column)
            ++places[byte];
        // Turns counts into first places: with two A and one B, A starts at 0 and B at 2.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), RowNumber{0});
        for (const RowNumber row : order)
            next[places[static_cast<unsigned char>(column[row - 1])]++] = row;
        order.swap(next);
    }
    return order;
}

} // namespace

Index::Index(Table& table, const std::vector<Tag>& tags)
    : table_(table), file_(table.folder().path(), table.name()) {
    // A tag that does not bind to this table's header is left out, and a look-up by it then throws
    // `field_missing`.
    for (const Tag& tag : tags)
        if (std::optional<KeyMaker> keys = KeyMaker::bind(tag, table.header()))
            tags_.push_back({tag.name, std::move(*keys)});
}

std::vector<Record> Index::hits(std::string_view name, const Key& key, Direction direction,
                                std::size_t limit) {
    OpenTag& tag = up_to_date(name);
    const std::optional<std::string> prefix = tag.keys.prefix(key);
    if (!prefix)
        return {};
    std::optional<std::vector<Record>> found = search(tag, *prefix, direction, limit);
    if (!found) {
        // `rebuild` empties `recent` and covers stored rows only, so `catch_up` must add the
        // transaction's touched rows again before the second search.
        rebuild(tag);
        catch_up(tag);
        found = search(tag, *prefix, direction, limit);
    }
    if (!found)
        throw Error{ErrorNumber::damaged_index, "The rows keep changing under their index", table_.path()};
    return std::move(*found);
}

std::optional<std::vector<Record>> Index::search(const OpenTag& tag, const std::string& prefix,
                                                 Direction direction, std::size_t limit) const {
    // Every key with the prefix lies between these two.
    const Entry lowest{prefix, 0};
    // Longer than any key, so it sorts after even a key that is all 0xFF behind the prefix. Row 0
    // lies before every real row, so `lowest` leaves out no match.
    const Entry highest{prefix + std::string(tag.keys.width() + 1, '\xFF'), 0};
    const auto first_from = [&](const Entry& bound) {
        // The stored order holds no keys, so each probe reads a row from the table: about 20 reads
        // for a million rows.
        return std::partition_point(tag.stored.order.begin(), tag.stored.order.end(),
                                    [&](RowNumber row) { return stored_entry(tag, row) < bound; });
    };
    auto stored = first_from(lowest);
    // In a false order the second bound may be found before the first; `max` makes that an empty
    // range instead of a backward one.
    auto stored_end = std::max(stored, first_from(highest));
    auto recent = tag.recent.lower_bound(lowest);
    auto recent_end = tag.recent.lower_bound(highest);

    // Merges the two, from whichever end is wanted.
    const bool forward = direction == Direction::forward;
    const auto precedes = [&](const Entry& a, const Entry& b) { return forward ? a < b : b < a; };
    std::vector<Record> found;
    std::optional<Entry> previous;
    while (found.size() < limit && (stored != stored_end || recent != recent_end)) {
        std::optional<Entry> next;
        if (stored != stored_end)
            next = stored_entry(tag, forward ? *stored : *std::prev(stored_end));
        // On a tie the stored entry goes first. The same entry from `recent` comes next, equals
        // `previous` and is skipped, so a row is not given twice.
        if (recent != recent_end && (!next || precedes(forward ? *recent : *std::prev(recent_end), *next)))
            next = forward ? *recent++ : *--recent_end;
        else if (forward)
            ++stored;
        else
            --stored_end;

        if (!next->first.starts_with(prefix) || (previous && precedes(*next, *previous)))
            return std::nullopt;
        if (std::exchange(previous, next) == next || next->second > table_.row_count())
            continue;
        // Drops entries that no longer hold: a touched row may still be listed under its old key,
        // and only the entry with its present key counts.
        if (Record row = table_.read(next->second); !row.is_deleted() && tag.keys.of(row) == next->first)
            found.push_back(row);
    }
    return found;
}

Index::OpenTag& Index::up_to_date(std::string_view name) {
    const auto tag =
        std::find_if(tags_.begin(), tags_.end(), [&](const OpenTag& t) { return t.name == name; });
    if (tag == tags_.end())
        throw Error{ErrorNumber::field_missing, "There is no tag " + upper_ascii(name), table_.path()};

    // Nobody else can commit while the pass lasts, so one check of the file serves for all of it.
    if (const std::uint64_t pass = table_.folder().pass(); tag->checked_in_pass != pass) {
        const RowNumber rows = table_.stored_row_count();
        // `rows_seen` is never less than the size of the stored order, so testing it first keeps
        // the subtraction below from wrapping when the table has shrunk.
        if (tag->stored.build == 0 || tag->stored.build != file_.build_of(name) || tag->rows_seen > rows ||
            rows - tag->stored.order.size() > most_recent_rows)
            reload(*tag);
        tag->changes_seen = 0;
        tag->checked_in_pass = pass;
    }
    catch_up(*tag);
    return *tag;
}

void Index::reload(OpenTag& tag) {
    const RowNumber rows = table_.stored_row_count();
    std::optional<StoredTag> stored = file_.load(tag.name);
    if (!stored || stored->order.size() > rows || rows - stored->order.size() > most_recent_rows ||
        stored->stamp != stamp_of(tag, stored->order.size()))
        return rebuild(tag);
    tag.stored = std::move(*stored);
    tag.recent.clear();
    // If the file covers 1000 of 1200 rows, `catch_up` goes on from here and puts rows 1001 to
    // 1200 into `recent`.
    tag.rows_seen = tag.stored.order.size();
}

void Index::rebuild(OpenTag& tag) {
    std::string columns;
    tag.stored = build(tag, columns);
    tag.recent.clear();
    tag.rows_seen = tag.stored.order.size();
    tag.changes_seen = 0;
    try {
        // `save` writes the whole file, so the other tags are carried over from the present one.
        // Those that do not load are dropped and built when next asked for.
        std::vector<StoredTag> kept{tag.stored};
        for (const OpenTag& other : tags_)
            if (auto stored = &other == &tag ? std::nullopt : file_.load(other.name))
                kept.push_back(std::move(*stored));
        file_.save(kept);
    } catch (const Error&) {
        // A full disk must not stop a look-up. The tag serves for this pass and is built again in the next.
    }
}

void Index::rebuild_all() {
    std::vector<StoredTag> built;
    // The new orders go to the file only; each tag loads its own at the next look-up. Unlike
    // `rebuild`, this lets a failed `save` reach the caller.
    forget();
    // Fresh memory costs about as much as the sorting, so all tags share one piece.
    std::size_t widest = 0;
    for (const OpenTag& tag : tags_)
        widest = std::max(widest, tag.keys.width());
    std::string columns;
    columns.reserve(widest * table_.stored_row_count());
    for (const OpenTag& tag : tags_)
        built.push_back(build(tag, columns));
    file_.save(built);
}

void Index::forget() {
    for (OpenTag& tag : tags_) {
        // A build of 0 sends the next look-up through `reload`, which also resets `recent` and
        // `rows_seen`.
        tag.stored = {};
        tag.checked_in_pass = 0;
    }
}

void Index::catch_up(OpenTag& tag) {
    for (const RowNumber rows = table_.stored_row_count(); tag.rows_seen < rows; ++tag.rows_seen)
        tag.recent.insert(stored_entry(tag, tag.rows_seen + 1));
    // A row touched twice leaves two entries, of which `search` accepts only the one that matches
    // the row.
    for (const auto& touched = table_.changes_.touched; tag.changes_seen < touched.size(); ++tag.changes_seen)
        tag.recent.emplace(tag.keys.of(table_.read(touched[tag.changes_seen])), touched[tag.changes_seen]);
}

StoredTag Index::build(const OpenTag& tag, std::string& columns) const {
    const RowNumber rows = table_.stored_row_count();
    const std::size_t row_size = table_.header().row_size();
    columns.resize(tag.keys.width() * rows);
    std::string key(tag.keys.width(), ' ');
    std::string block;
    for (RowNumber done = 0; done < rows;) {
        block.resize(std::min(table_.rows_per_block(), rows - done) * row_size);
        table_.read_stored(done + 1, block);
        for (std::size_t at = 0; at < block.size(); at += row_size, ++done) {
            tag.keys.write(Row{table_, done + 1, &block[at]}, key.data());
            // With 3 rows, byte 1 of row 2 goes to 1 * 3 + 1 = 4.
            for (std::size_t byte = 0; byte < key.size(); ++byte)
                columns[byte * rows + done] = key[byte];
        }
    }
    // The lowest bit is set so that a build is never 0, which stands for no stored order.
    return {tag.name, QRandomGenerator::system()->generate64() | 1, stamp_of(tag, rows),
            sorted_rows(columns, rows)};
}

/// A digest of the keys of some rows spread over the first `rows`, the last among them. It shows up an
/// index file that was left beside another table.
std::uint32_t Index::stamp_of(const OpenTag& tag, RowNumber rows) const {
    std::uint32_t stamp = rows;
    const std::uint64_t samples = std::min(rows, rows_in_stamp);
    // For 1000 rows the samples are rows 15, 31 and so on up to 1000; for 10 rows, all of them.
    // The 64-bit `sample` keeps the product from overflowing.
    for (std::uint64_t sample = 1; sample <= samples; ++sample)
        stamp = checksum(stored_entry(tag, rows * sample / samples).first, stamp);
    return stamp;
}

Index::Entry Index::stored_entry(const OpenTag& tag, RowNumber row) const {
    std::string bytes(table_.header().row_size(), '\0');
    table_.read_stored(row, bytes);
    return {tag.keys.of(Row{table_, row, bytes.data()}), row};
}

void Index::note_changed_keys(const Row& before, const Row& after, std::vector<std::string>& tags) const {
    for (const OpenTag& tag : tags_)
        if (std::find(tags.begin(), tags.end(), tag.name) == tags.end() && tag.keys.differ(before, after))
            tags.push_back(tag.name);
}

} // namespace tavo
