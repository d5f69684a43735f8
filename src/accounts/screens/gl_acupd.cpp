// The chart of accounts: adding, changing, deleting and renumbering accounts.
#include "accounts/rules/chart_listing.h"
#include "accounts/screens/account_boxes.h"
#include "accounts/screens/account_screens.h"
#include "accounts/screens/gl_acprn.h"
#include "accounts/screens/gl_change_key.h"
#include "dorvanix/dialogs/cpoplist.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/forms/frminput.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Maintain Chart of Accounts", "維護會計科目表", "新增/修改会计科目"};
constexpr Text ctrl_docno_caption{"You must check this box if you want to input control document",
                                  "選取這個選項才可以在會計傳票中輸入控制文檔",
                                  "选取这个选项才可以在记帐凭证中输入控制文档"};
constexpr Text group1_note{"For grouping items in financial statements",
                           "用於在財務狀況報表中進行科目匯總計算", "用於在财务状况报表中进行科目汇总计算"};
constexpr Text group3_note{"For identifying accounts for extra functions", "用於指定科目可以使用額外的功能",
                           "用於指定科目可以使用额外的功能"};
constexpr Text customer_note{
    "CUSTOMER: to indicate this is an account with a customer used for printing customer statement",
    "CUSTOMER：為客戶科目，可以在客戶月結單報表中列印此科目。",
    "CUSTOMER：为客户科目，可以在客户月结单报表中列印此科目。"};
constexpr Text supplier_note{
    "SUPPLIER: to indicate this is an account with supplier used for printing supplier statement",
    "SUPPLIER：此為供應商科目，可以在供應商月結單報表中列印此科目。",
    "SUPPLIER：此为供应商科目，可以在供应商月结单报表中列印此科目。"};
constexpr Text bank_note{
    "BANK: to indicate this is a bank account and activate bank reconciliation function under online enquiry",
    "BANK：為銀行科目，可以在科目結餘查詢中啟動銀行兌現功能。",
    "BANK：为银行科目，可以在科目结馀查询中启动银行兑现功能。"};
constexpr Text retained_note{
    "RETAINED: to indicate this is a RESERVE account and use to retain share captial",
    "RETAINED：為儲備科目，可以用作派息之用。", "RETAINED：为储备科目，可以用作派息之用。"};

constexpr Text convert_title{"Change a/c no.: ", "更改科目編號:", "更改科目编号:"};
constexpr Text current_number{"Current a/c no.:", "當前科目編號:", "当前科目编号:"};
constexpr Text new_number{"New a/c no.:", "更新科目編號:", "更新科目编号:"};
constexpr Text converted{"System change a/c no. success, data has been saved! ",
                         "系統更改科目編號成功, 資料已自動存檔! ", "系统更改科目编号成功, 资料已自动存档! "};
} // namespace text

// One form serves three modes. It starts in choosing, where only the account number is open. A
// number leads through requeryform to editing when the chart has it and to adding when it does
// not. A successful save or delete, or giving up the changes, goes through revertform back to
// choosing. Mode changes go through show_account, which keeps the mode, the boxes and the buttons
// in step.
class frmACCupd : public frmbaseupd {
public:
    explicit frmACCupd(App& app, std::string_view acc_no = {});

private:
    enum class Mode { choosing, adding, editing };

    bool take_number(LeftBy how);
    void requeryform(std::string_view acc_no);
    void show_account(const Account& account, Mode mode);
    void showbutton();
    bool save();
    bool asktosave();
    bool list_key(int key);

    void lookupform() override;
    // Empties the form and does not read the account again, so the operator has to give the number
    // once more to see the stored values.
    void revertform() override { show_account({}, Mode::choosing); }
    void saveform() override { save(); }
    void deleteform() override;
    void changeform() override;
    void printform() override {
        hidden_during([this] { gl_acprn(app); });
    }
    // With changes pending, the form closes only when asktosave returns true. A cancel or a failed
    // save leaves it open with the input intact.
    void closeform() override {
        if (!datahaschanged_ || asktosave())
            release();
    }
    void close_requested() override { closeform(); }
    // The lists get the key first; a key that list_key takes does not reach the base form.
    bool key_pressed(const QKeyEvent& key) override {
        return list_key(key.key()) || frmbaseupd::key_pressed(key);
    }

