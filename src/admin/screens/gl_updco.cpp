// The company list's Edit: a registered company's name, type and dates.
#include "admin/screens/company_boxes.h"
#include "admin/screens/company_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Edit Company Data", "修改公司資料", "修改公司资料"};
constexpr Text name{"Company Name:", "公司名稱:", "公司名称:"};
constexpr Text type{"Company Type:", "公司分類:", "公司分类:"};
constexpr Text created{"Create Date:", "創建日期:", "创建日期:"};
constexpr Text folder{"Accounting Folder:", "會計資料路徑:", "会计资料路径:"};
constexpr Text period{"Accounting Period:", "會計期間:", "会计期间:"};
constexpr Text from{"From:", "由:"};
constexpr Text to{"To:", "至:"};
constexpr Text row_locked{"You can not lock the record that you want to edit !",
                          "您暫時不能鎖定要修改的記錄！", "您暂时不能锁定要修改的记录！"};
constexpr Text settings_lost{"The company memory file has been lost, you can not re-edit this company!",
                             "公司的參數檔案已經遺失，您不能修改這間公司！",
                             "公司的参数文件已经遗失，您不能修改这间公司！"};
// The order counts: no start date, no end date, then a period that is wrong as a whole.
constexpr PeriodRefusals period_refusals{{"You must input the fiscal year start date !",
                                          "您必須輸入會計年度開始日期！", "您必须输入会计年度开始日期！"},
                                         {"You must input the fiscal year end date !",
                                          "您必須輸入會計年度結束日期！", "您必须输入会计年度结束日期！"},
                                         {"The accounting fiscal year is wrong, correct it !",
                                          "會計年度期間不正確，請更正！", "会计年度期间不正确，请更正！"}};

} // namespace text

// Edits one company through a CompanyEdit that gl_updco has already begun. The edit supplies the
// values and the folder, and it alone reads and writes them; the form only carries them to the
// boxes and back.
class frmCompUpd : public baseform {
public:
    frmCompUpd(App& app, CompanyEdit& edit) : baseform(app, "frmCompUpd", text::caption), edit_(edit) {
        boxes_.set_value(edit.data());
        txtDataDir.set_value(edit.folder());
        // The folder is shown for information and cannot be changed here.
        txtDataDir.display_only();
        close_on_escape();
        body(Down{
            Across{Picture{"write"},
                   Frame{Caption{}, Fields{{text::name, boxes_.txtCoName},
                                           {text::type, boxes_.txtCoType},
                                           {text::created, boxes_.txtCreateDate},
                                           {text::folder, txtDataDir},
                                           {text::period, Across{text::from, boxes_.txtStartDate, text::to,
                                                                 boxes_.txtEndDate}}}}},
            Buttons{cmdOK, cmdCancel},
        });
    }

private:
    void save() {
        app.program.sys_title = boxes_.txtCoName.value();
        // Stays false when the edit finds that the settings were changed meanwhile. A write that
        // fails is reported by the result of try_writing instead, and the form then stays open
        // with the operator's entries.
        bool saved = false;
        // The boxes are validated first, and a refusal there ends the save before any writing is
        // tried.
        if (!boxes_.validate(text::period_refusals) ||
            !try_writing(app, [&] { saved = edit_.save(boxes_.value(), app.company, locale().code_page); }))
            return;
        if (saved)
            return release();
        // The settings changed under this form, so they are read again and put into the boxes in
        // place of what the operator typed. The form stays open for another try. If the reading
        // fails too, the boxes keep what they had.
        poperror(app, catalogue.msg_changed_meanwhile.arg(say(company_parameters)));
        if (try_writing(app, [this] { edit_.read(); }))
            boxes_.set_value(edit_.data());
    }

    // A reference to the caller's object, which must outlive the form.
    CompanyEdit& edit_;
    CompanyBoxes boxes_{this};
    PathBox txtDataDir{this, "txtDataDir", 40};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_save, "_save", [this] { save(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_close};
};

} // namespace

void gl_updco(App& app, std::int64_t no, const std::string& name) {
    app.program.sys_title = name;
    // Gives either an edit ready for use or the reason why there is none, so the form opens only
    // in the first case.
    auto edit = CompanyEdit::begin(app.root, no);
    // Any refusal other than row_locked is reported as lost settings, so a new kind of refusal
    // needs its own text here.
    if (const auto* refusal = std::get_if<CompanyEdit::Refusal>(&edit))
        poperror(app, *refusal == CompanyEdit::Refusal::row_locked ? text::row_locked : text::settings_lost);
    else
        run_modal<frmCompUpd>(app, std::get<CompanyEdit>(edit));
}

} // namespace tavo
