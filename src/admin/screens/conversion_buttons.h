// The two buttons of the company parameters that convert the company between Big5 and GB2312.
#pragma once

#include "admin/rules/conversion.h"
#include "dorvanix/controls/buttons.h"

namespace tavo {

/// Each direction runs once for as long as they live: a second run would garble what the first one made.
class ConversionButtons {
public:
    /// `settings_as_read` is the company's file as the screen read it.
    ConversionButtons(baseform* form, const AsRead& settings_as_read);

    /// The company has been converted by this mapping.
    std::function<void(const TextMapping&)> on_converted;
    /// Nothing has been converted, as another operator has saved the company's file since the screen read it.
    Action on_saved_meanwhile;

    cbutton cmdGB2BIG;
    cbutton cmdBIG2GB;

private:
    struct Direction;

    void convert(const Direction& direction, int& times);

    App& app_;
    const AsRead& settings_as_read_;
    int n_gb2big_times = 0;
    int n_big2gb_times = 0;
};

} // namespace tavo
