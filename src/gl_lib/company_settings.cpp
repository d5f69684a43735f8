/*
 * Moves a company's settings between `CompanySettings`, the named values of its file and its row
 * in the register. `for_each_value` is the one list of names and members, and both reading and
 * writing go through it. `chk_sys_mem` prepares the settings when a company opens. A screen takes
 * an `AsRead` along with the values and gives it back on saving, so that a file changed in between
 * is not overwritten.
 */
#include "gl_lib/company_settings.h"

#include "gl_lib/setting_values.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

// The same list serves a `SettingsReader`, which fills the members, and a `SettingsWriter`, which
// collects them. A new setting needs its line here, or it is neither loaded nor saved; changing a
// name cuts off the values stored under the old one.
void for_each_value(auto& settings, auto& visit) {
    visit("cosystitle", settings.cosystitle);
    visit("cosyssdate", settings.cosyssdate);
    visit("cosysedate", settings.cosysedate);
    visit("cosysfysd", settings.cosysfysd);
    visit("cosyscreatedate", settings.cosyscreatedate);
    visit("cosyscotype", settings.cosyscotype);
    visit("cosysconvertexp", settings.cosysconvertexp);
    visit("cosysaccno", settings.cosysaccno);
    visit("cosysjcode", settings.cosysjcode);
    visit("cosystrdesc", settings.cosystrdesc);
    visit("cosysday1", settings.cosysday1);
    visit("cosysday2", settings.cosysday2);
    visit("cosysday3", settings.cosysday3);
    visit("cosysfooter1", settings.cosysfooter1);
    visit("cosysfooter2", settings.cosysfooter2);
    visit("cosysfooter3", settings.cosysfooter3);
    visit("cosysfooter4", settings.cosysfooter4);
    visit("cosysconame", settings.cosysconame);
    visit("cosyscoename", settings.cosyscoename);
    visit("cosyscocontact", settings.cosyscocontact);
    visit("cosyscotel", settings.cosyscotel);
    visit("cosyscofax", settings.cosyscofax);
    visit("cosyscoemail", settings.cosyscoemail);
    visit("cosyscowebsite", settings.cosyscowebsite);
    visit("cosyscoaddr", settings.cosyscoaddr);
    visit("cosyscoeaddr", settings.cosyscoeaddr);
    visit("cosysdateformat", settings.cosysdateformat);
    visit("cosysblshtname", settings.cosysblshtname);
    visit("cosyspftlossname", settings.cosyspftlossname);
}

/// What a company's settings are where its file says nothing: `base`, but for the values that are one
/// company's alone.
CompanySettings with_own_defaults(CompanySettings base, Comp_Sys& companies, const Row& entry, Date today) {
    base.cosystitle = entry[companies.cname];
    base.cosyscreatedate = entry[companies.date].empty() ? today : entry[companies.date];
    base.cosyscotype = entry[companies.co_type];
    // The period defaults to the current calendar year: a company first opened on 5 May 2023 gets
    // 1 January to 31 December 2023.
    base.cosyssdate = {today.year(), 1, 1};
    base.cosysedate = {today.year(), 12, 31};
    // Left empty on purpose: `chk_sys_mem` recognises by it that the file named no start of the
    // year.
    base.cosysfysd = {};
    base.cosysblshtname = base.cosyspftlossname = 1;
    return base;
}

void copy_to_register(RootTables& root, RowNumber row, const CompanySettings& settings, CodePage code_page) {
    Comp_Sys& companies = root.comp_sys();
    Transaction write{root};
    const Record before = companies.read(row);
    Record entry = before;
    // Texts are cut to the register's columns by code page, before the comparison below; a long
    // title would otherwise differ from its stored form each time.
    entry.set(companies.cname, code_page.cut(settings.cosystitle, companies.cname.width))
        .set(companies.co_type, code_page.cut(settings.cosyscotype, companies.co_type.width));
    // Whoever holds the row is editing this company's data, and will write both places.
    if (entry.bytes() == before.bytes() || companies.is_row_locked(row))
        return;
    write.update(entry);
    write.commit();
}

} // namespace

