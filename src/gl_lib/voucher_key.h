// What names a voucher: its journal code and its number.
#pragma once

#include "platform/store/key.h"

namespace tavo {

struct VoucherKey {
    static constexpr std::int64_t highest_number = 999'999;

    /// Without trailing blanks.
    std::string j_code;
    std::int64_t j_no = 0;

    /// Of a row of Gl or Tran.
    template <class LinesOrHeaders>
    static VoucherKey of(const LinesOrHeaders& table, const Row& row) {
        return {std::string{row[table.j_code]}, row[table.j_no]};
    }

    /// For the tags Gl.cno and Tran.code_no. Good while this key lives.
    Key values() const { return {j_code, j_no}; }
    /// "JV-42"
    std::string shown() const { return std::string{trim(j_code)} + "-" + std::to_string(j_no); }

    auto operator<=>(const VoucherKey&) const = default;
};

} // namespace tavo
