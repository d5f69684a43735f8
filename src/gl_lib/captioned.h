// Makes a Report of a result set and the captions and criteria that its layout reads.
#pragma once

#include "platform/report/report.h"
#include "platform/text/locale.h"

#include <span>

namespace tavo {

struct NamedText {
    const char* name;
    Text text;
};

/// A value that is given again replaces the earlier one.
class Captioned {
public:
    Captioned(std::string layout, ResultSet rows, const Locale& locale,
              std::span<const NamedText> captions = {})
        : report_{std::move(layout), std::make_shared<ResultSet>(std::move(rows))}, locale_(locale) {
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

private:
    Report report_;
    Locale locale_;
};

} // namespace tavo
