// Asks for one value. Cancel gives back the default.
#pragma once

#include "dorvanix/app.h"
#include "dorvanix/look.h"

namespace tavo {

/// Stored text of at most `width` bytes. In password mode it shows as "*" and keeps its case.
std::string InputValue(App& app, const Caption& prompt, std::string_view text, int width,
                       bool password_mode = false);
std::int64_t InputValue(App& app, const Caption& prompt, std::int64_t number);
Date InputValue(App& app, const Caption& prompt, Date date);

} // namespace tavo
