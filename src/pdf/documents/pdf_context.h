// What the documents of the PDF set know of the running program, and how they refer to each other.
#pragma once

#include "gl_lib/catalogue.h"
#include "gl_lib/chart.h"
#include "pdf/documents/pdf_document.h"

namespace tavo {

struct PdfContext {
    Locale locale;
    Catalogue catalogue;
    /// The company's name, trimmed.
    QString sys_title;
    /// Which titles the statements carry.
    int cosysblshtname = 1;
    int cosyspftlossname = 1;
    QDateTime now;
    /// Hears of every row, and shows as much of it as it has time for.
    std::function<void(const QString& notice)> wait_window = [](const QString&) {};

    /// "Generating ... ... 42%", with further lines below it.
    void notify(const QString& work, std::size_t done, std::size_t total, const QString& detail = {}) const {
        wait_window(work + " ... ... " + QString::number(done * 100 / total) + '%' +
                    (detail.isEmpty() ? detail : '\n' + detail));
    }
};

/// The link table of one run: where each account stands in the ledger file.
struct AccountLinks {
    /// Without its folder.
    QString ledger_file;
    /// By account number: the line just above the account's block.
    std::map<std::string, PdfPlace, std::less<>> accglloc;

    /// Null without an account, and for one that the ledger did not print.
    const PdfPlace* place_of(const Account* account) const {
        const auto found = account ? accglloc.find(account->acc_no) : accglloc.end();
        return found == accglloc.end() ? nullptr : &found->second;
    }
};

} // namespace tavo
