#include "platform/export/export.h"

#include "platform/export/writers.h"

namespace tavo {
namespace {

using namespace exports;

constexpr std::size_t any = -1;

struct Writer {
    std::string_view keyword;
    void (*write)(Output&);
    /// Of the result set: in a spreadsheet, the column names take one row of the sheet.
    std::size_t most_rows = any;
    std::size_t most_columns = any;
    std::size_t longest_text = any;
};

constexpr Writer writers[] = {
    {"DBF", write_table_with_nulls, 1'000'000'000, 254, longest_table_text},
    {"DBF2X", write_plain_table, 1'000'000'000, 255, longest_table_text},
    {"DBASE", write_plain_table, 1'000'000'000, 128, longest_table_text},
    {"SDF", write_sdf},
};

bool has_text_longer_than(const ResultSet& rows, std::size_t limit) {
    for (std::size_t index = 0; index < rows.columns().size(); ++index) {
        const Field& column = rows.columns()[index];
        if (column.type != FieldType::text || static_cast<std::size_t>(column.width) <= limit)
            continue;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows.get(row, TextColumn{index}).size() > limit)
                return true;
    }
    return false;
}

std::optional<ExportRefusal> refusal_of(const Writer& writer, const ResultSet& rows) {
    if (rows.size() > writer.most_rows)
        return ExportRefusal{ExportRefusal::too_many_rows, writer.most_rows};
    if (rows.columns().size() > writer.most_columns)
        return ExportRefusal{ExportRefusal::too_many_columns, writer.most_columns};
    if (has_text_longer_than(rows, writer.longest_text))
        return ExportRefusal{ExportRefusal::text_too_long, writer.longest_text};
    return std::nullopt;
}

} // namespace

QString ExportRefusal::message(Language language) const {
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
        {
            Output out{rows, aside.path(), progress};
            writer->write(out);
            out.flush();
        }
        aside.put_in_place();
    } catch (const Error& failure) {
        // The operator knows the file that was asked for, not the one beside it.
        std::string message = failure.what();
        if (!failure.file.empty())
            message.resize(message.rfind(": " + failure.file.string()));
        throw Error{failure.number, message, file, failure.where};
    }
    return std::nullopt;
}

} // namespace tavo
