// What the company parameters ask of the accounting period.
#pragma once

#include "platform/text/date.h"

namespace tavo {

/// The month of the start counts as the first of the twelve, whatever its day.
inline bool is_within_twelve_months(Period period) {
    return 12 * (period.end.year() - period.start.year()) + period.end.month() - period.start.month() < 12;
}

} // namespace tavo
