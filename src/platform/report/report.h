// What a rule hands to the renderer. docs/layouts.md says how a layout reads it.
#pragma once

#include "platform/store/result_set.h"

#include <QString>

#include <map>
#include <memory>
#include <string>

namespace tavo {

struct Report {
    /// The layout file's name, without ".json".
    std::string layout;
    std::shared_ptr<const ResultSet> rows;
    /// Captions and criteria as they are to be shown; an option is "1" or "0".
    std::map<std::string, QString> values;
};

/// A report whose first row carries the company's name in `co_name` and the value `rep_title` in `rep_name`.
inline Report titled_report(std::string layout, ResultSet rows, std::string_view sys_title,
                            std::map<std::string, QString> values) {
    if (!rows.empty())
        rows.edit(0)
            .set(TextColumn{rows.column("co_name")}, sys_title)
            .set(TextColumn{rows.column("rep_name")}, values.at("rep_title"));
    return {std::move(layout), std::make_shared<const ResultSet>(std::move(rows)), std::move(values)};
}

} // namespace tavo
