/*
 * Fills books with a chart of accounts, a supervisor and balanced vouchers, drawn from a seeded
 * generator. A Generator commits the chart and the supervisor as it is made; the fill functions
 * then open their own transactions and add vouchers to them. Invoices leave debts in their trade's
 * queue, which later payments take out again. The journal codes are written last, because they
 * carry the highest voucher number of each journal.
 */
#include "support/random_books.h"

#include <deque>
#include <random>

namespace tavo {
namespace {

/// A stretch of the chart. Its accounts are numbered from `prefix`.
struct Kind {
    const char* prefix;
    const char* acc_type;
    const char* name;
    const char* group3 = "";
    /// Its part of the accounts beyond the two that every kind has.
    int percent = 1;
};

// The percentages add up to 100, so add_chart makes exactly as many accounts as it is asked for.
constexpr Kind kinds[] = {
    {"10", "FA", "Equipment"},
    {"11", "INVEST", "Investment"},
    {"12", "INTASS", "Licence"},
    {"13", "OTHASS", "Deposit"},
    {"14", "CA", "Stock"},
    {"15", "CA", "Bank", "BANK", 0},
    {"16", "CA", "Customer", "CUSTOMER", 45},
    {"20", "CL", "Accrual"},
    {"21", "CL", "Supplier", "SUPPLIER", 25},
    {"22", "LL", "Loan"},
    {"30", "CAPITAL", "Share capital", "", 0},
    {"31", "RESERVES", "Reserve", "", 0},
    {"32", "RESERVES", "Retained earnings", "RETAINED", 0},
    {"40", "SALES", "Sales", "", 6},
    {"41", "OTH_INC", "Other income"},
    {"50", "COS", "Purchases", "", 6},
    {"60", "DISTCOST", "Carriage", "", 2},
    {"61", "ADMINEXP", "Office costs", "", 3},
    {"62", "OPEXP", "Running costs", "", 2},
    {"63", "FINCOST", "Interest"},
    {"64", "EXP", "Sundries"},
    {"70", "TAX", "Tax"},
};

constexpr const char* particulars[] = {"Goods delivered", "Monthly charge", "Freight and handling",
                                       "On account",      "Spare parts",    "Year-end adjustment",
                                       "Service fee",     "Order by phone"};

using Accounts = std::vector<std::string>;

struct Line {
    std::string acc_no;
    /// Positive for a debit.
    std::int64_t cents;
    // Set on partner lines only; a payment repeats the number and due date of the invoice it
    // settles.
    std::string docno;
    Date due_date;
    std::string ana_code;
};

/// The sales or the purchases.
struct Trade {
    const char* invoice_code;
    const char* payment_code;
    // This and `goods` are keys of the generator's `accounts_`.
    const char* partners;
    const char* goods;
    /// Of an invoice on the partner's account.
    int sign;
    // Partner lines of invoices with the cents still owed. Payments take from the front, and what
    // is left of a part payment goes to the back.
    std::deque<Line> unpaid;
};

class Generator {
public:
    Generator(Books& books, unsigned seed, int accounts) : books_(books), random_(seed) {
        Transaction write{books};
        add_chart(write, accounts);
        add_supervisor(write);
        write.commit();
    }

    std::int64_t lines_written() const { return lines_written_; }
    // `limit` must not be 0, as it divides.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    /// The voucher lies `done / total` of the way through the three years.
    void add_voucher(Transaction& write, std::int64_t done, std::int64_t total, int line_count, bool edited) {
        // Vouchers are spread evenly over the days, first and last included: over 1000 days,
        // voucher 250 of 500 falls on day 500. `done` must stay below `total`, or the date would
        // lie past the end.
        const std::int64_t day = done * (random_years.start.days_until(random_years.end) + 1) / total;
        // One voucher in twenty may be dated up to 44 days early, so that entry order is not quite
        // date order. The first day is the limit.
        const int days_late = below(20) == 0 ? below(45) : 0;
        const Date date = random_years.start.plus_days(std::max<std::int64_t>(day - days_late, 0));

        // Of ten, 0 to 3 make an invoice and 4 to 7 a payment. The rest are transfers, and so is a
        // payment for which too few debts are open.
        const int choice = below(10);
        // 0 to 2 give sales and 3 or 4 purchases, thus three to two.
        Trade& trade = trades_[below(5) / 3];
        std::vector<Line> lines;
        std::string j_code = "JV";
        if (choice < 4) {
            j_code = trade.invoice_code;
            lines = invoice(trade, date, line_count);
        } else if (choice < 8 && std::ssize(trade.unpaid) >= line_count) {
            j_code = trade.payment_code;
            lines = payment(trade, date, line_count);
        } else {
            lines = transfer(line_count);
        }
        put_voucher(write, j_code, date, lines, edited);
    }

