// tavo_bench: times the rules behind the screens on any company folder. A developer's tool.
#pragma once

#include "gl_lib/captioned.h"
#include "gl_lib/company_settings.h"

#include <set>

namespace tavo::bench {

struct Run {
    Books& books;
    /// From the folder's settings file where it has one. --from and --to replace the accounting period,
    /// which a screen proposes; without either or a file, it is the year of the last line.
    CompanySettings company;
    Locale locale;
    /// Where the root tables and the layouts are: the program folder that the build makes.
    Path program_folder;
    /// --out, --format and --lines; empty or 0 when not given.
    Path out;
    std::string format;
    std::int64_t lines = 0;

    ReportSource source() const { return {books, company.cosystitle, locale}; }

    /// A report case ends with `return run.report(...)`. --out is written after the clock stops.
    std::size_t report(const std::optional<Report>& made) { return made ? (result = made->rows)->size() : 0; }
    std::size_t report(ResultSet rows) {
        return (result = std::make_shared<ResultSet>(std::move(rows)))->size();
    }
    std::shared_ptr<const ResultSet> result;
};

/// Define one at namespace scope to add a case. Its body returns the figure printed as `rows`.
struct Case {
    using Body = std::function<std::size_t(Run&)>;
    /// What a case needs of the machine: most only paint pages, which needs no display.
    enum class Needs { nothing, display };

    Case(const std::string& name, Body body, Needs needs = Needs::nothing) {
        all()[name] = std::move(body);
        if (needs == Needs::display)
            on_display().insert(name);
    }
    static std::map<std::string, Body>& all();
    static std::set<std::string>& on_display();
};

} // namespace tavo::bench
