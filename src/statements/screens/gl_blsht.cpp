// Balance sheet: criteria screen.
#include "dorvanix/controls/labels.h"
#include "statements/screens/financial_year_option.h"
#include "statements/screens/statement_frame.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Balance Sheet", "資產負債表", "资产负债表"};
constexpr Text as_at{"Date As at:", "日期 截至:"};
constexpr Text year_starts{"Financial Year Start Date at:", "會計年度開始日期:", "会计年度开始日期:"};
constexpr Text reclassify{"Reclassify", "重新分類", "重新分类"};
constexpr Text classify{"   Reclassify accounts under current assets or", "  對流動資產及流動負債",
                        "  对流动资产及流动负债"};
constexpr Text classify_continued{"liabilities according to the balances at the above specified date.",
                                  "根據截數日期之結餘數重新分類", "根据截数日期之结余数重新分类"};
constexpr Text example{
    "eg. Accounts classified under current liabilities with debit balances will be reclassified as current assets.",
    "如: 流動負債類的會計科目借方結餘數\n將會被重新分類為流動資產類",
    "如: 流动负债类的会计科目借方结余数\n将会被重新分类为流动资产类"};
constexpr Text group1{"Group-I", "組別-I", "组别①"};
constexpr Text summary{" Only print the summary for each Group-I", " 只列印每個組別的統計數",
                       " 只列印组别①的统计数"};
constexpr Text outside_window{
    "the [Finanial Year Start Date] should be less than [Date As at] date one more year!",
    "這個[會計年度開始日期]務必要比[日期 截至]的日期少一年或以上!",
    "这个[会计年度开始日期]务必要比[日期 截至]的日期少一年或以上!"};

} // namespace text

/// The second line of a check box's caption.
class CaptionLine : public clabel {
public:
    CaptionLine(baseform* form, const char* name, const Caption& text, cchkbox& box)
        : clabel(form, name, text), box_(box) {}

private:
    // Going through `click` makes the box change state and send its signals as if it had been
    // clicked itself.
    void mousePressEvent(QMouseEvent*) override { box_.click(); }

    cchkbox& box_;
};

// Collects the choices for a balance sheet, keeps the year's start in step with the cut-off date,
// and hands everything over as one set of criteria when the screen runs.
class GL_BLSHT : public StatementScreen {
public:
    explicit GL_BLSHT(App& app) : StatementScreen(app, "GL_BLSHT", text::caption) {
        // The shared option has already named its controls. This screen gives two of them other
        // object names, so a search by name must use these here.
        year.chkFYSAdate.setObjectName("chkFYSD");
        year.cmdLookFYSAdate.setObjectName("cmdFYSD");
        year.txtFYSD.on_leave = [this](LeftBy) {
            // The window is worked out on leaving, from the cut-off date then in its box, so a
            // changed date counts at once.
            return year.check_on_leaving(year_start_window(txtCutDate.value()), text::outside_window);
        };
        txtCutDate.on_leave = [this](LeftBy) {
            // Leaving the cut-off date overwrites the year's start with the proposed one, even if
            // the operator had typed another or the option is unticked. An empty date leaves the
            // start alone, and the handler never holds the focus back.
            if (!txtCutDate.value().empty())
                year.txtFYSD.set_value(year_start_window(txtCutDate.value()).reset);
            return true;
        };
        lblClassify.setIndent(px(28));
        lblExample.wrap_at(420);
        criteria({
            Frame{report_range, Across{text::as_at, txtCutDate, cmdLookDate}, year.row()},
            Frame{text::reclassify, chkClassify, lblClassify, lblExample},
            Frame{text::group1, chkGroup, chkShowZeroBalances},
        });
    }

private:
    void run() override {
        // Checked again because the box may have been let go with a start that does not fit. After
        // a refusal no report is produced.
        if (!year.check(year_start_window(txtCutDate.value()), text::outside_window))
            return;
        const BalanceSheetCriteria chosen{.as_at = txtCutDate.value(),
                                          .year_start = year.start(),
                                          .reclassify = chkClassify.isChecked(),
                                          .summary = chkGroup.isChecked(),
                                          .show_zero_balances = chkShowZeroBalances.isChecked()};
        // Comes after the check, so that a refused start is not proposed to later screens. With
        // the option unticked nothing is passed on.
        if (chosen.year_start)
            year.propose_to_later_screens(*chosen.year_start);
        produce(generating_balance_sheet, [&](const Progress& progress) {
            return balance_sheet_report(source(progress), chosen, app.company.cosysblshtname);
        });
    }

    // Members are built in this order, before the constructor's body connects them. The date has
    // to precede its look-up button, and `chkClassify` the label that keeps a reference to it.
    txtdate txtCutDate{this, "txtCutDate", app.company.cosysedate};
    cmdlookupdate cmdLookDate{this, "cmdLookDate", txtCutDate};
    FinancialYearOption year{this, text::year_starts};
    cchkbox chkClassify{this, "chkClassify", text::classify};
    CaptionLine lblClassify{this, "lblClassify", text::classify_continued, chkClassify};
    clabel lblExample{this, "lblExample", text::example};
    cchkbox chkGroup{this, "chkGroup", text::summary};
    cchkbox chkShowZeroBalances{this, "chkShowZeroBalances", zero_balances_option, true};
};

} // namespace

void gl_blsht(App& app) {
    open_screen<GL_BLSHT>(app);
}

} // namespace tavo
