// The screens that create a company and look after its files.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

// From the company list.
void gl_addc2(App& app);
void gl_updco(App& app, std::int64_t no, const std::string& name);
/// From the wizard.
void gl_vsam(App& app, const std::string& chart);

// From the System menu.
void gl_index(App& app);
void gl_chkda(App& app);
void gl_zip(App& app);
void gl_unzip(App& app);

/// The message that ends a backup or a restore, and below it the reason of a failure, if one is known.
inline QString with_reason(const QString& message, const QString& reason) {
    return reason.isEmpty() ? message : message + "\n\n" + reason;
}

} // namespace tavo
