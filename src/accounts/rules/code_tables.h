// The tables of a code, a name and a third value: journal codes, account types and the three groupings.
#pragma once

#include "gl_lib/books.h"
#include "platform/report/report.h"
#include "platform/store/as_read.h"

namespace tavo {

struct CodeTable {
    const char* name;
    /// Also the name of its tag, and of the field that holds the code in the table `used_in`.
    const char* code_field;
    /// Which field names a code may depend on the language.
    Text name_field;
    const char* other_field;
    const char* used_in;

    Text title;
    Text code_label;
    Text name_label;
    Text other_label;

    /// Its rows come with the system: it lies in the program folder and is never written.
    bool is_readonly = false;
};

extern const CodeTable journal_codes;
extern const CodeTable account_types;
extern const CodeTable account_groups[3];

/// `col1` (the code), `col2` (its name) and `col3`, in the order of the codes.
ResultSet code_rows(Books& books, RootTables& root, const CodeTable& codes, const Locale& locale);
/// Nothing for an empty table. Account types print in the order of their numbers.
std::optional<Report> code_listing(Books& books, RootTables& root, const CodeTable& codes,
                                   const Locale& locale);

struct Code {
    std::string code;
    std::string name;
    /// A group's number, or a journal code's counter in digits. Blank is 0.
    std::string other;
};

/// `changed`: another operator has renamed or deleted the code since this one was shown it.
enum class CodeRefusal { duplicate, locked, in_use, changed };
/// Empty when all went well.
using CodeRefused = std::optional<CodeRefusal>;

CodeRefused add_code(Books& books, const CodeTable& codes, const Code& code);

/// A code as a screen shows it for an edit, with its code and name as read for the save that follows.
struct ShownCode {
    Code code;
    AsRead row;
};
std::optional<ShownCode> read_code(Books& books, const CodeTable& codes, std::string_view code);

bool is_code_used(Books& books, const CodeTable& codes, std::string_view code);

/// Refused when the code or its name is no longer as `shown`.
CodeRefused rename_code(Books& books, const CodeTable& codes, std::string_view code, std::string_view name,
                        const AsRead& shown);
/// Refused, as a rename is, when the code or its name is no longer as `shown`.
CodeRefused delete_code(Books& books, const CodeTable& codes, std::string_view code, const AsRead& shown);

} // namespace tavo
