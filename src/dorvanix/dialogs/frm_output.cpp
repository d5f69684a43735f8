/*
 * Two dialogs that settle where a report goes: the first picks a kind of destination, the second a
 * file and its format. Each writes its public result members only when OK is pressed, so closing
 * in another way leaves them at their starting values. In the second, OK stays disabled until a
 * file has been chosen.
 */
#include "dorvanix/dialogs/frm_output.h"

#include "dorvanix/dialogs/prompts.h"
#include "platform/export/export.h"

namespace tavo {
namespace {
namespace text {

constexpr Text output{"Output Destination", "報表輸出目的地", "输出目的地"};
constexpr Text destination{"Destination", "目的地"};
constexpr Text printer{"Printer", "打印機", "打印机"};
constexpr Text screen{"Screen", "屏幕"};
constexpr Text file{"File", "檔案", "文件"};
constexpr Text email{"Email", "電子郵件", "电子邮件"};
constexpr Text ok{"OK", "確定", "确定"};
constexpr Text abort{"Abort", "放棄", "放弃"};

constexpr Text export_to_file{"Export to File", "輸出至檔案", "输出至文件"};
constexpr Text file_format{"File Format:", "檔案格式:", "文件格式:"};
constexpr Text file_name{"File Destination:", "輸出檔案:", "文件目的地:"};

} // namespace text
} // namespace

frmOutPut::frmOutPut(App& app)
    : baseform(app, "frmOutPut", text::output),
      opgOutPut(this, "opgOutPut", {text::printer, text::screen, text::file, text::email}),
      cmdOK(this, "cmdOK", text::ok, "ok"), cmdCancel(this, "cmdCancel", text::abort) {
    // Options count from 1, in the order of the Output values after abort, so that an option's
    // number can be cast straight to Output.
    for (int number = 0; const char* stem : {"printer", "screen", "file", "email"})
        opgOutPut.option(++number).setIcon(picture(stem));
    // Output has no value for a fourth option, so this one must not be selectable as long as the
    // cast in on_click stands.
    opgOutPut.option(4).setEnabled(false);
    opgOutPut.set_value(static_cast<int>(Output::screen));
    cmdOK.on_click = [this] {
        uretval = static_cast<Output>(opgOutPut.value());
        release();
    };
    default_button(cmdOK);
    close_on_escape();
    no_close_box();
    body(Down{Frame{text::destination, opgOutPut}, Buttons{cmdOK, cmdCancel}});
}

frmExport::frmExport(App& app) : baseform(app, "frmExport", text::export_to_file, 1) {
    // Rows are added in the order of export_formats; choose_file() and accept() use the row number
    // as an index into that table.
    for (const ExportFormat& format : export_formats)
        cboFileFormat.addItem(format.text);
    cboFileFormat.setCurrentIndex(default_export_format);
    txtFileName.display_only();
    txtFileName.show_characters(0);
    cmdSaveAs.setFixedWidth(32);
    cmdOK.setEnabled(false);
    close_on_escape();
    no_close_box();
    body(Down{
        Across{Picture{"file"},
               Fields{{text::file_format, cboFileFormat}, {text::file_name, Across{txtFileName, cmdSaveAs}}}},
        Buttons{cmdOK, cmdCancel},
    });
}

void frmExport::choose_file() {
    // The path chosen earlier is proposed again, and the extension follows the format selected at
    // this moment.
    const Path file =
        ask_save_file(app, {}, txtFileName.value(), export_formats[cboFileFormat.currentIndex()].extension);
    // An empty path means that nothing was chosen; an earlier choice and the state of OK are kept.
    if (file.empty())
        return;
    txtFileName.set_value(file);
    cmdOK.setEnabled(true);
    focus(cmdOK);
}

void frmExport::accept() {
    cfilename = txtFileName.value();
    cfileformat = export_formats[cboFileFormat.currentIndex()].keyword;
    release();
}

} // namespace tavo
