// The three languages, and how text and dates are written in the one in force.
#pragma once

#include "platform/text/code_page.h"
#include "platform/text/date.h"

namespace tavo {

enum class Language { english = 1, traditional = 2, simplified = 3 };

template <class Choice>
constexpr Choice by_language(Language language, Choice english, Choice traditional, Choice simplified) {
    return language == Language::traditional  ? traditional
           : language == Language::simplified ? simplified
                                              : english;
}

/// One text in the three languages (UTF-8). A text that exists in one language only gives just that.
struct Text {
    const char* english = "";
    const char* traditional = english;
    const char* simplified = traditional;

    QString in(Language language) const { return by_language(language, english, traditional, simplified); }
};

inline CodePage code_page_of(Language language) {
    return by_language(language, CodePage::of_system(), CodePage::big5(), CodePage::gb());
}

struct Locale {
    Language language = Language::english;
    DateFormat date_format = DateFormat::british;
    CodePage code_page = code_page_of(language);

    QString operator()(const Text& text) const { return text.in(language); }
    QString operator()(Date date) const { return format_date(date, date_format); }
    /// Stored text, to be shown.
    QString decode(std::string_view bytes) const { return code_page.decode(bytes); }
    std::string encode(const QString& text) const { return code_page.encode(text); }
};

} // namespace tavo
