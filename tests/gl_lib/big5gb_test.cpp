#include "gl_lib/big5gb.h"

#include "platform/text/code_page.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

struct Converter : testing::Test {
    TestInstallation installation;
    Folder root{installation.path()};
    big5gb converter{root};
};

TEST_F(Converter, TurnsEachScriptIntoTheOther) {
    // The second byte of 許 is a backslash, and that of 你 a capital A.
    const std::pair<QString, QString> texts[] = {{"", ""},
                                                 {"Rent 2/24  ", "Rent 2/24  "},
                                                 {"會計總帳", "会计总帐"},
                                                 {"許A你\\ 應收（銀行），1。", "许A你\\ 应收（银行），1。"}};
    for (const auto& [traditional, simplified] : texts) {
        EXPECT_EQ(CodePage::gb().decode(converter.big2gb(CodePage::big5().encode(traditional))), simplified);
        EXPECT_EQ(CodePage::big5().decode(converter.gb2big(CodePage::gb().encode(simplified))), traditional);
    }
    EXPECT_FALSE(root.is_open("BIG5") || root.is_open("gb"));
}

std::string gb(const QString& text) {
    return CodePage::gb().encode(text);
}

std::string big5(const QString& text) {
    return CodePage::big5().encode(text);
}

TEST_F(Converter, ConvertsEachCharacterOfTheCodePageAsOneCharacter) {
    // Text typed under Simplified Chinese holds whatever its code page holds beyond GB2312: 镕 (E946) and 華
    // (C841) have a second byte below A1, 國 (87F8) and 會 (95FE) a first byte below A1, and that of 嘰
    // (875C) is a backslash. Such a character becomes itself, else its traditional form, else "？"; no byte
    // of it passes, and none after it changes. Bytes that the code page reads as no character stay in step
    // too: a pair becomes "？", a lone byte stays.
    const std::pair<std::string, std::string> gb_to_big5[] = {
        {gb("朱镕基贸易"), big5("朱鎔基貿易")},
        {gb("華國會計 Ltd.  "), big5("華國會計 Ltd.  ")},
        {gb("丂A喆中"), big5("？A？中")},
        {gb("嘰A誠"), big5("嘰A誠")},
        {"\xA2\xA0" + gb("中") + "\x81\x7F" + gb("中"), big5("？中？中")},
        {gb("中") + "\xD6", big5("中") + "\xD6"},
        {"\xD6\x30" + gb("中") + "\xFF\x80", "\xD6\x30" + big5("中") + "\xFF\x80"},
    };
    for (const auto& [simplified, traditional] : gb_to_big5)
        EXPECT_EQ(converter.gb2big(simplified), traditional)
            << CodePage::gb().decode(simplified).toStdString();
    // Big5 holds nothing below A1 and no second byte from 7F to A0, but stored text may come from elsewhere.
    const std::pair<std::string, std::string> big5_to_gb[] = {
        {"\x81\xA4\xA4", gb("？") + "\xA4"},
        {"\xA4\x7F" + big5("中"), gb("？中")},
        {"\xFF" + big5("許A") + "\xA4", "\xFF" + gb("许A") + "\xA4"},
    };
    for (const auto& [traditional, simplified] : big5_to_gb)
        EXPECT_EQ(converter.big2gb(traditional), simplified)
            << CodePage::big5().decode(traditional).toStdString();
}

