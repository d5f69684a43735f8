// The writer of each export format. A writer is given only a result set that its format can hold.
#pragma once

#include "platform/export/output.h"

namespace tavo::exports {

constexpr int longest_table_text = 254;

// fixed_width.cpp
void write_table_with_nulls(Output& out);
void write_plain_table(Output& out);
void write_sdf(Output& out);

} // namespace tavo::exports
