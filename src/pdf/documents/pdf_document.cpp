/*
 * Turns drawing calls in millimetres into a PDF file. The painter draws on Qt's PDF writer, which
 * writes through a device into a file set aside. The device remembers a failed write, and the
 * document throws it as an Error at the next page or on saving. Links are only collected while
 * drawing, and are added once the finished file is in place.
 */
#include "pdf/documents/pdf_document.h"

#include "platform/os/failure_words.h"
#include "platform/os/memory.h"
#include "platform/os/paths.h"
#include "platform/report/typesetter.h"

namespace tavo {
namespace {

constexpr int points_per_inch = 72;
constexpr qreal points_per_mm = points_per_inch / 25.4;
constexpr qreal units_per_mm = points_per_mm * units_per_point;

// PDF measures heights from the foot of the page, in points: 10 mm from the top is 842 - 28.3 =
// 813.7.
qreal points_from_foot(qreal top) {
    constexpr qreal a4_height = 842;
    return a4_height - top * points_per_mm;
}

} // namespace

AsideDevice::AsideDevice(const Path& file) : aside_(file) {
    open(QIODevice::WriteOnly);
}

void AsideDevice::put_in_place() {
    aside_.put_in_place();
}

qint64 AsideDevice::writeData(const char* data, qint64 length) {
    try {
        file_.write_at(written_, {data, static_cast<std::size_t>(length)});
        written_ += length;
        return length;
    } catch (const Error& failure) {
        // Kept here and reported to Qt as -1, so that no exception passes through Qt's code.
        failure_ = failure;
        return -1;
    }
}

PdfDocument::PdfDocument(const Path& file, const QString& title, QString font_name)
    : path_(file), font_name_(std::move(font_name)), file_(file) {
    keep_freed_memory(); // Qt takes and frees megabytes for every page
    writer_.setTitle(title);
    // Makes one device unit the same as one unit of the typesetter. It must be set before the
    // painter begins.
    writer_.setResolution(points_per_inch * units_per_point);
    writer_.setPageLayout({QPageSize{QPageSize::A4}, QPageLayout::Portrait, {}});
    if (!painter_.begin(&writer_))
        fail();
}

void PdfDocument::fail() const {
    if (file_.failure())
        throw told_of(*file_.failure(), path_);
    throw Error{ErrorNumber::write_failed, "The PDF file cannot be put together", path_};
}

void PdfDocument::add_page() {
    // The device is asked as well, since an earlier write may have failed without newPage()
    // telling.
    if (!writer_.newPage() || file_.failure())
        fail();
    ++page_;
}

PdfFont& PdfDocument::font_of(int size) {
    return fonts_.try_emplace(size, font_name_, size * units_per_point).first->second;
}

void PdfDocument::draw_text(QPointF at, const QString& text, const Lettering& lettering) {
    PdfFont& font = font_of(lettering.size);
    QPointF start = at * units_per_mm;
    if (lettering.placed_by == TextEnd::right)
        start.rx() -= font.width(text);
    if (painter_.pen().color() != lettering.colour)
        painter_.setPen(lettering.colour);
    font.draw(painter_, start, text);
}

void PdfDocument::draw_box(const QRectF& box, const Stroke& stroke) {
    const QRectF scaled{box.topLeft() * units_per_mm, box.size() * units_per_mm};
    painter_.setPen({stroke.colour, stroke.width * units_per_mm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin});
    if (scaled.height() == 0)
        painter_.drawLine(scaled.topLeft(), scaled.topRight());
    else
        painter_.drawRect(scaled);
}

void PdfDocument::add_link(const QRectF& area, const QString& file, PdfPlace place) {
    // The corner is the lower left one, and the height then counts upwards. An area from 20 to 25
    // mm below the top runs from 771.1 to 785.3 points.
    const QPointF corner{area.left() * points_per_mm, points_from_foot(area.bottom())};
    links_.push_back({.page = page_,
                      .area = {corner, area.size() * points_per_mm},
                      .target_file = file.toStdString(),
                      .target_page = place.page,
                      .target_top = points_from_foot(place.top)});
}

void PdfDocument::save() {
    if (!painter_.end() || file_.failure())
        fail();
    // The links are added by opening the file at its path, so it has to be complete and in place
    // first.
    file_.put_in_place();
    append_links(path_, links_);
}

} // namespace tavo
