// The paper that a report is printed on.
#pragma once

#include <QString>

#include <optional>

namespace tavo {

enum class Paper { a4, a5, letter };

struct PageSetup {
    Paper paper = Paper::a4;
    bool landscape = false;

    bool operator==(const PageSetup&) const = default;
};

/// "A4", "A5" or "US Letter", in any case.
std::optional<Paper> paper_named(const QString& name);
/// A4 and US Letter stand upright; A5, which any other setting means too, lies on its side.
PageSetup voucher_page_setup(const QString& sys_pagesize);

} // namespace tavo
