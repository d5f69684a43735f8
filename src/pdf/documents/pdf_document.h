// An A4 PDF file being written, page after page. Lengths are millimetres from the page's top left corner.
#pragma once

#include "pdf/documents/pdf_font.h"
#include "pdf/documents/pdf_links.h"

#include "platform/os/file.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include <map>

namespace tavo {

/// A page, counted from 1, and a height on it.
struct PdfPlace {
    int page;
    qreal top;
};

/// Which end of its baseline a text is placed by.
enum class TextEnd { left, right };

struct Lettering {
    /// In points.
    int size = 9;
    QColor colour = Qt::black;
    TextEnd placed_by = TextEnd::left;
};

struct Stroke {
    qreal width;
    QColor colour;
};

/// Writes beside the file through the store's own calls, so that a failure keeps the system's reason.
class AsideDevice : public QIODevice {
public:
    explicit AsideDevice(const Path& file);

    /// The failure that stopped the writing, if any.
    const std::optional<Error>& failure() const { return failure_; }
    void put_in_place();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    AsideFile aside_;
    File file_{aside_.path(), File::overwrite};
    std::uint64_t written_ = 0;
    std::optional<Error> failure_;
};

/// A failure to write is an Error. The file appears only when it is saved.
class PdfDocument {
public:
    /// Starts on its first page. Only the glyphs that are used are embedded.
    PdfDocument(const Path& file, const QString& title, QString font_name);

    void add_page();
    void draw_text(QPointF at, const QString& text, const Lettering& lettering);
    /// An outline; without height, a horizontal rule.
    void draw_box(const QRectF& box, const Stroke& stroke);
    /// A click in `area` opens another PDF file, named from this one's folder, in a new window.
    void add_link(const QRectF& area, const QString& file, PdfPlace place);
    void save();

private:
    [[noreturn]] void fail() const;
    PdfFont& font_of(int size);

    Path path_;
    QString font_name_;
    AsideDevice file_;
    QPdfWriter writer_{&file_};
    QPainter painter_;
    std::map<int, PdfFont> fonts_; // by size
    std::vector<PdfLink> links_;
    int page_ = 1;
};

} // namespace tavo
