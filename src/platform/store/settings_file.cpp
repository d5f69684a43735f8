/*
 * Turns named values into lines of text closed by a checksum, and back, and moves them between a
 * folder and a transaction. Encoding and decoding share one opening line and one checksum
 * function, so bytes are accepted only if their closing line can be rebuilt exactly from what
 * precedes it. Loading needs a transaction too, because a file that fails to decode is staged
 * under a new name and its old name is staged for removal.
 */
#include "platform/store/settings_file.h"

#include "platform/os/paths.h"

namespace tavo {
namespace {

constexpr std::string_view opening = "Tavo settings\n";

std::string closing_of(std::string_view body) {
    return "checksum " + std::to_string(checksum(body)) + "\n";
}

struct Encoder {
    std::string operator()(const std::string& text) const {
        // Line breaks and percent signs are escaped, so a text of several lines still takes one
        // line: `50%` is stored as `C 50%25`.
        return "C " + QByteArray::fromStdString(text).toPercentEncoding(" /\\:,@()").toStdString();
    }
    std::string operator()(std::int64_t number) const { return "N " + std::to_string(number); }
    std::string operator()(Date date) const { return "D " + std::to_string(date.number()); }
    std::string operator()(bool flag) const { return flag ? "L T" : "L F"; }
};

// A letter other than N, D or L decodes as text, and an N value that does not parse becomes 0.
Setting decode_value(char type, const QByteArray& text) {
    switch (type) {
    case 'N':
        return std::int64_t{text.toLongLong()};
    case 'D':
        return Date::from_number(text.toInt());
    case 'L':
        return text == "T";
    default:
        return QByteArray::fromPercentEncoding(text).toStdString();
    }
}

std::string unused_name_for(const Path& damaged) {
    const std::string stem = upper_ascii(damaged.stem().string()) + ".BAD";
    std::string name = stem;
    for (int number = 2; find_file(damaged.parent_path(), name); ++number)
        name = stem + std::to_string(number);
    return name;
}

} // namespace

std::string encode_settings(const Settings& settings) {
    std::string body{opening};
    for (const auto& [name, value] : settings)
        body += name + " " + std::visit(Encoder{}, value) + "\n";
    return body + closing_of(body);
}

std::optional<Settings> decode_settings(std::string_view bytes) {
    // Without a closing line `rfind` gives npos, and npos + 1 is 0: the body is then empty and
    // fails the test for the opening.
    const std::string_view body = bytes.substr(0, bytes.rfind("\nchecksum ") + 1);
    if (!body.starts_with(opening) || bytes.substr(body.size()) != closing_of(body))
        return std::nullopt;

    Settings settings;
    const QByteArray lines = QByteArrayView{body.substr(opening.size())}.toByteArray();
    // In `SIZE N 5` the blank is at 4, the type at 5 and the value starts at 7. The empty piece
    // after the last line break has no blank and is passed over.
    for (const QByteArray& line : lines.split('\n'))
        if (const qsizetype blank = line.indexOf(' '); blank > 0 && blank + 2 < line.size())
            settings[line.left(blank).toStdString()] = decode_value(line[blank + 1], line.mid(blank + 3));
    return settings;
}

std::optional<Settings> load_settings(Transaction& write, std::string_view file_name,
                                      std::optional<DamagedSettings>* damaged) {
    const std::optional<Path> file = find_file(write.folder().path(), file_name);
    if (!file)
        return std::nullopt;
    const std::string bytes = read_file(*file);
    std::optional<Settings> settings = decode_settings(bytes);
    if (!settings) {
        // Copy and removal are staged in the same transaction, so they take effect together.
        const std::string kept_as = unused_name_for(*file);
        write.put_file(kept_as, bytes);
        write.remove_file(file_name);
        if (damaged)
            *damaged = DamagedSettings{*file, file->parent_path() / kept_as};
    }
    return settings;
}

void save_settings(Transaction& write, std::string_view file_name, const Settings& settings) {
    const std::string bytes = encode_settings(settings);
    const std::optional<Path> file = find_file(write.folder().path(), file_name);
    // The map's order makes equal settings encode to equal bytes, so unchanged settings stage no
    // file.
    if (!file || read_file(*file) != bytes)
        write.put_file(file_name, bytes);
}

} // namespace tavo
