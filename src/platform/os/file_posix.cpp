/*
 * Carries out File and the folder operations with POSIX calls, turning a reported failure into an
 * Error built from errno by system_failure. Reads and writes name their offset and repeat until
 * all is done, so they depend on no file position. Locks are open-file-description locks, tied to
 * the descriptor that a File owns and closes.
 */
#include "platform/os/file.h"

#include "platform/os/failure_words.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavo {
namespace {

[[noreturn]] void fail(ErrorNumber otherwise, const Path& path,
                       std::source_location where = std::source_location::current()) {
    throw system_failure(otherwise, std::error_code{errno, std::generic_category()}, path, where);
}

int open_flags(File::Mode mode) {
    // Indexed by Mode, so the order must be that of its enumerators. O_CLOEXEC keeps the
    // descriptor out of programs started by exec.
    constexpr int flags[] = {O_RDONLY, O_RDWR, O_RDWR | O_CREAT, O_RDWR | O_CREAT | O_TRUNC};
    return flags[mode] | O_CLOEXEC;
}

flock lock_request(ByteRange range, short type) {
    // l_pid is left zero, as these locks demand. A length of 0 would reach to the end of the file,
    // however far it grows.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = range.start, .l_len = range.length};
}

} // namespace

// path_ is declared before descriptor_ and so is set first, as open() needs it.
File::File(Path path, Mode mode)
    : path_(std::move(path)), descriptor_(::open(path_.c_str(), open_flags(mode), 0666)) {
    if (descriptor_ >= 0)
        return;
    if (mode == update_or_create || mode == overwrite)
        fail(ErrorNumber::write_failed, path_);
    fail(errno == ENOENT ? ErrorNumber::file_missing : ErrorNumber::read_failed, path_);
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
    // The old descriptor passes to `other` and stays open, with its locks, until that object dies.
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::uint64_t File::size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        fail(ErrorNumber::read_failed, path_);
    return status.st_size;
}

bool File::is_at_its_path() const {
    struct stat held {};
    struct stat named {};
    // Device and inode together identify a file, so another file under the same name does not
    // match.
    return ::fstat(descriptor_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::size_t File::read_some(std::uint64_t offset, std::span<char> buffer) const {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = ::pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done);
        if (count == 0)
            break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            fail(ErrorNumber::read_failed, path_);
    }
    return done;
}

void File::write_at(std::uint64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            fail(ErrorNumber::write_failed, path_);
        // A write may be cut short: of 4096 bytes at offset 0 with 1000 done, 3096 go on at 1000.
        bytes.remove_prefix(count);
        offset += count;
    }
}

void File::truncate(std::uint64_t size) {
    if (::ftruncate(descriptor_, size) != 0)
        fail(ErrorNumber::write_failed, path_);
}

void File::sync() {
    // Some file systems cannot sync a folder and say so with EINVAL.
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        fail(ErrorNumber::write_failed, path_);
}

bool File::try_lock(ByteRange range, Sharing sharing) {
    flock request = lock_request(range, sharing == Sharing::shared ? F_RDLCK : F_WRLCK);
    if (::fcntl(descriptor_, F_OFD_SETLK, &request) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        fail(ErrorNumber::read_failed, path_);
    return false;
}

void File::unlock(ByteRange range) noexcept {
    flock request = lock_request(range, F_UNLCK);
    ::fcntl(descriptor_, F_OFD_SETLK, &request);
}

bool File::is_locked_elsewhere(ByteRange range) const {
    // Asks about a write lock, which conflicts with shared and exclusive ones alike. The system
    // sets l_type to F_UNLCK when nothing stands in the way; this File's own locks do not count.
    flock request = lock_request(range, F_WRLCK);
    if (::fcntl(descriptor_, F_OFD_GETLK, &request) != 0)
        fail(ErrorNumber::read_failed, path_);
    return request.l_type != F_UNLCK;
}

void rename_file(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0)
        return;
    // The folder refuses the new name; else the file refuses to move, as one that is made immutable does.
    const bool folder_refuses = errno == EACCES || errno == EROFS || errno == ENOSPC || errno == EDQUOT;
    fail(ErrorNumber::write_failed, folder_refuses ? to.parent_path() : from);
}

void remove_file(const Path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail(ErrorNumber::write_failed, path);
}

void sync_folder(const Path& folder) {
    // parent_path() of a bare name is empty, hence the dot. A folder cannot be opened for writing.
    File{folder.empty() ? "." : folder, File::read}.sync();
}

} // namespace tavo
