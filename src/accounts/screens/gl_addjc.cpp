/*
 * Lets the operator add one journal code from within voucher entry. The code passed in goes to
 * JournalCodeBoxes, which also does the writing, while the form adds the check on the name and the
 * buttons. The result turns true only when the code has been added.
 */
#include "accounts/screens/gl_addjc.h"

#include "accounts/screens/journal_code_boxes.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

class frmAddJCod : public baseform {
public:
    frmAddJCod(App& app, std::string_view j_code)
        : baseform(app, "frmAddJCod", Text{"Add Journal Code", "新增憑證分類", "新增凭证分类"}),
          boxes_(this, j_code) {
        no_close_box();
        close_on_escape();
        body(Down{
            Frame{Caption{}, Fields{{lblJourCode, boxes_.txtJCode},
                                    {lblJourName, boxes_.txtJName},
                                    {lblTranNo, boxes_.txtJNo}}},
            Buttons{cmdSave, cmdCancel},
        });
    }

    // Stays false when the operator leaves with Escape or Cancel.
    bool uretval = false;

private:
    void save() {
        // The name is checked before anything is written, and the refusal points at its box.
        if (boxes_.txtJName.value().empty())
            return refuse(boxes_.txtJName, catalogue.msg_null_jname);
        uretval = boxes_.add();
        // If add fails, the form stays open for another try.
        if (uretval)
            release();
    }

    JournalCodeBoxes boxes_;
    clabel lblJourCode{this, "lblJourCode", Text{"Jour Code:", "憑證分類:", "凭证分类:"}};
    clabel lblJourName{this, "lblJourName", Text{"Jour Name:", "分類名稱:", "分类名称:"}};
    clabel lblTranNo{this, "lblTranNo", Text{"Tran No.:", "交易號:", "交易号:"}};
    cbutton cmdSave{this, "cmdSave", catalogue.cmd_save, "_save", [this] { save(); }};
    cbutton cmdCancel{this, "cmdCancel", catalogue.cmd_cancel, "_cancel", [this] { release(); }};
};

} // namespace

bool gl_addjc(App& app, std::string_view j_code) {
    return run_modal<frmAddJCod>(app, j_code);
}

} // namespace tavo
