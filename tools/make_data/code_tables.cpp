#include "code_tables.h"

#include "character_variants.h"
#include "gl_lib/big5gb.h"
#include "platform/store/structure.h"
#include "platform/text/code_page.h"
#include "text_table.h"

#include <opencc.h>

#include <algorithm>
#include <set>

namespace tavo {
namespace {

struct Script {
    CodePage code_page;
    bool (*is_character)(std::string_view pair);
};

constexpr Script traditional{CodePage::big5(), big5gb::isbig};
constexpr Script simplified{CodePage::gb(), big5gb::isgb};

/// Further forms of characters from one source.
struct Source {
    CharacterVariants variants;
    /// A semantic link of Unihan is often one dictionary's link between two words that merely sound alike.
    bool is_semantic_link = false;
};

/// How the characters of one script are written in the other.
struct Conversion {
    Script source;
    Script target;
    /// Converts a whole character as OpenCC's configuration does; it takes the first candidate.
    opencc::SimpleConverter converter;
    /// Further forms to try, the closest first.
    std::vector<Source> sources;
    /// The target script's names of chemical elements and groups.
    CharacterVariants chemical_names;

    QString converted(const QString& character) const {
        return QString::fromStdString(converter.Convert(character.toStdString()));
    }
    std::optional<std::string> code_of(const QString& character) const {
        const auto code = target.code_page.try_encode(character);
        return code && code->size() == 2 && target.is_character(*code) ? code : std::nullopt;
    }
};

/// Pairs of a character and its counterpart in the other code page, judged by hand.
struct Judgements {
    /// Taken although the semantic link that gives them joins characters that Unihan reads differently.
    std::set<std::pair<QString, QString>> kept;
    /// Never taken.
    std::set<std::pair<QString, QString>> refused;
};

/// What both directions judge a counterpart by.
struct Facts {
    CharacterReadings readings;
    Judgements judgements;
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

/// A form to try for a character. One that a semantic link gives also names the two characters linked.
struct Candidate {
    QString form;
    std::optional<std::pair<char32_t, char32_t>> link;
    /// OpenCC's conversion, the character or its plain form, which no refusal may contradict.
    bool is_fixed = false;
};

/// The target script's chemical names for a character, which come before the character itself: where the
/// target has that too, it is there another word or an older name (GB2312's 醯 is vinegar and its 矽 the old
/// silicon, Big5's the acyl group and silicon). OpenCC's conversion of a character into another comes first
/// all the same, and a name must not lose to it.
std::vector<Candidate> chemical_names(const QString& character, const QString& converted,
                                      const Conversion& conversion) {
    std::vector<Candidate> names;
    const auto found = conversion.chemical_names.find(character.toUcs4().value(0));
    if (found == conversion.chemical_names.end())
        return names;
    for (const char32_t name : found->second) {
        if (converted != character && converted != text_of(name) && conversion.code_of(converted))
            throw std::runtime_error{"The chemical name " + text_of(name).toStdString() + " of " +
                                     character.toStdString() + " loses to OpenCC's " +
                                     converted.toStdString()};
        names.push_back({text_of(name), {}});
    }
    return names;
}

/// The forms to try for a character, the closest first: its converted form, the character itself and its
/// plain form, as the tables always had them, with a chemical name before the character; then each variant
/// of the character or of its converted form, as such and converted.
std::vector<Candidate> candidates(const QString& character, const Conversion& conversion) {
    const QString converted = conversion.converted(character);
    std::vector<Candidate> forms{
        {converted, {}, true}, {character, {}, true}, {plain_form(character), {}, true}};
    const std::vector<Candidate> names = chemical_names(character, converted, conversion);
    forms.insert(forms.begin() + (converted == character ? 0 : 1), names.begin(), names.end());
    for (const Source& source : conversion.sources) {
        for (const QString& form : {character, converted}) {
            const char32_t linked = form.toUcs4().value(0);
            const auto found = source.variants.find(linked);
            if (found == source.variants.end())
                continue;
            for (const char32_t variant : found->second) {
                std::optional<std::pair<char32_t, char32_t>> link;
                if (source.is_semantic_link)
                    link = std::pair{linked, variant};
                forms.push_back({text_of(variant), link});
                forms.push_back({conversion.converted(text_of(variant)), link});
            }
        }
    }
    return forms;
}

bool share_a_reading(const CharacterReadings& readings, std::pair<char32_t, char32_t> link) {
    const auto first = readings.find(link.first);
    const auto second = readings.find(link.second);
    return first != readings.end() && second != readings.end() &&
           std::ranges::any_of(first->second, [&](const std::string& reading) {
               return std::ranges::find(second->second, reading) != second->second.end();
           });
}

/// "？" where the target has none of the candidates that may be taken.
std::string counterpart(const QString& character, const Conversion& conversion, const Facts& facts) {
    const std::vector<Candidate> forms = candidates(character, conversion);
    for (std::size_t n = 0; n < forms.size(); ++n) {
        const auto code = conversion.code_of(forms[n].form);
        if (!code)
            continue;
        const std::pair judged{character, forms[n].form};
        const bool is_refused = facts.judgements.refused.contains(judged);
        if (forms[n].is_fixed && is_refused)
            throw std::runtime_error{"A refused pair " + character.toStdString() + " " +
                                     forms[n].form.toStdString() +
                                     " is what OpenCC or the character itself gives"};
        // Most links between characters of different readings join different words; some join one word.
        const bool is_doubtful = forms[n].link && !share_a_reading(facts.readings, *forms[n].link) &&
                                 !facts.judgements.kept.contains(judged);
        if (!is_refused && !is_doubtful)
            return *code;
    }
    return conversion.target.code_page.encode(u"？");
}

/// Calls `visit` with each pair of bytes from `first_byte` 40 to FE FE, in code order, that `is_position`
/// accepts.
void for_each_position(int first_byte, bool (*is_position)(std::string_view pair),
                       const std::function<void(const std::string& pair)>& visit) {
    for (int first = first_byte; first <= 0xFE; ++first) {
        for (int second = 0x40; second <= 0xFE; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            if (is_position(pair))
                visit(pair);
        }
    }
}

void append_code(Transaction& write, Table& table, const std::string& other) {
    write.append(table.blank().set(table.text("code"),
                                   QByteArray::fromStdString(other).toHex().toUpper().toStdString()));
}

void fill(Transaction& write, Table& table, const Conversion& conversion, const Facts& facts) {
    for_each_position(0xA1, conversion.source.is_character, [&](const std::string& pair) {
        append_code(write, table, counterpart(conversion.source.code_page.decode(pair), conversion, facts));
    });
}

bool is_gbk_position(std::string_view pair) {
    return big5gb::gbkoffset(pair) >= 0;
}

/// A character of code page 936 beyond GB2312 becomes itself where Big5 has it (a traditional 華 typed under
/// Simplified Chinese), else its traditional form (镕 to 鎔), else "？". Only GB2312's characters take the
/// further variant forms, whose pairs are judged by hand.
void fill_gbk(Transaction& write, Table& table, const Conversion& conversion, const Facts& facts,
              const CharacterVariants& traditional_variants) {
    for_each_position(0x81, is_gbk_position, [&](const std::string& pair) {
        const QString character = conversion.source.code_page.decode(pair);
        if (big5gb::isgb(pair))
            return append_code(write, table, counterpart(character, conversion, facts));
        std::vector<QString> forms{character, conversion.converted(character)};
        if (const auto found = traditional_variants.find(character.toUcs4().value(0));
            found != traditional_variants.end())
            for (const char32_t variant : found->second)
                forms.push_back(text_of(variant));
        const auto has_code = [&](const QString& form) { return conversion.code_of(form).has_value(); };
        const auto taken = std::ranges::find_if(forms, has_code);
        const bool is_character = character != QChar::ReplacementCharacter;
        append_code(write, table,
                    is_character && taken != forms.end() ? *conversion.code_of(*taken)
                                                         : conversion.target.code_page.encode(u"？"));
    });
}

const Path opencc_folder{OPENCC_DICTIONARIES};
const Path unihan_folder{UNIHAN};

CharacterVariants opencc_variants(const char* dictionary) {
    return opencc_dictionary(opencc_folder / (std::string{dictionary} + ".ocd2"));
}

CharacterVariants unihan(std::string_view field) {
    return unihan_variants(unihan_folder / "Unihan_Variants.txt.bz2", field);
}

/// The one character of a cell, or 0.
char32_t character_in(const QString& cell) {
    const auto characters = cell.toUcs4();
    return characters.size() == 1 ? characters[0] : 0;
}

/// Calls `visit` with the cells of each row of a judged file, after its line of headings.
void for_each_row(const Path& file, const std::function<void(const QStringList& cells)>& visit) {
    bool is_heading = true;
    for_each_line(file, [&](const QStringList& cells) {
        if (!std::exchange(is_heading, false))
            visit(cells);
    });
}

Judgements read_judgements(const Path& file) {
    Judgements judgements;
    for_each_row(file, [&](const QStringList& cells) {
        const QString verdict = cells.value(2);
        if (character_in(cells[0]) == 0 || character_in(cells.value(1)) == 0 ||
            (verdict != "keep" && verdict != "refuse"))
            throw std::runtime_error{"A row is a character, its counterpart, and keep or refuse"};
        (verdict == "keep" ? judgements.kept : judgements.refused).emplace(cells[0], cells[1]);
    });
    return judgements;
}

/// Pairs of one word in two forms, by the form that each direction converts.
struct AddedPairs {
    CharacterVariants of_big5;
    CharacterVariants of_gb;
    CharacterVariants chemical_names_of_big5;
    CharacterVariants chemical_names_of_gb;
};

/// Reads a file of pairs, each a character of Big5 and one of GB2312. Where `way_cell` names a cell, that
/// cell says which form stands for the other ("to gb", "to big5" or "both"), and the cell after it the
/// evidence, which is "element" or "chemical group" for a chemical name; otherwise each stands for the other.
void read_added_pairs(const Path& file, std::optional<qsizetype> way_cell, AddedPairs& pairs) {
    for_each_row(file, [&](const QStringList& cells) {
        const auto is_one_of = [](const Script& script, const QString& cell) {
            const auto code = script.code_page.try_encode(cell);
            return code && code->size() == 2 && script.is_character(*code);
        };
        if (!is_one_of(traditional, cells[0]) || !is_one_of(simplified, cells.value(1)))
            throw std::runtime_error{"A row is a character of Big5 and one of GB2312"};
        const QString way = way_cell ? cells.value(*way_cell) : "both";
        if (way != "to gb" && way != "to big5" && way != "both")
            throw std::runtime_error{"A pair goes to gb, to big5 or both ways"};
        const QString evidence = way_cell ? cells.value(*way_cell + 1) : QString{};
        const bool is_chemical_name = evidence == "element" || evidence == "chemical group";
        CharacterVariants& of_big5 = is_chemical_name ? pairs.chemical_names_of_big5 : pairs.of_big5;
        CharacterVariants& of_gb = is_chemical_name ? pairs.chemical_names_of_gb : pairs.of_gb;
        if (way != "to big5")
            of_big5[character_in(cells[0])].push_back(character_in(cells[1]));
        if (way != "to gb")
            of_gb[character_in(cells[1])].push_back(character_in(cells[0]));
    });
}

/// After each script's own forms, the forms that neither script prefers: what a reader takes for the same
/// character. Unihan's semantic links come last, the specialized ones first.
std::vector<Source> with_shared_variants(const std::vector<CharacterVariants>& own_forms,
                                         const CharacterVariants& added_pairs) {
    std::vector<Source> sources;
    for (const CharacterVariants& forms : own_forms)
        sources.push_back({forms});
    sources.push_back({accounting_numerals(unihan_folder / "Unihan_NumericValues.txt.bz2")});
    // Unihan does not always list a z-variant or a semantic link both ways round.
    sources.push_back({unihan("kZVariant")});
    sources.push_back({inverse(sources.back().variants)});
    for (const char* dictionary :
         {"TWVariants", "TWVariantsRev", "HKVariants", "HKVariantsRev", "JPVariants", "JPVariantsRev"})
        sources.push_back({opencc_variants(dictionary)});
    sources.push_back({added_pairs});
    sources.push_back({unihan("kSpecializedSemanticVariant"), true});
    sources.push_back({unihan("kSemanticVariant"), true});
    sources.push_back({inverse(sources.back().variants), true});
    return sources;
}

} // namespace

void make_code_tables(Folder& root, const Path& judged) {
    Transaction create{root};
    create_table(create, big5gb::big5_table);
    create_table(create, big5gb::gb_table);
    create_table(create, big5gb::gbk_table);
    create.commit();

    const Facts facts{mandarin_readings(unihan_folder / "Unihan_Readings.txt.bz2"),
                      read_judgements(judged / "judged_links.txt")};
    // The pairs that the data misses, then those that the tables of variant forms give.
    AddedPairs added_pairs;
    read_added_pairs(judged / "added_pairs.txt", std::nullopt, added_pairs);
    read_added_pairs(judged / "variant_pairs.txt", 2, added_pairs);
    // Each script's own forms come first: OpenCC's candidates, the characters of which the character is a
    // candidate, then the same from Unihan.
    const CharacterVariants traditional_forms = opencc_variants("STCharacters");
    const CharacterVariants simplified_forms = opencc_variants("TSCharacters");
    const CharacterVariants traditional_variants = unihan("kTraditionalVariant");
    const CharacterVariants simplified_variants = unihan("kSimplifiedVariant");
    const Conversion to_simplified{traditional, simplified, opencc::SimpleConverter{"t2s.json"},
                                   with_shared_variants({simplified_forms, inverse(traditional_forms),
                                                         simplified_variants, inverse(traditional_variants)},
                                                        added_pairs.of_big5),
                                   added_pairs.chemical_names_of_big5};
    const Conversion to_traditional{simplified, traditional, opencc::SimpleConverter{"s2tw.json"},
                                    with_shared_variants({traditional_forms, inverse(simplified_forms),
                                                          traditional_variants, inverse(simplified_variants)},
                                                         added_pairs.of_gb),
                                    added_pairs.chemical_names_of_gb};
    Transaction write{root};
    fill(write, root.open(big5gb::big5_table), to_simplified, facts);
    fill(write, root.open(big5gb::gb_table), to_traditional, facts);
    fill_gbk(write, root.open(big5gb::gbk_table), to_traditional, facts, traditional_variants);
    write.commit();
}

} // namespace tavo
