// The writer of each export format. A writer is given only a result set that its format can hold.
#pragma once

#include "platform/export/output.h"

namespace tavo::exports {

constexpr int longest_table_text = 254;

// fixed_width.cpp
void write_table_with_nulls(Output& out);
void write_plain_table(Output& out);
void write_sdf(Output& out);

// interchange.cpp
void write_delimited(Output& out);
void write_dif(Output& out);
void write_sylk(Output& out);

// excel.cpp
void write_excel_2(Output& out);
void write_excel_5(Output& out);

// lotus.cpp
void write_wks(Output& out);
void write_wrk(Output& out);
/// Symphony 1.1 shares this format with 1-2-3 2.x.
void write_wk1(Output& out);

} // namespace tavo::exports
