/*
 * Builds the pages on which the company's and the program's settings are edited, and turns what
 * was entered back into settings. The boxes are filled from the form's `app`, and the edits stay
 * in them until a `store_into` copies them into the structure it is given. The date format is the
 * exception: picking one changes the open company's settings at once and then runs
 * `on_date_format`. Plain text settings go through SettingBoxes, which ties each box to a member
 * of CompanySettings and serves both the company page and the voucher footers. PeriodPage stores
 * its dates untested, so `box_at_fault` has to be called first and must return null.
 */
#include "admin/screens/parameter_pages.h"

#include "admin/rules/accounting_period.h"
#include "dorvanix/dialogs/prompts.h"
#include "platform/os/paths.h"

#include <QFontDialog>

namespace tavo {
namespace {
namespace text {

constexpr Text title{"Company Name:", "公司名稱:", "公司名称:"};
constexpr Text root{"System Data Directory:", "系統資料路徑:", "系统资料路径:"};
constexpr Text backups{"Backup Directory:", "備份資料路徑:", "备份资料路径:"};
constexpr Text samples{"Sample Data Directory:", "範本資料路徑:", "样本资料路径:"};
constexpr Text charts{"Sample Chart of Account:", "會計科目表範本:", "会计科目表样本:"};
constexpr Text transfers{"Transfer Data Directory:", "傳送資料路徑:", "传送资料路径:"};
constexpr Text help{"Help File Directory:", "說明檔案路徑:", "帮助文件路径:"};
constexpr Text date_format{"Date Format:", "日期格式:"};

constexpr Text language{"Language:", "語言:", "语言:"};
constexpr Text english{"English", "英文"};
constexpr Text traditional{"Traditional Chinese", "繁體中文", "繁体中文"};
constexpr Text simplified{"Simplified Chinese", "簡體中文", "简体中文"};
constexpr Text font_name{"Font Name:", "字型名稱:", "字体名称:"};
constexpr Text font_size{"Font Size:", "字型大小:", "字体大小:"};

constexpr Text period_from{"Accounting Period From:", "會計期間由:", "会计期间由:"};
constexpr Text period_to{"To:", "至:"};
constexpr Text year_start{"Financial Year Start Date:", "會計年度開始日期:", "会计年度开始日期:"};
constexpr Text footer{"Voucher Footer:", "傳票頁尾:", "记帐凭证:"};
constexpr Text msg_more_than_12{"Accounting period is more than 12 months, Ignore and Save it?",
                                "會計期間已經超過12個月, 忽略並保存嗎?",
                                "会计期间已经超过12个月, 忽略并保存吗?"};
constexpr Text msg_acc_period{
    "the [Financial Year Start Date] must less than OR the same as [Accounting Year Start Date]",
    "[會計年度開始日期]應該小於或等於[會計期間開始日期]",
    "[会计年度开始日期]应该小於或等於[会计期间开始日期]"};

constexpr Text chinese_name{"Company Name (Cn):", "公司名稱 (中文):", "公司名称 (中文):"};
constexpr Text english_name{"Company Name (En):", "公司名稱 (英文):", "公司名称 (英文):"};
constexpr Text contact{"Contact:", "聯絡人:", "联系人:"};
constexpr Text telephone{"Tel:", "電話:", "电话:"};
constexpr Text fax{"Fax:", "傳真:", "传真:"};
constexpr Text email{"E-mail:", "電子郵件:", "电子邮件:"};
constexpr Text chinese_address{"Address (Cn):", "地址 (中文):"};
constexpr Text english_address{"Address (En):", "地址 (英文):"};
constexpr Text web_site{"Web Site:", "網址:", "网址:"};

constexpr Text naming{
    "Naming convention for financial statement:", "財務報表的命名方式:", "财务报表的命名方式:"};
constexpr Text balance_sheet{"Balance Sheet", "資產負債表", "资产负债表"};
constexpr Text financial_position{"Statement of Financial Position", "財務狀況表", "财务状况表"};
constexpr Text profit_and_loss{"Profit and Loss Account", "損益表", "损益表"};
constexpr Text income{"Income Statement", "收益表"};
constexpr Text comprehensive_income{"Statement of Comprehensive Income", "全面收益表"};

} // namespace text

/// In the order of DateFormat, which is that of the options.
constexpr const char* date_format_names[] = {"BRITISH", "USA", "ANSI"};

// Both the pattern shown and the name stored come from `date_format_names`, so an option's
// position is enough to find its name again.
std::vector<Caption> date_format_options() {
    std::vector<Caption> options;
    for (const char* name : date_format_names)
        options.emplace_back(date_pattern(date_format_named(name)));
    return options;
}

/// The form owns the box.
Item folder_box(baseform& form, const char* name, const Path& folder) {
    auto* box = new disnamefld{&form, name};
    box->show_text(to_qstring(folder));
    // The tooltip repeats the folder, so that a path wider than its box can still be read.
    box->setToolTip(box->text());
    return *box;
}

void choose_font(disnamefld& box) {
    App& app = box.form().app;
    bool chosen = false;
    // The dialog starts from the program's font in force, not from one picked a moment ago and
    // still unsaved. Of the result only the family is used; a size chosen there has no effect.
    const QFont font =
        QFontDialog::getFont(&chosen, {app.program.sys_fonts, app.program.sys_fonts_size}, &box.form());
    app.desktop.activate_top_window();
    // Qt returns a font even when the dialog is cancelled, so the flag decides, and not the font.
    if (chosen)
        box.show_text(font.family());
}

} // namespace

// The loop reads `settings_` because the parameter has been moved from by then. One box is added
// for each setting, in the same order. A deque builds its elements in place and does not move them
// as it grows, which widgets need and which keeps references from `operator[]` valid.
SettingBoxes::SettingBoxes(baseform* form, std::vector<Setting> settings) : settings_(std::move(settings)) {
    for (const auto& [name, text, width] : settings_)
        boxes_.emplace_back(form, name, width).set_value(form->app.company.*text);
}

// Box and setting are matched by position alone, which holds because the constructor fills both
// lists in step and nothing changes their length later.
void SettingBoxes::store_into(CompanySettings& company) const {
    for (std::size_t position = 0; position < boxes_.size(); ++position)
        company.*settings_[position].text = boxes_[position].value();
}

// Only the boxes change here. The company's settings keep their old text until `store_into`.
void SettingBoxes::convert(const TextMapping& mapping) {
    for (ctextbox& box : boxes_)
        box.set_value(mapping(box.value()));
}

SystemPage::SystemPage(baseform* form)
    : txtSysTitle(form, "txtSysTitle", 60),
      opgDateFormat(form, "opgDateFormat", date_format_options(), Qt::Horizontal) {
    txtSysTitle.set_value(trim(form->app.program.sys_title));
    txtSysTitle.show_characters(0);
    // Options count from 1 and the enumeration from 0, so a format of value 0 selects option 1.
    // The handler below takes the 1 off again: option 3 reads `date_format_names[2]`, which is
    // "ANSI".
    opgDateFormat.set_value(static_cast<int>(form->locale().date_format) + 1);
    // Attached after the first value is set, so that filling the page can not run it. The setting
    // is written before `on_date_format` is called, so the callback already finds the new format.
    // The handler keeps a pointer to this page, which therefore must stay where it was built.
    opgDateFormat.on_change = [this, form] {
        form->app.company.cosysdateformat = date_format_names[opgDateFormat.value() - 1];
        on_date_format();
    };
}

// To be called once for a form: each call creates another set of folder boxes under the same
// names. The folders are for display, and `store_into` saves the title alone.
Item SystemPage::fields() {
    baseform& form = txtSysTitle.form();
    const ProgramSettings& program = form.app.program;
    return Fields{{text::title, txtSysTitle},
                  {text::root, folder_box(form, "txtSysRoot", program.sys_root)},
                  {text::backups, folder_box(form, "txtSysBak", program.sys_bak)},
                  {text::samples, folder_box(form, "txtSysSample", program.sys_sample)},
                  {text::charts, folder_box(form, "txtSysChtAcc", program.sys_chtacc)},
                  {text::transfers, folder_box(form, "txtSysTran", program.sys_tran)},
                  {text::help, folder_box(form, "txtSysHelp", program.sys_help)},
                  {text::date_format, opgDateFormat}};
}

LanguagePage::LanguagePage(baseform* form)
    : opgLanguage(form, "opgLanguage", {text::english, text::traditional, text::simplified}, Qt::Horizontal),
      txtSysFonts(form, "txtSysFonts", 28),
      cmdSysFonts(form, "cmdSysFonts", {}, "search", [this] { choose_font(txtSysFonts); }),
      sprFontsSize(form, "sprFontsSize", 11, 32, form->app.program.sys_fonts_size) {
    // Language values match the option numbers without any shift, unlike the date format: option
    // 2, Traditional Chinese, is the Language of value 2. `store_into` casts the number straight
    // back, so the order of the options must follow the enumeration.
    opgLanguage.set_value(static_cast<int>(form->app.program.sys_language));
    txtSysFonts.show_text(form->app.program.sys_fonts);
    // The size is shown but can not be altered here, and accordingly `store_into` leaves
    // `sys_fonts_size` alone.
    sprFontsSize.setEnabled(false);
}

Item LanguagePage::fields() {
    return Fields{{text::language, opgLanguage},
                  {text::font_name, Across{txtSysFonts, cmdSysFonts}},
                  {text::font_size, sprFontsSize}};
}

void LanguagePage::store_into(ProgramSettings& program) const {
    program.sys_language = static_cast<Language>(opgLanguage.value());
    program.sys_fonts = txtSysFonts.text();
}

// Each calendar button is given the date box it serves, so the boxes have to be declared, and thus
// built, before the buttons.
PeriodPage::PeriodPage(baseform* form)
    : txtStartDate(form, "txtStartDate", form->app.company.cosyssdate),
      txtEndDate(form, "txtEndDate", form->app.company.cosysedate),
      txtFYSD(form, "txtFYSD", form->app.company.cosysfysd), cmdStartDate(form, "cmdStartDate", txtStartDate),
      cmdEndDate(form, "cmdEndDate", txtEndDate), cmdFYSD(form, "cmdFYSD", txtFYSD),
      footers(form, {{"txtFooter1", &CompanySettings::cosysfooter1, 20},
                     {"txtFooter2", &CompanySettings::cosysfooter2, 20},
                     {"txtFooter3", &CompanySettings::cosysfooter3, 20},
                     {"txtFooter4", &CompanySettings::cosysfooter4, 20}}) {
    // Both boxes share one test, whichever is left. Equal dates pass, as a period of one day. An
    // empty end date fails as soon as there is a start date, because an empty date sorts first.
    txtStartDate.on_leave =
        txtEndDate.on_leave = [this](LeftBy) { return txtStartDate.value() <= txtEndDate.value(); };
}

Item PeriodPage::fields() {
    return Fields{
        {text::period_from, Across{txtStartDate, cmdStartDate, text::period_to, txtEndDate, cmdEndDate}},
        {text::year_start, Across{txtFYSD, cmdFYSD}},
        {line3d{}},
        {text::footer, footers[0]},
        {QString{}, footers[1]},
        {QString{}, footers[2]},
        {QString{}, footers[3]}};
}

void PeriodPage::store_into(CompanySettings& company) const {
    company.cosyssdate = txtStartDate.value();
    company.cosysedate = txtEndDate.value();
    company.cosysfysd = txtFYSD.value();
    footers.store_into(company);
}

// Setting a box to its own value looks idle, but it writes the text anew from the date. The new
// format must already be in the settings when this runs; the dates themselves do not change.
void PeriodPage::reformat_dates() {
    for (txtdate* box : {&txtStartDate, &txtEndDate, &txtFYSD})
        box->set_value(box->value());
}

// The tests run in a fixed order and stop at the first fault, so the operator deals with one at a
// time. The box returned is the one to correct.
txtdate* PeriodPage::box_at_fault() {
    App& app = txtStartDate.form().app;
    const Period period{txtStartDate.value(), txtEndDate.value()};
    // The calendars get round the boxes' own test.
    if (period.start > period.end) {
        poperror(app, app.catalogue.msg_end_date);
        return &txtEndDate;
    }
    // A long period is a matter for the operator, not an error. A yes goes on to the test of the
    // year start, and a no sends the operator back to the end date.
    if (!is_within_twelve_months(period) && !yesno(app, text::msg_more_than_12))
        return &txtEndDate;
    // An empty date sorts first, yet no statement can start its year on one.
    if (txtFYSD.value().empty() || txtFYSD.value() > period.start) {
        const Locale locale = app.locale();
        popmess(app, locale(text::msg_acc_period) + "\n" + locale(app.company.cosyssdate));
        // What was typed is replaced by the saved date. The other two tests leave the boxes as
        // they were.
        txtFYSD.set_value(app.company.cosysfysd);
        return &txtFYSD;
    }
    return nullptr;
}

// The order here is the index used in `fields`. A setting put in the middle shifts those after it,
// and their captions would then stand beside the wrong boxes.
CompanyPage::CompanyPage(baseform* form)
    : SettingBoxes(form, {{"txtCoSysCoName", &CompanySettings::cosysconame, 60},
                          {"txtCoSysCoEname", &CompanySettings::cosyscoename, 60},
                          {"txtCoSysCoContact", &CompanySettings::cosyscocontact, 20},
                          {"txtCoSysCoTel", &CompanySettings::cosyscotel, 20},
                          {"txtCoSysCoFax", &CompanySettings::cosyscofax, 20},
                          {"txtCoSysCoEmail", &CompanySettings::cosyscoemail, 40},
                          {"txtCoSysCoAddr", &CompanySettings::cosyscoaddr, 80},
                          {"txtCoSysCoEaddr", &CompanySettings::cosyscoeaddr, 80},
                          {"txtCoSysCoWebSite", &CompanySettings::cosyscowebsite, 40}}) {}

// Positions 0 to 8 refer to the list in the constructor, so both have to be changed together.
Item CompanyPage::fields() {
    SettingBoxes& boxes = *this;
    return Fields{{text::chinese_name, boxes[0]},
                  {text::english_name, boxes[1]},
                  {text::contact, boxes[2]},
                  {text::telephone, boxes[3]},
                  {text::fax, boxes[4]},
                  {text::email, boxes[5]},
                  {text::chinese_address, boxes[6]},
                  {text::english_address, boxes[7]},
                  {text::web_site, boxes[8]}};
}

// The company's settings hold the option's number and not its title: 2 for the balance sheet means
// "Statement of Financial Position". New titles belong at the end of a list, for a changed order
// would give numbers already saved another meaning.
NamingPage::NamingPage(baseform* form)
    : opgBlShtName(form, "opgBlShtName", {text::balance_sheet, text::financial_position}),
      opgPftLossName(form, "opgPftLossName",
                     {text::profit_and_loss, text::income, text::comprehensive_income}) {
    opgBlShtName.set_value(form->app.company.cosysblshtname);
    opgPftLossName.set_value(form->app.company.cosyspftlossname);
}

Item NamingPage::fields() {
    // Each frame is headed by the first title of its group, whichever option is selected.
    return Down{text::naming, Frame{text::balance_sheet, opgBlShtName},
                Frame{text::profit_and_loss, opgPftLossName}};
}

void NamingPage::store_into(CompanySettings& company) const {
    company.cosysblshtname = opgBlShtName.value();
    company.cosyspftlossname = opgPftLossName.value();
}

} // namespace tavo
