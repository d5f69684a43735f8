// An export under way: the rows to be written and the file that takes them, a block at a time.
#pragma once

#include "platform/os/file.h"
#include "platform/os/progress.h"
#include "platform/store/result_set.h"

namespace tavo::exports {

class Output {
public:
    Output(const ResultSet& rows, const Path& file, const Progress& progress)
        : rows(rows), file_(file, File::overwrite), progress_(progress) {}

    const ResultSet& rows;
    /// What is to be written next. Writers append to it.
    std::string bytes;

    /// Calls `write(row)` for every row, and passes `bytes` on to the file whenever it has grown large.
    void each_row(const std::function<void(std::size_t row)>& write);
    void flush();

private:
    File file_;
    const Progress& progress_;
};

/// A cell's value, with an empty date as a null: no format has another way to write one.
Value value_at(const ResultSet& rows, std::size_t row, std::size_t column);

/// The columns, with each number column widened until its longest figure fits.
std::vector<Field> widened_columns(const ResultSet& rows);

/// One visitor from a lambda for each alternative of a Value.
template <class... Cases>
struct ByType : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
ByType(Cases...) -> ByType<Cases...>;

} // namespace tavo::exports
