// Failures of a file or of the disk, told in the operator's language.
#pragma once

#include "platform/os/error.h"
#include "platform/text/locale.h"

namespace tavo {

/// Why the system refused, in the operator's language; an uncommon reason keeps the system's own words.
QString reason_in_words(std::error_code cause, const Locale& locale);

/// The line below a failure's own message: the file or folder, and why.
QString failure_line(const Path& path, std::error_code cause, const Locale& locale);
QString failure_line(const Error& failure, const Locale& locale);

/// The message, and below it the line of the failure.
QString with_failure(const QString& message, const Error& failure, const Locale& locale);

/// The same failure, told of the file that the operator asked for rather than of the one written beside it.
Error told_of(const Error& failure, const Path& file);

/// An Error that carries what the system said.
Error system_failure(ErrorNumber number, std::error_code cause, const Path& file,
                     std::source_location where = std::source_location::current());

} // namespace tavo