TEST_F(Converter, GivesARealCharacterForEveryPosition) {
    EXPECT_EQ(big5gb::big5offset("\xA1\xA1"), 63);
    EXPECT_EQ(big5gb::big5offset("\xFE\xFE"), 14757);
    EXPECT_EQ(big5gb::gboffset("\xF7\xFE"), 8177);
    EXPECT_EQ(big5gb::gbkoffset("\x81\x40"), 0);
    EXPECT_EQ(big5gb::gbkoffset("\x81\x80"), 63);
    EXPECT_EQ(big5gb::gbkoffset("\xFE\xFE"), 23939);
    EXPECT_EQ(big5gb::gbkoffset("\x81\x7F"), -1);
    EXPECT_EQ(big5gb::gbkoffset("\xFF\x40"), -1);
    EXPECT_EQ(CodePage::gb().decode(converter.big2gb("\xFE\xFE")), "？");

    const auto is_character = [](CodePage code_page, const std::string& pair) {
        return code_page.decode(pair).size() == 1 && code_page.decode(pair)[0] != QChar::ReplacementCharacter;
    };
    for (int code = 0x8140; code <= 0xFEFE; ++code) {
        const std::string pair{static_cast<char>(code >> 8), static_cast<char>(code)};
        const std::string gb = converter.big2gb(pair);
        const std::string big5 = converter.gb2big(pair);
        ASSERT_TRUE(!big5gb::isbig(pair) || (big5gb::isgb(gb) && is_character(CodePage::gb(), gb))) << code;
        ASSERT_TRUE(big5gb::gbkoffset(pair) < 0 ||
                    (big5gb::isbig(big5) && is_character(CodePage::big5(), big5)))
            << code;
    }
}

QString to_gb(const big5gb& converter, const QString& traditional) {
    return CodePage::gb().decode(converter.big2gb(CodePage::big5().encode(traditional)));
}

QString to_big5(const big5gb& converter, const QString& simplified) {
    return CodePage::big5().decode(converter.gb2big(CodePage::gb().encode(simplified)));
}

bool holds(CodePage code_page, bool (*is_character)(std::string_view), const QString& character) {
    const auto code = code_page.try_encode(character);
    return code && is_character(*code);
}

TEST_F(Converter, TakesACounterpartOfTheSameMeaningOrNone) {
    // A form that the other page has: a variant (叁 is the formal three of cheques, 祐 common in names), a
    // judged pair (珮), a link that Unihan reads differently but that is one word (鉋), a form that the 1955
    // table of variant forms eliminated (琍, 踫), or its kept form converted (鑪 through 爐), a pair of both
    // variant dictionaries (屳, 劮), an element named differently (鎝). The 1955 table's pairs are read alike
    // in any of Unihan's readings (尟 and 鲜 share xiǎn only in kXHC1983). A link between words that merely
    // sound alike is "？" (妳 is not 奶, "milk"; 浜, "a creek", is not 濱, "a shore"), and so is a pair that
    // is one word in only some senses (埼玉 is no 崎玉; 衖 is a part of an address below 巷 and 弄; 詶 is
    // also 咒, "to curse") or a sign (卍).
    const std::pair<QString, QString> big5_to_gb[] = {
        {"祐", "佑"}, {"砲", "炮"}, {"倣", "仿"}, {"隄", "堤"}, {"牴", "抵"}, {"粧", "妆"}, {"揹", "背"},
        {"牠", "它"}, {"妳", "你"}, {"鉋", "刨"}, {"珮", "佩"}, {"姪", "侄"}, {"鐶", "环"}, {"蹧", "糟"},
        {"煖", "暖"}, {"櫂", "棹"}, {"喒", "咱"}, {"‧", "·"},   {"琍", "璃"}, {"踫", "碰"}, {"覜", "眺"},
        {"繙", "翻"}, {"雝", "雍"}, {"虖", "呼"}, {"鑪", "炉"}, {"颺", "扬"}, {"嬝", "袅"}, {"屳", "仙"},
        {"劮", "逸"}, {"梱", "阃"}, {"漧", "干"}, {"鎝", "锝"}, {"鑀", "锿"}, {"鋂", "镅"}, {"鉲", "锎"},
        {"鈽", "钸"}, {"鎦", "镏"}, {"挭", "鲠"}, {"汫", "阱"}, {"吋", "寸"}, {"搵", "？"}, {"儓", "？"},
        {"戠", "？"}, {"卍", "？"}, {"丼", "？"}, {"埼", "？"}, {"碕", "？"}, {"猋", "？"}, {"餂", "？"},
        {"薴", "？"}, {"墑", "？"}, {"衖", "？"}, {"痳", "？"}, {"搆", "？"}, {"獘", "？"}, {"鳦", "？"},
        {"尟", "鲜"}, {"蹚", "趟"}, {"葠", "参"}, {"歛", "敛"}, {"鑤", "刨"}, {"詶", "？"}, {"菉", "？"},
        {"醯", "酰"}, {"矽", "硅"}};
    for (const auto& [traditional, simplified] : big5_to_gb)
        EXPECT_EQ(to_gb(converter, traditional), simplified) << traditional.toStdString();
    // OpenCC's first choice for a character of several counterparts stays what stored data was written with.
    // A chemical name is each script's own even where the other has the character too: the acyl group is 醯
    // in Taiwan and 酰 on the mainland, silicon 矽 and 硅; GB2312's own 醯 and 矽 stay what they are.
    const std::pair<QString, QString> gb_to_big5[] = {
        {"叁", "參"}, {"硷", "鹼"}, {"镎", "錼"}, {"痖", "啞"}, {"绔", "褲"}, {"≤", "≦"},   {"后", "後"},
        {"干", "幹"}, {"余", "餘"}, {"榘", "矩"}, {"倮", "裸"}, {"幞", "襆"}, {"锝", "鎝"}, {"钚", "鈽"},
        {"镥", "鎦"}, {"浜", "？"}, {"揸", "？"}, {"溻", "？"}, {"墒", "？"}, {"卩", "？"}, {"阝", "？"},
        {"勐", "？"}, {"厶", "？"}, {"酰", "醯"}, {"醯", "醯"}, {"硅", "矽"}, {"矽", "矽"}};
    for (const auto& [simplified, traditional] : gb_to_big5)
        EXPECT_EQ(to_big5(converter, simplified), traditional) << simplified.toStdString();
}

