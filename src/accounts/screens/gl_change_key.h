// Asks for a new key for a record. It writes nothing.
#pragma once

#include "dorvanix/app.h"
#include "dorvanix/look.h"

namespace tavo {

struct KeyChange {
    Caption title;
    Caption current_label;
    Caption new_label;
    std::string current_key;
    int width;
    /// Whether a record has that key already.
    std::function<bool(std::string_view key)> is_taken;
};

/// The new key; empty when the operator gives none.
std::string gl_change_key(App& app, const KeyChange& change);

} // namespace tavo
