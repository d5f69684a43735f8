/*
 * Lets the operator choose vouchers by number, journal code, date or user, and hands the choice on
 * as a Batch. Each way has its own row of controls, enabled only while its option is chosen. In
 * the first two rows, the start of the range cuts down the list for its end. batch() reads all the
 * rows whatever the option, so its user must go by `way`.
 */
#include "accounts/screens/batch_selector.h"

namespace tavo {
namespace {

namespace text {
constexpr Text journal_code{"Journal Code:", "傳票分類:", "凭证类型:"};
constexpr Text tran_date{"Tran Date:", "交易日期:"};
constexpr Text input_by{"Input By:", "輸入用戶:", "输入用户:"};
} // namespace text

} // namespace

// The captions follow the order of Batch::Way. The first two are the same, but one takes a range
// of numbers within a code and the other a range of codes. form_ must stay the first member, as
// the initializers of the controls use it.
BatchSelector::BatchSelector(baseform* form, const char* options_name)
    : form_(form), options_(form, options_name,
                            {text::journal_code, text::journal_code, text::tran_date, text::input_by}) {
    for (CodeCombo* codes : {&cboJournalCode, &cboStartJournalCode, &cboEndJournalCode})
        codes->list(journal_codes);
    cboOwedBy.list(owner_list(form->app.books(), form->locale()));
    // Each option stands level with its row of controls.
    options_.layout()->setSpacing(form->px(8));
    for (int way = Batch::by_numbers; way <= Batch::by_user; ++way)
        options_.option(way).setFixedHeight(cboOwedBy.sizeHint().height());
    options_.on_change = [this] { enable_chosen_way(); };
    cboJournalCode.on_change = [this] { list_numbers(); };
    cboStartTranNo.on_change = [this] { list_last_numbers(); };
    cboStartJournalCode.on_change = [this] { list_last_codes(); };
    // The handler above answers later changes, so the option chosen at the start is applied here.
    enable_chosen_way();
}

Item BatchSelector::rows() {
    return Across{
        options_,
        Fields{{cboJournalCode, lblStartTranNo, Across{cboStartTranNo, lblEndTranNo, cboEndTranNo}},
               {cboStartJournalCode, lblEndJournalCode, cboEndJournalCode},
               {Across{txtStartDate, cmdLookStartDate}, lblEndTranDate, Across{txtEndDate, cmdLookEndDate}},
               {cboOwedBy}}};
}

Batch BatchSelector::batch() const {
    // The option's position is taken as the Way itself, so both must keep the same order. An empty
    // number box gives 0.
    return {.way = static_cast<Batch::Way>(options_.value()),
            .j_code = cboJournalCode.value(),
            .first_no = cboStartTranNo.currentText().toLongLong(),
            .last_no = cboEndTranNo.currentText().toLongLong(),
            .first_code = cboStartJournalCode.value(),
            .last_code = cboEndJournalCode.value(),
            .dates = {txtStartDate.value(), txtEndDate.value()},
            .user_id = cboOwedBy.value()};
}

void BatchSelector::enable_chosen_way() {
    const auto enable_for = [this](Batch::Way way, std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            control->setEnabled(options_.value() == way);
    };
    enable_for(Batch::by_numbers, {&cboJournalCode, &cboStartTranNo, &cboEndTranNo});
    enable_for(Batch::by_codes, {&cboStartJournalCode, &cboEndJournalCode});
    enable_for(Batch::by_dates, {&txtStartDate, &cmdLookStartDate, &txtEndDate, &cmdLookEndDate});
    enable_for(Batch::by_user, {&cboOwedBy});
}

void BatchSelector::list_numbers() {
    // Both boxes start from the full list of the code; choosing a first number then shortens the
    // second.
    numbers_.clear();
    for (const std::int64_t number : voucher_numbers_of(form_->app.books(), cboJournalCode.value()))
        numbers_ << QString::number(number);
    cboStartTranNo.set_items(numbers_);
    cboEndTranNo.set_items(numbers_);
}

void BatchSelector::list_last_numbers() {
    // With numbers 3, 5, 8, 9 and 5 chosen first, the last box offers 5, 8, 9. An earlier choice
    // of 8 is found again at index 1, while 3 is no longer there and indexOf gives -1.
    const QStringList from_first = numbers_.mid(cboStartTranNo.currentIndex());
    cboEndTranNo.set_items(from_first, static_cast<int>(from_first.indexOf(cboEndTranNo.currentText())));
}

void BatchSelector::list_last_codes() {
    const std::string first = cboStartJournalCode.value();
    // Read before the list is refilled, which clears the choice. With first C, an earlier D is
    // chosen again, but an earlier A is left out.
    const std::string last = cboEndJournalCode.value();
    cboEndJournalCode.list(journal_codes, first);
    if (last >= first)
        cboEndJournalCode.set_value(last);
}

} // namespace tavo
