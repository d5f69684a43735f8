// The new-company wizard: how the company is added, from what, and its data and folder.
#include "admin/rules/company_archive.h"
#include "admin/rules/folder_rules.h"
#include "admin/rules/new_company.h"
#include "admin/rules/sample_charts.h"
#include "admin/screens/company_screens.h"
#include "admin/screens/gl_addc2_texts.h"
#include "dorvanix/controls/choices.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/input_value.h"
#include "platform/os/paths.h"

#include <QStackedWidget>

namespace tavo {
namespace {

namespace text = wizard_text;
using enum AddMode;

// These are also the indexes in pages_, so lay_out must add the pages in this order.
enum Page { mode_page, source_page, data_page };

/// Laid out where it is written, but not made a stop of Tab there.
struct OutOfTurn : Item {
    // Gives the layout a control that exists already, and does nothing else with it.
    explicit OutOfTurn(QWidget& control) : Item([&control](baseform&) { return Built{&control}; }) {}
};

// The first page sets the mode, the second its source and the third the company's data and folder.
// show_object adapts the controls of all pages to the mode, next checks the page that is being
// left, and create passes everything to add_company. Nothing is created before Finish, and a
// refusal there leaves the wizard open with its entries.
class frmCompAdd : public baseform {
public:
    explicit frmCompAdd(App& app) : baseform(app, "frmCompAdd", text::caption) {
        app.program.sys_title = locale().encode(say(text::caption));
        // remembered_ begins as a copy of the open company's settings. Writing empty company data
        // over it keeps that company's name, type and dates out of the new one.
        CompanyData{}.put_into(remembered_);
        boxes_.set_value(proposal());
        txtDestinationDir.set_value(app.app_fulldir());
        lblPage3Format.setText(say(text::folder_format) +
                               to_qstring(with_separator(app.app_fulldir() / "XXXXXXXX")));
        create_sample_account();
        list_companies();

        opgAddCoOption.on_change = [this] { show_object(); };
        chkNotUseSample.on_change = [this] {
            enable({&cboSampleAcc, &cmdSampleAcc}, !chkNotUseSample.isChecked());
        };
        // Each change of the name proposes a folder again, replacing one chosen earlier. A shared
        // folder exists already and does not follow the name. Plain app would mean the
        // constructor's parameter, which the lambda does not capture, hence this->app.
        boxes_.txtCoName.on_change = [this] {
            if (mode() != shared_folder)
                txtDestinationDir.set_value(
                    proposed_folder(this->app.app_fulldir(), boxes_.txtCoName.text()));
        };
        txtDestinationDir.on_leave = [this](LeftBy) {
            // The hint below the box shows backslashes, whatever the system's separator.
            const Path typed = to_path(txtDestinationDir.text().trimmed().replace('\\', '/'));
            txtDestinationDir.set_value(with_separator(typed).make_preferred());
            return !txtDestinationDir.value().empty();
        };
        close_on_escape();
        // In this order, so that the other modes' controls never count towards the height.
        show_object();
        lay_out();
        // show_page sets this for later moves, but it is not called for the page that the wizard
        // opens with.
        cmdBack.setEnabled(false);
    }

private:
    // The number of the chosen option is the AddMode itself. Options count from 1, so the texts of
    // a mode are found at its number less 1.
    AddMode mode() const { return AddMode{opgAddCoOption.value()}; }

    // Name and type stay empty. On 15 March the proposed period runs from 1 January to 31 December
    // of the same year.
    CompanyData proposal() const {
        const Date today = app.today();
        return {.created = today, .period = {{today.year(), 1, 1}, {today.year(), 12, 31}}};
    }

    void create_sample_account() {
        QStringList names;
        for (const std::string& name : sample_chart_names(app.program.sys_chtacc))
            names << QString::fromStdString(name);
        cboSampleAcc.set_items(names);
    }

    void list_companies() {
        Comp_Sys& companies = app.root.comp_sys();
        companies.scan([&](const Row& company) {
            const QString folder = to_qstring(trim(company[companies.dbfdir]));
            // The folder goes in a second time as the item's data. source_folder reads that, so
            // the visible text can change without harm to the path.
            cboSourceDir.addItem(folder + "    " + locale().decode(company[companies.cname]), folder);
        });
        // Without this the first company could be copied by accident; leave_source_page refuses
        // while nothing is chosen.
        cboSourceDir.setCurrentIndex(-1);
    }

