/*
 * Runs other programs for a test, and turns results into text that a test can compare. Python
 * scripts go through the same runner as other programs, so a failing script fails the test with
 * its error output. Cells of a result set become strings by a visitor with one overload for each
 * kind of value.
 */
#include "support/support.h"

#include "platform/os/file.h"

#include <QProcess>
#include <QRegularExpression>

namespace tavo {
namespace {

struct CellText {
    CodePage code_page;

    std::string operator()(std::monostate) const { return "~"; }
    std::string operator()(std::string_view bytes) const { return code_page.decode(bytes).toStdString(); }
    std::string operator()(Decimal number) const { return plain_text(number); }
    std::string operator()(Date date) const { return date.empty() ? "" : date.digits(); }
    std::string operator()(bool flag) const { return flag ? "T" : "F"; }
};

} // namespace

QString run_program(const QString& program, const QStringList& arguments, const Path& folder) {
    QProcess process;
    process.setWorkingDirectory(to_qstring(folder));
    process.start(program, arguments);
    // Five minutes, in milliseconds. A crash or a timeout fails the test, as an exit code other
    // than 0 does.
    const bool ended = process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit;
    EXPECT_TRUE(ended && process.exitCode() == 0)
        << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QString run_python(const QString& script, const QStringList& arguments) {
    return run_program("/usr/bin/python3", QStringList{"-c", script} + arguments);
}

QString documented_script(int number) {
    const QString text = QString::fromStdString(read_file(TAVO_SOURCE_DIR "/docs/files.md"));
    // Section 0 is the text before the first fence, so 1 is the first script. The second cut drops
    // the closing fence and all after it.
    return text.section("```python\n", number, number).section("```", 0, 0);
}

std::vector<std::string> rows_of(const ResultSet& rows, const std::vector<std::string>& columns) {
    std::vector<std::string> lines(rows.size());
    const std::size_t count = columns.empty() ? rows.columns().size() : columns.size();
    // Goes column by column, so each line grows by one cell a round: "1010", then "1010|Cash".
    for (std::size_t i = 0; i < count; ++i) {
        const ColumnIndex column = columns.empty() ? ColumnIndex{i} : rows.column(columns[i]);
        for (std::size_t row = 0; row < rows.size(); ++row)
            lines[row] +=
                (i > 0 ? "|" : "") + std::visit(CellText{rows.code_page()}, rows.value(row, column));
    }
    return lines;
}

std::string english_in(const QString& message, Language language) {
    if (language == Language::english)
        return "";
    QString words = message;
    words.replace(QRegularExpression{R"(\S*/\S*)"}, " ");
    // One word alone, such as "DEMO", passes; "not found" is caught, and so is "%1".
    static const QRegularExpression english{R"(%\d|\b[A-Za-z]{2,}(?:[ \t]+[A-Za-z]+)+\b)"};
    return english.match(words).captured().toStdString();
}

} // namespace tavo
