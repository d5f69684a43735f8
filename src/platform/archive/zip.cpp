/*
 * Packs a folder into a ZIP archive and unpacks an archive into one flat folder, reading every
 * entry through `ArchiveReader` both ways. Packing writes a file beside the archive, reads it back
 * and only then puts it in place. Unpacking likewise sets files aside and puts them in place once
 * the whole archive has proved sound. Inside, failures are exceptions; the functions at the end
 * turn them into an `ArchiveFault` or into -1.
 */
#include "platform/archive/zip.h"

#include "platform/os/failure_words.h"
#include "platform/os/paths.h"
#include "platform/store/folder.h"

#include <set>
#include <zip.h>

namespace fs = std::filesystem;

namespace tavo {
namespace {

/// Tables are mostly blanks: higher levels take several times as long and save little.
constexpr int compression_level = 1;
// In bytes. An entry to be unpacked under a longer name stops the unpacking as unwritable.
constexpr std::size_t longest_file_name = 255;
// Bounds the names that `unsound_name` looks for, and with them the overlap of its blocks.
constexpr std::size_t longest_path = 4096;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// A failure of which it is known what it says of the archive.
class ArchiveError : public Error {
public:
    explicit ArchiveError(ArchiveFault fault)
        : Error{ErrorNumber::damaged_file, "The archive cannot be read or written"}, fault(std::move(fault)) {
    }

    ArchiveFault fault;
};

void check(bool sound, ArchiveFault::Kind kind = ArchiveFault::damaged_entry, const std::string& entry = {}) {
    if (!sound)
        throw ArchiveError{{kind, entry}};
}

/// Where the directory at the end of an archive has been lost, its first entry still stands at the start.
ArchiveFault::Kind unopened(const Path& archive) {
    std::error_code unreadable;
    // A missing file, a folder and a path that may not be looked up all end here, as the error
    // code keeps the call from throwing.
    if (!fs::is_regular_file(archive, unreadable))
        return ArchiveFault::unreadable;
    try {
        constexpr std::string_view first_entry = "PK\3\4";
        std::string start(first_entry.size(), '\0');
        // A file of fewer than four bytes gives a shorter length, and so counts as no archive
        // rather than as one cut short.
        const std::size_t length = File{archive, File::read}.read_some(0, start);
        return length == start.size() && start == first_entry ? ArchiveFault::cut_short
                                                              : ArchiveFault::not_an_archive;
    } catch (const Error&) {
        return ArchiveFault::unreadable;
    }
}

struct Entry {
    zip_uint64_t index;
    std::uint64_t size;
    /// Without its folders, and how many of those there are.
    std::string name;
    int depth = 0;
};

// For `a/./b\c.dbf` the name is `c.dbf` and the depth 2, as both slashes divide and `.` does not
// count. The entry of a folder, such as `a/`, ends with an empty name.
Entry entry_at(zip_t* zip, zip_uint64_t index) {
    zip_stat_t status;
    check(zip_stat_index(zip, index, 0, &status) == 0);
    Entry entry{index, status.size};
    for (const char c : std::string_view{status.name}) {
        if (c != '/' && c != '\\')
            entry.name += c;
        else if (const std::string folder = std::exchange(entry.name, ""); !folder.empty() && folder != ".")
            ++entry.depth;
    }
    return entry;
}

/// No checksum covers a name, but each stands twice: in the directory, and in the header before its data.
/// The first name of the directory that the headers lack, if any.
std::optional<std::string> unsound_name(zip_t* zip, const File& archive) {
    constexpr std::string_view signature = "PK\3\4";
    constexpr std::size_t header_size = 30;
    constexpr std::size_t name_length_offset = 26;
    constexpr std::size_t step = 1 << 20;

    std::set<std::string> names;
    // Longer than a step by one header and the longest name, so that a header starting on the last
    // byte of a step still lies whole in the block.
    std::string block(step + header_size + longest_path, '\0');
    for (std::uint64_t offset = 0; archive.read_some(offset, block) > 0; offset += step)
        for (std::size_t at = block.find(signature); at < step; at = block.find(signature, at + 1))
            if (const auto length = get_integer<std::uint16_t>(block, at + name_length_offset);
                length <= longest_path)
                names.insert(block.substr(at + header_size, length));
    // Names are compared as raw bytes, since that is how the set got them from the headers; the
    // library would otherwise convert their encoding.
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index)
        if (const char* name = zip_get_name(zip, index, ZIP_FL_ENC_RAW); !name || !names.contains(name))
            return name ? name : "";
    return std::nullopt;
}

class ArchiveReader {
public:
    explicit ArchiveReader(const Path& archive) {
        // The library's strict check notices a damaged name, but also objects to sound archives: those with
        // a name twice, and those that were written as a stream.
        zip_.reset(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
        if (!zip_) {
            zip_.reset(zip_open(archive.c_str(), ZIP_RDONLY, nullptr));
            if (!zip_)
                throw ArchiveError{{unopened(archive)}};
            const std::optional<std::string> unsound = unsound_name(zip_.get(), File{archive, File::read});
            check(!unsound, ArchiveFault::damaged_entry, unsound.value_or(""));
        }
        check(zip_get_num_entries(zip_.get(), 0) > 0, ArchiveFault::not_an_archive);
        for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index) {
            entries_.push_back(entry_at(zip_.get(), index));
            // The sizes are whatever the directory states. A sum that wrapped round would look
            // small enough for the disk in `unpack`.
            check(!__builtin_add_overflow(total_size_, entries_.back().size, &total_size_),
                  ArchiveFault::damaged_entry, entries_.back().name);
        }
    }

