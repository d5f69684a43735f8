// Field widening: makes a company's account numbers, journal codes and particulars wider.
#pragma once

#include "gl_lib/company_settings.h"

namespace tavo {

/// Widens the six tables that have these columns, and saves `settings` with the new widths: all of it or
/// none. No column gets narrower, or wider than `widest`.
///
/// Nothing when it is done. Otherwise the first table that is in use elsewhere, and neither the folder nor
/// `settings` has changed.
[[nodiscard]] std::optional<std::string> widen_fields(Books& books, CompanySettings& settings, Widths wanted);

/// What the operator is told about a table that `widen_fields` has named.
QString widening_refusal(const std::string& table, const Locale& locale);

} // namespace tavo
