// The program settings, kept in GL_SYS.MEM in the program folder.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/settings_file.h"

namespace tavo {

/// The initial values are those of a new file. A std::string is stored text, in the code page in force.
struct ProgramSettings {
    /// The open company's name: the title of message boxes and the heading of reports.
    std::string sys_title;
    QString sys_appname;
    QString sys_versionno;
    int sys_buildno = 0;
    Language sys_language = Language::english;
    QString sys_fonts;
    int sys_fonts_size = 11;

    // Each ends in the separator.
    Path sys_root;
    Path sys_bak;
    Path sys_tran;
    Path sys_help;
    Path sys_chtacc;
    Path sys_sample;
    Path sys_demo;

    bool sys_photo = false;
    bool sys_preview = true;
    bool sys_autoprint = false;
    QString sys_printername;
    QString sys_pagesize;

    /// The company opened last, and the order of the company list.
    std::string sys_showcname;
    int sys_comptag = 1;
};

/// Loads or creates the file, repairs and saves it, and creates the working folders. A damaged file is kept
/// aside, and `damaged` hears where.
ProgramSettings chk_root_mem(RootTables& root,
                             const std::function<bool(const QString& font)>& is_font_installed,
                             std::optional<DamagedSettings>* damaged = nullptr);
void save_program_settings(RootTables& root, const ProgramSettings& settings);

Settings named_values(const ProgramSettings& settings);

} // namespace tavo
