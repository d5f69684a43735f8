// Two table sets, an outside program, crashes and a failing disk work on one table at random. After each
// step, scans and seeks must agree with a plain list of rows.
#include "platform/stock_table.h"

#include <random>

namespace tavo {
namespace {

struct Item {
    std::string code;
    std::int64_t no;
    Date bought;
    /// Tells items with one key apart.
    Money price;

    bool operator==(const Item&) const = default;
};

using Items = std::vector<Item>;

// Keeps a table on disk and `items_` in step: a step changes both alike, or leaves `items_` alone
// when the work was given up, failed or died, and `check` then demands that they agree. The draws
// come from one seeded generator, so a seed replays its steps.
class Model {
public:
    explicit Model(unsigned seed) : random_(seed) { create_stock(scratch_.path(), 0); }

    void step() {
        Folder& folder = sets_[below(2)];
        switch (below(12)) {
        case 0:
            return append_outside(folder);
        case 1:
            return folder.close_all();
        case 2:
            return below(2) ? Stock::in(folder).rebuild_index() : remove_file(scratch_ / "STOCK.TAG");
        case 3:
            return abandon(folder);
        case 4:
            return crash(folder);
        case 5:
            return write_on_failing_disk(folder);
        default:
            return write(folder, items_);
        }
    }

