/*
 * Reads whole stretches of a file, and replaces a file by way of a second one in the same folder.
 */
#include "platform/os/file.h"

#include "platform/os/paths.h"

namespace tavo {

void File::read_into(std::uint64_t offset, std::span<char> buffer) const {
    // Read errors have thrown by now, so a short count means the end of the file.
    if (read_some(offset, buffer) != buffer.size())
        throw Error{ErrorNumber::damaged_file, "The file ends too early", path_};
}

std::string File::read_at(std::uint64_t offset, std::size_t length) const {
    std::string bytes(length, '\0');
    read_into(offset, bytes);
    return bytes;
}

std::string read_file(const Path& path) {
    const File file{path, File::read};
    return file.read_at(0, file.size());
}

AsideFile::AsideFile(Path target)
    : target_(std::move(target)), aside_(target_.parent_path() / scratch_name()) {}

AsideFile::~AsideFile() {
    std::error_code ignored;
    std::filesystem::remove(aside_, ignored);
}

void AsideFile::put_in_place() {
    // Synced before the rename, or a crash could leave the target's name on unfinished data; the
    // folder's sync then makes the rename last.
    File{aside_, File::read}.sync();
    rename_file(aside_, target_);
    sync_folder(target_.parent_path());
}

void write_file_atomically(const Path& path, std::string_view bytes) {
    AsideFile aside{path};
    File{aside.path(), File::overwrite}.write_at(0, bytes);
    aside.put_in_place();
}

} // namespace tavo
