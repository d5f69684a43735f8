#include "gl_lib/logins.h"

namespace tavo {
namespace {

template <class DatedTable>
void move_dates(Transaction& write, DatedTable& table, int months) {
    table.scan([&](const Row& row) {
        if (const Date date = row[table.tr_date]; !date.empty())
            write.update(Record{row}.set(table.tr_date, date.plus_months(months)));
    });
}

} // namespace

bool has_users(Books& books) {
    return !books.user().rows().empty();
}

std::optional<std::string> password_of(Books& books, std::string_view user_id, PasswordAddends addends) {
    User& users = books.user();
    const std::optional<Record> user = users.find("user_id", {user_id});
    return user ? std::optional{clear_password((*user)[users.password], addends)} : std::nullopt;
}

std::optional<CurrentUser> check_login(Books& books, std::string_view user_id, std::string_view password,
                                       PasswordAddends addends) {
    const Reading reading{books};
    const std::optional<std::string> expected = password_of(books, user_id, addends);
    if (!expected || (!expected->empty() && *expected != trim_right(password)))
        return std::nullopt;
    User& users = books.user();
    const Record user = *users.find("user_id", {user_id});
    return CurrentUser{std::string{user[users.user_id]}, std::string{user[users.full_name]},
                       user[users.super]};
}

CompanySettings move_ledger_to_year(Transaction& write, Books& books, CompanySettings company, int year) {
    load_company_settings(write, company);
    if (const int months = 12 * (year - company.cosyssdate.year());
        months != 0 && !company.cosyssdate.empty()) {
        move_dates(write, books.tran(), months);
        move_dates(write, books.gl(), months);
        for (Date* date :
             {&company.cosyscreatedate, &company.cosyssdate, &company.cosysedate, &company.cosysfysd})
            *date = date->plus_months(months);
    }
    save_company_settings(write, company);
    return company;
}

} // namespace tavo
