// Files, byte-range locks and the few folder operations that must reach the disk in order.
#pragma once

#include "platform/os/error.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tavo {

struct ByteRange {
    std::int64_t start;
    std::int64_t length = 1;
};

enum class Sharing { shared, exclusive };

/// An open file. Every failure is an Error that names it.
class File {
public:
    enum Mode { read, update, update_or_create, overwrite };

    File(Path path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const Path& path() const { return path_; }
    std::uint64_t size() const;
    /// False once the file has been removed or renamed, or another has been put in its place.
    bool is_at_its_path() const;

    /// Fills `buffer` as far as the file reaches and returns how many bytes that was.
    std::size_t read_some(std::uint64_t offset, std::span<char> buffer) const;
    /// Fills all of `buffer`; a file that ends before is damaged.
    void read_into(std::uint64_t offset, std::span<char> buffer) const;
    std::string read_at(std::uint64_t offset, std::size_t length) const;

    void write_at(std::uint64_t offset, std::string_view bytes);
    void append(std::string_view bytes) { write_at(size(), bytes); }
    void truncate(std::uint64_t size);
    void sync();

    // Locks belong to this File object, not to the process: two File objects exclude each other, and
    // closing one (or dying) frees its locks. They are granted or refused at once.
    [[nodiscard]] bool try_lock(ByteRange range, Sharing sharing);
    void unlock(ByteRange range) noexcept;
    bool is_locked_elsewhere(ByteRange range) const;

private:
    Path path_;
    int descriptor_;
};

std::string read_file(const Path& path);
/// Replaces `to` atomically when it exists. A failure names the folder when the folder refuses the new
/// name, and `from` otherwise.
void rename_file(const Path& from, const Path& to);
/// A file that does not exist is no failure.
void remove_file(const Path& path);
/// Makes the creations, renames and removals in a folder durable.
void sync_folder(const Path& folder);

/// A file that is written beside its place and then put there in one step, so that a failure leaves
/// an existing file as it was.
class AsideFile {
public:
    explicit AsideFile(Path target);
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;
    ~AsideFile();

    /// Where to write. Nothing exists there at first.
    const Path& path() const { return aside_; }
    void put_in_place();

private:
    Path target_;
    Path aside_;
};

void write_file_atomically(const Path& path, std::string_view bytes);

} // namespace tavo
