/*
 * Sets the application's style, palette, font, default locale and toolkit translation, and works
 * out how far screens and pop-ups are enlarged. apply_look may run again for another language: it
 * keeps a Style that is already in place, sets the rest anew and replaces the translator of the
 * earlier call. Style draws and measures a few elements itself and hands the others to Fusion. The
 * scales are plain functions of the display's size and hold no state.
 */
#include "dorvanix/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace tavo {
namespace {

constexpr int design_font_pixels = 13;

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* more) const override {
        return hint == SH_LineEdit_PasswordCharacter ? '*'
                                                     : QProxyStyle::styleHint(hint, option, widget, more);
    }

    /// The toolkit's focus frame is faint, and shows only once Tab has been pressed.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The cast gives null for a null widget or one that is no button, and both then take the
        // toolkit's path.
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (element != PE_FrameFocusRect || !button || !button->isCheckable())
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->setPen(colour::selection);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both
        // shrink by one: a rectangle 20 wide from 0 is drawn on columns 0 to 19.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    /// The page tab that has the focus shows it as a box does, in white on the selection colour, in place of
    /// the toolkit's focus frame, which shows only once Tab has been pressed.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (element != CE_TabBarTab || !tab || !(tab->state & State_Selected) ||
            !(tab->state & State_HasFocus))
            return QProxyStyle::drawControl(element, option, painter, widget);
        // The option is const, so the changes go into a copy. Clearing the focus state there keeps
        // the toolkit from adding its own frame to the coloured tab.
        QStyleOptionTab focused{*tab};
        focused.palette.setColor(QPalette::Button, colour::selection);
        focused.palette.setColor(QPalette::WindowText, Qt::white);
        focused.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &focused, painter, widget);
    }

    /// Title bars and ticks grow with the font.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        // Without a widget the line height is 0 and the usual size wins. A line of 20 pixels gives
        // a title bar of at least 30 and ticks of at least 18.
        const int line = widget ? widget->fontMetrics().height() : 0;
        if (metric == PM_TitleBarHeight)
            return std::max(usual, line * 3 / 2);
        const bool is_indicator = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
                                  metric == PM_ExclusiveIndicatorWidth ||
                                  metric == PM_ExclusiveIndicatorHeight;
        return is_indicator ? std::max(usual, line * 9 / 10) : usual;
    }
};

QPalette system_palette() {
    QPalette palette{QColor{244, 247, 247}, colour::form};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a colour group this sets the role in every group, so the disabled colour has to
        // follow it or it would be overwritten.
        palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Disabled, role, QColor{132, 142, 142});
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::form);
    // A disabled box still has something to say.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor{70, 80, 80});
    palette.setColor(QPalette::Highlight, colour::selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

void apply_look(Language language) {
    // The application owns its style, so nothing deletes it here, and a repeated call leaves it
    // alone.
    if (!dynamic_cast<Style*>(QApplication::style()))
        QApplication::setStyle(new Style);
    QApplication::setPalette(system_palette());
    QApplication::setFont(screen_font("Arial", 1));

    // The toolkit's own dialogs, that of a file above all, write sizes, dates and kinds of file in the words
    // of the default locale.
    QLocale::setDefault(by_language(language, QLocale::system(),
                                    QLocale{QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan},
                                    QLocale{QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China}));
    // On the first call there is none, and deleting null does nothing. Later, deleting the old
    // translator also uninstalls it, so two languages never mix.
    delete qApp->findChild<QTranslator*>("toolkit");
    auto* translator = new QTranslator{qApp};
    translator->setObjectName("toolkit");
    // When the file does not load, the translator stays uninstalled as a child of the application,
    // and the next call deletes it.
    if (translator->load(Text{"qtbase_en", "qtbase_zh_TW", "qtbase_zh_CN"}.in(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QFont screen_font(const QString& family, double scale) {
    QFont font;
    font.setFamilies({family, "Liberation Sans", "WenQuanYi Zen Hei"});
    // The cast cuts off the fraction: a scale of 1.25 gives 16.25 and so 16 pixels.
    font.setPixelSize(static_cast<int>(design_font_pixels * scale));
    return font;
}

QIcon picture(const QString& stem) {
    return QIcon{":/bmps/" + stem + ".svg"};
}

double form_scale(QSize screen) {
    if (screen.width() <= 1024 && screen.height() < 768)
        return 1;
    // The smaller ratio wins, so that the design fits both ways: 1280 x 1024 gives the lesser of
    // 1.25 and 1.33, which is 1.25.
    return std::min(screen.width() / 1024.0, screen.height() / 768.0);
}

double popup_scale(QSize screen) {
    constexpr QSize known[] = {{1920, 1080}, {1680, 1050}, {1440, 900}, {1280, 800}, {1280, 1024}};
    // The size must match exactly: 1920 x 1080 gives 1.40625, but 1920 x 1200 is not in the list
    // and gives 1.
    return std::ranges::find(known, screen) != std::end(known) ? form_scale(screen) : 1;
}

} // namespace tavo
