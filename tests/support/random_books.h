// Seeded, balanced books from 2022 to 2024, for tests and benchmarks. The same seed gives the same books.
//
// They have accounts of every type, with and without a Group I code; CUSTOMER and SUPPLIER accounts whose
// documents fall due and are paid wholly, partly or not at all; BANK lines presented and not; a RETAINED
// reserve; five journal codes; vouchers posted, unposted and entered late; the supervisor "SU", who has
// every right and no password; and the word "Zanzibar" in one particular of a thousand.
#pragma once

#include "gl_lib/books.h"

namespace tavo {

constexpr Period random_years{{2022, 1, 1}, {2024, 12, 31}};

// Both fill empty tables.

/// 60 accounts. Among the live lines lie some marked deleted, as editing a voucher leaves them.
void fill_at_random(Books& books, unsigned seed, int vouchers);
/// Exactly that many lines, at least two, with an account for every 200 of them.
void fill_with_lines(Books& books, std::int64_t lines);

} // namespace tavo
