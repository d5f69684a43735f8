// The chart of accounts as a list: for the look-up of its screen, and for printing.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/text_range.h"
#include "platform/report/report.h"

namespace tavo {

constexpr Text chart_title{"Chart of Accounts", "會計科目表", "会计科目表"};

/// Number, name, the type's description and the three groups of every account.
ResultSet chart_list(Books& books, RootTables& root, const Locale& locale);

/// Nothing when the range holds no account.
std::optional<Report> chart_listing(Books& books, RootTables& root, const TextRange& accounts,
                                    std::string_view sys_title, const Locale& locale,
                                    const Progress& progress = {});

} // namespace tavo
