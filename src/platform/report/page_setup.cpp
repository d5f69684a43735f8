/*
 * Turns a paper's name, trimmed and compared in upper case, into a Paper, and a setting into a
 * voucher's page; "Letter" alone is unknown and so gives A5 landscape.
 */
#include "platform/report/page_setup.h"

namespace tavo {

std::optional<Paper> paper_named(const QString& name) {
    const QString wanted = name.trimmed().toUpper();
    if (wanted == "A4")
        return Paper::a4;
    if (wanted == "A5")
        return Paper::a5;
    if (wanted == "US LETTER")
        return Paper::letter;
    return std::nullopt;
}

PageSetup voucher_page_setup(const QString& sys_pagesize) {
    const Paper paper = paper_named(sys_pagesize).value_or(Paper::a5);
    return {paper, paper == Paper::a5};
}

} // namespace tavo
