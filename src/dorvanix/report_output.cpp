/*
 * Takes a finished report to a file, a printer or the preview. A file receives the bare rows,
 * while the other two ways first go through lay_out, which joins the report with texts, fonts and
 * paper. Print jobs run through run_job, which shows progress and reports a failure. The paper
 * accepted in the page set-up is kept in the App and applied to later print devices by
 * use_current_printer.
 */
#include "dorvanix/report_output.h"

#include "dorvanix/dialogs/frm_progress.h"
#include "dorvanix/dialogs/preview.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/dialogs/toolkit_dialog.h"
#include "platform/export/export.h"

#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tavo {
namespace {

constexpr Text not_printed{"The report could not be printed !", "無法列印報表！", "无法打印报表！"};

/// The toolkit's page set-up draws its sample page with Latin filler in every language. This one paints that
/// page in its place, with the paper and margins that the dialog shows, in the screens' language.
class SamplePage : public QObject {
public:
    // The dialog is the parent and deletes this object, so the caller keeps no pointer. The page
    // is found by the name of the toolkit's own widget; if that is absent, no filter is installed
    // and the toolkit's drawing stays.
    SamplePage(QDialog& dialog, const Locale& locale) : QObject(&dialog), dialog_(dialog), locale_(locale) {
        if (auto* holder = dialog.findChild<QWidget*>("preview"))
            if (auto* page = holder->findChild<QWidget*>())
                page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        paint(*static_cast<QWidget*>(watched));
        // True stops the event here, so the widget does not paint its filler over this page. Other
        // events pass through untouched.
        return true;
    }

private:
    static constexpr Text sample{"The report is printed in this part of the page, within its margins. ",
                                 "報表會列印在頁面的這個範圍之內，也就是頁邊界以內。",
                                 "报表会打印在页面的这个范围之内，也就是页边界以内。"};
    static constexpr int repeats = 60;

    /// In the unit that the dialog shows, the same for the paper and its margins.
    double length(const char* box) const {
        const auto* spinner = dialog_.findChild<QDoubleSpinBox*>(box);
        // A missing box counts as 0: for the paper this means that nothing is painted, for a
        // margin that the text runs to the edge.
        return spinner ? spinner->value() : 0;
    }

    void paint(QWidget& widget) const {
        const QSizeF paper{length("pageWidth"), length("pageHeight")};
        if (paper.isEmpty())
            return;
        constexpr int border = 10;
        // The paper is fitted into the widget with its proportions kept: 210 x 297 in a widget of
        // 160 x 160 becomes about 106 x 150, with 5 pixels free above and below.
        QRectF page{{}, paper.scaled(widget.width() - border, widget.height() - border, Qt::KeepAspectRatio)};
        page.moveCenter(QRectF{widget.rect()}.center());
        QPainter painter{&widget};
        painter.fillRect(page.translated(2, 2), widget.palette().color(QPalette::Dark));
        painter.fillRect(page, widget.palette().color(QPalette::Base));

        // Pixels per unit of the dialog, whichever unit that is. In the example above it is about
        // 0.5, so a margin of 20 takes 10 pixels.
        const double scale = page.width() / paper.width();
        const QRectF printed = page.adjusted(length("leftMargin") * scale, length("topMargin") * scale,
                                             -length("rightMargin") * scale, -length("bottomMargin") * scale);
        QFont font = painter.font();
        // A page 150 pixels high would give 3, so the floor of 4 applies; a tiny page could
        // otherwise reach 0, which is no valid font size.
        font.setPixelSize(std::max(4, static_cast<int>(page.height() / 40)));
        painter.setFont(font);
        painter.setPen(widget.palette().color(QPalette::Dark));
        painter.drawText(printed, Qt::TextWordWrap, locale_(sample).repeated(repeats));
    }

