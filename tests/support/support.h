// What every test may need: a scratch folder, other programs, and readable failures.
#pragma once

#include "platform/archive/zip.h"
#include "platform/os/paths.h"
#include "platform/store/result_set.h"
#include "platform/text/locale.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tavo {

inline void PrintTo(Money amount, std::ostream* out) {
    *out << plain_text(amount.decimal());
}

inline void PrintTo(Date date, std::ostream* out) {
    *out << date.number();
}

inline void PrintTo(const ArchiveFault& fault, std::ostream* out) {
    *out << "fault " << fault.kind << " \"" << fault.entry << '"';
}

/// Removed with its contents at the end of the test.
class ScratchFolder {
public:
    Path path() const { return with_separator(to_path(folder_.path())); }
    Path operator/(const Path& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

/// What the program printed. The test fails when it does not end with 0.
QString run_program(const QString& program, const QStringList& arguments, const Path& folder = {});
/// With Debian's Python, which has the independent readers.
QString run_python(const QString& script, const QStringList& arguments = {});
/// A Python example of docs/files.md, counted from 1.
QString documented_script(int number);

/// What a message shown in Chinese says in English: its first run of two or more English words, or a
/// placeholder left unfilled. Paths, which it may name, do not count. Empty when there is none, and in
/// English.
std::string english_in(const QString& message, Language language);

/// Each row as "1010|Cash|500.00|20240305|T", of the named columns or else of all. A null is "~".
std::vector<std::string> rows_of(const ResultSet& rows, const std::vector<std::string>& columns = {});

} // namespace tavo
