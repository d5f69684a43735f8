// Rewrites a company's texts from one Chinese code page into the other.
#pragma once

#include "gl_lib/company_settings.h"
#include "gl_lib/voucher_key.h"

namespace tavo {

/// One direction of the Big5/GB2312 converter.
using TextMapping = std::function<std::string(std::string_view)>;

/// Two different codes, as they are stored, that the mapping would make one.
struct CodeClash {
    std::string table;
    std::string first;
    std::string second;
};

/// A clash, or a voucher that somebody has open and whose journal code would change: saved under its old
/// code, it would be in the books twice. Or the company's file is no longer as the screen read it.
using ConversionObstacle = std::variant<CodeClash, VoucherKey, SettingsSavedMeanwhile>;

/// Converts the live rows and the company's names and addresses, and saves `settings`: all of it or none.
/// After an obstacle neither the folder nor `settings` has changed. `settings_as_read`, where a screen
/// asks, is the company's file as that screen read it.
[[nodiscard]] std::optional<ConversionObstacle> convert_company(Books& books, CompanySettings& settings,
                                                                const TextMapping& convert,
                                                                const AsRead* settings_as_read = nullptr);

/// What the operator is told of a clash or an open voucher. `source` is the code page that was to be left.
QString conversion_refusal(const ConversionObstacle& obstacle, CodePage source, const Locale& locale);

} // namespace tavo
