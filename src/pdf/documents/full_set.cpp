/*
 * Draws the ledger, the balance sheet and the profit and loss into files set aside, then moves
 * them to their real names together. The figures are read first, in one reading, and the drawing
 * no longer touches the books. Drawing the ledger fills the link table that both statements then
 * use. An error that names a file becomes a message in the outcome; any other goes on to the
 * caller.
 */
#include "pdf/documents/full_set.h"

#include "pdf/documents/balance_sheet_pdf.h"
#include "pdf/documents/ledger_pdf.h"
#include "pdf/documents/profit_and_loss_pdf.h"
#include "platform/os/failure_words.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"

#include <list>

namespace tavo {
namespace {

constexpr Text cannot_write{
    "This PDF file can not be written:\n%1\n\nPlease check that it is not open in another program, and that "
    "the folder can be written to and has room. No file has been changed.",
    "無法寫入此PDF檔案:\n%1\n\n請確認檔案未被其他程式開啟, 資料夾可以寫入並有足夠空間。原有檔案沒有改動。",
    "无法写入此PDF文件:\n%1\n\n请确认文件未被其他程序打开, 文件夹可以写入并有足够空间。原有文件没有改动。"};

/// Files that are written aside and then put in place together.
class NewFiles {
public:
    /// Where to write it for now.
    const Path& aside(const Path& target) {
        current_ = target;
        return files_.emplace_back(target).fresh.path();
    }

    /// When one of them fails, the earlier files are put back.
    void put_in_place() {
        try {
            for (Replacement& file : files_) {
                current_ = file.target;
                if (is_file(file.target))
                    rename_file(file.target, file.earlier.path());
                // Set between the two moves. From here on, a file at the target with no earlier
                // one kept is a new one, which the clean-up removes. While this is false, the
                // target is still the old file and is left alone.
                file.begun = true;
                file.fresh.put_in_place();
            }
        } catch (const Error&) {
            for (Replacement& file : files_)
                if (is_file(file.earlier.path()))
                    rename_file(file.earlier.path(), file.target);
                else if (file.begun && is_file(file.target))
                    remove_file(file.target);
            throw;
        }
    }

    /// The one that was worked on last.
    const Path& current() const { return current_; }

private:
    struct Replacement {
        explicit Replacement(const Path& target) : target(target) {}

        Path target;
        AsideFile fresh{target};
        AsideFile earlier{target};
        bool begun = false;
    };

    // A list does not move its elements, so the path handed out by aside() stays valid while
    // further files are added.
    std::list<Replacement> files_;
    Path current_;
};

struct Figures {
    std::optional<GeneralLedger> ledger;
    LedgerSums sums;
};

Figures read_figures(Books& books, const LedgerCriteria& criteria, const PdfContext& context) {
    const Progress progress{
        [&](int percent, const QString&) { context.notify(context.locale(ledger_pdf_title), percent, 100); }};
    // Lives until both parts of the result are built, so the ledger and the sums come from one
    // reading.
    const Reading reading{books};
    return {general_ledger(books, criteria, context.locale, progress),
            {books, periods_to_sum(criteria.period, criteria.year_start)}};
}

} // namespace

FullSetFiles full_set_files(const Path& folder, const QString& sys_title, Period period) {
    QString name = sys_title.trimmed();
    // Replaced one for one: "A/B: Trading" becomes "a_b_ trading" in the names.
    for (QChar& character : name)
        if (character < ' ' || QStringView{uR"(/\:*?"<>|)"}.contains(character))
            character = '_';
    const std::string company = lower_ascii(name.toStdString());
    const std::string dates = period.start.digits() + '-' + period.end.digits();
    return {folder / (company + "-gl(" + dates + ").pdf"),
            folder / (company + "-bs(" + period.end.digits() + ").pdf"),
            folder / (company + "-pl(" + dates + ").pdf"), folder / (company + "-fs(" + dates + ").zip")};
}

FullSetOutcome write_full_set(Books& books, const FullSetCriteria& criteria, const PdfContext& context) {
    const Period period = criteria.period;
    const LedgerCriteria of_ledger{.period = period, .year_start = criteria.year_start};
    const auto [ledger, sums] = read_figures(books, of_ledger, context);

    const FullSetFiles names = full_set_files(criteria.folder, context.sys_title, period);
    AccountLinks links{to_qstring(names.ledger.filename())};
    FullSetOutcome outcome;
    NewFiles files;
    try {
        // The ledger comes first: the statements link to its pages.
        if (ledger)
            outcome.ledger_pages =
                gen_ledger_pdf(files.aside(names.ledger), *ledger, of_ledger, links, context);
        // The balance sheet runs from the start of the year. For April to June of a year begun in
        // January it gets January to June, while the profit and loss gets April to June.
        gen_bs_pdf(files.aside(names.balance_sheet), sums, {criteria.year_start, period.end},
                   criteria.show_zero_balances, links, context);
        gen_pl_pdf(files.aside(names.profit_and_loss), sums, period, links, context);
        files.put_in_place();
    } catch (const Error& error) {
        if (error.file.empty()) // not the disk's doing
            throw;
        // The page count may be set by now, so a count above 0 does not mean that the set was
        // written.
        outcome.failure = context.locale(cannot_write).arg(to_qstring(files.current())) + "\n" +
                          failure_line(told_of(error, files.current()), context.locale);
    }
    return outcome;
}

} // namespace tavo