void copy_title_to_register(RootTables& root, const Path& company_folder, const CompanySettings& settings,
                            CodePage code_page) {
    Comp_Sys& companies = root.comp_sys();
    std::vector<RowNumber> rows;
    // The scan only collects row numbers, and the writing starts after it has ended. Several rows
    // may name the same folder, and each of them is updated.
    companies.scan([&](const Row& entry) {
        if (same_folder(Path{std::string{trim(entry[companies.dbfdir])}}, company_folder))
            rows.push_back(entry.number());
    });
    for (const RowNumber row : rows)
        copy_to_register(root, row, settings, code_page);
    Close_Table(root, "comp_sys");
}

bool load_company_settings(Transaction& write, CompanySettings& settings,
                           std::optional<DamagedSettings>* damaged) {
    const std::optional<Settings> stored = load_settings(write, company_settings_file, damaged);
    if (stored)
        apply_values(*stored, settings);
    return stored.has_value();
}

void apply_values(const Settings& values, CompanySettings& settings) {
    const SettingsReader read{values};
    for_each_value(settings, read);
}

// Does not commit; that is left to the caller, who may have more to write in the same transaction.
void save_company_settings(Transaction& write, const CompanySettings& settings) {
    save_settings(write, company_settings_file, named_values(settings));
}

AsRead take_company_settings(Folder& books, CompanySettings& settings) {
    AsRead file = AsRead::file(books, company_settings_file);
    if (const std::optional<Settings> stored =
            file.file_bytes() ? decode_settings(*file.file_bytes()) : std::nullopt) {
        // `apply_values` overwrites whatever the file names, so the widths and the date format are
        // put aside first and restored afterwards.
        const Widths widths = settings.widths();
        const std::string date_format = settings.cosysdateformat;
        apply_values(*stored, settings);
        settings.set_widths(widths);
        settings.cosysdateformat = date_format;
    }
    return file;
}

AsRead company_settings_as_read(Folder& books, const CompanySettings& settings) {
    AsRead file = AsRead::file(books, company_settings_file);
    const std::optional<Settings> stored =
        file.file_bytes() ? decode_settings(*file.file_bytes()) : std::nullopt;
    // Starting from a copy of `settings` means that a value the file lacks does not count as a
    // difference, and neither does a missing file. If the screen shows 7 for `cosysday1` and the
    // file now holds 10, the result is outdated and a later save with it is refused.
    CompanySettings read = settings;
    if (stored)
        apply_values(*stored, read);
    return named_values(read) == named_values(settings) ? file : AsRead::outdated();
}

bool save_company_settings(Transaction& write, const CompanySettings& settings, const AsRead& as_read) {
    // Compared just before writing, through the folder of the same transaction. On false the
    // transaction stays open and the caller decides what becomes of it.
    if (AsRead::file(write.folder(), company_settings_file) != as_read)
        return false;
    save_company_settings(write, settings);
    return true;
}

CompanySettings chk_sys_mem(Books& books, RootTables& root, RowNumber register_row,
                            const CompanySettings& previous, Date today, CodePage code_page,
                            std::optional<DamagedSettings>* damaged) {
    Comp_Sys& companies = root.comp_sys();
    const Record entry = companies.read(register_row);

    Transaction write{books};
    CompanySettings settings = with_own_defaults(previous, companies, entry, today);
    // Without a readable file the settings start again from the built-in values, so nothing of
    // `previous` gets into a new file. `previous` only fills gaps in a file that exists.
    if (!load_company_settings(write, settings, damaged))
        settings = with_own_defaults({}, companies, entry, today);
    // Must follow the load: a file with a period from 1 April and no start of the year gets 1
    // April here.
    if (settings.cosysfysd.empty())
        settings.cosysfysd = settings.cosyssdate;
    // The columns of Gl overrule the widths the file gave, so the saved file agrees with the table
    // again.
    settings.set_widths(books.gl().widths());
    save_company_settings(write, settings);
    // The company's file is committed before the register is touched, as `copy_to_register` runs
    // its own transaction on the other folder and may skip the row.
    write.commit();

    copy_to_register(root, register_row, settings, code_page);
    Close_Table(books, "gl");
    Close_Table(root, "comp_sys");
    return settings;
}

Settings named_values(const CompanySettings& settings) {
    SettingsWriter write;
    for_each_value(settings, write);
    return write.values;
}

} // namespace tavo
