// The rows of the account and document look-up lists.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/result_set.h"

namespace tavo {

/// By the type's code.
std::map<std::string, std::string> type_descriptions(RootTables& root, Language language);

enum class UnknownTypes { hidden, listed };

/// acc_no, acc_name and the type's description actype_des, of the accounts from `first` on.
/// A `group3` that is not blank keeps only that group's.
ResultSet account_list(Books& books, RootTables& root, Locale locale, std::string_view first = {},
                       std::string_view group3 = {}, UnknownTypes unknown_types = UnknownTypes::hidden);

/// docno: each control document number from `first` on, once.
ResultSet document_list(Books& books, CodePage code_page, std::string_view first = {});

} // namespace tavo
