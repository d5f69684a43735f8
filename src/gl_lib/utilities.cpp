/*
 * Makes random names for work files, tests by trial whether a folder can be used, and gives month
 * names that do not depend on the user's language.
 */
#include "gl_lib/utilities.h"

#include "platform/os/file.h"
#include "platform/os/paths.h"

#include <QLocale>
#include <QRandomGenerator>

namespace tavo {

std::string DOS83NAME() {
    constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name = "_";
    while (name.size() < 8)
        name += characters[QRandomGenerator::system()->bounded(int{characters.size()})];
    return name;
}

bool chk_path(const Path& folder) {
    // An existing file settles the answer without a write; otherwise an Error while creating or
    // removing the scratch file means false.
    if (!files_in(folder).empty())
        return true;
    try {
        remove_file(File{folder / scratch_name(), File::overwrite}.path());
        return true;
    } catch (const Error&) {
        return false;
    }
}

QString SMonth(Date date) {
    return date.empty() ? QString{} : QLocale::c().monthName(date.month(), QLocale::ShortFormat);
}

} // namespace tavo
