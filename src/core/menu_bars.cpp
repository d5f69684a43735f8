/*
 * Holds the content of the menu as data and hands it to Menu through menu_pads. A bar's code is
 * the key to its prompt and to the user's right to it, and the window name is what Menu looks for
 * among the open windows, so both must match what is used elsewhere. connect_screens separately
 * stores in App the screens that lower layers open.
 */
#include "core/menu_bars.h"

#include "accounts/screens/account_screens.h"
#include "accounts/screens/gl_upd2.h"
#include "accounts/screens/template_screens.h"
#include "admin/screens/company_screens.h"
#include "admin/screens/gl_comem.h"
#include "admin/screens/set_supr.h"
#include "admin/screens/user_screens.h"
#include "core/screens/gl_about.h"
#include "dorvanix/report_output.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/ledger_screens.h"
#include "pdf/screens/gl_fullset_pdf.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {

// Its empty code is what Menu::add_bars takes as the sign to draw a line.
const MenuBar separator;

// The table is captured by reference, so it must outlive the menu; a temporary must not be passed.
MenuBar code_table_bar(const char* code, const CodeTable& codes) {
    return {code, codes.name, [&codes](App& app) { brow3lst(app, codes); }};
}

std::vector<MenuBar> transaction_bars(const Switches& switches) {
    std::vector<MenuBar> bars{
        {"11", "frmGlUpd", [](App& app) { gl_upd2(app); }},
        {"12", "frmGlPost", gl_post},
        {"13", "frmGlPrn", gl_prn},
        separator,
        {"14", "frmAccUpd", gl_acupd},
        separator,
        code_table_bar("15", journal_codes),
        code_table_bar("16", account_types),
        {.code = "17",
         .bars =
             {
                 code_table_bar("171", account_groups[0]),
                 code_table_bar("172", account_groups[1]),
                 code_table_bar("173", account_groups[2]),
             }},
    };
    // The switch is read when the Menu is built, so a change to it shows in the next Menu. The
    // bars go last, after the account group submenu.
    if (switches.vtemplate_menu)
        bars.insert(bars.end(), {separator, {"18", "GL_VHSAM", gl_vhsam}});
    return bars;
}

// After 9 the codes go on with letters, 29 and then 2A, so that each level of the menu adds one
// character.
std::vector<MenuBar> report_bars() {
    return {
        {"21", "frmGlLkAcc", gl_lkac2},
        separator,
        {"22", "frmGlPtb1", gl_ptb1},
        {"23", "frmDocument", gl_doc},
        separator,
        {"24", "GL_BLSHT", gl_blsht},
        {"25", "GL_BLSHT2", gl_blsht2},
        {"26", "frmProfitLoss", gl_pflos},
        {"27", "GL_PFLOS_12COL", gl_pflos_12col},
        {"28", "GL_EQU_STAT", gl_equ_stat},
        separator,
        {"29", "GL_LEDGR", gl_ledgr},
        {"2A", "frmJournal", gl_jourl},
        {"2B", "frmMonthly", gl_month},
        separator,
        {"2C", "frmGlSearch", gl_srch},
        separator,
        {"2D", "GL_AR_STAT", gl_ar_stat},
        {"2E", "GL_AP_STAT", gl_ap_stat},
        separator,
        {"2F", "GL_BANK_PRO", gl_bank_rec},
        separator,
        {"2G", "GL_FULLSET_PDF", gl_fullset_pdf},
    };
}

// The bars with an empty window name stay available however many windows are open. Code 3A must
// equal help_bar, which is exempt from the test of rights.
std::vector<MenuBar> system_bars() {
    return {
        {"31", "frmCoMem", gl_comem},
        {"32", "", gl_index},
        {"33", "frmChkData", gl_chkda},
        {"34", "frmSysRight", user_set},
        separator,
        {"35", "frmZip", gl_zip},
        {"36", "frmUnZip", gl_unzip},
        separator,
        {"37", "frmPassUpd", pass_upd},
        {"38", "", page_setup_dialog},
        {"39", "frmAbout", gl_about},
        separator,
        {"3A", "", ViewHelp},
    };
}

} // namespace

std::vector<MenuPad> menu_pads(const Switches& switches) {
    // The order here is the order on screen, and wait_for_quit drops the first pad down. Bar 41
    // has no function to open because Menu ties quit_bar to the end of its event loop.
    return {{"1", "vouch_pop", Qt::Key_T, transaction_bars(switches)},
            {"2", "repo_pop", Qt::Key_R, report_bars()},
            {"3", "syst_pop", Qt::Key_S, system_bars()},
            {"4", "quit_pop", Qt::Key_X, {{"41"}}}};
}

void connect_screens(App& app) {
    // std::ref keeps bind_front from storing a copy of App. The codes 14 and 15 below are those of
    // the matching bars in the menu.
    app.set_supr = std::bind_front(set_supr, std::ref(app));
    app.code_screens["chtacc"] = {"14", std::bind_front(gl_acupd_from_list, std::ref(app))};
    app.code_screens["journal"] = {"15", std::bind_front(gl_updjc, std::ref(app))};
}

} // namespace tavo
