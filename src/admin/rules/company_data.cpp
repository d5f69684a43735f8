#include "admin/rules/company_data.h"

#include "admin/rules/company_files.h"

namespace tavo {

CompanyData CompanyData::of(const CompanySettings& settings) {
    return {std::string{trim_right(settings.cosystitle)}, std::string{trim_right(settings.cosyscotype)},
            settings.cosyscreatedate, settings.period()};
}

void CompanyData::put_into(CompanySettings& settings) const {
    settings.cosystitle = name;
    settings.cosyscotype = type;
    settings.cosyscreatedate = created;
    settings.cosyssdate = period.start;
    settings.cosysedate = period.end;
}

Record& CompanyData::put_into(Record& row, const Comp_Sys& companies, CodePage code_page) const {
    return row.set(companies.cname, code_page.cut(name, companies.cname.width))
        .set(companies.co_type, code_page.cut(type, companies.co_type.width))
        .set(companies.date, created);
}

std::optional<CompanyDataFault> first_fault(const CompanyData& data) {
    using enum CompanyDataFault;
    if (is_blank(data.name))
        return no_name;
    if (data.created.empty())
        return no_creation_date;
    if (data.period.start.empty())
        return no_start;
    if (data.period.end.empty())
        return no_end;
    if (data.period.end < data.period.start)
        return end_before_start;
    return std::nullopt;
}

std::variant<CompanyEdit, CompanyEdit::Refusal> CompanyEdit::begin(RootTables& root, std::int64_t no) {
    Comp_Sys& companies = root.comp_sys();
    const std::optional<Record> found = companies.find("no", {no});
    std::optional<Lock> lock = found ? companies.lock_row(found->number()) : std::nullopt;
    if (!lock)
        return Refusal::row_locked;

    CompanyEdit edit{root, found->number(), std::move(*lock)};
    edit.folder_ = trim(companies.read(found->number())[companies.dbfdir]);
    if (!edit.read())
        return Refusal::settings_lost;
    return edit;
}

bool CompanyEdit::read() {
    Comp_Sys& companies = root_.comp_sys();
    const Record row = companies.read(row_);
    const std::optional<Settings> stored = stored_company_settings(folder_);
    if (!stored)
        return false;
    // The register's name and type are copies, which the next company open takes from the file again.
    CompanySettings settings;
    settings.cosystitle = row[companies.cname];
    settings.cosyscotype = row[companies.co_type];
    settings.cosyscreatedate = row[companies.date];
    apply_values(*stored, settings);
    data_ = stored_ = CompanyData::of(settings);
    return true;
}

bool CompanyEdit::save(const CompanyData& edited, CompanySettings remembered, CodePage code_page) {
    require(!first_fault(edited), "only sound company data are saved");
    // The settings go first: should the register's write fail, the next company open copies the name there.
    Folder company{folder_};
    Transaction write_settings{company};
    // The row of the register is locked, but the parameters screen may have saved these values meanwhile.
    // Its other values are none of this edit's business, and stay as they are.
    CompanySettings now;
    load_company_settings(write_settings, now);
    if (CompanyData::of(now) != stored_)
        return false;
    remembered.cosysfysd = edited.period.start;
    load_company_settings(write_settings, remembered);
    edited.put_into(remembered);
    save_company_settings(write_settings, remembered);
    write_settings.commit();

    Comp_Sys& companies = root_.comp_sys();
    Transaction write_register{root_};
    Record row = companies.read(row_);
    write_register.update(edited.put_into(row, companies, code_page));
    write_register.commit();
    return true;
}

} // namespace tavo
