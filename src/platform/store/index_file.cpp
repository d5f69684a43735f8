/*
 * Keeps the row orders of a table's tags in one file, a directory of fixed size followed by the
 * row numbers; the keys themselves are not stored. `build_of` and `load` look a tag up through
 * `find_entry` and report a missing file, an unknown tag or failed checks as nothing found, so
 * that the caller can build anew. `save` replaces the file as a whole, whereas `mark_stale` blanks
 * single entries in place, after which `build_of` gives 0 for them.
 */
#include "platform/store/index_file.h"

#include "platform/os/paths.h"
#include "platform/text/bytes.h"

#include <algorithm>
#include <bit>

namespace tavo {
namespace {

static_assert(std::endian::native == std::endian::little, "row numbers are written as they lie in memory");

// The signature, a fixed number of entries (unused and stale ones are zero), then the tags' row numbers.
constexpr std::string_view signature = "TAVOTAG1";
constexpr std::size_t name_size = 12;
// The 12 bytes of the name, then build and offset with 8 each, and rows, stamp and digest with 4
// each.
constexpr std::size_t entry_size = 40;
constexpr std::size_t most_tags = 16;
// 8 + 16 * 40 = 648 bytes, which is also where the first tag's row numbers begin.
constexpr std::size_t directory_size = signature.size() + most_tags * entry_size;

struct Entry {
    std::size_t position;
    std::uint64_t build;
    std::uint64_t offset;
    RowNumber rows;
    std::uint32_t stamp;
    std::uint32_t digest;
};

std::string_view bytes_of(const std::vector<RowNumber>& order) {
    return {reinterpret_cast<const char*>(order.data()), order.size() * sizeof(RowNumber)};
}

// Takes in the name, build and stamp besides the rows, so an entry paired with the row numbers of
// another tag or build does not pass.
std::uint32_t digest_of(const StoredTag& tag) {
    std::string head = tag.name;
    put_integer(head, tag.build);
    put_integer(head, tag.stamp);
    return checksum(bytes_of(tag.order), checksum(head));
}

std::optional<Entry> find_entry(const File& file, std::string_view tag) {
    std::string bytes(directory_size, '\0');
    // A file too short for the directory counts as having no tags, like one with another
    // signature.
    if (file.read_some(0, bytes) != directory_size || !bytes.starts_with(signature))
        return std::nullopt;
    for (std::size_t at = signature.size(); at < directory_size; at += entry_size) {
        if (trim_right(std::string_view{bytes}.substr(at, name_size)) != tag)
            continue;
        const std::size_t numbers = at + name_size;
        return Entry{.position = at,
                     .build = get_integer<std::uint64_t>(bytes, numbers),
                     .offset = get_integer<std::uint64_t>(bytes, numbers + 8),
                     .rows = get_integer<RowNumber>(bytes, numbers + 16),
                     .stamp = get_integer<std::uint32_t>(bytes, numbers + 20),
                     .digest = get_integer<std::uint32_t>(bytes, numbers + 24)};
    }
    return std::nullopt;
}

std::optional<File> open_if_there(const Path& folder, std::string_view name, File::Mode mode) {
    const std::optional<Path> path = find_file(folder, name);
    return path ? std::optional<File>{std::in_place, *path, mode} : std::nullopt;
}

} // namespace

std::string index_file_name(std::string_view table) {
    return upper_ascii(table) + ".TAG";
}

IndexFile::IndexFile(Path folder, std::string_view table)
    : folder_(std::move(folder)), name_(index_file_name(table)) {}

std::uint64_t IndexFile::build_of(std::string_view tag) const {
    // Reads the directory but no row numbers, which keeps the check in each pass cheap however
    // large the table is.
    const std::optional<File> file = open_if_there(folder_, name_, File::read);
    const std::optional<Entry> entry = file ? find_entry(*file, tag) : std::nullopt;
    return entry ? entry->build : 0;
}

std::optional<StoredTag> IndexFile::load(std::string_view tag) const {
    const std::optional<File> file = open_if_there(folder_, name_, File::read);
    const std::optional<Entry> entry = file ? find_entry(*file, tag) : std::nullopt;
    // Bounds a damaged count before memory is set aside for it: a file of 1048 bytes with offset
    // 648 has room for 100 rows. The offset is compared first, so the subtraction cannot wrap.
    if (!entry || entry->offset > file->size() ||
        entry->rows > (file->size() - entry->offset) / sizeof(RowNumber))
        return std::nullopt;

    StoredTag stored{std::string{tag}, entry->build, entry->stamp, std::vector<RowNumber>(entry->rows)};
    file->read_into(entry->offset,
                    {reinterpret_cast<char*>(stored.order.data()), bytes_of(stored.order).size()});
    // These numbers are later used to read rows, so one outside 1 to `rows` makes the whole tag
    // unusable.
    const auto is_covered = [&](RowNumber row) { return row >= 1 && row <= entry->rows; };
    if (digest_of(stored) != entry->digest ||
        !std::all_of(stored.order.begin(), stored.order.end(), is_covered))
        return std::nullopt;
    return stored;
}

void IndexFile::save(const std::vector<StoredTag>& tags) const {
    require(tags.size() <= most_tags, "an index file has room for every tag");
    AsideFile aside{system_file(folder_, name_)};
    File file{aside.path(), File::overwrite};
    std::string directory{signature};
    std::uint64_t offset = directory_size;
    for (const StoredTag& tag : tags) {
        require(tag.name.size() <= name_size, "a tag's name fits the index file");
        directory += pad_right(tag.name, name_size);
        put_integer(directory, tag.build);
        put_integer(directory, offset);
        put_integer<RowNumber>(directory, tag.order.size());
        put_integer(directory, tag.stamp);
        put_integer(directory, digest_of(tag));
        file.write_at(offset, bytes_of(tag.order));
        offset += bytes_of(tag.order).size();
    }
    // Fills the unused entries with zeros: two tags take 88 bytes, and the rest up to 648 is
    // blank.
    directory.resize(directory_size, '\0');
    // Written after the row numbers, so the signature appears only once the data it vouches for
    // has been written.
    file.write_at(0, directory);
    aside.put_in_place();
}

void IndexFile::mark_stale(const std::vector<std::string>& tags) const {
    std::optional<File> file = tags.empty() ? std::nullopt : open_if_there(folder_, name_, File::update);
    if (!file)
        return;
    bool marked = false;
    for (const std::string& tag : tags) {
        // Blanks each entry of that name, should there be several. The loop ends because a blanked
        // entry no longer matches.
        while (const std::optional<Entry> entry = find_entry(*file, tag)) {
            file->write_at(entry->position, std::string(entry_size, '\0'));
            marked = true;
        }
    }
    // The marks are pushed to the disk before this returns; when no entry was found, that cost is
    // spared.
    if (marked)
        file->sync();
}

} // namespace tavo
