/*
 * Turns vouchers into printable reports. `voucher_report` takes its lines from memory and
 * `batch_report` collects them from the ledger, but both fill the same `VoucherLines` columns and
 * pass through `captioned`, which adds the texts shared by the two layouts. After that each adds
 * what is its own.
 */
#include "accounts/rules/voucher_reports.h"

#include "gl_lib/captioned.h"

namespace tavo {
namespace {

// The texts stand in the order English, traditional Chinese, simplified Chinese. The names are the
// keys by which a caption is given, as in the `with` calls below.
constexpr NamedText captions[] = {
    {"rep_issue", {"Issue At: ", "列印時間: ", "打印时间: "}},
    {"rep_title", {"Accounting Voucher", "會計傳票", "记帐凭证"}},
    {"rep_page", {"Page No. :", "頁碼 :", "页码 :"}},
    {"rep_voucher", {"Voucher No. :", "傳票編號 :", "凭证编号 :"}},
    {"rep_date", {"Transaction Date :", "交易日期 :", "交易日期 :"}},
    {"rep_accno", {"Account No.", "科目編號", "科目编号"}},
    {"rep_accname", {"Account Name", "科目名稱", "科目名称"}},
    {"rep_trdesc", {"Particular", "摘要", "摘要"}},
    {"rep_docno", {"Control Document", "控制文檔", "控制文档"}},
    {"rep_duedate", {"Due Date", "有效日期", "付款期限"}},
    {"rep_debit", {"Debit", "借方", "借方"}},
    {"rep_credit", {"Credit", "貸方", "贷方"}},
    {"rep_total", {"Total :", "合計 :", "合计 :"}},
};

// Adds the company's four footer texts to the fixed captions. They are stored text, so they are
// trimmed and decoded through the locale, unlike the captions above.
Captioned captioned(const char* layout, ResultSet rows, const CompanySettings& company,
                    const Locale& locale) {
    return Captioned{layout, std::move(rows), locale, captions}
        .with("rep_prepared", locale.decode(trim(company.cosysfooter1)))
        .with("rep_checked", locale.decode(trim(company.cosysfooter2)))
        .with("rep_approved", locale.decode(trim(company.cosysfooter3)))
        .with("rep_received", locale.decode(trim(company.cosysfooter4)));
}

// The inherited constructor runs the member initialisers from top to bottom, so the order of
// declaration is the order in which the columns are added. Moving a member moves its column.
struct VoucherLines : ResultSet {
    using ResultSet::ResultSet;

    // Seven more than the code: a hyphen and a number of up to six digits, as in JV-10.
    TextColumn tr_refno = text("tr_refno", widest.j_code + 7);
    TextColumn j_code = text("j_code", widest.j_code);
    IntegerColumn item_no = integer("item_no", 4);
    TextColumn acc_no = text("acc_no", widest.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    IntegerColumn j_no = integer("j_no", 6);
    DateColumn tr_date = date("tr_date");
    TextColumn tr_desc = text("tr_desc", widest.tr_desc);
    MoneyColumn debit = money("debit", 13);
    MoneyColumn credit = money("credit", 13);
    TextColumn post = text("post", 1);
    TextColumn docno = text("docno", 16);
    DateColumn due_date = date("due_date");

    RowWriter add_line(const VoucherKey& key, Date day, std::int64_t number) {
        const RowWriter row = add().set(tr_refno, key.shown()).set(j_code, key.j_code).set(j_no, key.j_no);
        return row.set(tr_date, day).set(item_no, number);
    }
};

} // namespace

Report voucher_report(const Voucher& voucher, const CompanySettings& company, const Locale& locale) {
    VoucherLines rows{locale.code_page};
    // Lines are numbered from 1 in the order of the screen, since an unsaved voucher has no stored
    // numbers; a batch uses the stored `item_no`. The `post` column is not set on this path.
    for (std::int64_t item_no = 0; const EntryLine& line : voucher.lines) {
        const auto row = rows.add_line(voucher.key, voucher.date, ++item_no);
        row.set(rows.acc_no, line.acc_no).set(rows.acc_name, line.acc_name).set(rows.tr_desc, line.tr_desc);
        row.set(rows.debit, line.debit).set(rows.credit, line.credit);
        row.set(rows.docno, line.docno).set(rows.due_date, line.due_date);
    }
    // The move keeps the `ResultSet` part alone. The column members stay behind, so rows must be
    // complete before this call.
    return captioned("gl_vch", std::move(rows), company, locale)
        .with("mtr_refno", locale.decode(voucher.key.shown()))
        .with("mtr_date", voucher.date);
}

std::optional<Report> batch_report(Books& books, const Batch& batch, const CompanySettings& company,
                                   const Locale& locale, const Progress& progress) {
    VoucherLines rows{locale.code_page};
    {
        // The filter is good only as long as this Reading, so both live in the same block. Sorting
        // and building the report need the collected rows alone and happen after it has ended.
        const Reading reading{books};
        const BatchFilter filter{books, batch};
        const Chart chart{books};
        Gl& gl = books.gl();
        const auto add_line = [&](const Row& line) {
            if (!filter.takes(gl, line))
                return;
            const auto row = rows.add_line(VoucherKey::of(gl, line), line[gl.tr_date], line[gl.item_no]);
            // A line whose account is not in the chart is still printed, with its number but
            // without a name, so the amounts of the voucher stay complete.
            if (const Account* account = chart.find(line[gl.acc_no]))
                row.set(rows.acc_name, account->acc_name);
            row.set(rows.acc_no, line[gl.acc_no]).set(rows.tr_desc, line[gl.tr_desc]);
            row.set(rows.debit, line[gl.debit])
                .set(rows.credit, line[gl.credit])
                .set(rows.post, line[gl.post]);
            row.set(rows.docno, line[gl.docno]).set(rows.due_date, line[gl.due_date]);
        };
        gl.scan(add_line, progress);
    }
    if (rows.empty())
        return std::nullopt;
    // The scan promises no order by voucher. The reference brings a voucher's lines together, and
    // `item_no` puts them in their stored order.
    rows.sort_by([&](std::size_t row) {
        return std::tuple{rows.get(row, rows.tr_refno), rows.get(row, rows.j_code),
                          rows.get(row, rows.item_no)};
    });
    // Gives this layout its own English heading for the account name; the Chinese ones are the
    // same as in `captions`.
    return captioned("gl_xvch", std::move(rows), company, locale)
        .with("rep_accname", Text{"Account Title", "科目名稱", "科目名称"});
}

} // namespace tavo
