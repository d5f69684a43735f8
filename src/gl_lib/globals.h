// The values that live for the whole run. The main program owns them and passes them by reference.
#pragma once

#include "gl_lib/catalogue.h"
#include "gl_lib/company_settings.h"
#include "gl_lib/program_settings.h"
#include "gl_lib/switches.h"

namespace tavo {

/// Blank while nobody is logged in.
struct CurrentUser {
    std::string gcuserid;
    std::string gcusername;
    bool glsuper = false;
};

struct Globals {
    Globals(const Path& program_folder, Clock clock) : root(program_folder), clock(std::move(clock)) {}

    RootTables root;
    /// The open company's tables, from its choice in the company list until Quit.
    std::optional<Books> open_books;

    Switches switches;
    ProgramSettings program;
    /// Of the open company, or else of the one opened last.
    CompanySettings company;
    CurrentUser user;
    Language language = Language::english;
    Catalogue catalogue = setup_language(language);
    Clock clock;

    /// What voucher entry proposes for the next voucher.
    std::string gc_save_j_code;
    Date gd_save_tr_date;

    const Path& app_fulldir() const { return root.path(); }
    const Path& sele_dir() { return books().path(); }
    Books& books() {
        require(open_books.has_value(), "a company is open");
        return *open_books;
    }
    Locale locale() const { return {language, date_format_named(company.cosysdateformat)}; }
    Date today() const { return Date{clock().date()}; }
    /// The open company's name, to be shown.
    QString title() const { return locale().decode(trim(program.sys_title)); }
};

} // namespace tavo
