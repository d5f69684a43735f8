// The data-integrity check: a light for each step, and the list of what was found.
#include "admin/rules/integrity_check.h"
#include "admin/screens/company_screens.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/controls/labels.h"

#include <QStyledItemDelegate>

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Check Accounting Data Integrity", "檢測會計資料合法性", "检测会计资料完整性"};
constexpr Text scope{"Checking Scope", "檢測範圍", "检测范围"};
constexpr Text result{"Result"};
constexpr Text check{"Check", "檢測", "检测"};
constexpr Text not_checked{"Not Check", "未檢測", "未检测"};
constexpr Text sound{"Check OK", "檢測正確", "检测正确"};
constexpr Text faulty{"Check Error", "檢測有誤", "检测有误"};
// Position ties each text to a result: the first text belongs to the first step that
// check_integrity returns. The length of this array also sets the size of steps_, but the form's
// layout names the steps 1 to 7 by hand, so a step added here must be added there too.
constexpr Text steps[] = {
    {"1. Check sums of all debits and credits are balanced for each Voucher",
     "1. 檢查每張傳票的借方與貸方總額是否平衡", "1. 检查每张凭证的借方与贷方总额是否平衡"},
    {"2. Check all Account No. used in General Ledger existing in Chart of Accounts",
     "2. 檢查總帳使用的科目編號是否都在會計科目表中", "2. 检查总帐使用的科目编号是否都在会计科目表中"},
    {"3. Check all Accounts in Chart of Accounts have proper Account Type",
     "3. 檢查會計科目表中的科目是否都有正確的科目類型", "3. 检查会计科目表中的科目是否都有正确的科目类型"},
    {"4. Check all Control Documents used in General Ledger included in Control Document database",
     "4. 檢查總帳使用的控制文檔是否都在控制文檔資料庫中",
     "4. 检查总帐使用的控制文档是否都在控制文档资料库中"},
    {"5. Check if there is any duplicate Accounts in Chart of Accounts",
     "5. 檢查會計科目表中是否有重複的科目", "5. 检查会计科目表中是否有重复的科目"},
    {"6. Check all transactions in General Ledger detail file have corresponding entries in Ledger Header file",
     "6. 檢查總帳明細檔的交易在總帳主檔中是否都有對應記錄",
     "6. 检查总帐明细档的交易在总帐主档中是否都有对应记录"},
    {"7. Check all transactions in Ledger header file have corresponding entries in General Ledger",
     "7. 檢查總帳主檔的交易在總帳明細檔中是否都有對應記錄",
     "7. 检查总帐主档的交易在总帐明细档中是否都有对应记录"},
};

} // namespace text

// The picture of a light and the text colour that the step's caption takes with it.
struct Light {
    const char* picture;
    QColor caption;
};

/// In the order of CheckStep::Verdict.
constexpr Light lights[] = {{"lightoff", {0, 0, 0}}, {"lightblu", {0, 0, 255}}, {"lightred", {255, 0, 0}}};
constexpr QSize light_size{18, 18};

// One line of the findings. Tabs part its cells, and figure_columns says how many of the columns
// after the first hold figures.
struct ResultRow {
    QString text;
    int figure_columns;
};

/// Draws the cells of a row in columns, and the separator as a line.
class TabbedRows : public QStyledItemDelegate {
public:
    TabbedRows(baseform& form, const std::vector<ResultRow>& rows)
        : QStyledItemDelegate(&form), form_(form), rows_(rows) {}

private:
    // Paints the whole row itself, background included, and takes the text from rows_ by row
    // number instead of asking the model. The list must therefore have no more rows than rows_.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool is_current = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, is_current ? colour::selection : colour::entry);
        painter->setPen(is_current ? Qt::white : Qt::black);
        // The space still free in the row. Its left edge moves right after each cell.
        QRect room = option.rect.adjusted(form_.px(6), 0, -form_.px(6), 0);
        const auto& [row, figure_columns] = rows_[index.row()];
        if (row == separator_row)
            return painter->drawLine(room.left(), room.center().y(), room.right(), room.center().y());

