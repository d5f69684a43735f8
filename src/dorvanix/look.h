// Colours, fonts, pictures and scaling: what makes all screens look like one product.
#pragma once

#include "platform/text/locale.h"

#include <QColor>
#include <QFont>
#include <QIcon>

namespace tavo {

namespace colour {
constexpr QColor desktop{64, 128, 128};
constexpr QColor form{238, 242, 242};
constexpr QColor card{250, 252, 252};
constexpr QColor line{196, 208, 208};
constexpr QColor heading{28, 88, 92};
constexpr QColor selection{30, 112, 122};
/// Selected text inside a box that is itself in the selection colour.
constexpr QColor deep_selection{10, 58, 68};
constexpr QColor entry{255, 255, 240};
} // namespace colour

/// The toolkit's style and palette, and the language of its own dialogs.
void apply_look(Language language);

/// `family` where it is installed, else the fonts that come with the system.
QFont screen_font(const QString& family, double scale);

/// A picture of bmps/, by its stem.
QIcon picture(const QString& stem);

/// Screens are designed for 1024 x 768. This is below 1 on a smaller display, where nothing is scaled.
double form_scale(QSize screen);
/// Pop-ups grow only on a few common displays.
double popup_scale(QSize screen);

/// A text for the operator: in three languages, or already in the right one.
class Caption {
public:
    Caption() = default;
    Caption(const Text& text) : text_(text) {}
    Caption(QString text) : fixed_(std::move(text)) {}
    Caption(const char* text) : fixed_(text) {}

    QString in(Language language) const { return text_ ? text_->in(language) : fixed_; }
    /// For a button, check box or menu bar, where "\<" marks the access key and "&" is itself.
    QString with_access_key(Language language) const {
        return in(language).replace("&", "&&").replace("\\<", "&");
    }

private:
    std::optional<Text> text_;
    QString fixed_;
};

} // namespace tavo