/// The rows of a judged file of data/big5gb, after its headings.
std::vector<QStringList> judged_rows(const char* name) {
    std::vector<QStringList> rows;
    const QString text = QString::fromStdString(read_file(Path{TAVO_SOURCE_DIR} / "data/big5gb" / name));
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        QStringList cells = line.split('|');
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows.push_back(cells);
    }
    rows.erase(rows.begin());
    return rows;
}

TEST_F(Converter, FollowsEveryJudgedPair) {
    for (const QStringList& row : judged_rows("judged_links.txt")) {
        const bool is_traditional = holds(CodePage::big5(), big5gb::isbig, row[0]);
        const QString converted = is_traditional ? to_gb(converter, row[0]) : to_big5(converter, row[0]);
        EXPECT_EQ(converted == row[1], row[2] == "keep") << row.join(' ').toStdString();
    }
    // A form that the other page lacks becomes the other form, unless OpenCC already converts it (衔 to 銜).
    for (const QStringList& row : judged_rows("added_pairs.txt")) {
        const bool gb_lacks_it = !holds(CodePage::gb(), big5gb::isgb, row[0]);
        const bool big5_lacks_it = !holds(CodePage::big5(), big5gb::isbig, row[1]);
        EXPECT_TRUE(gb_lacks_it || big5_lacks_it) << row.join(' ').toStdString();
        if (gb_lacks_it) {
            EXPECT_EQ(to_gb(converter, row[0]), row[1]);
        }
        if (big5_lacks_it) {
            EXPECT_NE(to_big5(converter, row[1]), u"？") << row[1].toStdString();
        }
    }
    // A pair of the variant tables is taken exactly in the way that it names.
    for (const QStringList& row : judged_rows("variant_pairs.txt")) {
        if (row[2] != "to big5") {
            EXPECT_EQ(to_gb(converter, row[0]), row[1]) << row.join(' ').toStdString();
        }
        if (row[2] != "to gb") {
            EXPECT_EQ(to_big5(converter, row[1]), row[0]) << row.join(' ').toStdString();
        }
    }
}