    void lay_out() {
        for (clabel* tip : {&lblCASE1, &lblPage2Tip}) {
            tip->setWordWrap(true);
            tip->setAlignment(Qt::AlignTop);
            // The size is fixed because the tips differ in length from mode to mode, and the page
            // would otherwise be laid out anew with each of them.
            tip->setFixedSize(px(470), px(78));
        }
        lblPage2CASE3.wrap_at(420);
        add_page(
            "1", text::page1_title, text::page1_title2,
            Frame{Caption{}, lblPage1SubTitle, Across{Picture{"logon", {36, 36}}, lblCASE1}, opgAddCoOption});
        // This page holds the controls of all four modes, of which show_only_in leaves only those
        // of the chosen one visible.
        add_page("2", text::page2_title, text::page2_title2,
                 Frame{Caption{}, lblPage2SubTitle, Across{Picture{"logon", {36, 36}}, lblPage2Tip},
                       Across{cboSampleAcc, cmdSampleAcc}, chkNotUseSample, cboSourceDir, lblZipFile,
                       Across{txtZipFile, cmdZipFile}, lblPage2CASE3});
        add_page("3", text::page3_title, text::page3_title2,
                 Frame{Caption{}, lblPage3SubTitle,
                       Fields{{text::name, boxes_.txtCoName},
                              {text::type, boxes_.txtCoType},
                              {text::created, boxes_.txtCreateDate},
                              {text::period, Across{boxes_.txtStartDate, text::to, boxes_.txtEndDate}},
                              {text::folder, Across{txtDestinationDir, cmdSeleDir}}},
                       lblPage3Format});
        // Enter leads from a page's last control to Next, not to Back.
        body(Down{Across{Picture{app.language == Language::english ? "setup_02" : "setup_02c", {140, 320}},
                         OutOfTurn{pages_}},
                  Buttons{OutOfTurn{cmdBack}, cmdNext, cmdCancel}});
        // show_page relies on Back being the last stop: from there, the next stop is the first
        // control of the page.
        add_to_tab_order(cmdBack);
    }

    void add_page(const std::string& number, const Text& title, const Text& explanation,
                  const Item& content) {
        // For page 2 the two headings are named lblPage2Title and lblPage2Title2.
        const std::string name = "lblPage" + number + "Title";
        QWidget* page = Down{*new cboxtitle{this, name.c_str(), title},
                             *new clabel{this, (name + "2").c_str(), explanation}, content}
                            .build_page(*this);
        page->layout()->setContentsMargins(px(6), 0, 0, 0);
        pages_.addWidget(page);
    }

    static void enable(std::initializer_list<QWidget*> controls, bool enabled) {
        for (QWidget* control : controls)
            control->setEnabled(enabled);
    }

    // The controls are disabled as well as hidden when the mode is another one.
    void show_only_in(AddMode own_mode, std::initializer_list<QWidget*> controls) {
        enable(controls, mode() == own_mode);
        for (QWidget* control : controls)
            control->setVisible(mode() == own_mode);
    }

    // Brings all pages in line with the chosen mode. It runs once before the layout is made and
    // again at each change of the option, so it must not depend on what was chosen before.
    void show_object() {
        const int chosen = opgAddCoOption.value();
        for (int number = 1; number <= std::ssize(text::modes); ++number) {
            QPalette colours = palette();
            colours.setColor(QPalette::WindowText, number == chosen ? Qt::blue : Qt::black);
            opgAddCoOption.option(number).setPalette(colours);
        }
        lblPage2SubTitle.setText(say(text::modes[chosen - 1]));
        for (clabel* tip : {&lblCASE1, &lblPage2Tip})
            tip->setText(say(text::tips[chosen - 1]));

        show_only_in(sample_chart, {&cboSampleAcc, &cmdSampleAcc, &chkNotUseSample});
        show_only_in(copy_company, {&cboSourceDir});
        show_only_in(shared_folder, {&lblPage2CASE3});
        show_only_in(from_archive, {&lblZipFile, &txtZipFile, &cmdZipFile});
        // Has to follow show_only_in, which has just enabled the box in archive mode. The path is
        // meant to come from choose_archive, which inspects the file, and not from typing.
        txtZipFile.display_only();
        enable_boxes();
        txtDestinationDir.setEnabled(mode() != shared_folder);
        cmdSeleDir.setEnabled(takes_existing_books());
        // Only the folder dialog reads a shared folder's period, which Finish would otherwise overwrite.
        if (mode() == shared_folder)
            txtDestinationDir.set_value(app.app_fulldir());
    }

    bool takes_existing_books() const { return mode() == shared_folder || mode() == from_archive; }

    // What the chosen books supply is closed to typing: the period for a shared folder, and for an
    // archive the name, type and creation date too. fill_boxes opens again those for which the
    // books have no value.
    void enable_boxes() {
        enable({&boxes_.txtCoName, &boxes_.txtCoType, &boxes_.txtCreateDate}, mode() != from_archive);
        enable({&boxes_.txtStartDate, &boxes_.txtEndDate}, !takes_existing_books());
    }