    Mode mode_ = Mode::choosing;
    // Set by on_change and cleared by show_account. While it is true, Save is open and Insert,
    // Edit and Delete are closed.
    bool datahaschanged_ = false;
    /// The shown account's row, which its save and delete compare with the row as it then stands.
    AsRead shown_;

    AccountBoxes boxes_{this, text::ctrl_docno_caption};
    clabel lblAccNo{this, "lblAccNo", Text{"A/C No.:", "科目編號", "科目编号"}};
    clabel lblAccName{this, "lblAccName", Text{"A/C Name:", "科目名稱", "科目名称"}};
    clabel lblAccType{this, "lblAccType", Text{"A/C Type:", "科目類型", "科目类型"}};
    clabel lblCtrlDoc{this, "lblCtrlDoc", Text{"Ctrl Doc:", "控制文檔", "控制文档"}};
    clabel lblGroup{this, "lblGroup", Text{"Grouping:", "科目組別", "科目组别"}};
    clabel lblGroup1Func{this, "lblGroup1Func", text::group1_note};
    clabel lblGroup3Func{this, "lblGroup3Func", text::group3_note};
    clabel lblGroup3Desc1{this, "lblGroup3Desc1", text::customer_note};
    clabel lblGroup3Desc2{this, "lblGroup3Desc2", text::supplier_note};
    clabel lblGroup3Desc3{this, "lblGroup3Desc3", text::bank_note};
    clabel lblGroup3Desc4{this, "lblGroup3Desc4", text::retained_note};
};

frmACCupd::frmACCupd(App& app, std::string_view acc_no) : frmbaseupd(app, "frmACCupd", text::caption) {
    btnEdit.set_caption({});
    // With Qt::ClickFocus the Tab key passes over these two lists, so they are reached with the
    // mouse.
    boxes_.cboGroup2.setFocusPolicy(Qt::ClickFocus);
    boxes_.cboGroup3.setFocusPolicy(Qt::ClickFocus);
    boxes_.txtAccNo.on_leave = [this](LeftBy how) { return take_number(how); };
    // An account needs a name: the handler answers false while the box is empty.
    boxes_.txtAccName.on_leave = [this](LeftBy) { return !boxes_.txtAccName.value().empty(); };
    // Typing a number while choosing is not a change to an account, so it neither opens Save nor
    // brings up the question about saving.
    boxes_.on_change = [this] {
        datahaschanged_ = mode_ != Mode::choosing;
        showbutton();
    };

    // Restricted to choosing because a pick would load another account over the one in the boxes.
    on_key(Qt::Key_F5, [this] {
        if (mode_ == Mode::choosing)
            lookupform();
    });
    // Goes through the button so that the conditions in showbutton hold for the key too: click on
    // a disabled Qt button does nothing.
    on_key(Qt::Key_F6, [this] { btnDelete.click(); });
    on_key(Qt::Key_F7, [this] { printform(); });
    on_key(Qt::Key_F9, [this] {
        if (btnSave.isEnabled())
            saveform();
    });
    // Escape closes the form only from the number box. From any other box it runs asktosave, whose
    // result is not needed here: if the account is saved or given up, the form has already gone
    // back to choosing and stays open.
    on_key(Qt::Key_Escape, [this] {
        if (focusWidget() == &boxes_.txtAccNo)
            release();
        else
            asktosave();
    });

    entry_body(Down{
        Fields{{lblAccNo, boxes_.txtAccNo},
               {lblAccName, boxes_.txtAccName},
               {lblAccType, Across{boxes_.cboAccType, boxes_.disTypeDes}},
               {lblCtrlDoc, boxes_.chkCtrlDocNo},
               {lblGroup, Across{boxes_.cboGroup1, lblGroup1Func}},
               {QString{}, boxes_.cboGroup2},
               {QString{}, Across{boxes_.cboGroup3, lblGroup3Func}}},
        Frame{Caption{}, lblGroup3Desc1, lblGroup3Desc2, lblGroup3Desc3, lblGroup3Desc4},
    });
    // A caller that passes a number lands straight on that account, or on a new one if the chart
    // lacks it, without going through choosing.
    if (is_blank(acc_no))
        show_account({}, Mode::choosing);
    else
        requeryform(trim_right(acc_no));
}

