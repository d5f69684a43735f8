// Voucher templates: named sets of lines, with a header in VhTran and the lines in VhSample.
#pragma once

#include "accounts/rules/entry.h"
#include "gl_lib/globals.h"
#include "platform/store/as_read.h"

namespace tavo {

constexpr int template_code_width = 16;
constexpr int template_name_width = 60;

struct TemplateHeader {
    std::string v_code;
    std::string v_name;
    std::string j_code;
    std::string owed;
};

std::optional<TemplateHeader> find_template(Books& books, std::string_view v_code);
/// Those whose journal code begins with `prefix`, in the order of their codes.
std::vector<TemplateHeader> list_templates(Books& books, std::string_view prefix = {});
EntryLines template_lines(Books& books, std::string_view v_code);

/// A code may not be blank or hold "|".
bool is_template_code(std::string_view v_code, CodePage code_page);
/// Replaces whatever was stored under the code.
void store_template(Books& books, const TemplateHeader& header, EntryLines lines);

/// One operator's work on a template. Templates take no locks: a save or delete is refused when another
/// operator has written the template since it was opened.
class TemplateEntry : public Entry {
public:
    TemplateEntry(Books& books, CurrentUser user) : books_(books), user_(std::move(user)) {}

    std::string mv_code;
    std::string mv_name;

    /// Opens the template, read-only when refused, or starts a new one. A header without lines opens nothing.
    Refused check_editrights(std::string_view v_code);
    Refused checkdataok() override;
    Refused save() override;
    Refused remove() override;
    void revert() override;

private:
    Books& books_;
    CurrentUser user_;
    AsRead shown_;
};

} // namespace tavo