    /// A box for which there is no value gets the proposal, and can be typed into.
    void fill_boxes(CompanyData given) {
        // Closes boxes that an earlier choice had opened. If the first archive lacked a name and
        // the second has one, the name box is closed again.
        enable_boxes();
        const auto complete = [](auto& value, const auto& proposed, Box& box) {
            if (value.empty()) {
                value = proposed;
                box.setEnabled(true);
            }
        };
        // The proposal has no name or type either, so those boxes stay empty when the books lack
        // them, but they are opened and the operator can fill them in.
        const CompanyData proposed = proposal();
        complete(given.name, proposed.name, boxes_.txtCoName);
        complete(given.type, proposed.type, boxes_.txtCoType);
        complete(given.created, proposed.created, boxes_.txtCreateDate);
        complete(given.period.start, proposed.period.start, boxes_.txtStartDate);
        complete(given.period.end, proposed.period.end, boxes_.txtEndDate);
        boxes_.set_value(given);
    }

    void show_page(int page) {
        pages_.setCurrentIndex(page);
        cmdNext.set_caption(page == data_page ? catalogue.cmd_finish : catalogue.cmd_next);
        // Back is the last stop of Tab, so the next one is the page's first.
        cmdBack.setEnabled(true);
        // Back is enabled for a moment even on the first page, because a disabled control cannot
        // take the focus from which focus_next moves on.
        focus(cmdBack);
        focus_next();
        cmdBack.setEnabled(page != mode_page);
    }

    void next() {
        const int page = pages_.currentIndex();
        if (page == data_page)
            finish();
        else if (page == mode_page)
            show_page(page + 1);
        else
            leave_source_page();
    }

    // With nothing chosen the item has no data, and the path comes from an empty string.
    Path source_folder() const { return to_path(cboSourceDir.currentData().toString()); }

    void leave_source_page() {
        if (mode() == sample_chart && cboSampleAcc.currentIndex() < 0 && !chkNotUseSample.isChecked())
            return refuse(cboSampleAcc, text::no_chart);
        // One test covers both cases, nothing chosen and a listed folder that is gone; the index
        // then decides which message is shown.
        if (mode() == copy_company && !is_folder(source_folder()))
            return refuse(cboSourceDir,
                          cboSourceDir.currentIndex() < 0 ? text::no_source : text::source_gone);
        // The button is passed to refuse and not the box, which is for display only.
        if (mode() == from_archive && txtZipFile.value().empty())
            return refuse(cmdZipFile, text::no_archive);
        show_page(data_page);
    }

    void view_sample_acc() {
        if (cboSampleAcc.currentIndex() < 0)
            message_box(app, text::no_chart_to_view, msg_exclamation);
        else
            gl_vsam(app, cboSampleAcc.currentText().toStdString());
    }

    void choose_archive() {
        const Path file = ask_open_file(app, text::archive_dialog, app.program.sys_bak, "ZIP", text::open,
                                        text::archive_label);
        // After a cancelled dialog the archive chosen before stays in force, together with the
        // values in the boxes.
        if (file.empty())
            return;
        if (!is_file(file))
            return poperror(app, text::archive_missing);
        ArchiveContent content;
        const bool inspected = try_writing(app, [&] {
            const WaitWindow wait{app.desktop, say(text::checking)};
            content = inspect_archive(file, app.app_fulldir());
        });
        // An archive without a ledger empties the box, even if a good one was chosen before, so
        // leave_source_page will not let the operator go on with it.
        txtZipFile.set_value(content.has_ledger ? file : Path{});
        if (content.has_ledger)
            take_archive_settings(content.settings);
        else if (inspected && content.fault)
            poperror(app, say(text::not_an_archive) + "\n\n" + describe(file, *content.fault, locale()));
        else if (inspected)
            poperror(app, text::archive_without_ledger);
    }

    void take_archive_settings(const std::optional<Settings>& settings) {
        if (settings)
            apply_values(*settings, remembered_);
        else
            poperror(app, text::archive_without_settings);
        // Without settings in the archive, empty data makes fill_boxes put the proposal in every
        // box and open them all. The archive itself stays chosen.
        fill_boxes(settings ? CompanyData::of(remembered_) : CompanyData{});
    }

    void choose_folder() {
        const Path folder =
            ask_folder(app, text::folder_dialog, txtDestinationDir.value(), text::folder_label);
        if (folder.empty())
            return;
        txtDestinationDir.set_value(folder);
        // Only a shared folder is read for its settings. In archive mode the folder is just the
        // place to unpack to, and the boxes keep what the archive supplied.
        if (mode() == shared_folder) {
            apply_values(stored_company_settings(folder).value_or(Settings{}), remembered_);
            fill_boxes(CompanyData::of(remembered_));
        }
        focus(cmdNext);
    }

