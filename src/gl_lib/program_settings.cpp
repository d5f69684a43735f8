#include "gl_lib/program_settings.h"

#include "gl_lib/setting_values.h"
#include "gl_lib/utilities.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

constexpr std::string_view file_name = "GL_SYS.MEM";

constexpr Text product{"Vandrelite Accounting Tavo", "Vandrelite會計總帳", "Vandrelite会计总帐"};
constexpr Text preferred_font{"Arial", "微軟正黑體", "微软雅黑"};
constexpr Text fallback_font{"Arial", "新細明體", "宋体"};

void for_each_value(auto& settings, auto& visit) {
    visit("sys_title", settings.sys_title);
    visit("sys_appname", settings.sys_appname);
    visit("sys_versionno", settings.sys_versionno);
    visit("sys_buildno", settings.sys_buildno);
    visit("sys_language", settings.sys_language);
    visit("sys_fonts", settings.sys_fonts);
    visit("sys_fonts_size", settings.sys_fonts_size);
    visit("sys_root", settings.sys_root);
    visit("sys_bak", settings.sys_bak);
    visit("sys_tran", settings.sys_tran);
    visit("sys_help", settings.sys_help);
    visit("sys_chtacc", settings.sys_chtacc);
    visit("sys_sample", settings.sys_sample);
    visit("sys_demo", settings.sys_demo);
    visit("sys_photo", settings.sys_photo);
    visit("sys_preview", settings.sys_preview);
    visit("sys_autoprint", settings.sys_autoprint);
    visit("sys_printername", settings.sys_printername);
    visit("sys_pagesize", settings.sys_pagesize);
    visit("sys_showcname", settings.sys_showcname);
    visit("sys_comptag", settings.sys_comptag);
}

ProgramSettings new_settings(const Path& root) {
    return {.sys_root = root,
            .sys_bak = root / "BAK/",
            .sys_tran = root / "TRAN/",
            .sys_help = root / "HELP/",
            .sys_chtacc = root / "CHTACC/",
            .sys_sample = root / "SAMPLE/",
            .sys_demo = root / "DEMO/"};
}

} // namespace

ProgramSettings chk_root_mem(RootTables& root, const std::function<bool(const QString&)>& is_font_installed,
                             std::optional<DamagedSettings>* damaged) {
    Transaction write{root};
    ProgramSettings settings = new_settings(root.path());
    const Settings stored = load_settings(write, file_name, damaged).value_or(Settings{});
    const SettingsReader read{stored};
    for_each_value(settings, read);

    const Language language = settings.sys_language;
    settings.sys_versionno = "10.6";
    settings.sys_buildno = 2524;
    settings.sys_appname = QString{"%1 v%2 build %3"}
                               .arg(product.in(language), settings.sys_versionno)
                               .arg(settings.sys_buildno);
    if (language == Language::english || is_font_installed(preferred_font.in(language)))
        settings.sys_fonts = preferred_font.in(language);
    else if (settings.sys_fonts.trimmed().isEmpty())
        settings.sys_fonts = fallback_font.in(language);
    save_settings(write, file_name, named_values(settings));
    write.commit();

    for (const Path& folder :
         {settings.sys_bak, settings.sys_tran, settings.sys_chtacc, settings.sys_sample, settings.sys_help})
        if (!chk_path(folder))
            create_folder(folder);
    return settings;
}

void save_program_settings(RootTables& root, const ProgramSettings& settings) {
    Transaction write{root};
    save_settings(write, file_name, named_values(settings));
    write.commit();
}

Settings named_values(const ProgramSettings& settings) {
    SettingsWriter write;
    for_each_value(settings, write);
    return write.values;
}

} // namespace tavo
