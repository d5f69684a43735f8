/*
 * Keeps voucher templates as one header row in VhTran and numbered line rows in VhSample, joined
 * by v_code, and carries one operator's work on them. check_editrights fills the entry and keeps
 * the rows as read in shown_. save and remove read the rows again inside their Transaction, and
 * refuse with `changed` when they differ from shown_. A save or delete that succeeds commits and
 * then goes through revert, back to choosing.
 */
#include "accounts/rules/voucher_templates.h"

namespace tavo {
namespace {

TemplateHeader header_of(const VhTran& headers, const Row& row) {
    const auto text = [&](TextField field) { return std::string{row[field]}; };
    return {text(headers.v_code), text(headers.v_name), text(headers.j_code), text(headers.owed)};
}

// A code without rows removes nothing, so this also serves a template that is not stored yet.
void remove_rows(Transaction& write, Table& table, std::string_view v_code) {
    for (const Record& row : table.seek("v_code", {v_code}))
        write.remove(row);
}

// Old lines are removed first, as a shorter set would otherwise leave some behind: 5 stored lines
// saved as 3 give 5 removals and 3 rows numbered 1 to 3. The commit is left to the caller.
void put_template(Transaction& write, Books& books, const TemplateHeader& header, const EntryLines& lines) {
    VhSample& samples = books.vhsample();
    remove_rows(write, samples, header.v_code);
    std::int64_t item_no = 0;
    for (const EntryLine& line : lines) {
        Record row = samples.blank();
        row.set(samples.v_code, header.v_code)
            .set(samples.j_code, header.j_code)
            .set(samples.item_no, ++item_no);
        row.set(samples.acc_no, line.acc_no)
            .set(samples.tr_desc, line.tr_desc)
            .set(samples.docno, line.docno);
        write.append(row.set(samples.debit, line.debit).set(samples.credit, line.credit));
    }

    VhTran& headers = books.vhtran();
    // Leaves v_code alone: a stored row already has it, and a blank one is given it before the
    // call.
    const auto filled = [&](Record row) {
        row.set(headers.v_name, header.v_name).set(headers.j_code, header.j_code);
        return row.set(headers.owed, header.owed);
    };
    if (const std::optional<Record> stored = headers.find("v_code", {header.v_code}))
        write.update(filled(*stored));
    else
        write.append(filled(headers.blank().set(headers.v_code, header.v_code)));
}

/// Its lines and header as read, which a save compares with those that it then finds.
AsRead template_as_read(Books& books, std::string_view v_code) {
    const Reading reading{books};
    std::vector<Record> rows = books.vhsample().seek("v_code", {v_code});
    if (std::optional<Record> header = books.vhtran().find("v_code", {v_code}))
        rows.push_back(*header);
    return AsRead{rows};
}

} // namespace

std::optional<TemplateHeader> find_template(Books& books, std::string_view v_code) {
    VhTran& headers = books.vhtran();
    const std::optional<Record> row = headers.find("v_code", {v_code});
    return row ? std::optional{header_of(headers, *row)} : std::nullopt;
}

std::vector<TemplateHeader> list_templates(Books& books, std::string_view prefix) {
    VhTran& headers = books.vhtran();
    std::vector<TemplateHeader> found;
    headers.scan([&](const Row& row) {
        // An empty or blank prefix is trimmed to nothing, which every journal code begins with, so
        // all templates are listed.
        if (row[headers.j_code].starts_with(trim_right(prefix)))
            found.push_back(header_of(headers, row));
    });
    std::ranges::stable_sort(found, {}, &TemplateHeader::v_code);
    return found;
}

EntryLines template_lines(Books& books, std::string_view v_code) {
    const Reading reading{books};
    VhSample& samples = books.vhsample();
    std::vector<Record> rows = samples.seek("v_code", {v_code});
    std::ranges::stable_sort(rows, {}, [&](const Record& row) { return row[samples.item_no]; });

    std::vector<EntryLine> found;
    for (const Record& row : rows)
        found.push_back({.acc_no = std::string{row[samples.acc_no]},
                         .tr_desc = std::string{row[samples.tr_desc]},
                         .debit = row[samples.debit],
                         .credit = row[samples.credit],
                         .docno = std::string{row[samples.docno]}});
    EntryLines lines{std::move(found)};
    lines.describe_accounts(books);
    return lines;
}

bool is_template_code(std::string_view v_code, CodePage code_page) {
    // In Big5 and GBK the second byte of a character can have the value of "|", so the search goes
    // through the code page instead of comparing bytes.
    return !is_blank(v_code) && !code_page.contains(v_code, "|");
}

// Does not compare with what was stored, unlike TemplateEntry::save.
void store_template(Books& books, const TemplateHeader& header, EntryLines lines) {
    lines.drop_unfinished();
    Transaction write{books};
    put_template(write, books, header, lines);
    write.commit();
}

Refused TemplateEntry::check_editrights(std::string_view v_code) {
    const Reading reading{books_};
    const std::string code{trim(v_code)};
    const std::optional<TemplateHeader> header = find_template(books_, code);
    EntryLines stored = header ? template_lines(books_, code) : EntryLines{};
    // Clears the previous template before the outcome is known, so a header without lines leaves
    // the entry in choosing.
    revert();
    // Kept for new codes too: if another operator stores the same code before this one saves, the
    // rows no longer match and the save is refused.
    shown_ = template_as_read(books_, code);
    if (!header) {
        mv_code = code;
        enter(EntryState::adding, EntryLines::one_empty());
        return {};
    }
    const bool read_only = !user_.glsuper && header->owed != trim_right(user_.gcuserid);
    if (!stored.empty()) {
        mv_code = header->v_code;
        mv_name = header->v_name;
        mj_code = header->j_code;
        enter(read_only ? EntryState::reading : EntryState::editing, std::move(stored));
    }
    // not_owner does not mean that nothing was opened: a template with lines is by now open for
    // reading.
    return read_only ? EntryRefusal::not_owner : Refused{};
}

Refused TemplateEntry::checkdataok() {
    require(is_writable(), "only a template that is new or open for editing is validated");
    return is_blank(mj_code) ? EntryRefusal::no_code : check_lines(books_, lines);
}

Refused TemplateEntry::save() {
    Transaction write{books_};
    // Both refusals return before the first write and without a commit.
    if (Refused refused = checkdataok())
        return refused;
    if (template_as_read(books_, mv_code) != shown_)
        return EntryRefusal{EntryRefusal::changed, mv_code};
    // The user who saves is stored as the owner, also when a glsuper user saves the template of
    // another.
    put_template(write, books_,
                 {mv_code, std::string{trim(mv_name)}, std::string{trim(mj_code)}, user_.gcuserid}, lines);
    write.commit();
    revert();
    return {};
}

Refused TemplateEntry::remove() {
    require(state() == EntryState::editing, "only a template that is open for editing is deleted");
    Transaction write{books_};
    if (template_as_read(books_, mv_code) != shown_)
        return EntryRefusal{EntryRefusal::changed, mv_code};
    remove_rows(write, books_.vhsample(), mv_code);
    remove_rows(write, books_.vhtran(), mv_code);
    write.commit();
    revert();
    return {};
}

void TemplateEntry::revert() {
    mv_code = mv_name = mj_code = "";
    enter(EntryState::choosing);
}

} // namespace tavo
