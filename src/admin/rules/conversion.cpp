/*
 * Converts the texts and codes of a company's books and settings with one mapping, in a single
 * transaction. convert_company first looks for vouchers being edited, then rewrites table after
 * table, then the settings, and commits last, so that any obstacle returned on the way leaves the
 * books as they were. Codes are watched across all tables, since two that became equal could no
 * longer be told apart.
 */
#include "admin/rules/conversion.h"

#include "admin/rules/company_files.h"

namespace tavo {
namespace {

constexpr Text codes_would_merge{
    "The codes [%1] and [%2] in %3 would become the same code, nothing has been converted !",
    "%3 中的代號 [%1] 和 [%2] 轉換後將會相同，所有資料都沒有被轉換！",
    "%3 中的代号 [%1] 和 [%2] 转换后将会相同，所有资料都没有被转换！"};
constexpr Text voucher_is_open{"The voucher %1-%2 is being edited, nothing has been converted !",
                               "傳票 %1-%2 正在修改中，所有資料都沒有被轉換！",
                               "凭证 %1-%2 正在修改中，所有资料都没有被转换！"};

struct ConvertedTable {
    const char* name;
    /// Columns by which rows refer to each other. Those of one name hold the same codes in every table.
    std::vector<std::string> codes;
    // Columns whose values may become equal without harm, so no clash is looked for.
    std::vector<std::string> texts;
};

const ConvertedTable converted_tables[] = {
    {"Gl", {"j_code", "docno"}, {"tr_desc"}},
    {"VhSample", {"j_code", "docno"}, {"tr_desc"}},
    {"ChtAcc", {"group1", "group2", "group3"}, {"acc_name"}},
    {"Tran", {"j_code"}, {}},
    {"VhTran", {"j_code"}, {}},
    {"Journal", {"j_code"}, {"j_name"}},
    {"User", {}, {"full_name"}},
    {"Group1", {"group1"}, {"group1_des"}},
    {"Group2", {"group2"}, {"group2_des"}},
    {"Group3", {"group3"}, {"group3_des"}},
};

// Pointers to the members that convert_company converts. A text setting not listed here is saved
// as it was.
constexpr std::string CompanySettings::*converted_settings[] = {
    &CompanySettings::cosystitle,     &CompanySettings::cosysconame, &CompanySettings::cosyscoename,
    &CompanySettings::cosyscocontact, &CompanySettings::cosyscotel,  &CompanySettings::cosyscofax,
    &CompanySettings::cosyscoemail,   &CompanySettings::cosyscoaddr, &CompanySettings::cosyscoeaddr,
    &CompanySettings::cosyscowebsite};

/// For each converted code, the stored code that it came from.
using Origins = std::unordered_map<std::string, std::string>;

struct Column {
    TextField field;
    /// Null for plain text.
    Origins* origins;
};

// Reports the first clash only. The scan still runs to its end, and the updates it has made by
// then are dropped because the caller returns without committing.
std::optional<CodeClash> convert_table(Transaction& write, Table& table, const std::vector<Column>& columns,
                                       const TextMapping& convert) {
    std::optional<CodeClash> clash;
    table.scan([&](const Row& row) {
        std::optional<Record> changed;
        for (const auto& [field, origins] : columns) {
            const std::string_view before = row[field];
            const std::string after = convert(trim(before));
            // The first code to arrive at a converted form is kept as its origin. If "A1" and "B1"
            // both become "X", "A1" is entered under "X"; "B1" then finds "A1" there and is a
            // clash. A second row with "A1" finds itself and passes.
            if (origins && !clash)
                if (const std::string& origin = origins->try_emplace(after, before).first->second;
                    origin != before)
                    clash = {table.name(), origin, std::string{before}};
            // The row is copied at its first changed column, and later columns go into the same
            // copy. Rows that stay the same are not written.
            if (after != before)
                (changed ? *changed : changed.emplace(row)).set(field, after);
        }
        if (changed)
            write.update(*changed);
    });
    return clash;
}

std::optional<VoucherKey> open_voucher_with_changing_code(Tran& tran, const TextMapping& convert) {
    std::optional<VoucherKey> found;
    tran.scan([&](const Row& header) {
        const std::string_view code = header[tran.j_code];
        // Only a voucher whose code would change stands in the way, and its lock is asked about
        // only then. If several are open, the last one scanned is reported.
        if (convert(trim(code)) != code && tran.is_row_locked(header.number()))
            found = VoucherKey::of(tran, header);
    });
    return found;
}

} // namespace

std::optional<ConversionObstacle> convert_company(Books& books, CompanySettings& settings,
                                                  const TextMapping& convert,
                                                  const AsRead* settings_as_read) {
    Transaction write{books};
    if (const std::optional<VoucherKey> voucher = open_voucher_with_changing_code(books.tran(), convert))
        return voucher;
    // Keyed by column name and kept across the tables, so a j_code in Gl also clashes with a
    // different one in Journal. Adding to a std::map does not move its elements, so the pointers
    // held in `columns` stay valid.
    std::map<std::string, Origins> origins;
    for (const auto& [name, codes, texts] : converted_tables) {
        Table& table = Open_Table(books, name);
        std::vector<Column> columns;
        for (const std::string& code : codes)
            columns.push_back({table.text(code), &origins[code]});
        for (const std::string& text : texts)
            columns.push_back({table.text(text), nullptr});
        if (std::optional<CodeClash> clash = convert_table(write, table, columns, convert))
            return clash;
    }
    // Works on a copy. The caller's settings change only after the commit, and so still match the
    // file when the conversion is refused.
    CompanySettings converted = settings;
    for (const auto text : converted_settings)
        converted.*text = convert(settings.*text);
    // Without settings_as_read the settings are saved unconditionally. With it, a refused save
    // ends the conversion before the commit, and the converted tables are dropped too.
    if (!settings_as_read)
        save_company_settings(write, converted);
    else if (!save_company_settings(write, converted, *settings_as_read))
        return SettingsSavedMeanwhile{};
    write.commit();
    settings = converted;
    return std::nullopt;
}

// Takes an open voucher or a clash of codes. The caller must deal with SettingsSavedMeanwhile
// itself, as std::get would throw on it. The codes are decoded with the source code page because
// nothing has been converted.
QString conversion_refusal(const ConversionObstacle& obstacle, CodePage source, const Locale& locale) {
    if (const auto* voucher = std::get_if<VoucherKey>(&obstacle))
        return locale(voucher_is_open).arg(source.decode(voucher->j_code), QString::number(voucher->j_no));
    const auto& clash = std::get<CodeClash>(obstacle);
    return locale(codes_would_merge)
        .arg(source.decode(clash.first), source.decode(clash.second),
             QString::fromStdString(shown_file(clash.table)));
}

} // namespace tavo
