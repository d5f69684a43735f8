// Transaction search: criteria screen.
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/ledger_criteria.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Search Transaction", "查詢交易明細資料", "查询交易明细资料"};
constexpr Text range{"Search Range", "查詢範圍", "查询范围"};
constexpr Text dates{"Tran. Date From:", "交易日期 由:"};
constexpr Text particular{"Search the string contained in Particular / Control Document",
                          "尋找包含以下字串的交易摘要或控制文檔", "寻找包含以下字串的交易摘要或控制文档"};
constexpr Text amounts{"Dr/Cr Condition", "借/貸方條件", "借/贷方条件"};
constexpr Text debit{"Debit:", "借方:"};
constexpr Text condition{"Condition:", "邏輯條件:", "逻辑条件:"};
constexpr Text credit{"Credit:", "貸方:", "贷方:"};

} // namespace text

/// The operator and the amount with which one side of a line is compared.
struct AmountBoxes {
    // The signs are listed in the order of comparison_signs. value() and set_value() cast between
    // the list index and Comparison, so that order has to agree with the enumeration.
    AmountBoxes(baseform* form, const char* operator_name, const char* amount_name)
        : comparison(form, operator_name, 4, {comparison_signs.begin(), comparison_signs.end()}),
          amount(form, amount_name) {
        amount.setPlaceholderText("0.00");
    }

    AmountTest value() const { return {static_cast<Comparison>(comparison.currentIndex()), amount.value()}; }
    void set_value(const AmountTest& test) {
        comparison.setCurrentIndex(static_cast<int>(test.comparison));
        amount.set_value(test.amount);
    }

    ccombobox comparison;
    AmountBox amount;
};

// Collects a SearchFilter and opens the result screen on it. The amount condition is optional: its
// five controls and its part of the filter depend on one check box.
class frmGlSearch : public ReportScreen {
public:
    explicit frmGlSearch(App& app) : ReportScreen(app, "frmGlSearch", text::caption) {
        // The starting state of both sides and of the operator comes from a default
        // AmountCondition, so the boxes open with the same condition that the filter type has by
        // default.
        const AmountCondition initial;
        debit.set_value(initial.debit);
        credit.set_value(initial.credit);
        cboDrCrOperator.setCurrentIndex(static_cast<int>(initial.combination));
        // Registered once in each direction, as either side may be the one that makes the other
        // redundant.
        zero_other_side_on_leaving(debit, credit);
        zero_other_side_on_leaving(credit, debit);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 &debit.comparison, &debit.amount, &cboDrCrOperator, &credit.comparison, &credit.amount}) {
            // Disabled here explicitly because toggled is sent only when the box changes, not for
            // its state at opening. From then on each control follows the check box.
            control->setEnabled(false);
            connect(&chkDrCrCondition, &QCheckBox::toggled, control, &QWidget::setEnabled);
        }
        txtParticular.show_characters(0);
        criteria({
            Frame{text::range,
                  Fields{{ledger_text::account_from, accounts.start(), ledger_text::to, accounts.end()},
                         {text::dates, dates.start(), ledger_text::to, dates.end()}}},
            Frame{text::particular, txtParticular},
            Frame{{},
                  chkDrCrCondition,
                  Fields{{text::debit, debit.comparison, debit.amount},
                         {text::condition, Across{cboDrCrOperator}},
                         {text::credit, credit.comparison, credit.amount}}},
        });
    }

private:
    // The index is cast directly, so the entries OR and AND must stand in the order of
    // Combination.
    Combination combination() const { return static_cast<Combination>(cboDrCrOperator.currentIndex()); }

    /// A line has one side only: where that is to be above an amount, the other must be zero.
    void zero_other_side_on_leaving(AmountBoxes& side, AmountBoxes& other) {
        // The references are to the members debit and credit, which live as long as the boxes that
        // hold this handler. Example: with both sides required, leaving the debit amount after
        // asking for more than 100 sets the credit side to an equal test. With the other operator,
        // or another comparison, nothing is changed.
        side.amount.on_leave = [&, this](LeftBy) {
            if (side.value().comparison == Comparison::above && combination() == Combination::both)
                other.set_value({Comparison::equal});
            return true;
        };
    }

    void run() override {
        SearchFilter filter{range_of(accounts), dates.period(), txtParticular.value()};
        // With the box unticked the filter keeps its default amounts, whatever the disabled
        // controls still contain.
        if (chkDrCrCondition.isChecked())
            filter.amounts = {debit.value(), combination(), credit.value()};
        // The rules for a valid search are in check_search(); a returned text means refusal, and
        // the criteria stay on the screen to be corrected.
        if (const std::optional<QString> refusal = check_search(filter, catalogue))
            return poperror(app, *refusal);
        // The filter is a local of run() and is used within this call, while the criteria screen
        // is hidden.
        hidden_during([&] { gl_vsch2(app, filter); });
    }

    AccountRange accounts{this};
    DateRange dates{this};
    ctextbox txtParticular{this, "txtParticular", app.company.cosystrdesc};
    cchkbox chkDrCrCondition{this, "chkDrCrCondition", text::amounts};
    AmountBoxes debit{this, "cboDrOperator", "txtDebit"};
    // The order of the two entries is significant, see combination().
    ccombobox cboDrCrOperator{this, "cboDrCrOperator", 4, {"OR", "AND"}};
    AmountBoxes credit{this, "cboCrOperator", "txtCredit"};
};

} // namespace

void gl_srch(App& app) {
    open_screen<frmGlSearch>(app);
}

} // namespace tavo
