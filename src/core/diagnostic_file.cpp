/*
 * Gathers what is known at the moment of an error and writes it as one text report.
 * write_diagnostic_file reads the clock once, has diagnostic_file_name choose an unused name, and
 * joins the sections that the small helpers return as string lists. The sections draw on the
 * error, on Qt's view of the machine and on the state in App. ErrLog tries one folder after
 * another until a call succeeds, and it may do so before a company is open, so the helpers must
 * cope without open books.
 */
#include "core/diagnostic_file.h"

#include "platform/os/paths.h"
#include "platform/os/shell.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>

namespace tavo {
namespace {

const QString rule_line{78, '-'};

// The width is a minimum: 42 in a width of 5 gets three blanks before it, while a number with more
// digits than the width is written in full.
QString right_aligned(qint64 number, int width) {
    return QString{"%1"}.arg(number, width);
}

QString bytes_text(qint64 bytes) {
    return grouped_text(Decimal{bytes, 0}).rightJustified(11);
}

// The Parameter line appears only for an error that names a file. The last three lines give the
// source position in error.where: file under Module, function under Line, line number under Line
// #.
QStringList error_lines(const Error& error) {
    QStringList lines{"ERROR:", "\t Number: " + right_aligned(static_cast<int>(error.number), 5),
                      QString{"\tMessage: "} + error.what()};
    if (!error.file.empty())
        lines << " Parameter: " + to_qstring(error.file);
    return lines << QString{"\tModule: "} + error.where.file_name()
                 << QString{"\t  Line: "} + error.where.function_name()
                 << "\tLine #: " + right_aligned(error.where.line(), 10);
}

QStringList machine_lines(App& app, const Path& folder) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const MemoryUse memory = memory_use();
    return {"OP. SYSTEM:\t\t " + QSysInfo::prettyProductName() + " " + QSysInfo::kernelVersion(),
            "PROCESSOR:\t\t " + QSysInfo::currentCpuArchitecture(),
            "GRAPHICS:\t\t " + QGuiApplication::platformName(),
            QString{"MONITOR:\t\t\t %1 %2x%3"}
                .arg(screen->name())
                .arg(screen->size().width())
                .arg(screen->size().height()),
            "RESOURCE FILE:\t " + QCoreApplication::applicationFilePath(),
            "LAUNCH DIR:\t\t " + to_qstring(app.app_fulldir()),
            "CONFIG FILE:\t " + to_qstring(app.app_fulldir() / "GL_SYS.MEM"),
            QString{"MEMORY:\t\t\t %1 KB OR %2BYTES"}.arg(memory.free / 1024).arg(memory.free),
            "CONVENTIONAL:\t " + QString::number(memory.used_by_program), "TOTAL MEMORY:\t ",
            "EMS LIMIT:\t\t " + QString::number(memory.total),
            "CTRLABLE MEM:\t " + QString::number(memory.total), "CURRENT CONSOLE:OFF",
            "CURRENT DEVICE: SCREEN", "CURRENT PRINTER:OFF", "CURRENT DIR:\t " + to_qstring(folder),
            // Not recorded: it could be a password's last character.
            "LAST KEY:\t\t " + right_aligned(0, 5)};
}

QStringList drive_lines(const Path& folder) {
    // Describes the volume that holds the report's folder, which need not be the program's own.
    // bytesAvailable counts what the current user may fill, which can be less than all the free
    // space.
    const QStorageInfo drive{to_qstring(folder)};
    return {"  DEFAULT DIRVE: " + drive.rootPath(), "     DRIVE SIZE: " + bytes_text(drive.bytesTotal()),
            "     FREE SPACE: " + bytes_text(drive.bytesAvailable()),
            "    DEFAULT DIR: " + to_qstring(folder), " TEMP FILES DIR: " + QDir::tempPath()};
}

QStringList printer_lines(const App& app) {
    QStringList lines;
    for (const Printer& printer : app.printers.list())
        lines << printer.name.leftJustified(50) + " ON " + printer.port.leftJustified(25);
    return lines.isEmpty() ? QStringList{"No printers currently defined."} : lines;
}

// Tables of the program's own folder come first, then the company's, and work_area_lines numbers
// them in that order. app.books() is reached only while open_books is set.
QStringList open_tables(App& app) {
    QStringList names;
    const auto add_open = [&](const Folder& folder, const std::vector<std::string>& tables) {
        for (const std::string& table : tables)
            if (folder.is_open(table))
                names << QString::fromStdString(upper_ascii(table));
    };
    add_open(app.root, garoottable);
    if (app.open_books)
        add_open(app.books(), gatable);
    return names;
}

QStringList work_area_lines(const QStringList& tables, const Error& error) {
    if (tables.isEmpty())
        return {"No tables currently open in any work areas."};
    QStringList lines;
    for (const QString& table : tables)
        lines << table.leftJustified(12) + right_aligned(lines.size() + 1, 3);
    return lines << "Current Database: " + to_qstring(error.file.stem());
}

// Puts a type letter before each value. std::visit in variable_lines picks the overload by the
// type that the variant holds, so a type added to Settings needs an overload here.
struct ValueText {
    Locale locale;

