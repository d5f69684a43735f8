// Message boxes and file dialogs. Every box carries the open company's name as its title.
#pragma once

#include "dorvanix/controls/buttons.h"
#include "gl_lib/message_box_codes.h"

namespace tavo {

/// `type` is a sum of the codes of message_box_codes.h.
Answer message_box(App& app, const Caption& text, int type);

inline void popmess(App& app, const Caption& text) {
    message_box(app, text, msg_information);
}

inline void poperror(App& app, const Caption& text) {
    message_box(app, text, msg_stopsign);
}

inline bool yesno(App& app, const Caption& text, Answer preselected = msg_yes) {
    return message_box(app, text, msg_yes_no + msg_question + (preselected == msg_no ? msg_button_two : 0)) ==
           msg_yes;
}

/// Runs a write. When it fails (disk full, share gone, the tables kept busy) a stop box says so, nothing
/// has changed, and the answer is false, so that the screen can keep what was typed. A missing table goes
/// on to the error handler, which lets the operator pick its file.
bool try_writing(App& app, const Action& write);

enum class Overwriting { ask, silently };

// Each gives an empty path when the operator cancels. `extension` is like "ZIP"; `label` is the name box's.
Path ask_save_file(App& app, const Caption& title, const Path& proposed, const QString& extension,
                   Overwriting overwriting = Overwriting::ask);
Path ask_open_file(App& app, const Caption& title, const Path& folder, const QString& extension,
                   const Caption& button = {}, const Caption& label = {});
Path ask_folder(App& app, const Caption& title, const Path& start, const Caption& label = {});

class MessageBox : public baseform {
public:
    MessageBox(App& app, QString text, int type);

    const QString text;
    const int type;
    Answer uretval = msg_ok;

private:
    void answer(Answer given);
};

} // namespace tavo
