// A program folder of a test's own, freshly prepared from the installed data.
#pragma once

#include "support/support.h"

namespace tavo {

class TestInstallation {
public:
    /// DEMO holds the whole of `today`'s year, which is its period, and the year before.
    explicit TestInstallation(Date today = {2024, 6, 15});

    // Both end in the separator.
    Path path() const { return canonical_folder(folder_.path()); }
    Path demo() const { return path() / "DEMO/"; }

    /// Turns both template switches on.
    void switch_templates_on() const;
    /// Removes DEMO's only user, so that the next login makes the first supervisor.
    void remove_demo_user() const;

    /// What the build has made, and every installation is prepared from.
    static Path source() { return TAVO_BUILD_DIR "/program/"; }

private:
    ScratchFolder folder_;
};

} // namespace tavo