    QString operator()(const std::string& text) const {
        // Stored text may or may not be UTF-8. Invalid bytes turn into the replacement character,
        // and finding one makes the locale decode the original bytes instead.
        const QString utf8 = QString::fromStdString(text);
        return "C  \"" + (utf8.contains(QChar::ReplacementCharacter) ? locale.decode(text) : utf8) + '"';
    }
    QString operator()(std::int64_t number) const { return "N  " + QString::number(number); }
    QString operator()(Date date) const { return "D  " + locale(date); }
    QString operator()(bool flag) const { return flag ? "L  .T." : "L  .F."; }
};

/// The password addends are left out on purpose.
QStringList variable_lines(App& app) {
    // The order matters when a name occurs twice: merge keeps the entry already present, so this
    // list wins over the program's settings and those over the company's, while the catalogue
    // texts below replace what they meet.
    Settings values{{"app_fulldir", app.app_fulldir().string()},
                    {"sele_dir", app.open_books ? app.sele_dir().string() : ""},
                    {"language", static_cast<std::int64_t>(app.language)},
                    {"gcuserid", app.user.gcuserid},
                    {"gcusername", app.user.gcusername},
                    {"glsuper", app.user.glsuper},
                    {"gc_save_j_code", app.gc_save_j_code},
                    {"gd_save_tr_date", app.gd_save_tr_date},
                    {"vtemplate_menu", app.switches.vtemplate_menu},
                    {"vinput_vtemplate_button", app.switches.vinput_vtemplate_button}};
    values.merge(named_values(app.program));
    values.merge(named_values(app.company));
    for (const auto& [name, text] : named_texts(app.catalogue))
        values[name] = text.simplified().toStdString();

    QStringList lines;
    for (const auto& [name, value] : values)
        lines << QString::fromStdString(pad_right(upper_ascii(name), 26)) +
                     std::visit(ValueText{app.locale()}, value);
    return lines;
}

} // namespace

// Takes the first two characters of the displayed date and the two after the separator, so the
// format must have two-digit parts there. 24/05/2024 at 14:07 gives 24051407.ERR.
std::string diagnostic_file_name(const Path& folder, const QDateTime& now, DateFormat format) {
    const QString date = format_date(Date{now.date()}, format);
    std::string name = (date.left(2) + date.mid(3, 2) + now.toString("HHmm") + ".ERR").toStdString();
    // The counter overwrites the end of the name, so its length stays the same: if 24051407.ERR
    // exists, 24051407.ER0 is tried, then ER1 up to ER9, then E10.
    for (int counter = 0; find_file(folder, name); ++counter) {
        const std::string digits = std::to_string(counter);
        name.replace(name.size() - digits.size(), digits.size(), digits);
    }
    return name;
}

Path write_diagnostic_file(App& app, const Path& folder, const Error& error) {
    const QDateTime now = app.clock();
    const Locale locale = app.locale();
    const Path file = folder / diagnostic_file_name(folder, now, locale.date_format);
    const QStringList tables = open_tables(app);

    QStringList lines{"", "DATE:\t\t\t" + locale(Date{now.date()}) + now.toString(" HH:mm:ss"),
                      "VERSION:\t\t" + app.program.sys_appname + ", Qt " + qVersion(),
                      "FILE NAME:\t" + to_qstring(file.filename())};
    lines << "" << error_lines(error) << "" << machine_lines(app, folder) << "" << drive_lines(folder);
    lines << ""
          << "PRINTERS: " << printer_lines(app);
    lines << ""
          << "WORK AREAS:" << work_area_lines(tables, error);
    lines << "" << rule_line << "ACTIVE MEMORY VARIABLES" << variable_lines(app);
    lines << "" << rule_line << "CURRENT STATUS AND SET VARIABLES"
          << "Date format: " + date_pattern(locale.date_format)
          << "Code page: " + QString::number(locale.code_page.number())
          << "Scale factor: " + QString::number(app.gnwidthratio) << "Open tables: " + tables.join(", ")
          << "";
    // The name was chosen because no such file was found, so overwrite replaces no earlier report.
    // An exception is left to the caller, which then tries its next folder.
    File{file, File::overwrite}.write_at(0, lines.join("\r\n").toStdString());
    return file;
}

} // namespace tavo
