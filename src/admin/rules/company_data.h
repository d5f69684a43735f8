// A company's main data, as the wizard and the company list's Edit take them.
#pragma once

#include "gl_lib/company_settings.h"

namespace tavo {

struct CompanyData {
    /// Stored text.
    std::string name;
    std::string type;
    Date created;
    Period period;

    static CompanyData of(const CompanySettings& settings);
    void put_into(CompanySettings& settings) const;
    /// Fills a row of the register, which may hold less of the texts than the settings do.
    Record& put_into(Record& row, const Comp_Sys& companies, CodePage code_page) const;

    bool operator==(const CompanyData&) const = default;
};

enum class CompanyDataFault { no_name, no_creation_date, no_start, no_end, end_before_start };

std::optional<CompanyDataFault> first_fault(const CompanyData& data);

constexpr Text name_required{"You must input the company name !", "您必須輸入公司的名稱！",
                             "您必须输入公司的名称！"};
constexpr Text creation_date_required{"You must input the create date !", "您必須輸入創建日期！",
                                      "您必须输入创建日期！"};

/// The edit of a registered company. Its row of the register is locked for as long as this lives.
class CompanyEdit {
public:
    enum class Refusal { row_locked, settings_lost };

    static std::variant<CompanyEdit, Refusal> begin(RootTables& root, std::int64_t no);

    const CompanyData& data() const { return data_; }
    const Path& folder() const { return folder_; }

    /// `edited` must be free of faults. Settings that the file lacks are taken from `remembered`. False, with
    /// nothing written, when another operator has saved the company's settings since they were read.
    [[nodiscard]] bool save(const CompanyData& edited, CompanySettings remembered, CodePage code_page);
    /// The data as they now stand. False when the settings file is gone or damaged.
    bool read();

private:
    CompanyEdit(RootTables& root, RowNumber row, Lock lock)
        : root_(root), row_(row), lock_(std::move(lock)) {}

    RootTables& root_;
    RowNumber row_;
    Lock lock_;
    Path folder_;
    CompanyData data_;
    /// `data_` as the settings file held them when they were read.
    CompanyData stored_;
};

} // namespace tavo