    // Only one set is looked at, so the other may have several steps of changes to catch up with
    // when its turn comes.
    void check_one_set() { check(Stock::in(sets_[below(2)]), items_); }

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    Item any_item() {
        const char* codes[] = {"", "A", "AB", "B", "\xB3\x5C"};
        const std::int64_t numbers[] = {0, 2, 9, 10, 999'999};
        // There are 25 keys in all, so equal keys are common, while the serial number makes each
        // price differ. The members in braces are evaluated left to right, which fixes the order
        // of the draws.
        return {codes[below(5)], numbers[below(5)], {2024, 3, below(4)}, Money::from_cents(++serial_)};
    }

    static Record filled(Stock& stock, Record row, const Item& item) {
        return row.set(stock.code, item.code)
            .set(stock.no, item.no)
            .set(stock.bought, item.bought)
            .set(stock.price, item.price);
    }

    static Items items_of(Stock& stock, const std::vector<Record>& rows) {
        Items items;
        for (const Record& row : rows)
            items.push_back(
                {std::string{row[stock.code]}, row[stock.no], row[stock.bought], row[stock.price]});
        return items;
    }

    void append_outside(Folder& folder) {
        // From a set that has the table open already, lest opening it run the recovery first.
        Stock& stock = Stock::in(folder);
        append_from_outside(stock.path(),
                            filled(stock, stock.blank(), items_.emplace_back(any_item())).bytes());
    }

    /// Makes the same few changes to the table and to `items`.
    void change(Transaction& transaction, Items& items) {
        Stock& stock = Stock::in(transaction.folder());
        for (int count = 1 + below(4); count > 0; --count) {
            // An empty list has no row to change, so it forces an append, and the 1 in max keeps
            // `below` from dividing by zero.
            const int action = items.empty() ? 0 : below(4);
            const int position = below(std::max<std::size_t>(items.size(), 1));
            if (action <= 1) {
                transaction.append(filled(stock, stock.blank(), items.emplace_back(any_item())));
            } else if (action == 2) {
                // A position counts live rows, not row numbers: with row 1 of three removed,
                // position 0 is row 2. The row therefore has to come from `rows()`, which has to
                // include what this transaction has changed so far.
                transaction.update(filled(stock, stock.rows().at(position), items[position] = any_item()));
            } else {
                transaction.remove(stock.rows().at(position));
                items.erase(items.begin() + position);
            }
            if (below(2))
                check(stock, items);
        }
    }

    void write(Folder& folder, Items& items) {
        Transaction transaction{folder};
        change(transaction, items);
        transaction.commit();
    }

    void abandon(Folder& folder) {
        // The changes go to a copy, and the transaction ends without a commit, so the next check
        // finds any trace it left in the table.
        Items unwritten = items_;
        Transaction transaction{folder};
        change(transaction, unwritten);
    }

    void write_on_failing_disk(Folder& folder) {
        Items changed = items_;
        if (run_with_fault(Fault::fail_once, 1 + below(10), [&] { write(folder, changed); }).completed)
            items_ = changed;
    }

    /// A third copy dies in a commit, and the outside program may come before anybody recovers.
    void crash(Folder& folder) {
        Stock::in(folder);
        // Drawn here, since what the child did to the generator would die with it and the parent
        // needs the price afterwards.
        const Item item = any_item();
        run_with_fault(Fault::kill, 1 + below(7), [&] {
            Folder own{scratch_.path()};
            Stock& stock = Stock::in(own);
            Transaction transaction{own};
            if (!items_.empty())
                transaction.remove(stock.rows().front());
            transaction.append(filled(stock, stock.blank(), item));
            transaction.commit();
        });
        if (UndoJournal::is_live(scratch_.path()) && below(2))
            damage_the_journal();
        // While the journal is live, the commit is going to be undone and `items_` stays as it is.
        // Asked afresh, because the open in damage_the_journal may have dealt with it.
        if (!UndoJournal::is_live(scratch_.path())) {
            // It died before the journal or after the commit: the row count tells.
            Stock& stock = Stock::in(folder);
            // The last row of the file carries this item's unique price only if the commit went
            // through.
            if (stock.row_count() > 0 && stock.read(stock.row_count())[stock.price] == item.price) {
                if (!items_.empty())
                    items_.erase(items_.begin());
                items_.push_back(item);
            }
        }
        if (below(2))
            append_outside(folder);
    }

    /// The next open goes on as it would have without the damage, or shuts the folder until somebody puts
    /// the sound journal back.
    void damage_the_journal() {
        const Path journal = scratch_ / UndoJournal::file_name;
        const std::string sound = read_file(journal);
        // One draw seeds a generator of its own, so the damage does not shift the later steps
        // however many numbers it uses.
        std::mt19937 damage{static_cast<unsigned>(random_())};
        damage_journal(scratch_.path(), damage);
        try {
            const Folder next{scratch_.path()};
        } catch (const DamagedJournal&) {
            write_file_atomically(journal, sound);
        }
    }

    void check(Stock& stock, const Items& items) {
        ASSERT_EQ(items_of(stock, stock.rows()), items);

        const Item sought = any_item();
        Items by_key = items;
        // Stable, as rows with one key must come in the order of the file; `find_last` then has to
        // give the last of them.
        std::ranges::stable_sort(by_key, {}, [](const Item& item) { return std::tie(item.code, item.no); });
        const int parts = below(3);
        std::erase_if(by_key, [&](const Item& item) {
            return (parts > 0 && item.code != sought.code) || (parts > 1 && item.no != sought.no);
        });
        Key key{sought.code, sought.no};
        key.resize(parts);
        ASSERT_EQ(items_of(stock, stock.seek("code_no", key)), by_key);
        const std::optional<Record> last = stock.find_last("code_no", key);
        // Money{} stands for no row and cannot be mistaken for an item, as prices begin at 0.01.
        ASSERT_EQ(last ? (*last)[stock.price] : Money{}, by_key.empty() ? Money{} : by_key.back().price);

        if (below(3) == 0) {
            const auto expected = std::ranges::find(items, sought.bought, &Item::bought);
            const std::optional<Record> first = stock.find("bought", {sought.bought});
            ASSERT_EQ(first ? (*first)[stock.price] : Money{},
                      expected == items.end() ? Money{} : expected->price);
        }
    }

    std::mt19937 random_;
    ScratchFolder scratch_;
    // Declared after `scratch_`, whose path both need: members are built in the order of their
    // declaration.
    Folder sets_[2] = {Folder{scratch_.path()}, Folder{scratch_.path()}};
    /// The live rows in the order of the file.
    Items items_;
    std::int64_t serial_ = 0;
};

} // namespace

TEST(StoreModel, ScansAndSeeksAgreeWithAListOfRows) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Model model{seed};
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
            model.step();
            model.check_one_set();
            // An ASSERT in `check` only leaves `check`, so the loop has to be stopped here.
            ASSERT_FALSE(HasFailure());
        }
    }
}

} // namespace tavo
