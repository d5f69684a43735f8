// A table's index file (GL.TAG): for each tag, row numbers in key order. It is derived data, so whatever
// is missing or damaged in it simply reads as absent.
#pragma once

#include "platform/os/file.h"
#include "platform/store/field.h"

#include <optional>

namespace tavo {

/// "GL.TAG"
std::string index_file_name(std::string_view table);

struct StoredTag {
    std::string name;
    /// Drawn anew for each build; a copy in memory is good for as long as the file shows the same.
    std::uint64_t build = 0;
    /// A digest of the rows from which it was built.
    std::uint32_t stamp = 0;
    /// Covers rows 1 to `order.size()`.
    std::vector<RowNumber> order;
};

class IndexFile {
public:
    IndexFile(Path folder, std::string_view table);

    /// 0 when the tag is absent or stale.
    std::uint64_t build_of(std::string_view tag) const;
    std::optional<StoredTag> load(std::string_view tag) const;

    /// Replaces the file with one that holds exactly these tags.
    void save(const std::vector<StoredTag>& tags) const;
    /// Durably forgets the tags. Must come before the write that changes their keys.
    void mark_stale(const std::vector<std::string>& tags) const;

private:
    Path folder_;
    std::string name_;
};

} // namespace tavo
