/*
 * Runs one named case on a company folder and prints its time, peak memory and figure on one line.
 * Case objects in the other bench sources put themselves into the two maps held here before main
 * starts, and main looks the name up in them. The settings are read before the clock starts, and a
 * report is exported after the time and memory are taken. Every failure, wrong usage included,
 * travels as an exception to main, which prints it and returns 1.
 */
#include "bench.h"

#include "main/x11_type_ahead.h"
#include "platform/export/export.h"
#include "platform/os/paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>
#include <sys/resource.h>

using namespace tavo;
using namespace tavo::bench;

// The map is a local static, made on first use, because Case objects at namespace scope call this
// while the program is still initialising, in no fixed order between source files.
std::map<std::string, Case::Body>& Case::all() {
    static std::map<std::string, Body> cases;
    return cases;
}

std::set<std::string>& Case::on_display() {
    static std::set<std::string> cases;
    return cases;
}

namespace {

[[noreturn]] void usage() {
    std::string text = "Usage: tavo_bench FOLDER CASE [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--out FILE] "
                       "[--format KEYWORD] [--lines N]\nCases:";
    for (const auto& [name, body] : Case::all())
        text += " " + name;
    throw std::invalid_argument{text};
}

Date date_option(const QCommandLineParser& options, const QString& name, Date otherwise) {
    if (!options.isSet(name))
        return otherwise;
    const std::optional<Date> date = parse_date(options.value(name), DateFormat::ansi, otherwise);
    if (!date)
        usage();
    return *date;
}

// Later sources override earlier ones: first a whole calendar year, then the stored settings, then
// --from and --to. Changing the order would let a default replace what the user asked for.
CompanySettings settings_of(const Path& folder, const QCommandLineParser& options) {
    Books books{folder};
    CompanySettings company;
    int year = QDate::currentDate().year();
    if (books.has_table("Gl")) {
        Gl& gl = books.gl();
        // The year comes from the last row, not from the highest date. A last row dated 2023-05-17
        // gives 2023-01-01 to 2023-12-31; with no rows or an empty date the current year stays.
        if (const Date last = gl.row_count() > 0 ? gl.read(gl.row_count())[gl.tr_date] : Date{};
            !last.empty())
            year = last.year();
    }
    company.cosysfysd = company.cosyssdate = {year, 1, 1};
    company.cosysedate = {year, 12, 31};
    Transaction unwritten{books};
    load_company_settings(unwritten, company);
    if (books.has_table("Gl"))
        company.set_widths(books.gl().widths());
    company.cosyssdate = date_option(options, "from", company.cosyssdate);
    company.cosysedate = date_option(options, "to", company.cosysedate);
    // cosysfysd follows only a given --from; otherwise the loaded value stands, even where it
    // differs from cosyssdate.
    if (options.isSet("from"))
        company.cosysfysd = company.cosyssdate;
    return company;
}

void write_result(const Run& run) {
    if (!run.result || run.out.empty())
        return;
    const std::string keyword = run.format.empty() ? export_formats[0].keyword : upper_ascii(run.format);
    if (const std::optional<ExportRefusal> refusal = export_result_set(*run.result, run.out, keyword))
        throw std::runtime_error{refusal->message(Language::english).toStdString()};
}

void run_case(const QStringList& arguments) {
    QCommandLineParser options;
    for (const char* name : {"from", "to", "out", "format", "lines"})
        options.addOption({name, "", "value"});
    if (!options.parse(arguments) || options.positionalArguments().size() != 2)
        usage();
    const Path folder = to_path(options.positionalArguments()[0]);
    const std::string name = options.positionalArguments()[1].toStdString();
    if (!Case::all().contains(name))
        usage();
    // These cases may start without a folder, so it is made before settings_of opens it.
    if (name == "make" || Case::on_display().contains(name))
        create_folder(folder);
    const CompanySettings company = settings_of(folder, options);

    QElapsedTimer clock;
    clock.start();
    // The clock covers opening the books as well as the case, but not settings_of, which used a
    // Books of its own.
    Books books{folder};
    Run run{.books = books,
            .company = company,
            .program_folder = to_path(QCoreApplication::applicationDirPath()) / "program",
            .out = to_path(options.value("out")),
            .format = options.value("format").toStdString(),
            .lines = options.value("lines").toLongLong()};
    const std::size_t rows = Case::all().at(name)(run);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    // ru_maxrss is in kilobytes on Linux and is the peak of the whole process so far, start-up
    // included. It is read before write_result so that the export does not count.
    rusage used{};
    getrusage(RUSAGE_SELF, &used);

    write_result(run);
    std::printf("%s seconds=%.4f peak_mb=%ld rows=%zu\n", name.c_str(), seconds, used.ru_maxrss / 1024, rows);
}

} // namespace

int main(int argc, char** argv) {
    // Painting a page needs fonts, but no display.
    const bool on_display = argc > 2 && Case::on_display().contains(argv[2]);
    qputenv("QT_QPA_PLATFORM", on_display ? "xcb" : "offscreen");
    X11TypeAhead::prepare();
    const QApplication application{argc, argv};
    try {
        run_case(QCoreApplication::arguments());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