    // Call it after the last voucher, since the counters go in as they stand. A journal without
    // vouchers gets 0.
    void add_journal_codes(Transaction& write) {
        Journal& journal = books_.journal();
        const std::map<std::string, std::string> names{
            {"JV", "Journal"}, {"PI", "Purchases"}, {"PV", "Payments"}, {"RV", "Receipts"}, {"SI", "Sales"}};
        for (const auto& [code, name] : names)
            write.append(journal.blank()
                             .set(journal.j_code, code)
                             .set(journal.j_name, name)
                             .set(journal.j_no, counters_[code]));
    }

private:
    void add_chart(Transaction& write, int accounts) {
        ChtAcc& chart = books_.chtacc();
        // Every kind has two accounts, so `accounts` must be at least twice the number of kinds.
        const int spare = accounts - 2 * static_cast<int>(std::size(kinds));
        int percent_so_far = 0;
        for (const auto& [prefix, acc_type, name, group3, percent] : kinds) {
            const std::string_view mark = group3;
            const bool is_partner = mark == "CUSTOMER" || mark == "SUPPLIER";
            // The difference of two running totals, each rounded down, so that no account is lost
            // to rounding. With 60 accounts 16 are spare: customers, from 5 to 50 percent, get 2 +
            // 8 - 0 = 10.
            const int count = 2 + spare * (percent_so_far + percent) / 100 - spare * percent_so_far / 100;
            percent_so_far += percent;
            add_group(write, 1, std::string{"G"} + prefix, name, prefix);
            if (!mark.empty())
                add_group(write, 3, mark, name, prefix);
            for (int number = 1; number <= count; ++number) {
                // The leading 1 keeps the zeros and is then cut off: number 7 of prefix 16 becomes
                // 1600007. This holds up to 99,999 accounts of a kind.
                const std::string acc_no = prefix + std::to_string(100'000 + number).substr(1);
                write.append(chart.blank()
                                 .set(chart.acc_no, acc_no)
                                 .set(chart.acc_name, name + (" " + std::to_string(number)))
                                 .set(chart.acc_type, acc_type)
                                 .set(chart.ctrl_docno, is_partner)
                                 .set(chart.group1, below(3) == 0 ? "" : std::string{"G"} + prefix)
                                 .set(chart.group3, mark));
                // Banks are thus found under BANK and not under CA, which is left to the stock
                // accounts.
                accounts_[mark.empty() ? acc_type : group3].push_back(acc_no);
                if (!is_partner)
                    without_documents_.push_back(acc_no);
            }
        }
    }

    void add_group(Transaction& write, int number, std::string_view code, const char* name,
                   const char* order) {
        Group& group = books_.group(number);
        write.append(
            group.blank().set(group.code, code).set(group.group_des, name).set(group.actype_no, order));
    }

    void add_supervisor(Transaction& write) {
        User& user = books_.user();
        write.append(
            user.blank().set(user.user_id, "SU").set(user.full_name, "Supervisor").set(user.super, true));
        Usermenu& rights = books_.usermenu();
        // The blank that ends the first piece matters: without it 2D and 2E would run together
        // into one code.
        const QString codes =
            "1 11 12 13 14 15 16 17 171 172 173 18 2 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D "
            "2E 2F 2G 3 31 32 33 34 35 36 37 38 39 3A 4 41";
        for (const QString& code : codes.split(' '))
            write.append(rights.blank()
                             .set(rights.user_id, "SU")
                             .set(rights.type_no, code.toStdString())
                             .set(rights.selected, true));
    }

    // The list must not be empty.
    const std::string& any(const Accounts& accounts) { return accounts[below(accounts.size())]; }
    // Three amounts in four lie between 1.00 and 900.99, the others reach up to 20,000.99.
    std::int64_t any_cents() { return 100 + below(below(4) == 0 ? 2'000'000 : 90'000); }

    // The amount that brings the lines to a sum of zero; each kind of voucher takes it for its
    // last line.
    static std::int64_t balancing(const std::vector<Line>& lines) {
        std::int64_t cents = 0;
        for (const Line& line : lines)
            cents -= line.cents;
        return cents;
    }

    // For a sale the goods are credited and the customer is debited with their sum: goods of
    // -30000 and -20000 cents give 50000. A purchase has the signs reversed.
    std::vector<Line> invoice(Trade& trade, Date date, int line_count) {
        std::vector<Line> lines;
        while (std::ssize(lines) < line_count - 1)
            lines.push_back({any(accounts_[trade.goods]), -trade.sign * any_cents()});
        // Both trades share one count of documents, so the twelfth is SI0000012 or PI0000012.
        lines.push_back({any(accounts_[trade.partners]), balancing(lines),
                         trade.invoice_code + std::to_string(10'000'000 + ++documents_).substr(1),
                         date.plus_days(15 * below(5))});
        // One invoice in eight is not queued, so no payment ever settles it.
        if (below(8) > 0)
            trade.unpaid.push_back(lines.back());
        return lines;
    }

    // There must be at least `line_count` - 1 open debts. As a remainder goes to the back, each
    // line then settles a different one.
    std::vector<Line> payment(Trade& trade, Date date, int line_count) {
        std::vector<Line> lines;
        while (std::ssize(lines) < line_count - 1) {
            Line owed = trade.unpaid.front();
            trade.unpaid.pop_front();
            // One payment in five settles half: of 501 cents 250 are paid and 251 stay open. A
            // single cent is paid whole, since its half would be 0.
            const std::int64_t paid = below(5) == 0 && std::abs(owed.cents) > 1 ? owed.cents / 2 : owed.cents;
            lines.push_back({owed.acc_no, -paid, owed.docno, owed.due_date});
            if ((owed.cents -= paid) != 0)
                trade.unpaid.push_back(owed);
        }
        Line bank{any(accounts_["BANK"]), balancing(lines)};
        if (below(5) > 0) {
            bank.ana_code = "1";
            bank.due_date = date.plus_days(below(20));
        }
        lines.push_back(bank);
        return lines;
    }

    std::vector<Line> transfer(int line_count) {
        std::vector<Line> lines;
        while (std::ssize(lines) < line_count - 1)
            lines.push_back({any(without_documents_), any_cents()});
        lines.push_back({any(without_documents_), balancing(lines)});
        return lines;
    }

    void put_voucher(Transaction& write, const std::string& j_code, Date date, const std::vector<Line>& lines,
                     bool edited) {
        // Each journal numbers its vouchers from 1.
        const std::int64_t j_no = ++counters_[j_code];
        const std::string_view post = below(4) == 0 ? post_code::saved : post_code::posted;
        Gl& gl = books_.gl();
        // One record serves all lines. The voucher's fields are set once, and each line must set
        // all the others, even to empty, or the previous line's values would stay.
        Record row = gl.blank();
        row.set(gl.j_code, j_code).set(gl.j_no, j_no).set(gl.tr_date, date).set(gl.post, post);
        std::int64_t item_no = 0;
        for (const Line& line : lines) {
            // One line in a thousand, starting with the eighth, gets a text that no other line
            // has.
            const bool is_rare = lines_written_++ % 1000 == 7;
            // The signed cents go to one side and 0 to the other: -2500 is a credit of 25.00.
            row.set(gl.item_no, ++item_no)
                .set(gl.acc_no, line.acc_no)
                .set(gl.tr_desc,
                     is_rare ? "Cloves from Zanzibar" : particulars[below(std::size(particulars))])
                .set(gl.debit, Money::from_cents(std::max<std::int64_t>(line.cents, 0)))
                .set(gl.credit, Money::from_cents(std::max<std::int64_t>(-line.cents, 0)))
                .set(gl.docno, line.docno)
                .set(gl.due_date, line.due_date)
                .set(gl.ana_code, line.ana_code);
            // An edited voucher has its first line twice, the deleted row ahead of the live one
            // under the same item number.
            if (edited && item_no == 1)
                write.append(Record{row}.set_deleted(true));
            write.append(row);
        }
        Tran& tran = books_.tran();
        write.append(tran.blank()
                         .set(tran.j_code, j_code)
                         .set(tran.j_no, j_no)
                         .set(tran.tr_date, date)
                         .set(tran.post, post)
                         .set(tran.owed, "SU"));
    }

    Books& books_;
    std::mt19937 random_;
    /// By their Group III mark, or else by type.
    std::map<std::string, Accounts> accounts_;
    Accounts without_documents_;
    Trade trades_[2] = {{"SI", "RV", "CUSTOMER", "SALES", +1}, {"PI", "PV", "SUPPLIER", "COS", -1}};
    std::map<std::string, std::int64_t> counters_;
    int documents_ = 0;
    std::int64_t lines_written_ = 0;
};

// Must cover the two accounts of each of the 22 kinds, which take 44.
constexpr int fewest_accounts = 60;

} // namespace

void fill_at_random(Books& books, unsigned seed, int vouchers) {
    // Made before the transaction below, because it commits one of its own.
    Generator generator{books, seed, fewest_accounts};
    Transaction write{books};
    for (int done = 0; done < vouchers; ++done) {
        const int line_count = 2 + generator.below(4);
        generator.add_voucher(write, done, vouchers, line_count, generator.below(10) == 0);
    }
    generator.add_journal_codes(write);
    write.commit();
}

void fill_with_lines(Books& books, std::int64_t lines) {
    require(lines >= 2, "a voucher has two lines");
    // One account to 200 lines: a million lines get 5000 accounts.
    Generator generator{books, 1, std::max(fewest_accounts, static_cast<int>(lines / 200))};
    const auto left = [&] { return lines - generator.lines_written(); };
    while (left() > 0) {
        // A transaction holds its rows in memory until the commit.
        Transaction write{books};
        // A voucher has 2 to 6 lines, and the last 7 or fewer go into one. With 8 left at least 2
        // remain, so there is never a single line over that could not balance.
        for (int voucher = 0; voucher < 25'000 && left() > 0; ++voucher)
            generator.add_voucher(write, generator.lines_written(), lines,
                                  left() <= 7 ? static_cast<int>(left()) : 2 + generator.below(5), false);
        if (left() == 0)
            generator.add_journal_codes(write);
        write.commit();
    }
}

} // namespace tavo
