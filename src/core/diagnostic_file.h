// The text file that tells a maintainer what stopped the program. It never holds a password.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// Day, month, hour and minute as the date is displayed, then ".ERR"; a counter makes it unique in the
/// folder.
std::string diagnostic_file_name(const Path& folder, const QDateTime& now, DateFormat format);

/// Writes it into the folder and says under which name.
Path write_diagnostic_file(App& app, const Path& folder, const Error& error);

} // namespace tavo
