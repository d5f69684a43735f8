// Generates the tables of the Big5/GB2312 converter.
#pragma once

#include "platform/store/folder.h"

namespace tavo {

void make_code_tables(Folder& root);

} // namespace tavo
