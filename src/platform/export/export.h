// Writing a result set to a file in a table, text, spreadsheet or interchange format.
#pragma once

#include "platform/os/error.h"
#include "platform/os/progress.h"
#include "platform/store/result_set.h"
#include "platform/text/locale.h"

#include <array>

namespace tavo {

struct ExportFormat {
    /// The same in every language.
    const char* text;
    const char* extension;
    const char* keyword;
};

/// The list of the export dialog, in its order.
inline constexpr std::array<ExportFormat, 15> export_formats{{
    {"Table, version 3.0 (DBF)", "DBF", "DBF"},
    {"Table, version 2.x (DBF)", "DBF", "DBF2X"},
    {"Table, dBASE III PLUS compatible (DBF)", "DBF", "DBASE"},
    {"dBASE IV (DBF)", "DBF", "DBASE"},
    {"Delimited Text", "TXT", "DELIMITED"},
    {"Microsoft Excel 5.0 (XLS)", "XLS", "XL5"},
    {"Microsoft Excel 2.0, 3.0, and 4.0 (XLS)", "XLS", "XLS"},
    {"Lotus 1-2-3 2.x (WK1)", "WK1", "WK1"},
    {"Lotus 1-2-3 1-A (WKS)", "WKS", "WKS"},
    {"Symphony 1.10 (WR1)", "WR1", "WR1"},
    {"Symphony 1.01 (WRK)", "WRK", "WRK"},
    {"Multiplan 4.01 (MOD)", "MOD", "MOD"},
    {"Data Interchange Format (DIF)", "DIF", "DIF"},
    {"System Data Format (SDF)", "SDF", "SDF"},
    {"Symbolic Link Format (SYLK)", "SLK", "SYLK"},
}};

/// The position in `export_formats` of the one that the dialog proposes.
constexpr std::size_t default_export_format = 5;

/// The result set holds more than the format can.
struct ExportRefusal {
    enum Reason { too_many_rows, too_many_columns, text_too_long };

    Reason reason;
    /// The most that fits: rows of the result set, columns, or bytes of one text.
    std::size_t limit;

    /// What to tell the operator.
    QString message(Language language) const;
    bool operator==(const ExportRefusal&) const = default;
};

/// `keyword` is that of an available format. A file that cannot be written is an Error; after that or a
/// refusal, an existing file is as it was.
[[nodiscard]] std::optional<ExportRefusal> export_result_set(const ResultSet& rows, const Path& file,
                                                             std::string_view keyword,
                                                             const Progress& progress = {});

} // namespace tavo
