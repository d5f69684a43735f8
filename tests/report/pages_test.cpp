/*
 * Lays out reports from made-up rows and checks the printed pages, both as text and by the
 * position of each piece. The rows come from SampleRows, sample_report joins them to a layout and
 * its values, and Pages does the layout when it is constructed. In the page text, cells are joined
 * by "|" and lines end with a newline; box checks cover what text cannot show, such as alignment,
 * wrapping and rules. Row counts are often chosen so that a page break falls at an awkward place.
 */
#include "platform/os/file.h"
#include "report/sample_report.h"

namespace tavo {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Finds the first piece whose whole text matches. If there is none, the test is marked as failed
// and goes on with an empty box.
QRectF box_of(const Pages& pages, const QString& text) {
    for (const PrintedText& each : printed_texts(pages))
        if (each.text == text)
            return each.box;
    ADD_FAILURE() << text.toStdString() << " is not on the page";
    return {};
}

/// What stands under the ledger's column heads.
QStringList body_of(const Pages& pages, int page) {
    // The page must carry the column heads, because first() needs a match. The line found is
    // looked up again for its position, and the body starts one below it.
    const QStringList lines = page_lines(pages, page);
    return lines.mid(lines.indexOf(lines.filter("|Particulars|").first()) + 1);
}

TEST(Pages, PrintsHeadingsGroupsAndTotals) {
    SampleRows rows;
    rows.line("1010", 7, "Rent", 1234.50_money);
    rows.line("1010", 0, "Refund", -34.50_money);
    rows.line("2010", 1200, "Loan", -2200_money);
    // The layout is found although its name is in capitals here.
    Report report = sample_report("LEDGER", rows);
    report.values["with_net"] = "0";
    report.values["rep_pageno"] = "Page No.:";
    // Cells without content leave no gap in the text: voucher 0 prints no number, and a credit
    // follows the particulars directly. The first account nets 1,234.50 - 34.50 = 1,200.00, hence
    // Dr; the second is -2,200.00, hence Cr. The total credit is 34.50 + 2,200.00 = 2,234.50.
    EXPECT_EQ(page_text(Pages{report, test_context()}), "Sample Trading Ltd.\n"
                                                        "Ledger\n"
                                                        "From 1010 to 2010|Printed at : 31/12/2024 17:30\n"
                                                        "Page No.: 1 / 1\n"
                                                        "Date|Voucher|Particulars|Debit|Credit\n"
                                                        "1010\n"
                                                        "B/F\n"
                                                        "05/03/2024|JV-7|Rent|1,234.50\n"
                                                        "05/03/2024|Refund|34.50\n"
                                                        "2 lines Dr|1,234.50|34.50\n"
                                                        "2010\n"
                                                        "B/F\n"
                                                        "05/03/2024|JV-1200|Loan|2,200.00\n"
                                                        "1 lines Cr|0.00|2,200.00\n"
                                                        "Total|1,234.50|2,234.50\n");
}

TEST(Pages, AReportWithoutRowsIsOnePage) {
    for (const char* layout : {"ledger", "voucher", "statement"}) {
        const Pages pages{sample_report(layout, SampleRows{}), test_context()};
        EXPECT_EQ(pages.count(), 1);
        EXPECT_THAT(page_text(pages), HasSubstr("Page : 1 / 1"));
    }
}

TEST(Pages, EveryRowIsPrintedOnceAndNoHeadingOrTotalIsStranded) {
    SampleRows rows;
    // Accounts get from 1 to 23 lines, except account 30 with 30 * 7 % 23 + 130 = 133, enough to
    // run over several pages. Each ninth line of an account has a long text that wraps. Vouchers
    // are numbered 1, 2, 3 and so on through all accounts, so the printed numbers show a lost or
    // repeated row.
    for (int account = 1; account <= 70; ++account)
        for (int line = 0; line < account * 7 % 23 + (account == 30 ? 130 : 1); ++line)
            rows.line("A" + std::to_string(account), static_cast<int>(rows.size()) + 1,
                      QString{"word "}.repeated(line % 9 == 8 ? 30 : 1), 1_money);
    const Pages pages{sample_report("ledger", rows), test_context()};
    ASSERT_GT(pages.count(), 15);

    // Counts the rows printed so far, which makes it also the index of the first row due on the
    // next page.
    std::size_t seen = 0;
    for (int page = 0; page < pages.count(); ++page) {
        const QStringList body = body_of(pages, page);
        const QString account = QString::fromStdString(std::string{rows.get(seen, rows.acc_no)});
        // A page carries on an account when the last row printed and the next one share it. The
        // check for seen > 0 keeps the first page from looking before the first row.
        const bool runs_on = seen > 0 && rows.get(seen - 1, rows.acc_no) == rows.get(seen, rows.acc_no);
        EXPECT_EQ(body[0], runs_on ? account + " (continued)" : account);
        // A page that carries on must begin with a line of the account, so the account's total
        // cannot stand there alone. A new account begins with its B/F.
        EXPECT_TRUE(body[1].startsWith(runs_on ? "05/03/2024" : "B/F")) << page;
        // Account names start with A, so this catches a heading, or a heading with its B/F, left
        // at the foot of a page.
        EXPECT_FALSE(body.last().startsWith('A') || body.last() == "B/F") << page;
        EXPECT_LE(printed_texts(pages, page).back().box.bottom(), pages.page_size().height() - 30);
        for (const QString& line : body.filter("|JV-"))
            ASSERT_EQ(line.section('|', 1, 1), "JV-" + QString::number(++seen));
    }
    EXPECT_EQ(seen, rows.size());
}

TEST(Pages, RowKindsAreChosenByConditionsAndRulesStayWithTheirTotal) {
    // Twelve lengths in a row move the closing total, line by line, across the end of a page.
    for (int filler = 42; filler < 54; ++filler) {
        SampleRows rows;
        rows.add().set(rows.acc_no, "CA").set(rows.tr_desc, "Cash").set(rows.debit, 5_money);
        rows.add().set(rows.tr_desc, "tax").set(rows.debit, -2_money);
        // This row has no amount and is not printed, while the one of the same name with 1.00 is.
        // The row with j_no 2 is not printed either.
        rows.add().set(rows.tr_desc, "gone");
        rows.add().set(rows.tr_desc, "skipped").set(rows.j_no, 2);
        rows.add().set(rows.tr_desc, "gone").set(rows.debit, 1_money);
        for (int i = 0; i < filler; ++i)
            rows.add().set(rows.tr_desc, "filler");
        // A j_no of 1 makes the row a rule, which adds no text but takes up height.
        rows.add().set(rows.j_no, 1);
        rows.add().set(rows.tr_desc, "total");
        rows.add().set(rows.j_no, 1);
        const Pages pages{sample_report("statement", rows), test_context()};
        EXPECT_THAT(page_text(pages),
                    HasSubstr("Section CA\nCash|5.00\nless tax|(2.00)\ngone|1.00\nfiller\n"));
        // Wherever the break falls, the last page must hold a filler line before the total, so the
        // total and its rule do not move there alone.
        EXPECT_THAT(page_text(pages, pages.count() - 1), EndsWith("filler\ntotal\n"));
    }
}

TEST(Pages, TwoSingleRulesInARowAreDrawnAsOne) {
    // Gives the height at which "total" stands after so many rules. The first rule pushes it down
    // and a second one must not push it further.
    const auto total_after = [](int rules) {
        SampleRows rows;
        for (int i = 0; i < rules; ++i)
            rows.add().set(rows.j_no, 1);
        rows.add().set(rows.tr_desc, "total");
        return box_of({sample_report("statement", rows), test_context()}, "total").top();
    };
    EXPECT_GT(total_after(1), total_after(0));
    EXPECT_EQ(total_after(2), total_after(1));
}

TEST(Pages, GroupsWithPagesOfTheirOwnAreNumberedAndSignedApart) {
    SampleRows rows;
    // line / 18 is 0 for the first 18 lines and 1 for the last, so voucher 0 comes to 18 * 2.00 =
    // 36.00 and the account to 38.00.
    for (int line = 0; line < 19; ++line)
        rows.line("LONG", line / 18, "Goods", 2_money);
    rows.line("HIDDEN", 1, "Goods", 3_money);
    rows.line("SHORT", 1, "Goods", 4_money);
    const Pages pages{sample_report("voucher", rows),
                      test_context(Language::english, voucher_page_setup(""))};
    EXPECT_EQ(pages.page_size(), QSizeF(595, 420));
    // LONG takes two pages and SHORT one. HIDDEN adds none, so the layout leaves that group out.
    ASSERT_EQ(pages.count(), 3);
    EXPECT_THAT(page_text(pages, 0), AllOf(HasSubstr("1 / 2\nAccount LONG\n"), EndsWith("E. & O. E.\n")));
    // Voucher 1 has a single line and gets no subtotal of its own.
    EXPECT_THAT(page_text(pages, 1), AllOf(HasSubstr("2 / 2\nAccount LONG\n"), HasSubstr("Voucher 0|36.00\n"),
                                           HasSubstr("Sum|38.00\n"), Not(HasSubstr("Voucher 1"))));
    // Page numbers start again with the group, and the signatures stand below its sum.
    EXPECT_THAT(page_text(pages, 2),
                AllOf(HasSubstr("1 / 1\nAccount SHORT\n"),
                      EndsWith("Sum|4.00\nPrepared by|Checked by|Received by\nE. & O. E.\n")));
}

TEST(Pages, FiguresStandOnTheirPointAndShrinkRatherThanBeCut) {
    SampleRows rows;
    rows.line("1010", 1, "", 1111.11_money);
    rows.line("1010", 1, "", -50_money);
    rows.line("1010", 1, "", 9'999'999'999'999.99_money);
    Report report = sample_report("ledger", rows);
    const Pages pages{report, test_context()};
    // The debits add up to 9,999,999,999,999.99 + 1,111.11. The last figure is not worked out from
    // the rows: it is the given_net value "-1,000.00", shown in parentheses.
    EXPECT_THAT(page_text(pages), EndsWith("Total|10,000,000,001,111.10|50.00|(1,000.00)\n"));

    const QRectF wide = box_of(pages, "9,999,999,999,999.99");
    EXPECT_NEAR(wide.right(), box_of(pages, "1,111.11").right(), 0.05);
    // The column has 14 of 103 parts of 535 points, about 72.7 points. The long figure must be set
    // smaller to fit, yet end where the others end.
    EXPECT_LT(wide.width(), 535.0 * 14 / 103);
    EXPECT_LT(wide.height(), 9);
    const qreal parenthesis = 3;
    // The closing parenthesis hangs out to the right, so the digits before it line up with figures
    // that have none.
    EXPECT_NEAR(box_of(pages, "(50.00)").right() - parenthesis, box_of(pages, "of the line").right(), 0.05);
}

TEST(Pages, LongTextWrapsWithinItsColumnAndLosesNothing) {
    const Text particular{"Quarterly SERVICE charge, ", "支付本季度辦公室租金及管理費",
                          "支付本季度办公室租金及管理费"};
    for (const Language language : {Language::english, Language::traditional, Language::simplified}) {
        SampleRows rows{code_page_of(language)};
        QString all;
        // Lengths run 5, 6, 7, 8, 9, 10, 12, 14 and so on. Starting below 5 would add length / 5 =
        // 0 and loop for ever. Chinese text stops at 120 characters because each takes two bytes
        // in a double-byte code page, and tr_desc is 240 wide.
        for (int length = 5; length <= (language == Language::english ? 240 : 120); length += length / 5) {
            const QString text = particular.in(language).repeated(12).left(length);
            // Odd lengths give debits and even ones credits: 5 gives 4,938.25 and 6 gives -259.26.
            rows.line("1010", 0, text, Money::from_cents(length % 2 ? length * 98765 : length * -4321));
            all += text;
        }
        const Pages pages{sample_report("ledger", rows), test_context(language)};
        add_to_gallery(pages, "long_texts", language);
        // B/F stands in the particulars column, so its left edge and bottom mark where the texts
        // begin. The width is 40 of 103 parts, about 207.8 points.
        const QRectF column{box_of(pages, "B/F").bottomLeft(), QSizeF{535.0 * 40 / 103, 800}};
        QString printed;
        for (const PrintedText& each : printed_texts(pages)) {
            if (each.box.top() > column.top() && qAbs(each.box.left() - column.left()) < 0.1) {
                printed += each.text;
                EXPECT_LE(each.box.right(), column.right());
                EXPECT_GE(each.box.height(), 7);
            }
        }
        // Spaces are ignored because a line break may swallow one. The comparison is with the
        // beginning, since other text may follow in the same column.
        EXPECT_THAT(printed.remove(' ').toStdString(), testing::StartsWith(all.remove(' ').toStdString()));
    }
}

TEST(Pages, AFaultyLayoutIsAnErrorThatNamesTheFault) {
    // Each layout is paired with words that its error must contain. The seventh breaks off on its
    // second line, the eighth refers to itself because it is saved as faulty.json, and the ninth
    // refers to a layout that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"columns": [{"field": "debt"}]})", "\"debt\""},
        {R"({"columns": [{"field": "debit", "head": "{rep_gone}"}]})", "\"rep_gone\""},
        {R"({"columns": [{"field": "debit", "widht": 3}]})", "\"widht\""},
        {R"({"columns": [{"field": "debit"}], "total": {"cells": {"..net": ""}}})", "\"net\""},
        {R"-({"columns": [{"text": "{sum(tr_desc)}"}]})-", "sum(tr_desc)"},
        {R"({"columns": [{"field": "debit"}], "rows": {"if": "debit = x"}})", "debit = x"},
        {"{\n\"columns\": [}", "Line 2"},
        {R"({"like": "faulty"})", "circle"},
        {R"({"like": "absent"})", "absent"},
    };
    const ScratchFolder folder;
    PageContext context = test_context();
    context.layout_folder = folder.path();
    for (const auto& [json, named] : cases) {
        write_file_atomically(folder / "faulty.json", json);
        // The error must come while Pages is being constructed, even without rows, and must name
        // the file as well as the fault.
        EXPECT_THAT([&] { Pages(sample_report("faulty", SampleRows{}), context); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(named), HasSubstr("faulty.json"))));
    }
}

} // namespace
} // namespace tavo
