// A company's settings, kept in CO_SYS.MEM in its folder.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/as_read.h"
#include "platform/store/settings_file.h"

namespace tavo {

constexpr std::string_view company_settings_file = "CO_SYS.MEM";
/// What the operator calls that file's values.
constexpr Text company_parameters{"the company parameters", "公司參數", "公司参数"};

/// The initial values are those of a new file. Texts are stored text, in the code page in force.
struct CompanySettings {
    std::string cosystitle = "Merivane Limited";
    /// The accounting period, and the start of the financial year.
    Date cosyssdate;
    Date cosysedate;
    Date cosysfysd;
    Date cosyscreatedate;
    std::string cosyscotype;
    bool cosysconvertexp = false;

    /// Only a mirror: the columns of Gl are the authority.
    int cosysaccno = Widths{}.acc_no;
    int cosysjcode = Widths{}.j_code;
    int cosystrdesc = Widths{}.tr_desc;

    /// Ageing periods.
    int cosysday1 = 7;
    int cosysday2 = 14;
    int cosysday3 = 30;

    /// The signature captions of a printed voucher.
    std::string cosysfooter1 = "Prepared:";
    std::string cosysfooter2 = "Checked:";
    std::string cosysfooter3 = "Approved:";
    std::string cosysfooter4 = "Recipient:";

    std::string cosysconame = "Merivane Limited";
    std::string cosyscoename = "Merivane Limited";
    std::string cosyscocontact = "Accounts Department";
    std::string cosyscotel = "5550 0100";
    std::string cosyscofax = "5550 0101";
    std::string cosyscoemail = "accounts@merivane.example";
    std::string cosyscowebsite = "www.merivane.example";
    std::string cosyscoaddr = "Unit 8, 21 Lantern Wharf Road";
    std::string cosyscoeaddr = "Unit 8, 21 Lantern Wharf Road";

    std::string cosysdateformat = "BRITISH";
    /// Which titles the balance sheet and the profit and loss account carry.
    int cosysblshtname = 1;
    int cosyspftlossname = 1;

    Period period() const { return {cosyssdate, cosysedate}; }
    Widths widths() const { return {cosysaccno, cosysjcode, cosystrdesc}; }
    void set_widths(Widths widths) {
        cosysaccno = widths.acc_no;
        cosysjcode = widths.j_code;
        cosystrdesc = widths.tr_desc;
    }
};

/// Values that the file lacks stay as they are. False when the transaction's folder has no readable file.
bool load_company_settings(Transaction& write, CompanySettings& settings,
                           std::optional<DamagedSettings>* damaged = nullptr);
void save_company_settings(Transaction& write, const CompanySettings& settings);

/// Reads the company's file into `settings`, for a screen that is to show what the file holds, and gives
/// the file as read. Values that the file lacks stay, and so do the widths, whose authority is the columns
/// of Gl, and the date format that this copy has in force.
AsRead take_company_settings(Folder& books, CompanySettings& settings);
/// The refusal of a write made for a screen, whose company file another operator has saved since the screen
/// read it: nothing has been written.
struct SettingsSavedMeanwhile {
    bool operator==(const SettingsSavedMeanwhile&) const = default;
};
/// The company's file as a screen that shows `settings` reads it. When the file holds other values, another
/// operator has saved since this copy read them, and the file counts as changed already.
AsRead company_settings_as_read(Folder& books, const CompanySettings& settings);
/// Writes nothing, and gives false, when the file is no longer `as_read`.
[[nodiscard]] bool save_company_settings(Transaction& write, const CompanySettings& settings,
                                         const AsRead& as_read);

/// At company open: loads or creates the file, repairs and saves it, and copies title and type into the
/// company's row of the register. Captions and contacts that the file lacks come from the company opened
/// before, `previous`. A damaged file is kept aside, and `damaged` hears where.
CompanySettings chk_sys_mem(Books& books, RootTables& root, RowNumber register_row,
                            const CompanySettings& previous, Date today, CodePage code_page,
                            std::optional<DamagedSettings>* damaged = nullptr);

/// As the company open does, into the company's rows of the register, but for a row that somebody holds to
/// edit it. `code_page` is that of the settings' texts.
void copy_title_to_register(RootTables& root, const Path& company_folder, const CompanySettings& settings,
                            CodePage code_page);

Settings named_values(const CompanySettings& settings);
void apply_values(const Settings& values, CompanySettings& settings);

} // namespace tavo
