/*
 * Checks the small helpers that other parts rely on: password encoding, folder and date functions,
 * and the completeness of the translated texts. The cases stand alone and share no state.
 */
#include "gl_lib/catalogue.h"
#include "gl_lib/passwords.h"
#include "gl_lib/utilities.h"
#include "platform/text/bytes.h"
#include "support/support.h"

namespace tavo {

// Equal letters must come out different: with these addends the first A (65) becomes L (76), 11
// higher, and the second becomes B (66), only 1 higher.
TEST(Passwords, EachPositionHasItsOwnShift) {
    EXPECT_EQ(Encrypt("AAAAAA", {10, 3}), "LBN@P>");
    EXPECT_EQ(Decrypt("LBN@P>", {10, 3}), "AAAAAA");
    EXPECT_EQ(Encrypt("", {}), "");
}

TEST(Passwords, SurviveTheTrimmingOfTheirFieldAndBlankMeansNone) {
    for (const PasswordAddends addends : {PasswordAddends{}, {0, 0}, {5, 6}, {100, 100}}) {
        // The stored text is trimmed before it is decoded, so a password must come back whole even
        // if its encoded form ends in a blank.
        for (const char* typed : {"", "A", "Z9Z9Z9", "~~~~~~", "ABCDE&"})
            EXPECT_EQ(clear_password(trim_right(stored_password(typed, addends)), addends), typed);
        // A blank field has to mean no password under every pair of addends, instead of being
        // decoded into six characters.
        EXPECT_EQ(clear_password("      ", addends), "");
    }
}

// The folder must still be empty afterwards, so any file written to try it out has to be removed
// again.
TEST(Utilities, AFolderIsUsableWhenItExistsAndIsLeftEmpty) {
    const ScratchFolder folder;
    EXPECT_TRUE(chk_path(folder.path()));
    EXPECT_THAT(files_in(folder.path()), testing::IsEmpty());
    EXPECT_FALSE(chk_path(folder / "missing"));
}

TEST(Utilities, NamesAndDates) {
    EXPECT_THAT(DOS83NAME(), testing::MatchesRegex("_[0-9A-Z]{7}"));
    EXPECT_NE(DOS83NAME(), DOS83NAME());
    EXPECT_EQ(SMonth({2024, 9, 15}), "Sep");
    EXPECT_EQ(SMonth({}), "");
    EXPECT_TRUE(IsLeapYear(2000) && IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900) || IsLeapYear(2023));
}

TEST(Catalogue, EveryTextIsTranslatedAndFitsItsCodePage) {
    const auto english = named_texts(setup_language(Language::english));
    // Holds only while Catalogue consists of QString members alone. A text added there but not to
    // named_texts makes the two counts differ.
    EXPECT_EQ(english.size(), sizeof(Catalogue) / sizeof(QString));
    for (const Language language : {Language::traditional, Language::simplified}) {
        for (const auto& [name, text] : named_texts(setup_language(language))) {
            // A translation that equals the English text counts as untranslated, so even a word
            // that is the same in both languages fails here.
            EXPECT_NE(text, english.at(name)) << name;
            EXPECT_TRUE(code_page_of(language).try_encode(text)) << name;
        }
    }
}

} // namespace tavo
