// Field widening: makes a company's account numbers, journal codes and particulars wider.
#pragma once

#include "gl_lib/company_settings.h"

namespace tavo {

/// The first table that is in use elsewhere, or the company's file saved since the screen read it.
using WideningRefusal = std::variant<std::string, SettingsSavedMeanwhile>;

/// Widens the six tables that have these columns, and saves `settings` with the new widths: all of it or
/// none. No column gets narrower, or wider than `widest`. `settings_as_read`, where a screen asks, is the
/// company's file as that screen read it.
///
/// Nothing when it is done. After a refusal neither the folder nor `settings` has changed.
[[nodiscard]] std::optional<WideningRefusal> widen_fields(Books& books, CompanySettings& settings,
                                                          Widths wanted,
                                                          const AsRead* settings_as_read = nullptr);

/// What the operator is told about a table that `widen_fields` has named.
QString widening_refusal(const std::string& table, const Locale& locale);

} // namespace tavo
