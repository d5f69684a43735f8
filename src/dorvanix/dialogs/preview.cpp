/*
 * Shows a report one page at a time on a white sheet inside a scroll area. go_to() is the one
 * place that changes the page; it also updates the label and buttons and asks the sheet to
 * repaint. zoom_by() sets the sheet's size from the page size, and the sheet paints the page into
 * whatever size it has, so page and zoom change independently.
 */
#include "dorvanix/dialogs/preview.h"

#include "dorvanix/dialogs/input_value.h"
#include "dorvanix/report_output.h"

#include <QPainter>
#include <QScrollBar>

namespace tavo {
namespace {
namespace text {

constexpr Text page_of{"Page %1 of %2", "第 %1 頁，共 %2 頁", "第 %1 页，共 %2 页"};
constexpr Text go_to{"\\<Go to Page", "跳至頁(\\<G)", "转到页(\\<G)"};
constexpr Text page_prompt{"Go to page (1 - %1):", "跳至頁碼 (1 - %1):", "转到页码 (1 - %1):"};
constexpr Text zoom_in{"Zoom \\<In", "放大(\\<I)"};
constexpr Text zoom_out{"Zoom \\<Out", "縮小(\\<O)", "缩小(\\<O)"};
constexpr Text print{"\\<Print", "列印(\\<P)"};

} // namespace text

// Each step multiplies or divides by this factor, so zooming in and then out returns to the same
// size unless a limit was reached.
constexpr double zoom_step = 1.25;
constexpr int border = 12;

} // namespace

class Preview::Sheet : public QWidget {
public:
    explicit Sheet(const Preview& preview) : preview_(preview) {}

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        // Takes off the border that zoom_by() added on each side, which leaves exactly the scaled
        // page.
        const QRect paper = rect().adjusted(border, border, -border, -border);
        // The shadow is painted first, two pixels down and right, so that the paper covers all but
        // its edge.
        painter.fillRect(paper.translated(2, 2), colour::deep_selection);
        painter.fillRect(paper, Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        preview_.pages.paint(painter, preview_.page_, paper);
    }

    const Preview& preview_;
};

// The report is copied into pages, so the preview does not depend on the caller's object. The
// print handler writes this->app because the lambda captures only this, not the parameter app.
Preview::Preview(App& app, const Pages& report)
    : baseform(app, "Preview", report.title()), pages(report), sheet_(new Sheet{*this}),
      cmdGoTo(this, "cmdGoTo", text::go_to, "goto", [this] { ask_for_page(); }),
      cmdZoomIn(this, "cmdZoomIn", text::zoom_in, "zoom_in", [this] { zoom_by(1); }),
      cmdZoomOut(this, "cmdZoomOut", text::zoom_out, "zoom_out", [this] { zoom_by(-1); }),
      cmdPrint(this, "cmdPrint", text::print, "print", [this] { print_after_prompt(this->app, pages); }) {
    // The scroll area takes ownership of the sheet and deletes it.
    view_.setWidget(sheet_);
    view_.setAlignment(Qt::AlignHCenter);
    view_.setBackgroundRole(QPalette::Mid);
    view_.setFocusPolicy(Qt::StrongFocus);
    sheet_->setAutoFillBackground(false);
    for (cbutton* button :
         std::initializer_list<cbutton*>{&cmdGoTo, &cmdZoomIn, &cmdZoomOut, &cmdPrint, &cmdClose})
        button->skip_tab();
    lblPage.setAlignment(Qt::AlignCenter);
    lblPage.setMinimumWidth(px(170));

    // The keys call the buttons' handlers directly, whether or not the button is enabled. Page Up
    // on the first page is harmless because go_to() clamps the number.
    on_key(Qt::Key_Home, cmdFirst.on_click);
    on_key(Qt::Key_PageUp, cmdPrevious.on_click);
    on_key(Qt::Key_PageDown, cmdNext.on_click);
    on_key(Qt::Key_End, cmdLast.on_click);
    on_key(Qt::CTRL | Qt::Key_G, cmdGoTo.on_click);
    on_key(Qt::CTRL | Qt::Key_P, cmdPrint.on_click);
    on_key(Qt::Key_Minus, cmdZoomOut.on_click);
    // The plus sign needs Shift on many keyboards; the equals key is accepted as well, so that it
    // works there without Shift.
    for (const QKeyCombination plus :
         {QKeyCombination{Qt::Key_Plus}, Qt::SHIFT | Qt::Key_Plus, {Qt::Key_Equal}})
        on_key(plus, cmdZoomIn.on_click);
    close_on_escape();
    open_maximised();
    body(Down{
        ctoolsbar{cmdFirst, cmdPrevious, lblPage, cmdNext, cmdLast, cmdGoTo, cmdZoomIn, cmdZoomOut, Stretch{},
                  cmdPrint, cmdClose},
        view_,
    });
    go_to(0);
}

/// The page opens as wide as the window, but no larger than reads well.
void Preview::shown() {
    // Room is kept for the vertical scroll bar, the border on both sides and one border to spare.
    // A view 1000 wide with a bar of 17 leaves 1000 - 17 - 36 = 947; for a page 595 points wide
    // that is 1.59, which the cap cuts to 1.5 at a scale of 1.
    const int room = view_.width() - view_.verticalScrollBar()->sizeHint().width() - 3 * border;
    zoom_ = std::min(room / pages.page_size().width(), 1.5 * scale());
    // Zero steps leave the factor alone but apply the limits and size the sheet.
    zoom_by(0);
}

void Preview::go_to(std::int64_t page) {
    // Callers may pass numbers outside the report: with 5 pages, 5 becomes 4 and -1 becomes 0. The
    // report must have at least one page, because clamp needs an upper bound that is not below the
    // lower.
    page_ = static_cast<int>(std::clamp<std::int64_t>(page, 0, pages.count() - 1));
    lblPage.setText(say(text::page_of).arg(page_ + 1).arg(pages.count()));
    for (cbutton* back : {&cmdFirst, &cmdPrevious})
        back->setEnabled(page_ > 0);
    for (cbutton* forward : {&cmdNext, &cmdLast})
        forward->setEnabled(page_ + 1 < pages.count());
    view_.verticalScrollBar()->setValue(0);
    // A new page does not change the sheet's size, so the repaint has to be requested.
    sheet_->update();
}

void Preview::ask_for_page() {
    // The operator counts from 1 and go_to() from 0. Cancel returns the proposed number, which
    // leads back to the current page.
    go_to(InputValue(app, say(text::page_prompt).arg(pages.count()), std::int64_t{page_ + 1}) - 1);
}

void Preview::zoom_by(int steps) {
    // The limits apply after the step: from 4.5, zooming in gives 5 and not 5.625, and zooming out
    // again gives 4.
    zoom_ = std::clamp(zoom_ * std::pow(zoom_step, steps), 0.4, 5.0);
    sheet_->setFixedSize((pages.page_size() * zoom_).toSize() + 2 * QSize{border, border});
}

} // namespace tavo