        for (int column = 0; const QString& cell : row.split('\t')) {
            // The first column is never one of figures. With figure_columns at 2, columns 1 and 2
            // are aligned right, and column 0 and those from 3 on are aligned left.
            const bool holds_figures = column > 0 && column <= figure_columns;
            // Columns of text after the first have room for an account's name.
            const int usual_width = form_.px(column == 0 || holds_figures ? 140 : 240);
            // A text wider than its column widens the column for this row and pushes the later
            // cells to the right, so cells do not overlap, though such a row no longer lines up
            // with its neighbours.
            const int width = std::max(usual_width, painter->fontMetrics().horizontalAdvance(cell) + 1);
            painter->drawText(QRect{room.topLeft(), QSize{width, room.height()}},
                              Qt::AlignVCenter | (holds_figures ? Qt::AlignRight : Qt::AlignLeft), cell);
            // Before scaling, the first cell starts at 6 and is 140 wide, so with the gap of 30
            // the second starts at 176.
            room.setLeft(room.left() + width + form_.px(30));
            ++column;
        }
    }

    baseform& form_;
    // Refers to the form's own vector, so rows that run adds later are drawn without a new
    // delegate.
    const std::vector<ResultRow>& rows_;
};

class frmChkData : public baseform {
public:
    explicit frmChkData(App& app) : baseform(app, "frmChkData", text::caption) {
        for (std::size_t step = 0; step < steps_.size(); ++step) {
            const std::string number = std::to_string(step + 1);
            // Both labels must exist before show_verdict is called, since it writes through these
            // pointers.
            steps_[step] = {new clabel{this, ("imgStep" + number).c_str()},
                            new clabel{this, ("lblStep" + number).c_str(), text::steps[step]}};
            show_verdict(step, CheckStep::not_checked);
        }
        // Takes the number as the captions print it, from 1, and turns it into an index from 0.
        const auto step = [&](int number) {
            return Across{*steps_[number - 1].light, *steps_[number - 1].caption};
        };
        lstResult.setItemDelegate(new TabbedRows{*this, rows_});
        no_close_box();
        close_on_escape();
        design_size(880, 620);
        body(Down{
            Frame{text::scope, step(1), step(2), step(3), step(4), step(5), step(6), step(7)},
            Frame{text::result, lstResult},
            Across{legend(CheckStep::not_checked, text::not_checked), legend(CheckStep::sound, text::sound),
                   legend(CheckStep::faulty, text::faulty), Stretch{}, cmdCheck, cmdClose},
        });
        focus(cmdCheck);
    }

private:
    struct Step {
        clabel* light;
        clabel* caption;
    };

    // The verdict is used directly as an index into lights, so a new verdict needs an entry there.
    QPixmap light_for(CheckStep::Verdict verdict) const {
        return picture(lights[verdict].picture).pixmap(light_size * scale());
    }

    // Builds one entry of the key under the list. The spaces at the end part it from the next
    // entry.
    Item legend(CheckStep::Verdict verdict, const Text& meaning) {
        auto* light = new clabel{this, ""};
        light->setPixmap(light_for(verdict));
        return Across{*light, say(meaning) + "    "};
    }

    // Starts from the form's palette and changes the text colour alone, so the caption keeps the
    // form's other colours.
    void show_verdict(std::size_t step, CheckStep::Verdict verdict) {
        steps_[step].light->setPixmap(light_for(verdict));
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, lights[verdict].caption);
        steps_[step].caption->setPalette(colours);
    }

    // Runs all the checks in one call, then lights each step by its position in the answer. The
    // findings of all steps go into one list, and each row carries the figure_columns of its own
    // step, because the steps may differ in their columns.
    void run() {
        for (std::size_t step = 0;
             const CheckStep& checked : check_integrity(app.books(), app.root, locale())) {
            show_verdict(step++, checked.verdict);
            for (const QString& row : checked.rows)
                rows_.push_back({row, checked.figure_columns});
        }
        // The texts are the program's own, which the code page may lack, so the result set only counts them.
        auto list = std::make_shared<ResultSet>();
        // The rows added here stay blank. They give the list its length, and the column's text
        // function fetches what belongs in each one from rows_.
        list->text("result", 1);
        while (list->size() < rows_.size())
            list->add();
        lstResult.show_rows(list);
        focus(lstResult);
        // One check for each opening of the form: rows_ is added to and never cleared, so a second
        // run would list the findings twice.
        cmdCheck.setEnabled(false);
    }

    std::array<Step, std::size(text::steps)> steps_{};
    std::vector<ResultRow> rows_;
    clist lstResult{
        this, "lstResult", {{.field = "result", .stretches = true, .text = [this](std::size_t row) {
                                 return rows_[row].text;
                             }}}};
    cbutton cmdCheck{this, "cmdCheck", text::check, "check", [this] { run(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void gl_chkda(App& app) {
    open_screen<frmChkData>(app);
}

} // namespace tavo
