/*
 * Lets the operator edit the open company's settings and the program's on one form and saves the
 * two together. The form remembers the company's file as it was read, and when a save or a
 * widening finds that the file has since changed, the operator's entries are given up for the
 * stored ones. Conversion and widening write the file themselves, so the remembered copy is read
 * again after each. Widening then goes straight on to a save.
 */
#include "admin/screens/gl_comem.h"

#include "admin/rules/company_files.h"
#include "admin/rules/widening.h"
#include "admin/screens/conversion_buttons.h"
#include "admin/screens/gl_chgst.h"
#include "admin/screens/parameter_pages.h"
#include "dorvanix/controls/voucher_printer_controls.h"
#include "dorvanix/dialogs/prompts.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Setup Company Parameters", "公司參數設定", "公司参数设定"};
constexpr Text system{"System", "系統", "系统"};
constexpr Text print{"Print", "列印", "打印"};
constexpr Text language{"Language", "語言", "语言"};
constexpr Text period{"Voucher|A/C Period", "傳票|會計期間", "凭证|会计期间"};
constexpr Text company{"Company", "公司資料", "公司资料"};
constexpr Text naming{"Naming Convention", "報表名稱", "报表名称"};
constexpr Text alter{"Alter Table", "修改表格"};
constexpr Text altering{"Changing database structure...please wait !", "正在修改資料庫表格結構．．．請稍候！",
                        "正在修改资料库表格结构．．．请稍候！"};
constexpr Text msg_changesuccess{"Change database structure successfully !", "您已成功修改資料庫表格結構！",
                                 "您已成功修改资料库表格结构！"};

} // namespace text

// The place of the period page in the list given to pgfCoMem, counted from 0. It must change if
// the pages are put in another order.
constexpr int period_page = 3;

class frmCoMem : public baseform {
public:
    explicit frmCoMem(App& app) : baseform(app, "frmCoMem", text::caption) {
        // Without a printer the form is released before its pages are laid out.
        if (!printing_.has_printers()) {
            popmess(app, catalogue.msg_notinstallprinter);
            release();
            return;
        }
        system_.on_date_format = [this] { period_.reformat_dates(); };
        conversion_.on_saved_meanwhile = [this] { take_stored_settings(); };
        // The conversion has rewritten the company's file, so as_read_ is renewed, or the next
        // save would take that change for another operator's. The two pages convert what their
        // boxes hold. The member is written as this->app because the plain name would mean the
        // constructor's parameter, which the lambda does not capture.
        conversion_.on_converted = [this](const TextMapping& mapping) {
            as_read_ = company_settings_as_read(this->app.books(), this->app.company);
            system_.convert(mapping);
            company_.convert(mapping);
        };
        // The button and Escape share one handler, so neither gets round the check for a missing
        // settings file.
        cmdCancel.on_click = [this] { cancel(); };
        on_key(Qt::Key_Escape, [this] { cancel(); });
        design_size(660, 0);
        body(Down{
            pgfCoMem.with({{text::system, system_.fields()},
                           {text::print, printing_.fields()},
                           {text::language, language_.fields()},
                           {text::period, period_.fields()},
                           {text::company, company_.fields()},
                           {text::naming, naming_.fields()}}),
            Across{cmdAlter, conversion_.cmdGB2BIG, conversion_.cmdBIG2GB, Stretch{}, cmdOK, cmdCancel},
        });
    }

private:
    void go_to(txtdate& box) {
        pgfCoMem.setCurrentIndex(period_page);
        focus(box);
    }

    void save() {
        // These two pages are taken even when the dates stop the rest.
        naming_.store_into(app.company);
        company_.store_into(app.company);
        // A null pointer means that the dates will do. Otherwise the box is shown and the save
        // ends before a file is written.
        if (txtdate* box = period_.box_at_fault())
            return go_to(*box);

        // The remaining pages are stored into copies, so a failed write leaves the form open and
        // does not put their values in force.
        CompanySettings company = app.company;
        period_.store_into(company);
        ProgramSettings program = app.program;
        language_.store_into(program);
        printing_.store_into(program);
        system_.store_into(program);
        // Tells two outcomes apart: try_writing returns false when the writing failed, while
        // written stays false when the file had been changed by someone else.
        bool written = false;
        if (!try_writing(app, [&] { written = write_settings(company, program); }))
            return;
        if (!written)
            return take_stored_settings();

        release();
        // The screens give up what they hold under the settings with which they took it.
        app.desktop.close_all_screens();
        app.company = company;
        app.program = program;
        app.language = program.sys_language;
    }

    /// The two files lie in two folders. The company's is put in place only once the program's is written.
    /// Neither is, when another operator has saved the company's since this screen read it.
    bool write_settings(const CompanySettings& company, const ProgramSettings& program) {
        Transaction write{app.books()};
        if (!save_company_settings(write, company, as_read_))
            return false;
        save_program_settings(app.root, program);
        write.commit();
        return true;
    }

    /// The screen closes with the other operator's values in force.
    void take_stored_settings() {
        poperror(app, catalogue.msg_changed_meanwhile.arg(say(company_parameters)));
        release();
        app.desktop.close_all_screens();
        try_writing(app, [this] { take_company_settings(app.books(), app.company); });
    }

    /// A company without a settings file must be given one.
    void cancel() {
        // With no settings file on disk the form stays open and leads the operator to the start
        // date instead.
        if (find_file(app.sele_dir(), company_settings_file))
            release();
        else
            go_to(period_.txtStartDate);
    }

    void alter_table() {
        // Empty after Cancel. The test below looks at it before try_writing runs, and that order
        // matters because widen dereferences it.
        const std::optional<Widths> widths = gl_chgst(app);
        // Empty means that the fields were widened. A string names what was in use, and the other
        // kind of refusal means that the settings were changed meanwhile.
        std::optional<WideningRefusal> refused;
        const auto widen = [&] {
            const WaitWindow wait{app.desktop, say(text::altering)};
            refused = widen_fields(app.books(), app.company, *widths, &as_read_);
        };
        if (!widths || !try_writing(app, widen))
            return;
        if (const std::string* in_use = refused ? std::get_if<std::string>(&*refused) : nullptr)
            return poperror(app, widening_refusal(*in_use, locale()));
        if (refused)
            return take_stored_settings();
        // Widening wrote the settings file, so without this the save below would find a file that
        // differs from as_read_ and drop the operator's entries.
        as_read_ = company_settings_as_read(app.books(), app.company);
        popmess(app, text::msg_changesuccess);
        save();
    }

    /// The company's file as this screen read it, and showed it; widening and conversion write it anew.
    AsRead as_read_ = take_company_settings(app.books(), app.company);
    cpage pgfCoMem{this, "pgfCoMem"};
    // The pages are declared after as_read_, so the settings have been loaded into app.company by
    // the time they are built.
    SystemPage system_{this};
    VoucherPrinterControls printing_{this};
    LanguagePage language_{this};
    PeriodPage period_{this};
    CompanyPage company_{this};
    NamingPage naming_{this};
    cbutton cmdAlter{this, "cmdAlter", text::alter, "settings", [this] { alter_table(); }};
    ConversionButtons conversion_{this, as_read_};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_save, "_save", [this] { save(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_cancel};
};

} // namespace

void gl_comem(App& app) {
    run_modal<frmCoMem>(app);
}

} // namespace tavo