    const std::vector<Entry>& entries() const { return entries_; }
    std::uint64_t total_size() const { return total_size_; }

    /// Checks the entry against its size and checksum, and copies it into `file` when there is one.
    void read(const Entry& entry, File* file, const Progress& progress = {}) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> packed{
            zip_fopen_index(zip_.get(), entry.index, 0), zip_fclose};
        check(packed != nullptr, ArchiveFault::damaged_entry, entry.name);
        std::uint64_t done = 0;
        // `zip_fread` gives 0 at the end and a negative number on an error, a wrong checksum among
        // them; the negative one enters the loop and fails the first check.
        while (const zip_int64_t length = zip_fread(packed.get(), block_.data(), block_.size())) {
            // Comes before the write, so an entry that unpacks to more than its stated size never
            // takes more room than was counted for it.
            check(length > 0 && done + length <= entry.size, ArchiveFault::damaged_entry, entry.name);
            if (file)
                file->write_at(done, std::string_view{block_}.substr(0, length));
            done += length;
            // Counts on across entries: with sizes of 300 and 700, the end of the first is
            // reported as 300 of 1000. This holds while each entry is read once.
            progress.step(size_read_ += length, total_size_);
        }
        check(done == entry.size, ArchiveFault::damaged_entry, entry.name);
    }

private:
    Zip zip_{nullptr, zip_discard};
    std::vector<Entry> entries_;
    std::uint64_t total_size_ = 0;
    std::uint64_t size_read_ = 0;
    std::string block_ = std::string(256 << 10, '\0');
};

/// Under the name of the archive that was asked for, not of the file beside it that is being written.
[[noreturn]] void fail_writing(zip_error_t* error, const Path& archive) {
    // Only a system error carries an errno to pass on; for others there is just the library's own
    // text.
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        throw system_failure(ErrorNumber::write_failed,
                             {zip_error_code_system(error), std::generic_category()}, archive);
    throw Error{ErrorNumber::write_failed, zip_error_strerror(error), archive};
}

std::vector<Path> files_to_pack(const Path& folder, const Path& archive) {
    std::vector<Path> files;
    // Takes the error when the archive does not exist yet; the comparison is then false and the
    // file is packed. An older archive inside the folder is left out of the new one.
    std::error_code no_archive_yet;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder})
        if (entry.is_regular_file() && !is_working_file(entry.path().filename().string()) &&
            !fs::equivalent(entry, archive, no_archive_yet))
            files.push_back(entry);
    // A folder is listed in no fixed order; sorting gives the entries the same order each time.
    std::ranges::sort(files);
    return files;
}

void write_archive(const Path& archive, const Path& written, const Path& folder,
                   const std::vector<Path>& files, Progress progress) {
    int opening = ZIP_ER_OK;
    // `ZIP_EXCL` makes this fail if the file is already there. Until the release at the end,
    // leaving by an exception discards the archive unwritten.
    Zip zip{zip_open(written.c_str(), ZIP_CREATE | ZIP_EXCL, &opening), zip_discard};
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, opening);
        fail_writing(&error, archive);
    }
    for (const Path& file : files) {
        // The library takes over the source only when `zip_file_add` succeeds. Until then this
        // pointer has to free it, which is why the check comes before the release.
        std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source{
            zip_source_file(zip.get(), file.c_str(), 0, 0), zip_source_free};
        const std::string name = file.lexically_relative(folder).generic_string();
        const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source.get(), 0) : -1;
        check(index >= 0);
        std::ignore = source.release(); // it is the archive's now
        check(zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, compression_level) == 0);
    }
    const auto report = [](zip_t*, double part, void* receiver) {
        static_cast<Progress*>(receiver)->step(static_cast<std::uint64_t>(part * 100), 100);
    };
    // The files are packed only in `zip_close`, so the callback is set before it and `progress`
    // has to live until it returns. A part of 0.5 is reported as 50 of 100.
    zip_register_progress_callback_with_state(zip.get(), 0.01, report, nullptr, &progress);
    // A failed close does not free the archive, so its error can still be read, and the pointer
    // discards it afterwards.
    if (zip_close(zip.get()) != 0)
        fail_writing(zip_get_error(zip.get()), archive);
    std::ignore = zip.release(); // closing has freed it
}

} // namespace

