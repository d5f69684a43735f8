#include "code_tables.h"

#include "character_variants.h"
#include "gl_lib/big5gb.h"
#include "platform/store/structure.h"
#include "platform/text/code_page.h"

#include <opencc.h>

namespace tavo {
namespace {

struct Script {
    CodePage code_page;
    bool (*is_character)(std::string_view pair);
};

constexpr Script traditional{CodePage::big5(), big5gb::isbig};
constexpr Script simplified{CodePage::gb(), big5gb::isgb};

/// How the characters of one script are written in the other.
struct Conversion {
    Script source;
    Script target;
    /// Converts a whole character as OpenCC's configuration does; it takes the first candidate.
    opencc::SimpleConverter converter;
    /// Further forms to try, the closest first.
    std::vector<CharacterVariants> variants;

    QString converted(const QString& character) const {
        return QString::fromStdString(converter.Convert(character.toStdString()));
    }
    std::optional<std::string> code_of(const QString& character) const {
        const auto code = target.code_page.try_encode(character);
        return code && code->size() == 2 && target.is_character(*code) ? code : std::nullopt;
    }
};

/// The ordinary full-width form of a small or vertical punctuation mark.
QString plain_form(const QString& character) {
    const QString plain = character.normalized(QString::NormalizationForm_KC);
    const bool is_ascii = plain.size() == 1 && plain[0] > u' ' && plain[0] <= u'~';
    return is_ascii ? QString{QChar{plain[0].unicode() - u'!' + u'！'}} : plain;
}

QString text_of(char32_t character) {
    return QString::fromUcs4(&character, 1);
}

/// The forms to try for a character, the closest first: its converted form, the character itself and its
/// plain form, as the tables always had them; then each variant of the character or of its converted form,
/// as such and converted.
std::vector<QString> candidates(const QString& character, const Conversion& conversion) {
    const QString converted = conversion.converted(character);
    std::vector<QString> forms{converted, character, plain_form(character)};
    for (const CharacterVariants& variants : conversion.variants)
        for (const QString& form : {character, converted})
            if (const auto found = variants.find(form.toUcs4().value(0)); found != variants.end())
                for (const char32_t variant : found->second)
                    forms.insert(forms.end(), {text_of(variant), conversion.converted(text_of(variant))});
    return forms;
}

/// "？" where the target has none of the candidates.
std::string counterpart(const QString& character, const Conversion& conversion) {
    for (const QString& candidate : candidates(character, conversion))
        if (const auto code = conversion.code_of(candidate))
            return *code;
    return conversion.target.code_page.encode(u"？");
}

void fill(Transaction& write, Table& table, const Conversion& conversion) {
    const TextField code = table.text("code");
    for (int first = 0xA1; first <= 0xFE; ++first) {
        for (int second = 0x40; second <= 0xFE; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            if (!conversion.source.is_character(pair))
                continue;
            const std::string other = counterpart(conversion.source.code_page.decode(pair), conversion);
            write.append(
                table.blank().set(code, QByteArray::fromStdString(other).toHex().toUpper().toStdString()));
        }
    }
}

const Path opencc_folder{OPENCC_DICTIONARIES};
const Path unihan_variants_file = Path{UNIHAN} / "Unihan_Variants.txt.bz2";

CharacterVariants opencc_variants(const char* dictionary) {
    return opencc_dictionary(opencc_folder / (std::string{dictionary} + ".ocd2"));
}

CharacterVariants unihan(std::string_view field) {
    return unihan_variants(unihan_variants_file, field);
}

/// Variants in both directions that neither script prefers: what a reader takes for the same character.
std::vector<CharacterVariants> with_shared_variants(std::vector<CharacterVariants> variants) {
    variants.push_back(accounting_numerals(Path{UNIHAN} / "Unihan_NumericValues.txt.bz2"));
    for (const std::string_view field : {"kZVariant", "kSemanticVariant"}) {
        // The same in both directions, though Unihan does not always list both.
        variants.push_back(unihan(field));
        variants.push_back(inverse(variants.back()));
    }
    variants.push_back(unihan("kSpecializedSemanticVariant"));
    for (const char* dictionary :
         {"TWVariants", "TWVariantsRev", "HKVariants", "HKVariantsRev", "JPVariants", "JPVariantsRev"})
        variants.push_back(opencc_variants(dictionary));
    return variants;
}

} // namespace

void make_code_tables(Folder& root) {
    Transaction create{root};
    create_table(create, big5gb::big5_table);
    create_table(create, big5gb::gb_table);
    create.commit();

    // Each script's own forms come first: OpenCC's candidates, the characters of which the character is a
    // candidate, then the same from Unihan.
    const CharacterVariants traditional_forms = opencc_variants("STCharacters");
    const CharacterVariants simplified_forms = opencc_variants("TSCharacters");
    const CharacterVariants traditional_variants = unihan("kTraditionalVariant");
    const CharacterVariants simplified_variants = unihan("kSimplifiedVariant");
    const Conversion to_simplified{
        traditional, simplified, opencc::SimpleConverter{"t2s.json"},
        with_shared_variants({simplified_forms, inverse(traditional_forms), simplified_variants,
                              inverse(traditional_variants)})};
    const Conversion to_traditional{
        simplified, traditional, opencc::SimpleConverter{"s2tw.json"},
        with_shared_variants({traditional_forms, inverse(simplified_forms), traditional_variants,
                              inverse(simplified_variants)})};
    Transaction write{root};
    fill(write, root.open(big5gb::big5_table), to_simplified);
    fill(write, root.open(big5gb::gb_table), to_traditional);
    write.commit();
}

} // namespace tavo
