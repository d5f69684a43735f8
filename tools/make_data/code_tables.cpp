#include "code_tables.h"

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

/// The ordinary full-width form of a small or vertical punctuation mark.
QString plain_form(const QString& character) {
    const QString plain = character.normalized(QString::NormalizationForm_KC);
    const bool is_ascii = plain.size() == 1 && plain[0] > u' ' && plain[0] <= u'~';
    return is_ascii ? QString{QChar{plain[0].unicode() - u'!' + u'！'}} : plain;
}

std::string counterpart(const QString& character, const opencc::SimpleConverter& converter, Script target) {
    const QString converted = QString::fromStdString(converter.Convert(character.toStdString()));
    for (const QString& candidate : {converted, character, plain_form(character)})
        if (const auto code = target.code_page.try_encode(candidate);
            code && code->size() == 2 && target.is_character(*code))
            return *code;
    return target.code_page.encode(u"？");
}

void fill(Transaction& write, Table& table, Script source, Script target, const char* opencc_configuration) {
    const opencc::SimpleConverter converter{opencc_configuration};
    const TextField code = table.text("code");
    for (int first = 0xA1; first <= 0xFE; ++first) {
        for (int second = 0x40; second <= 0xFE; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            if (!source.is_character(pair))
                continue;
            const std::string other = counterpart(source.code_page.decode(pair), converter, target);
            write.append(
                table.blank().set(code, QByteArray::fromStdString(other).toHex().toUpper().toStdString()));
        }
    }
}

} // namespace

void make_code_tables(Folder& root) {
    Transaction create{root};
    create_table(create, big5gb::big5_table);
    create_table(create, big5gb::gb_table);
    create.commit();

    Transaction write{root};
    fill(write, root.open(big5gb::big5_table), traditional, simplified, "t2s.json");
    fill(write, root.open(big5gb::gb_table), simplified, traditional, "s2tw.json");
    write.commit();
}

} // namespace tavo
