// The account balance enquiry, the transaction search, and the views to which they lead.
#pragma once

#include "dorvanix/app.h"
#include "ledgers/rules/account_captions.h"
#include "ledgers/rules/transaction_search.h"

namespace tavo {

// From the menu.
void gl_lkac2(App& app);
void gl_srch(App& app);

// The views are modal. True means that a voucher was saved or deleted below them.

/// `balance`, positive for a debit, stands in the caption until the first refresh.
bool gl_vmov2(App& app, const NamedAccount& account, Money balance);
bool gl_vdoc(App& app, const NamedAccount& account);
bool gl_vdocm(App& app, const NamedAccount& account, std::string_view docno);
void gl_vsch2(App& app, const SearchFilter& filter);

/// Modal too, and changes no balance.
void gl_bank_present(App& app, const NamedAccount& account, Money balance, Period period);

} // namespace tavo
