// Ledger lines for the layouts beside these tests.
#pragma once

#include "support/gallery.h"
#include "support/support.h"

namespace tavo {

// The columns are created in the order in which they are declared, whichever inherited constructor
// is used.
struct SampleRows : ResultSet {
    using ResultSet::ResultSet;
    TextColumn acc_no = text("acc_no", 8);
    DateColumn tr_date = date("tr_date");
    IntegerColumn j_no = integer("j_no", 6);
    TextColumn tr_desc = text("tr_desc", 240);
    MoneyColumn debit = money("debit", 16);
    MoneyColumn credit = money("credit", 16);

    /// A positive amount is a debit.
    void line(std::string_view account, int voucher, const QString& particular, Money amount) {
        // Splits the signed amount into two columns: -34.50 gives debit 0 and credit 34.50, and
        // zero leaves both at zero. The date is the same in all lines.
        add()
            .set(acc_no, account)
            .set(tr_date, Date{2024, 3, 5})
            .set(j_no, voucher)
            .set(tr_desc, particular)
            .set(debit, std::max(amount, Money{}))
            .set(credit, std::max(-amount, Money{}));
    }
};

// The report gets its own copy of the rows, so rows added afterwards do not reach it. A test may
// change the values before it builds the Pages, for example with_net to "0".
inline Report sample_report(const std::string& layout, const SampleRows& rows) {
    return {layout,
            std::make_shared<SampleRows>(rows),
            {{"rep_title", "Ledger"},
             {"range", "From 1010 to 2010"},
             {"nothing", ""},
             {"with_net", "1"},
             {"given_net", "-1,000.00"}}};
}

inline PageContext test_context(Language language = Language::english, std::optional<PageSetup> setup = {}) {
    PageContext context = sample_page_context(language);
    context.layout_folder = Path{TAVO_SOURCE_DIR} / "tests" / "report" / "layouts";
    // Replaces whatever page set-up the sample context had, also when none is given.
    context.setup = setup;
    return context;
}

} // namespace tavo