// Enter on an empty box opens the list and answers false, because lookupform has by then placed
// the focus itself. A number left with the keyboard is looked up at once. One left with the mouse
// is not, so the form stays in choosing.
bool frmACCupd::take_number(LeftBy how) {
    const std::string acc_no = boxes_.txtAccNo.value();
    if (acc_no.empty() && how == LeftBy::enter) {
        lookupform();
        return false;
    }
    if (!acc_no.empty() && how != LeftBy::mouse)
        requeryform(acc_no);
    return true;
}

/// A number that the chart lacks starts a new account.
void frmACCupd::requeryform(std::string_view acc_no) {
    std::optional<ShownAccount> shown = read_account(app.books(), acc_no);
    // Must be replaced at every read, and together with the boxes: save, delete and renumber all
    // pass it on to be compared with the stored row. A new account has no row, hence the empty
    // value.
    shown_ = shown ? shown->row : AsRead{};
    if (shown)
        show_account(shown->account, Mode::editing);
    else
        show_account({.acc_no = std::string{acc_no}}, Mode::adding);
}

// Clears the change flag along with the new mode, so it must not be called while there is input
// that the operator still wants.
void frmACCupd::show_account(const Account& account, Mode mode) {
    mode_ = mode;
    datahaschanged_ = false;
    boxes_.show(account);

    // The focus goes first: a box that is disabled while it has the focus would run its checks.
    const bool choosing = mode == Mode::choosing;
    ctextbox& first_box = choosing ? boxes_.txtAccNo : boxes_.txtAccName;
    // A disabled Qt widget can not take the focus, so the box is enabled before the focus moves to
    // it and the other boxes are switched after that.
    first_box.setEnabled(true);
    focus(first_box);
    boxes_.txtAccNo.setEnabled(choosing);
    boxes_.txtAccName.setEnabled(!choosing);
    boxes_.cboAccType.setEnabled(!choosing);
    boxes_.chkCtrlDocNo.setEnabled(!choosing);
    // Comes last because it reads the mode, the change flag and the number now in the box.
    showbutton();
}

void frmACCupd::showbutton() {
    const bool editing = mode_ == Mode::editing;
    btnInsert.setEnabled(!datahaschanged_);
    btnEdit.setEnabled(!datahaschanged_);
    // The order of the tests matters for cost: the books are asked only for an existing account
    // without pending changes, not at each change made while typing. An account in use can not be
    // deleted.
    btnDelete.setEnabled(editing && !datahaschanged_ &&
                         !is_account_used(app.books(), boxes_.txtAccNo.value()));
    btnSave.setEnabled(datahaschanged_);
    // Unlike Delete, renumbering stays open with changes pending; changeform handles that case.
    btnKey.setEnabled(editing);
}

/// The keyboard does not leave an empty list, and Delete takes an account out of a group.
bool frmACCupd::list_key(int key) {
    // The cast gives null both when nothing has the focus and when the focus is on something other
    // than a list, and the key then goes on to the base form.
    auto* list = dynamic_cast<CodeCombo*>(focusWidget());
    if (!list || mode_ == Mode::choosing)
        return false;
    // The type list is left out, so Delete can not leave an account without a type. For a group
    // list holding CASH, the value becomes empty, the change is reported by hand through on_change
    // and Save opens.
    if (!list->value().empty() && key == Qt::Key_Delete && list != &boxes_.cboAccType) {
        list->set_value({});
        boxes_.on_change();
        return true;
    }
    return list->value().empty() &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab);
}

void frmACCupd::lookupform() {
    const std::string shown = boxes_.txtAccNo.value();
    // The number typed so far is handed over as the current entry of the list.
    const std::optional<Picked> picked =
        pick_from(app,
                  {.query = [this] { return chart_list(app.books(), app.root, locale()); },
                   .widths = {120, 240, 160, 100, 100, 100},
                   .current = shown},
                  boxes_.txtAccNo);
    // Picking the number that is already in the box counts as no pick: the focus returns to the
    // box and nothing is read.
    if (picked && picked->key() != shown)
        requeryform(picked->key());
    else
        focus(boxes_.txtAccNo);
}

