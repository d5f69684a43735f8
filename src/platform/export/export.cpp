/*
 * Finds the writer for a keyword, refuses a result set that is too big for its format, and
 * otherwise lets the writer fill a file beside the target, which then takes the target's place.
 * `export_result_set` runs these steps, and the `writers` table supplies both the function and its
 * limits. A refusal is returned before any file is opened, whereas a failed write is thrown.
 * Blocks go from the writer through `Output` to the `File`.
 */
#include "platform/export/export.h"

#include "platform/export/writers.h"
#include "platform/os/failure_words.h"
#include "platform/os/file.h"

#include <utility>

namespace tavo {
namespace {

using namespace exports;

// The largest std::size_t, so no size can exceed it and the comparisons in `refusal_of` never
// refuse.
constexpr std::size_t any = -1;

struct Writer {
    std::string_view keyword;
    void (*write)(Output&);
    /// Of the result set: in a spreadsheet, the column names take one row of the sheet.
    std::size_t most_rows = any;
    std::size_t most_columns = any;
    std::size_t longest_text = any;
};

// The row limits of the spreadsheets leave room for the names: 16383 rows and the names fill a
// sheet of 16384.
constexpr Writer writers[] = {
    {"DBF", write_table_with_nulls, 1'000'000'000, 254, longest_table_text},
    {"DBF2X", write_plain_table, 1'000'000'000, 255, longest_table_text},
    {"DBASE", write_plain_table, 1'000'000'000, 128, longest_table_text},
    {"DELIMITED", write_delimited},
    {"XL5", write_excel_5, 16383, 256, 255},
    {"XLS", write_excel_2, 16383, 256, 255},
    {"WK1", write_wk1, 8191, 256, 239},
    {"WKS", write_wks, 2047, 256, 239},
    {"WR1", write_wk1, 8191, 256, 239},
    {"WRK", write_wrk, 8191, 256, 239},
    // Multiplan 4 keeps its models in the binary form of Excel 2.1.
    {"MOD", write_excel_2, 16383, 256, 255},
    {"DIF", write_dif},
    {"SDF", write_sdf},
    {"SYLK", write_sylk},
};

std::optional<ExportRefusal> refusal_of(const Writer& writer, const ResultSet& rows) {
    if (rows.size() > writer.most_rows)
        return ExportRefusal{ExportRefusal::too_many_rows, writer.most_rows};
    if (rows.columns().size() > writer.most_columns)
        return ExportRefusal{ExportRefusal::too_many_columns, writer.most_columns};
    const auto may_be_too_long = [&](const Field& column) {
        return std::cmp_greater(column.width, writer.longest_text);
    };
    const auto is_too_long = [&](std::string_view text) { return text.size() > writer.longest_text; };
    // Going through the texts is the costly check, so it runs last and only if some column is wide
    // enough. The width alone refuses nothing: a column of 300 whose texts stay within 255 bytes
    // passes in an Excel format.
    if (std::ranges::any_of(rows.columns(), may_be_too_long) && any_text(rows, is_too_long))
        return ExportRefusal{ExportRefusal::text_too_long, writer.longest_text};
    return std::nullopt;
}

void write_file(const Writer& writer, const ResultSet& rows, const Path& path, const Progress& progress) {
    // The `File` lives only in this function, so it is gone before the caller puts the result in
    // place. The flush passes on what the writer left in `out.bytes`.
    File file{path, File::overwrite};
    Output out{rows, progress, [&](std::string_view block) { file.append(block); }};
    writer.write(out);
    out.flush();
}

} // namespace

QString ExportRefusal::message(Language language) const {
    // Indexed by `reason`, so the order must be that of `ExportRefusal::Reason`.
    constexpr Text reasons[] = {
        {"This file format holds at most %1 rows.", "此檔案格式最多只可容納 %1 行。",
         "此文件格式最多只能容纳 %1 行。"},
        {"This file format holds at most %1 columns.", "此檔案格式最多只可容納 %1 欄。",
         "此文件格式最多只能容纳 %1 列。"},
        {"This file format holds texts of at most %1 bytes.", "此檔案格式的文字最長只可有 %1 個位元組。",
         "此文件格式的文字最长只能有 %1 个字节。"},
    };
    constexpr Text advice{" Nothing was written. Please choose another format.",
                          "檔案並未輸出，請選擇其他格式。", "文件并未输出，请选择其他格式。"};
    return reasons[reason].in(language).arg(grouped_text(Decimal{static_cast<std::int64_t>(limit)})) +
           advice.in(language);
}

std::optional<ExportRefusal> export_result_set(const ResultSet& rows, const Path& file,
                                               std::string_view keyword, const Progress& progress) {
    const Writer* writer = std::ranges::find(writers, keyword, &Writer::keyword);
    if (writer == std::end(writers))
        throw Error{ErrorNumber::internal, "There is no export format " + std::string{keyword}};
    if (const std::optional<ExportRefusal> refusal = refusal_of(*writer, rows))
        return refusal;

    try {
        AsideFile aside{std::filesystem::absolute(file)};
        write_file(*writer, rows, aside.path(), progress);
        aside.put_in_place();
    } catch (const Error& failure) {
        // The operator knows the file that was asked for, not the one beside it.
        throw told_of(failure, file);
    }
    return std::nullopt;
}

} // namespace tavo
