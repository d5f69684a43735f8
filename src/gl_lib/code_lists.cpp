/*
 * Builds the look-up lists as result sets, detached from the tables they were read from. Accounts
 * come through `Chart`, already sorted and without duplicates, and are joined with the
 * descriptions of their types; document numbers are gathered from the ledger lines and put in
 * order here.
 */
#include "gl_lib/code_lists.h"

#include "gl_lib/chart.h"

namespace tavo {

std::map<std::string, std::string> type_descriptions(RootTables& root, Language language) {
    AccType& types = root.acctype();
    const TextField description = types.description(language);
    std::map<std::string, std::string> descriptions;
    // `emplace` keeps the first description when a type code occurs twice.
    types.scan([&](const Row& type) { descriptions.emplace(type[types.acc_type], type[description]); });
    return descriptions;
}

ResultSet account_list(Books& books, RootTables& root, Locale locale, std::string_view first,
                       std::string_view group3, UnknownTypes unknown_types) {
    const auto descriptions = type_descriptions(root, locale.language);
    ResultSet rows{locale.code_page};
    const TextColumn acc_no = rows.text("acc_no", books.chtacc().acc_no.width);
    const TextColumn acc_name = rows.text("acc_name", books.chtacc().acc_name.width);
    const TextColumn actype_des = rows.text("actype_des", root.acctype().description(locale.language).width);
    for (const Account& account : Chart{books}) {
        const auto type = descriptions.find(account.acc_type);
        const bool is_known = type != descriptions.end();
        // A blank `first` trims to an empty text, which no number is below, so the list then
        // starts at the first account. An account of unknown type is left out unless the caller
        // asks for it, and then has an empty description.
        if ((is_known || unknown_types == UnknownTypes::listed) && account.acc_no >= trim_right(first) &&
            (is_blank(group3) || account.group3 == trim(group3)))
            rows.add()
                .set(acc_no, account.acc_no)
                .set(acc_name, account.acc_name)
                .set(actype_des, is_known ? type->second : "");
    }
    return rows;
}

ResultSet document_list(Books& books, CodePage code_page, std::string_view first) {
    Gl& gl = books.gl();
    std::vector<std::string> numbers;
    gl.scan([&](const Row& line) {
        if (const std::string_view number = line[gl.docno]; !number.empty() && number >= trim_right(first))
            numbers.emplace_back(number);
    });
    // `unique` drops only neighbours, so the sort has to come first. The order is that of text:
    // "10" stands before "9".
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());

    ResultSet rows{code_page};
    const TextColumn docno = rows.text("docno", gl.docno.width);
    for (const std::string& number : numbers)
        rows.add().set(docno, number);
    return rows;
}

} // namespace tavo
