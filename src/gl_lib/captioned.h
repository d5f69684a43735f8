// Makes a Report of a result set and the captions and criteria that its layout reads.
#pragma once

#include "gl_lib/books.h"
#include "platform/report/report.h"
#include "platform/text/locale.h"

#include <span>

namespace tavo {

/// What a report is made from, besides its criteria.
struct ReportSource {
    Books& books;
    std::string sys_title;
    Locale locale;
    Progress progress;
};

struct NamedText {
    const char* name;
    Text text;
};

/// A value that is given again replaces the earlier one.
class Captioned {
public:
    Captioned(std::string layout, ResultSet rows, const Locale& locale,
              std::span<const NamedText> captions = {})
        : rows_(std::make_shared<ResultSet>(std::move(rows))), report_{std::move(layout), rows_},
          locale_(locale) {
        with(captions);
    }

    Captioned& with(const std::string& name, const QString& value) {
        report_.values[name] = value;
        return *this;
    }
    Captioned& with(const std::string& name, const Text& caption) { return with(name, locale_(caption)); }
    Captioned& with(const std::string& name, Date date) { return with(name, locale_(date)); }
    Captioned& with(const std::string& name, int number) { return with(name, QString::number(number)); }
    Captioned& with(const std::string& name, Money amount) { return with(name, grouped_text(amount)); }
    Captioned& with(Period period) { return with("gd_st_date", period.start).with("gd_ed_date", period.end); }
    Captioned& with(std::span<const NamedText> captions) {
        for (const auto& [name, text] : captions)
            with(name, text);
        return *this;
    }

    operator Report() const { return report_; }
    /// The last step for rows whose first carries the company in `co_name` and `rep_title` in `rep_name`.
    Report titled(std::string_view sys_title) {
        if (!rows_->empty())
            rows_->edit(0)
                .set(TextColumn{rows_->column("co_name")}, sys_title)
                .set(TextColumn{rows_->column("rep_name")}, report_.values.at("rep_title"));
        return report_;
    }

private:
    std::shared_ptr<ResultSet> rows_;
    Report report_;
    Locale locale_;
};

} // namespace tavo
