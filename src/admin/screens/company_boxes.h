// The five boxes of a company's main data, as the wizard and the company list's Edit have them.
#pragma once

#include "admin/rules/company_data.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {

/// The two screens word these differently.
struct PeriodRefusals {
    Text no_start;
    Text no_end;
    Text end_before_start;
};

struct CompanyBoxes {
    explicit CompanyBoxes(baseform* form)
        : txtCoName(form, "txtCoName", 40), txtCoType(form, "txtCoType", 10),
          txtCreateDate(form, "txtCreateDate"), txtStartDate(form, "txtStartDate"),
          txtEndDate(form, "txtEndDate") {}

    CompanyData value() const {
        return {txtCoName.value(),
                txtCoType.value(),
                txtCreateDate.value(),
                {txtStartDate.value(), txtEndDate.value()}};
    }

    void set_value(const CompanyData& data) {
        txtCoName.set_value(data.name);
        txtCoType.set_value(data.type);
        txtCreateDate.set_value(data.created);
        txtStartDate.set_value(data.period.start);
        txtEndDate.set_value(data.period.end);
    }

    /// False, after its message and with the focus in its box, when there is a fault.
    bool validate(const PeriodRefusals& period) {
        const std::optional<CompanyDataFault> fault = first_fault(value());
        if (!fault)
            return true;
        // In the order of CompanyDataFault.
        const std::pair<Text, Box*> refusals[] = {{name_required, &txtCoName},
                                                  {creation_date_required, &txtCreateDate},
                                                  {period.no_start, &txtStartDate},
                                                  {period.no_end, &txtEndDate},
                                                  {period.end_before_start, &txtEndDate}};
        const auto& [message, box] = refusals[static_cast<int>(*fault)];
        poperror(box->form().app, message);
        // A value that came from a settings file could not be mended otherwise.
        box->setEnabled(true);
        box->form().focus(*box);
        return false;
    }

    ctextbox txtCoName;
    ctextbox txtCoType;
    txtdate txtCreateDate;
    txtdate txtStartDate;
    txtdate txtEndDate;
};

} // namespace tavo