bool frmACCupd::save() {
    const Account typed = boxes_.typed();
    // Lives outside the lambda because write returns only success or failure, while the code after
    // it needs the reason.
    AccountRefused refused;
    const auto save_account = [&] {
        // Only an existing account is compared with the row that was read. A new one has nothing
        // to compare with.
        return refused = mode_ == Mode::editing ? save_changed_account(app.books(), typed, shown_)
                                                : save_new_account(app.books(), typed);
    };
    if (!boxes_.write(save_account)) {
        // The row differs from the one shown, so it is read again and the typed changes give way
        // to the stored values. After any other refusal the input stays in the boxes to be
        // corrected.
        if (refused == AccountRefusal::changed)
            requeryform(typed.acc_no);
        return false;
    }
    // The form is emptied only after the write has succeeded.
    revertform();
    app.desktop.notice(catalogue.msg_save_ok);
    return true;
}

/// True when the account in hand has been saved or given up.
bool frmACCupd::asktosave() {
    // Two questions are folded into one answer. With changes, the operator chooses yes, no or
    // cancel about saving. Without changes, a yes to leaving counts as "do not save" and a no
    // counts as cancel.
    const Answer answer = datahaschanged_
                              ? message_box(app, catalogue.msg_askto_save, msg_yes_no_cancel + msg_question)
                          : yesno(app, catalogue.msg_exit_now) ? msg_no
                                                               : msg_cancel;
    if (answer == msg_no)
        revertform();
    // Yes is true only if the save succeeds, no is true, and cancel is false.
    return answer == msg_yes ? save() : answer == msg_no;
}

void frmACCupd::deleteform() {
    const QString account =
        boxes_.txtAccNo.text().trimmed() + " [ " + boxes_.txtAccName.text().trimmed() + "  ] ?";
    const std::string acc_no = boxes_.txtAccNo.value();
    AccountRefused refused;
    const auto delete_shown = [&] { return refused = delete_account(app.books(), acc_no, shown_); };
    // If the operator declines, the && stops before the write and refused keeps its initial value,
    // so the code goes on to the last two lines.
    if (yesno(app, catalogue.msg_confirm_delete + account, msg_no) && boxes_.write(delete_shown))
        return revertform();
    if (refused == AccountRefusal::changed)
        return requeryform(acc_no);
    // Evaluates the Delete button afresh, since the account may have come into use while the
    // question was open.
    showbutton();
    focus(boxes_.txtAccName);
}

void frmACCupd::changeform() {
    const std::string acc_no = boxes_.txtAccNo.value();
    // Tests the new number against the chart while the dialog is still open, so the operator can
    // correct it there.
    const auto is_taken = [this](std::string_view number) {
        return find_account(app.books(), number).has_value();
    };
    const std::string new_acc_no =
        gl_change_key(app, {text::convert_title, text::current_number, text::new_number, acc_no,
                            app.company.cosysaccno, is_taken});
    // Empty means that the operator gave no new number, and nothing is touched.
    if (new_acc_no.empty())
        return;
    AccountRefused refused;
    const auto renumber = [&] { return refused = renumber_account(app.books(), acc_no, new_acc_no, shown_); };
    if (!boxes_.write(renumber)) {
        // The account is no longer there under the old number, so it is looked up again; if the
        // chart still lacks it, the form turns to adding. Other refusals leave the screen as it
        // was.
        if (refused == AccountRefusal::gone)
            requeryform(acc_no);
        return;
    }
    // Changes not yet saved stay in the boxes, and their save compares with the row as this screen showed it.
    if (datahaschanged_)
        boxes_.txtAccNo.set_value(new_acc_no);
    else
        requeryform(new_acc_no);
    popmess(app, text::converted);
}

} // namespace

void gl_acupd(App& app) {
    open_screen<frmACCupd>(app);
}

// Modal, unlike gl_acupd, so the calling list waits until the form closes.
void gl_acupd_from_list(App& app, std::string_view acc_no) {
    run_modal<frmACCupd>(app, acc_no);
}

} // namespace tavo