    // The boxes are checked before anything is created. Every refusal returns before release, so
    // the operator can correct the entry and press Finish again.
    void finish() {
        if (!boxes_.validate(text::period_refusals))
            return;
        if (const std::optional<CreationRefusal> refusal = create())
            return show_refusal(*refusal);
        if (mode() == from_archive)
            popmess(app, text::unzipped);
        release();
    }

    std::optional<CreationRefusal> create() {
        const std::string chart = chkNotUseSample.isChecked() ? "" : cboSampleAcc.currentText().toStdString();
        // Lives outside the callbacks so that a step's window stays until the next step. emplace
        // destroys the old window before it makes the new one, and the last goes when create
        // returns, before show_refusal speaks.
        std::optional<WaitWindow> wait;
        // The values of all modes are passed along, including those that do not belong to the
        // chosen one, and the mode goes with them to tell which count.
        return add_company(
            app,
            {mode(), chart, source_folder(), txtZipFile.value(), boxes_.value(), txtDestinationDir.value(),
             remembered_},
            {.confirm = [&](const QString& question) { return yesno(app, question, msg_no); },
             .ask_password =
                 [&](const QString& prompt) { return InputValue(app, prompt, "", password_width, true); },
             .notice = [&](const QString& step) { wait.emplace(app.desktop, step); }});
    }

    void show_refusal(const CreationRefusal& refusal) {
        using enum CreationRefusal::Kind;
        // After declined there is no message, as the operator has just answered no to a question.
        if (refusal.kind != declined)
            message_box(app, refusal.message,
                        refusal.kind == folder_rule || refusal.kind == information ? msg_information
                                                                                   : msg_stopsign);
        // The folder that broke the rule is replaced by an example of one in the right form.
        if (refusal.kind == folder_rule)
            txtDestinationDir.set_value(example_folder(app.app_fulldir()));
        // The folder box is disabled for a shared folder, so the focus goes to the button that
        // chooses one. The cast gives both branches of the conditional a common type. A locked
        // register has nothing to do with the folder, and the focus stays.
        if (refusal.kind != register_locked)
            focus(txtDestinationDir.isEnabled() ? static_cast<QWidget&>(txtDestinationDir) : cmdSeleDir);
    }

    /// The settings of the company opened last, and then of each folder or archive that is chosen.
    CompanySettings remembered_ = app.company;
    /// Owns the pages, so it must outlive the controls on them.
    QStackedWidget pages_{this};

    cboxtitle lblPage1SubTitle{this, "lblPage1SubTitle", text::page1_subtitle};
    clabel lblCASE1{this, "lblCASE1"};
    coptgrp opgAddCoOption{this, "opgAddCoOption", {std::begin(text::modes), std::end(text::modes)}};

    cboxtitle lblPage2SubTitle{this, "lblPage2SubTitle"};
    clabel lblPage2Tip{this, "lblCASE1"};
    ccombobox cboSampleAcc{this, "cboSampleAcc", 28};
    cbutton cmdSampleAcc{this, "cmdSampleAcc", text::view_chart, "look", [this] { view_sample_acc(); }};
    cchkbox chkNotUseSample{this, "chkNotUseSample", text::own_chart};
    ccombobox cboSourceDir{this, "cboSourceDir", 58};
    clabel lblZipFile{this, "lblZipFile", text::locate_archive};
    PathBox txtZipFile{this, "txtZipFile"};
    cbutton cmdZipFile{this, "cmdZipFile", {}, "open", [this] { choose_archive(); }};
    clabel lblPage2CASE3{this, "lblPage2CASE3", text::just_go_on};

    cboxtitle lblPage3SubTitle{this, "lblPage3SubTitle", text::page3_subtitle};
    CompanyBoxes boxes_{this};
    PathBox txtDestinationDir{this, "txtDestinationDir", 40};
    cbutton cmdSeleDir{this, "cmdSeleDir", {}, "folder", [this] { choose_folder(); }};
    clabel lblPage3Format{this, "lblPage3Format"};

    cbutton cmdBack{this, "cmdBack", catalogue.cmd_back, "previous",
                    [this] { show_page(pages_.currentIndex() - 1); }};
    cbutton cmdNext{this, "cmdNext", catalogue.cmd_next, "next", [this] { next(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_cancel};
};

} // namespace

void gl_addc2(App& app) {
    run_modal<frmCompAdd>(app);
}

} // namespace tavo