TEST_F(Converter, LeavesFewCharactersWithoutACounterpart) {
    // Only a character that the other page has in no form of the same word becomes "？". User-defined
    // characters are not counted. The first candidate of OpenCC alone left 6,397 and 675; the counts are
    // exact, so that a change of the variant data is read through again. Each count is of every character,
    // then of the hanzi alone: Big5's 13,053 (A440 to C67E and C940 to F9D5) and GB2312's 6,763 (rows B0 on).
    const auto unconverted = [](CodePage source, CodePage target, auto is_character, auto is_hanzi,
                                auto convert) {
        std::pair<int, int> counts;
        for (int code = 0x8140; code <= 0xFEFE; ++code) {
            const std::string pair{static_cast<char>(code >> 8), static_cast<char>(code)};
            const QString character = source.decode(pair);
            const bool is_counted = is_character(pair) && character.size() == 1 && character != u"？" &&
                                    character[0] != QChar::ReplacementCharacter &&
                                    character[0].category() != QChar::Other_PrivateUse;
            const bool is_lost = is_counted && target.decode(convert(pair)) == u"？";
            counts.first += is_lost;
            counts.second += is_lost && is_hanzi(code, character[0]);
        }
        return counts;
    };
    const auto is_big5_hanzi = [](int code, QChar) {
        return (code >= 0xA440 && code <= 0xC67E) || (code >= 0xC940 && code <= 0xF9D5);
    };
    const auto big2gb = [&](const std::string& pair) { return converter.big2gb(pair); };
    const auto gb2big = [&](const std::string& pair) { return converter.gb2big(pair); };
    EXPECT_EQ(unconverted(CodePage::big5(), CodePage::gb(), big5gb::isbig, is_big5_hanzi, big2gb),
              std::pair(5758, 5631));
    EXPECT_EQ(unconverted(
                  CodePage::gb(), CodePage::big5(), big5gb::isgb,
                  [](int code, QChar) { return code >= 0xB0A1; }, gb2big),
              std::pair(617, 199));
    // Beyond GB2312, a character takes only itself or its traditional form: of 14,313 characters (14,170 of
    // them hanzi), 9,055 have one.
    const auto is_beyond_gb2312 = [](std::string_view pair) {
        return big5gb::gbkoffset(pair) >= 0 && !big5gb::isgb(pair);
    };
    const auto is_hanzi = [](int, QChar character) { return character.script() == QChar::Script_Han; };
    EXPECT_EQ(unconverted(CodePage::gb(), CodePage::big5(), is_beyond_gb2312, is_hanzi, gb2big),
              std::pair(5258, 5243));
}

/// Every row of a code table.
std::vector<std::string> codes_of(Folder& folder, const TableDefinition& definition) {
    std::vector<std::string> codes;
    Table& table = folder.open(definition);
    table.scan_all([&](const Row& row) { codes.emplace_back(row[table.text("code")]); });
    folder.close(definition.name);
    return codes;
}

TEST_F(Converter, HoldsGb2312sCodesInTheSamePositionsOfGbk) {
    const std::vector<std::string> gb = codes_of(root, big5gb::gb_table);
    const std::vector<std::string> gbk = codes_of(root, big5gb::gbk_table);
    ASSERT_EQ(gb.size(), big5gb::gb_positions);
    ASSERT_EQ(gbk.size(), big5gb::gbk_positions);
    for (int code = 0xA1A1; code <= 0xF7FE; ++code) {
        const std::string pair{static_cast<char>(code >> 8), static_cast<char>(code)};
        if (big5gb::isgb(pair)) {
            ASSERT_EQ(gbk[big5gb::gbkoffset(pair)], gb[big5gb::gboffset(pair)]) << code;
        }
    }
}

TEST_F(Converter, NamesACodeTableThatIsMissingOrDamaged) {
    const auto failure = [&]() -> std::pair<ErrorNumber, Path> {
        try {
            const big5gb another{root};
        } catch (const Error& error) {
            return {error.number, error.file.filename()};
        }
        return {};
    };
    const Path file = installation.path() / "GB.DBF";
    File{file, File::update}.write_at(std::filesystem::file_size(file) - 5, "oops");
    EXPECT_EQ(failure(), std::pair(ErrorNumber::damaged_file, Path{"GB.DBF"}));
    remove_file(file);
    EXPECT_EQ(failure(), std::pair(ErrorNumber::file_missing, Path{"GB.DBF"}));
}

} // namespace
} // namespace tavo
