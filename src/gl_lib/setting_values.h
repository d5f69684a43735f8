// Moves the members of a settings struct to and from the named values of its file.
#pragma once

#include "platform/store/settings_file.h"
#include "platform/text/locale.h"

namespace tavo {

/// Called as `(name, member)`: collects the members.
struct SettingsWriter {
    Settings values;

    void operator()(const char* name, const Setting& value) { values[name] = value; }
    void operator()(const char* name, const std::string& text) { values[name] = text; }
    void operator()(const char* name, const QString& text) { values[name] = text.toStdString(); }
    void operator()(const char* name, const Path& path) { values[name] = path.string(); }
    void operator()(const char* name, int number) { values[name] = std::int64_t{number}; }
    void operator()(const char* name, bool flag) { values[name] = flag; }
    void operator()(const char* name, Language language) { (*this)(name, static_cast<int>(language)); }
};

/// Called as `(name, member)`: sets the members whose value is there with the right type.
struct SettingsReader {
    const Settings& values;

    template <class Stored>
    const Stored* find(const char* name) const {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : std::get_if<Stored>(&found->second);
    }

    template <class Member>
    void operator()(const char* name, Member& member) const {
        if (const auto* value = find<Member>(name))
            member = *value;
    }
    void operator()(const char* name, QString& member) const {
        if (const auto* text = find<std::string>(name))
            member = QString::fromStdString(*text);
    }
    void operator()(const char* name, Path& member) const {
        if (const auto* text = find<std::string>(name))
            member = *text;
    }
    void operator()(const char* name, int& member) const {
        if (const auto* number = find<std::int64_t>(name))
            member = static_cast<int>(*number);
    }
    void operator()(const char* name, Language& member) const {
        if (const auto* number = find<std::int64_t>(name); number && *number >= 1 && *number <= 3)
            member = static_cast<Language>(*number);
    }
};

} // namespace tavo
