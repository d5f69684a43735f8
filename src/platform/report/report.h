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

} // namespace tavo
