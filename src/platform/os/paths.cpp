/*
 * Tests, lists and creates files and folders, and brings folder paths into one comparable form.
 * is_file and is_folder answer no when the disk reports an error, while create_folder throws.
 * Lookups by name ignore case: spellings_of filters and orders what files_in lists, and find_file
 * and system_file choose from that.
 */
#include "platform/os/paths.h"

#include "platform/os/failure_words.h"

#include "platform/text/bytes.h"

#include <QRandomGenerator>

#include <algorithm>

namespace fs = std::filesystem;

namespace tavo {

bool is_file(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool is_folder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Path with_separator(const Path& folder) {
    // Appending an empty name adds a separator only where the path lacks one, so a second call
    // changes nothing.
    return folder / "";
}

Path canonical_folder(const Path& folder) {
    std::error_code failure;
    const Path absolute = fs::absolute(folder, failure);
    // A second round resolves links that only a ".." after a missing folder leads to.
    const Path resolved = fs::weakly_canonical(fs::weakly_canonical(absolute, failure), failure);
    return with_separator(failure ? absolute.lexically_normal() : resolved);
}

bool same_folder(const Path& left, const Path& right) {
    std::error_code ignored;
    // The canonical forms can agree even for folders that do not exist; equivalent asks the disk,
    // and so also matches two spellings of one folder.
    return canonical_folder(left) == canonical_folder(right) || fs::equivalent(left, right, ignored);
}

void create_folder(const Path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure)
        throw system_failure(ErrorNumber::write_failed, failure, folder);
}

std::vector<Path> files_in(const Path& folder) {
    std::vector<Path> files;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator{folder, failure})
        if (entry.is_regular_file(failure))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Path> spellings_of(const Path& folder, std::string_view name) {
    std::vector<Path> files = files_in(folder);
    std::erase_if(files, [&](const Path& file) { return !same_name(file.filename().string(), name); });
    // Stable, so the other spellings stay in name order behind the exact one.
    std::stable_partition(files.begin(), files.end(),
                          [&](const Path& file) { return file.filename() == name; });
    return files;
}

std::optional<Path> find_file(const Path& folder, std::string_view name) {
    // The name in capitals wins even over the exact spelling: for "a.json", A.JSON comes before
    // a.json. A hit also saves listing the folder.
    if (Path usual = folder / upper_ascii(name); is_file(usual))
        return usual;
    const std::vector<Path> files = spellings_of(folder, name);
    return files.empty() ? std::nullopt : std::optional{files.front()};
}

Path system_file(const Path& folder, std::string_view name) {
    return find_file(folder, name).value_or(folder / upper_ascii(name));
}

std::string scratch_name() {
    return "_TAVO" +
           upper_ascii(QByteArray::number(QRandomGenerator::system()->generate64(), 36).toStdString()) +
           ".TMP";
}

bool is_scratch_name(std::string_view name) {
    // The ZIP library adds an ending of its own while it writes.
    return name.starts_with("_TAVO") && name.find(".TMP") != std::string_view::npos;
}

} // namespace tavo
