// A message box's type is the sum of one button set, one icon and one preselected button.
#pragma once

namespace tavo {

constexpr int msg_okonly = 0;
constexpr int msg_ok_cancel = 1;
constexpr int msg_abort_retry_ignore = 2;
constexpr int msg_yes_no_cancel = 3;
constexpr int msg_yes_no = 4;
constexpr int msg_retry_cancel = 5;

constexpr int msg_stopsign = 16;
constexpr int msg_question = 32;
constexpr int msg_exclamation = 48;
constexpr int msg_information = 64;

constexpr int msg_button_one = 0;
constexpr int msg_button_two = 256;
constexpr int msg_button_three = 512;

enum Answer { msg_ok = 1, msg_cancel, msg_abort, msg_retry, msg_ignore, msg_yes, msg_no };

} // namespace tavo
