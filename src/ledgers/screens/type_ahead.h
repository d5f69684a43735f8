// Gathers typed characters in the wait window, and hands them over on Enter or three seconds after the first.
#pragma once

#include "dorvanix/app.h"

#include <QKeyEvent>

namespace tavo {

class TypeAhead {
public:
    using Finder = std::function<void(std::string_view typed)>;
    TypeAhead(App& app, Finder find);

    bool is_gathering() const { return timReset.isActive(); }
    /// True when the key is used up.
    bool take(const QKeyEvent& key);
    /// The grid's cursor has moved. Another column starts the text afresh, but not the three seconds.
    void moved_to(int column);
    void cancel();

private:
    void show();
    void finish();

    App& app_;
    Finder find_;
    std::string c_value_to_find;
    int n_active_column = 0;
    QTimer timReset;
};

} // namespace tavo
