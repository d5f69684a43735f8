// A settings file: named values of four types, one to a line, closed by a checksum.
#pragma once

#include "platform/store/transaction.h"

#include <variant>

namespace tavo {

using Setting = std::variant<std::string, std::int64_t, Date, bool>;
using Settings = std::map<std::string, Setting, std::less<>>;

std::string encode_settings(const Settings& settings);
/// Nothing when the bytes are not a whole, undamaged settings file.
std::optional<Settings> decode_settings(std::string_view bytes);

/// A damaged settings file, and the copy of it that a load has kept.
struct DamagedSettings {
    Path file;
    Path kept_as;
};

/// Nothing when the file is missing. A damaged one counts as missing, and the transaction keeps it under
/// another name (CO_SYS.BAD, CO_SYS.BAD2 ...), which `damaged` then hears of.
std::optional<Settings> load_settings(Transaction& write, std::string_view file_name,
                                      std::optional<DamagedSettings>* damaged = nullptr);
void save_settings(Transaction& write, std::string_view file_name, const Settings& settings);

} // namespace tavo
