#include "admin/rules/new_books.h"

#include "admin/rules/reindex.h"
#include "admin/rules/sample_charts.h"
#include "admin/rules/widening.h"
#include "gl_lib/upkeep.h"
#include "platform/store/structure.h"

namespace tavo {
namespace {

void copy_structures(Books& made, Books& model, const TableNotice& on_table) {
    const Widths widths = model.gl().widths();
    check_vhsample_dbf(model);
    Transaction write{made};
    for (const std::string& table : gatable) {
        on_table(table);
        if (model.has_table(table))
            copy_structure(write, Open_Table(model, table));
        else
            create_table(write, with_widths(table_named(table), widths));
    }
    write.commit();
}

/// A number that was cut to fit could become another account's.
void make_room_for_accounts(Books& made, Table& chart) {
    Widths needed = made.gl().widths();
    const TextField acc_no = chart.text("acc_no");
    chart.scan([&](const Row& row) { needed.acc_no = std::max<int>(needed.acc_no, row[acc_no].size()); });
    CompanySettings written_anew_later;
    require(!widen_fields(made, written_anew_later, needed),
            "nobody else knows of books that are being made");
}

void index_and_reset_counters(Books& made) {
    if (const std::optional<std::string> unusable = reindex(made, ""))
        throw Error{ErrorNumber::damaged_file, "The table cannot be used", *unusable};
}

} // namespace

void make_books_from_template(Books& made, const Path& sys_sample, const Path& sys_chtacc,
                              const std::string& chart, const TableNotice& on_table) {
    Books model{sys_sample};
    copy_structures(made, model, on_table);
    if (!chart.empty()) {
        Folder charts{sys_chtacc};
        Table& accounts = open_sample_chart(charts, chart);
        make_room_for_accounts(made, accounts);
        Transaction write{made};
        append_rows(write, made.chtacc(), accounts);
        write.commit();
    }
    index_and_reset_counters(made);
}

void make_books_like(Books& made, const Path& company_folder, const TableNotice& on_table) {
    Books model{company_folder};
    copy_structures(made, model, on_table);
    const Reading one_moment{model};
    Transaction write{made};
    for (const char* table : {"ChtAcc", "Group1", "Journal"})
        if (model.has_table(table))
            append_rows(write, Open_Table(made, table), Open_Table(model, table));
    write.commit();
    index_and_reset_counters(made);
}

} // namespace tavo
