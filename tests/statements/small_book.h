// A book small enough to check by hand, with a case of everything that the statements tell apart.
#pragma once

#include "support/test_books.h"

namespace tavo {

constexpr Period year_2023{{2023, 1, 1}, {2023, 12, 31}};
constexpr Locale english{Language::english, DateFormat::british, CodePage::big5()};
constexpr Locale traditional{Language::traditional, DateFormat::ansi, CodePage::big5()};

class SmallBook : public TestBooks {
public:
    SmallBook();
    /// Adds a voucher of two lines.
    void post(Date date, const std::string& debited, const std::string& credited, Money amount,
              const std::string& particular = {});

private:
    int last_number_ = 0;
};

/// "co_name C40, balance N20.2"
std::string columns_of(const ResultSet& rows);
/// One to a line, after a first line break, to be compared with a raw string.
std::string lines(const std::vector<std::string>& rows);
/// The rows of some sections, without the columns that no rule fills.
std::string printed(const ResultSet& statement, int first_section = 1, int last_section = 9);

} // namespace tavo
