// What every screen is handed: the global values, the main window, and the ways up to higher layers.
#pragma once

#include "dorvanix/desktop.h"
#include "gl_lib/globals.h"
#include "platform/report/printers.h"

namespace tavo {

/// A screen that a look-up list opens to add (with an empty code) or edit a code.
struct CodeScreen {
    /// The right that it needs.
    std::string menu_code;
    std::function<void(std::string_view code)> open;
};

struct App : Globals {
    App(const Path& program_folder, Clock clock, Printers printers, QSize screen_size)
        : Globals(program_folder, std::move(clock)), printers(std::move(printers)), screen_size(screen_size) {
        root.tell_waits_to(&lock_notice);
    }

    Printers printers;
    /// From the page-setup dialog; not valid until the operator has used it.
    QPageLayout chosen_paper;
    QSize screen_size;
    /// The scale factor that a base form computed last.
    double gnwidthratio = 1;
    Desktop desktop{*this};
    /// The company's tables and the root tables tell it of their waits.
    LockNotice lock_notice{*this};

    // The main program fills these in.

    /// By table name: "chtacc" and "journal".
    std::map<std::string, CodeScreen, std::less<>> code_screens;
    /// Makes the first supervisor of an empty ledger and moves the ledger into this year.
    std::function<bool(const std::string& user_id, const std::string& password)> set_supr;
    /// True asks for the step to be tried again.
    std::function<bool(const std::exception& error, bool is_retry)> error_handler;

    /// Runs a step that the operator set off. No exception may pass through the toolkit, so whatever it
    /// throws goes to the error handler, which also bounds how often the step is tried again, but for the
    /// refusal of a folder that another program keeps busy: the operator hears of that and goes on.
    void guard(const Action& step) {
        for (bool is_retry = false; step; is_retry = true) {
            try {
                return step();
            } catch (const FolderBusy&) {
                return lock_notice.refuse_step();
            } catch (const std::exception& error) {
                if (!error_handler(error, is_retry))
                    return;
            }
        }
    }
};

} // namespace tavo
