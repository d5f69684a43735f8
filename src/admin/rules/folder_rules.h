// Which folders a new company may not have, and which one is proposed for it.
#pragma once

#include "gl_lib/program_settings.h"

namespace tavo {

/// The program folder and the name, less what cannot stand in a folder's name on any system.
Path proposed_folder(const Path& program_folder, const QString& company_name);

/// The whole message, when `folder` is a registered company's or one of the system's own.
std::optional<QString> folder_refusal(const Path& folder, RootTables& root, const ProgramSettings& program,
                                      const Locale& locale);

/// What the message offers as the pattern, and the folder box then shows.
Path example_folder(const Path& program_folder);

/// A refusal that ends in "as next format:", followed by the format it promises.
QString with_example(const QString& refusal, const Path& program_folder, const Locale& locale);

constexpr Text folder_taken{"The accounting folder has been used by another company !\n"
                            "Please retry the other account path and input it as next format: \n",
                            "這個會計資料路徑已經被其他公司使用！\n請輸入其他資料路徑，輸入格式如下：\n",
                            "这个会计资料路径已经被其他公司使用！\n请输入其他资料路径，输入格式如下：\n"};

} // namespace tavo