void pack_folder(const Path& archive, const Path& folder, const Progress& progress) {
    const std::vector<Path> files = files_to_pack(folder, archive);
    check(!files.empty());
    AsideFile aside{archive};
    write_archive(archive, aside.path(), folder, files, progress);

    // Reads the new file back before it replaces anything: if an entry is missing or damaged, an
    // archive already in place stays as it was.
    ArchiveReader written{aside.path()};
    check(written.entries().size() == files.size());
    for (const Entry& entry : written.entries())
        written.read(entry, nullptr);
    aside.put_in_place();
}

namespace {

/// The indices of the entries that become files.
std::set<zip_uint64_t> entries_to_unpack(std::vector<Entry> entries) {
    // Among entries of one name the one in the fewest folders wins, and at equal depth the first
    // in the archive. Case is ignored for ASCII letters: of `old/GL.DBF` and `gl.dbf`, the second
    // is unpacked.
    std::ranges::stable_sort(entries, {}, &Entry::depth);
    // Names taken from the start are never chosen; the empty one is that of folder entries.
    std::set<std::string> taken{"", ".", ".."};
    std::set<zip_uint64_t> chosen;
    for (const Entry& entry : entries)
        if (!is_working_file(entry.name) && taken.insert(upper_ascii(entry.name)).second)
            chosen.insert(entry.index);
    return chosen;
}

void unpack(const Path& archive, const Path& folder, const Progress& progress) {
    ArchiveReader reader{archive};
    // Comes after the reader, so an archive that cannot be opened leaves no new folder, and before
    // the question of free space, which needs an existing path.
    create_folder(folder);
    if (reader.total_size() > fs::space(folder).available)
        throw ArchiveError{
            {ArchiveFault::no_room, "", folder, make_error_code(std::errc::no_space_on_device)}};

    // A file is renamed into its place, so a link of that name is replaced and never written through.
    const std::set<zip_uint64_t> chosen = entries_to_unpack(reader.entries());
    std::map<std::string, AsideFile> unpacked;
    // Entries that are not chosen are read as well, without a file, so damage anywhere in the
    // archive stops the unpacking before a target is replaced.
    for (const Entry& entry : reader.entries()) {
        std::optional<File> file;
        if (chosen.contains(entry.index)) {
            const Path target = folder / entry.name;
            check(entry.name.size() <= longest_file_name && !fs::is_directory(fs::symlink_status(target)),
                  ArchiveFault::unwritable, entry.name);
            file.emplace(unpacked.try_emplace(entry.name, target).first->second.path(), File::overwrite);
        }
        reader.read(entry, file ? &*file : nullptr, progress);
        if (file)
            file->sync();
    }
    // Starts only when all entries have been read and synced. Other spellings of a name are then
    // removed; the comparison spares the file just put in place where two spellings lead to the
    // same one.
    for (auto& [name, file] : unpacked) {
        file.put_in_place();
        for (const Path& spelling : spellings_of(folder, name))
            if (!fs::equivalent(spelling, folder / name))
                remove_file(spelling);
    }
}

int outcome_of(const std::function<void()>& work) {
    try {
        work();
        return 0;
    } catch (const std::runtime_error&) {
        return -1;
    }
}

} // namespace

int ZipFiles(const Path& archive, const Path& folder, const Progress& progress) {
    return outcome_of([&] { pack_folder(archive, folder, progress); });
}

int UnZipFiles(const Path& archive, const Path& folder, const Progress& progress) {
    // A fault makes the optional true, hence -1 for true.
    return unpack_archive(archive, folder, progress) ? -1 : 0;
}

std::optional<ArchiveFault> unpack_archive(const Path& archive, const Path& folder,
                                           const Progress& progress) {
    try {
        unpack(archive, folder, progress);
        return std::nullopt;
    } catch (const ArchiveError& failure) {
        return failure.fault;
    } catch (const Error& failure) {
        // An error that names the archive itself arose in reading it; other files named here
        // belong to the target side.
        if (failure.file == archive)
            return ArchiveFault{ArchiveFault::unreadable};
        return ArchiveFault{is_disk_full(failure) ? ArchiveFault::no_room : ArchiveFault::unwritable, "",
                            failure.file, failure.cause};
    } catch (const std::runtime_error&) {
        return ArchiveFault{ArchiveFault::unwritable};
    }
}

} // namespace tavo
