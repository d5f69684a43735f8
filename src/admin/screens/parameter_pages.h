// The pages of the company parameters. Each starts with the settings in force, lays itself out in `fields`,
// and hands its values back in `store_into`.
#pragma once

#include "admin/rules/conversion.h"
#include "dorvanix/controls/choices.h"
#include "dorvanix/look_ups.h"

#include <deque>

namespace tavo {

/// Boxes that each edit one text of the company settings.
class SettingBoxes {
public:
    struct Setting {
        const char* name;
        std::string CompanySettings::*text;
        int width;
    };

    SettingBoxes(baseform* form, std::vector<Setting> settings);

    ctextbox& operator[](std::size_t position) { return boxes_[position]; }
    void store_into(CompanySettings& company) const;
    /// Converts what the boxes hold, saved or not.
    void convert(const TextMapping& mapping);

private:
    std::vector<Setting> settings_;
    std::deque<ctextbox> boxes_;
};

/// The name shown, the folders and the date format.
struct SystemPage {
    explicit SystemPage(baseform* form);

    Item fields();
    void store_into(ProgramSettings& program) const { program.sys_title = txtSysTitle.value(); }
    /// The name shown is the open company's, and so in the company's code page.
    void convert(const TextMapping& mapping) { txtSysTitle.set_value(mapping(txtSysTitle.value())); }

    /// The date format applies as soon as it is picked; this runs afterwards.
    Action on_date_format;

    ctextbox txtSysTitle;
    coptgrp opgDateFormat;
};

struct LanguagePage {
    explicit LanguagePage(baseform* form);

    Item fields();
    void store_into(ProgramSettings& program) const;

    coptgrp opgLanguage;
    disnamefld txtSysFonts;
    cbutton cmdSysFonts;
    cspinner sprFontsSize;
};

/// The accounting period, the financial year and the signature captions of a voucher.
struct PeriodPage {
    explicit PeriodPage(baseform* form);

    Item fields();
    void store_into(CompanySettings& company) const;

    /// Writes the dates anew in the format in force.
    void reformat_dates();
    /// Tests the dates, and asks or tells the operator as needed. Null when they may be saved.
    txtdate* box_at_fault();

    txtdate txtStartDate;
    txtdate txtEndDate;
    txtdate txtFYSD;
    cmdlookupdate cmdStartDate;
    cmdlookupdate cmdEndDate;
    cmdlookupdate cmdFYSD;
    SettingBoxes footers;
};

/// Names, contacts and addresses.
struct CompanyPage : SettingBoxes {
    explicit CompanyPage(baseform* form);

    Item fields();
};

/// The titles of the financial statements.
struct NamingPage {
    explicit NamingPage(baseform* form);

    Item fields();
    void store_into(CompanySettings& company) const;

    coptgrp opgBlShtName;
    coptgrp opgPftLossName;
};

} // namespace tavo
