#include "gl_lib/repair.h"

#include "gl_lib/voucher_key.h"

namespace tavo {
namespace {

/// Every voucher that has lines, with the date of the first of them that has one.
std::map<VoucherKey, Date> vouchers_with_lines(Gl& gl) {
    std::map<VoucherKey, Date> vouchers;
    auto last = vouchers.end();
    gl.scan([&](const Row& line) {
        if (VoucherKey key = VoucherKey::of(gl, line); last == vouchers.end() || last->first != key)
            last = vouchers.try_emplace(std::move(key)).first;
        if (last->second.empty())
            last->second = line[gl.tr_date];
    });
    return vouchers;
}

void report_step(const RepairReport& report, std::size_t done, std::size_t total, const VoucherKey& key) {
    report.progress.step(done, total, [&] { return report.locale.decode(key.shown()); });
}

} // namespace

void chk_tran_gl(Transaction& write, Books& books, const RepairReport& report) {
    const std::map<VoucherKey, Date> vouchers = vouchers_with_lines(books.gl());
    Tran& tran = books.tran();
    const RowNumber total = tran.row_count();
    tran.scan([&](const Row& header) {
        const VoucherKey key = VoucherKey::of(tran, header);
        if (!vouchers.contains(key))
            write.remove(header);
        report_step(report, header.number(), total, key);
    });
}

void chk_gl_tran(Transaction& write, Books& books, std::string_view user_id, const RepairReport& report) {
    Tran& tran = books.tran();
    std::map<VoucherKey, std::pair<RowNumber, Date>> headers;
    tran.scan([&](const Row& header) {
        headers.try_emplace(VoucherKey::of(tran, header), header.number(), header[tran.tr_date]);
    });
    const auto completed = [&](Record header, Date date) {
        return header.set(tran.tr_date, date).set(tran.post, "").set(tran.owed, user_id);
    };

    const std::map<VoucherKey, Date> vouchers = vouchers_with_lines(books.gl());
    std::size_t done = 0;
    for (const auto& [key, date] : vouchers) {
        if (const auto header = headers.find(key); header == headers.end()) {
            write.append(completed(tran.blank().set(tran.j_code, key.j_code).set(tran.j_no, key.j_no), date));
        } else if (const auto [row, header_date] = header->second; header_date.empty()) {
            report.notice(" Add date to tran.dbf :" + report.locale(date));
            write.update(completed(tran.read(row), date));
        }
        report_step(report, ++done, vouchers.size(), key);
    }
}

void reset_all_counter(Transaction& write, Books& books) {
    Tran& tran = books.tran();
    std::map<std::string, std::int64_t> highest;
    tran.scan([&](const Row& header) {
        std::int64_t& number = highest[std::string{header[tran.j_code]}];
        number = std::max(number, header[tran.j_no]);
    });
    Journal& journal = books.journal();
    for (Record& code : journal.rows())
        write.update(code.set(journal.j_no, highest[std::string{code[journal.j_code]}]));
}

} // namespace tavo
