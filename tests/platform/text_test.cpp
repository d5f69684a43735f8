/*
 * Checks code pages, exact decimals and dates against fixed answers at their edges: split
 * characters, halves, overflow and the ends of months.
 */
#include "platform/text/locale.h"
#include "support/support.h"

namespace tavo {

TEST(CodePage, NeverSplitsADoubleByteCharacter) {
    const CodePage big5 = CodePage::big5();
    const std::string text = big5.encode(u"許你a功b");
    // The second byte of 你 is 0x41, the letter A, which is why a cut at 3 falls back to 2 and a
    // search for A finds nothing. The literal is split because the hex escape would swallow the A.
    ASSERT_EQ(text.substr(0, 4), "\xB3\\\xA7"
                                 "A");
    EXPECT_EQ(big5.decode(big5.cut(text, 3)), "許");
    EXPECT_EQ(big5.decode(big5.upper(big5.encode(u"乙b"))), "乙B");
    EXPECT_FALSE(big5.contains(text, "A"));
    EXPECT_TRUE(big5.contains(text, "a"));
    EXPECT_FALSE(big5.try_encode(u"账"));
    EXPECT_EQ(CodePage::western().encode(u"é你"), "\xE9?");
}

TEST(Decimal, ReadsAndWritesExactly) {
    // Halves go away from zero, so 1.005 gives 101; blank is 0, and text that is no number or too
    // large gives nothing.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"   12.5 ", 1250}, {"-.07", -7},  {"      ", 0},
        {"1.005", 101},     {"7", 700},    {"1 2", {}},
        {"***", {}},        {"1.2.3", {}}, {"99999999999999999999", {}}};
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(parse_units(text, 2), cents) << text;
    EXPECT_EQ(grouped_text(-123456.07_money), "-123,456.07");
    EXPECT_EQ(plain_text((-0.05_money).decimal()), "-0.05");
    EXPECT_EQ(quotient(-1, 8, 2).units, -13);
    EXPECT_THROW(Money::from_cents(INT64_MAX) + 0.01_money, Error);
}

TEST(Date, IsTypedAndShownInTheCompanysFormat) {
    const Date day{2024, 3, 5};
    const std::tuple<DateFormat, const char*, const char*> cases[] = {
        {DateFormat::british, "05/03/2024", "050324"},
        {DateFormat::usa, "03-05-2024", "3/5/24"},
        {DateFormat::ansi, "2024-03-05", "20240305"}};
    // The reference date puts the two-digit 24 in 2024.
    for (const auto& [format, shown, typed] : cases) {
        EXPECT_EQ(format_date(day, format), shown);
        EXPECT_EQ(parse_date(typed, format, {2026, 1, 1}), day);
    }
    EXPECT_EQ(parse_date("29/02/2023", DateFormat::british, day), std::nullopt);
    EXPECT_EQ(parse_date(" / / ", DateFormat::british, day), Date{});
    EXPECT_EQ(Date(2024, 2, 29).plus_months(-12), Date(2023, 2, 28));
}

} // namespace tavo