    QDialog& dialog_;
    Locale locale_;
};

Pages lay_out(App& app, Report report, std::optional<PageSetup> setup) {
    // Merging keeps entries that exist already, so the report's own values win over catalogue
    // texts of the same name. `sys_title` is likewise added only where neither has set it.
    report.values.merge(named_texts(app.catalogue));
    report.values.try_emplace("sys_title", app.title());
    return {std::move(report),
            {app.app_fulldir() / "layouts", app.locale(), app.program.sys_fonts, app.title(), app.clock(),
             setup}};
}

void export_rows(App& app, const ResultSet& rows, const Destination& destination) {
    std::optional<ExportRefusal> refusal;
    // There are three outcomes: a refusal is shown, a completed export is confirmed, and when the
    // writing did not run through without a refusal, nothing more is said here.
    const bool ran = try_writing(app, [&] {
        const frmProgress window{app, QString::fromStdString(destination.file.filename())};
        refusal = export_result_set(rows, destination.file, destination.format, window.progress());
    });
    if (refusal)
        poperror(app, refusal->message(app.language));
    else if (ran)
        app.desktop.notice(app.catalogue.msg_save_ok);
}

/// Runs a print job under the progress window and tells of its failure.
void run_job(App& app, const Pages& pages, const std::function<bool(const Progress&)>& job) {
    // The progress window ends with this statement, before any failure message opens.
    const bool done = job(frmProgress{app, pages.title()}.progress());
    if (!done)
        poperror(app, not_printed);
}

void print_straight(App& app, const Pages& pages) {
    const std::optional<Printer> printer = app.printers.current();
    if (!printer)
        return popmess(app, app.catalogue.msg_notinstallprinter);
    if (!printer->saves_pdf)
        return run_job(app, pages,
                       [&](const Progress& progress) { return print_pages(pages, *printer, {}, progress); });
    // A printer that saves PDF needs a file name first; an empty one ends the job without a
    // message.
    if (const Path file = ask_save_file(app, printer->name, {}, "PDF"); !file.empty())
        run_job(app, pages, [&](const Progress& progress) { return save_pdf(pages, file, {}, progress); });
}

/// Points a device at the current printer, with the paper last chosen in the page set-up.
void use_current_printer(App& app, QPrinter& device) {
    // A PDF printer's name is not passed on, so the device then keeps the printer it was
    // constructed with.
    if (const std::optional<Printer> printer = app.printers.current(); printer && !printer->saves_pdf)
        device.setPrinterName(printer->name);
    if (app.chosen_paper.isValid())
        device.setPageLayout(app.chosen_paper);
}

} // namespace

std::optional<Destination> ask_destination(App& app) {
    const Output output = prt_where(app);
    if (output != Output::file)
        return output == Output::abort ? std::nullopt : std::optional{Destination{output}};
    frmExport dialog{app};
    dialog.show_modal();
    // No file name means that the export was given up, which the caller sees just like an abort.
    if (dialog.cfilename.empty())
        return std::nullopt;
    return Destination{output, dialog.cfilename, dialog.cfileformat};
}

void send_report(App& app, const Destination& destination, Report report) {
    // The layout and the report's values play no part in a file.
    if (destination.output == Output::file)
        export_rows(app, *report.rows, destination);
    else if (destination.output == Output::printer)
        print_after_prompt(app, lay_out(app, std::move(report), {}));
    else
        run_modal<Preview>(app, lay_out(app, std::move(report), {}));
}

void print_rep(App& app, Report report, PageSetup setup, bool preview) {
    const Pages pages = lay_out(app, std::move(report), setup);
    if (preview)
        run_modal<Preview>(app, pages);
    else
        print_straight(app, pages);
}

// An empty printer list also passes the test below, because all_of holds when there is nothing to
// check.
void print_after_prompt(App& app, const Pages& pages) {
    // With no device to choose from, the only question is that for the PDF file's name.
    if (std::ranges::all_of(app.printers.list(), &Printer::saves_pdf))
        return print_straight(app, pages);

    QPrinter device{QPrinter::HighResolution};
    use_current_printer(app, device);
    prepare_printer(device, pages);
    // This follows prepare_printer so that the chosen size has the last word, and applies to A4
    // pages only. Pages of another size do not take the chosen one here.
    if (app.chosen_paper.isValid() && pages.page_layout().pageSize().id() == QPageSize::A4)
        device.setPageSize(app.chosen_paper.pageSize());
    QPrintDialog prompt{&device, app.desktop.top_window()};
    prompt.setMinMax(1, pages.count());
    if (run_toolkit_dialog(app, prompt))
        run_job(app, pages, [&](const Progress& progress) { return print_pages(pages, device, progress); });
}

void page_setup_dialog(App& app) {
    QPrinter device;
    use_current_printer(app, device);
    QPageSetupDialog dialog{&device, app.desktop.top_window()};
    new SamplePage{dialog, app.locale()};
    // The paper is remembered only when the dialog is accepted; cancelling keeps the earlier
    // choice.
    if (run_toolkit_dialog(app, dialog))
        app.chosen_paper = device.pageLayout();
}

} // namespace tavo
