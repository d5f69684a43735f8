// Re-index: builds a company's index files anew and brings headers and counters into step with the lines.
#pragma once

#include "gl_lib/repair.h"

namespace tavo {

struct ReindexReport {
    /// Titled with the file in hand.
    Progress indexing;
    RepairReport repair;
};

/// Nothing when it is done. Otherwise the first table that is missing, unreadable or in use elsewhere, as
/// "Gl.DBF", and nothing has changed. Headers that it adds or dates belong to `user_id`.
[[nodiscard]] std::optional<std::string> reindex(Books& books, std::string_view user_id,
                                                 const ReindexReport& report = {});

/// What the operator is told about a table that `reindex` has named.
QString reindex_refusal(const std::string& file, const Locale& locale);

/// Closes the company tables but for the rights table, by which other copies know that we are logged in.
void put_tables_away(Books& books);

} // namespace tavo
