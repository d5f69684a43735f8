// An export under way: the rows to be written and where their bytes go, a block at a time.
#pragma once

#include "platform/os/progress.h"
#include "platform/store/result_set.h"

namespace tavo::exports {

class Output {
public:
    using Sink = std::function<void(std::string_view block)>;

    Output(const ResultSet& rows, const Progress& progress, Sink sink)
        : rows(rows), progress(progress), sink_(std::move(sink)) {}

    const ResultSet& rows;
    const Progress& progress;
    /// What is to be written next. Writers append to it.
    std::string bytes;

    /// Calls `write(row)` for every row, and passes `bytes` on to the sink whenever it has grown large.
    void each_row(const std::function<void(std::size_t row)>& write);
    void flush();

private:
    Sink sink_;
};

/// A cell's value, with an empty date as a null: no format has another way to write one.
Value value_at(const ResultSet& rows, std::size_t row, std::size_t column);

/// The columns, with each number column widened until its longest figure fits.
std::vector<Field> widened_columns(const ResultSet& rows);

bool any_text(const ResultSet& rows, const std::function<bool(std::string_view)>& matches);

/// With blanks for control characters, which would end a row or a cell early.
std::string on_one_line(std::string_view text);

/// "2024-03-05"
std::string iso_text(Date date);

/// One visitor from a lambda for each alternative of a Value.
template <class... Cases>
struct ByType : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
ByType(Cases...) -> ByType<Cases...>;

} // namespace tavo::exports
