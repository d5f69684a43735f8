// The texts that several screens share, in the language of the last build.
#pragma once

#include "platform/text/locale.h"

#include <map>

namespace tavo {

// Holds the shared texts of one language as plain members, which `setup_language` fills in one go
// and returns by value. Nothing in it records which language that was, so whoever changes the
// language must build a new one and replace the old; `Globals` keeps the two side by side. Code
// reads the members directly, while `named_texts` offers the same entries by name.
struct Catalogue {
    QString msg_none_record;
    QString msg_confirm_delete;
    QString msg_save_ok;
    QString msg_cannot_lock;
    QString msg_duplicate_rec;
    QString msg_end_account;
    QString msg_end_date;
    QString msg_askto_save;
    QString msg_exit_now;
    QString msg_jcode_format;
    QString msg_add_account;
    QString msg_not_super;
    QString msg_add_jcode;
    QString msg_null_jname;
    QString msg_not_same;
    QString msg_use_sample;
    QString msg_running;
    QString msg_file_err;
    QString msg_unzip_ok;
    QString msg_unzip_fail;
    QString msg_over_accyear;
    QString msg_file_exist;
    QString msg_null_jcode;
    QString msg_null_jno;
    QString msg_null_date;
    QString msg_only_one;
    QString msg_backup_file;
    QString msg_notinstallprinter;
    QString msg_reserve_jcode;
    QString msg_enter_confirm;
    /// %1 names what was changed.
    QString msg_changed_meanwhile;

    // Member names are more than C++ names: `named_texts` hands them out as keys, so renaming one
    // also changes what a report layout has to ask for.
    QString chr_acc_no;
    QString chr_acc_name;
    QString chr_doc_no;
    QString chr_acc_type;
    QString chr_actype_des;
    QString chr_j_code;
    QString chr_j_no;
    QString chr_code_no;
    QString chr_tr_date;
    QString chr_tr_desc;
    QString chr_debit;
    QString chr_credit;
    QString chr_balance;
    QString chr_rep_range;
    QString chr_drcr;
    QString chr_to;
    QString chr_date_format;
    QString chr_total;
    QString chr_continued;

    QString cmd_ok;
    QString cmd_close;
    QString cmd_add;
    QString cmd_edit;
    QString cmd_delete;
    QString cmd_print;
    QString cmd_save;
    QString cmd_cancel;
    QString cmd_exit;
    QString cmd_backup;
    QString cmd_restore;
    QString cmd_login;
    QString cmd_refresh;
    QString cmd_back;
    QString cmd_next;
    QString cmd_finish;
    QString cmd_key;

    QString rep_issue_at;
    QString rep_page_no;
    QString rep_title;
};

/// Every entry by its name, for report layouts and the diagnostic file.
std::map<std::string, QString> named_texts(const Catalogue& catalogue);

// `Globals` initialises its catalogue from its `language` member, which therefore has to be
// declared before it.
Catalogue setup_language(Language language);

} // namespace tavo
