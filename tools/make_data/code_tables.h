// Generates the tables of the Big5/GB2312 converter.
#pragma once

#include "platform/store/folder.h"

namespace tavo {

/// `judged` is the folder of the pairs judged by hand (data/big5gb).
void make_code_tables(Folder& root, const Path& judged);

} // namespace tavo
