/*
 * Paints pages as pictures for people, and reads back the texts that pages or widgets paint. For
 * reading, a TextRecorder takes the place of the paper: QPainter hands it each piece of text, and
 * it joins the pieces that belong together. printed_texts sorts the result into reading order, and
 * page_lines relies on that order to build its lines, which page_text joins.
 */
#include "support/gallery.h"

#include "support/support.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

namespace tavo {
namespace {

/// A paint device that notes where which text is drawn.
class TextRecorder : public QPaintDevice, private QPaintEngine {
public:
    /// As large as what is painted on it, where that is a widget.
    explicit TextRecorder(QSize size = {}) : QPaintEngine(AllFeatures), size_(size) {}

    // Qt asks for the engine through a const function but paints through a pointer that is not
    // const.
    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }

    std::vector<PrintedText> texts;

private:
    // 72 dots to the inch make one unit a point. Without a valid size, width and height are given
    // as 72 too.
    int metric(PaintDeviceMetric metric) const override {
        // Qt wants the ratio multiplied by its scale here, so a ratio of 1 is the scale itself.
        if (metric == PdmDevicePixelRatioScaled)
            return static_cast<int>(devicePixelRatioFScale());
        if (size_.isValid() && (metric == PdmWidth || metric == PdmHeight))
            return metric == PdmWidth ? size_.width() : size_.height();
        return metric == PdmDevicePixelRatio ? 1 : 72;
    }
    // QPainter does not become active unless this returns true.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

    // A text arrives in pieces, one for each script and font.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const qreal size = item.font().pixelSize();
        // The text's position is on its baseline, so the box reaches up from there by the type's
        // size. The transform takes it to the device's coordinates.
        const QRectF box = painter()->transform().mapRect(QRectF{at.x(), at.y() - size, item.width(), size});
        // A piece goes on from the last text if it has the same baseline and starts where that
        // text ended: after an end at 120.0, a start at 120.1 is joined and one at 121 begins a
        // new text.
        const bool goes_on = !texts.empty() && qAbs(texts.back().box.bottom() - box.bottom()) < 0.01 &&
                             qAbs(texts.back().box.right() - box.left()) < 0.2;
        if (!goes_on)
            texts.push_back({{}, box});
        texts.back().text += item.text();
        texts.back().box |= box;
    }

    QSize size_;
};

bool on_one_line(const PrintedText& one, const PrintedText& other) {
    return qAbs(one.box.bottom() - other.box.bottom()) < 2;
}

} // namespace

Path gallery_path(const std::string& name, Language language) {
    const Path folder = Path{TAVO_SOURCE_DIR} / "build" / "gallery";
    create_folder(folder);
    return folder / (name + '-' + std::to_string(static_cast<int>(language)) + ".png");
}

void add_to_gallery(const Pages& pages, const std::string& layout, Language language) {
    constexpr qreal pixels_per_point = 1.75;
    // A page of 595 by 842 points becomes 1041 by 1474 pixels.
    QImage image{(pages.page_size() * pixels_per_point).toSize(), QImage::Format_RGB32};
    image.fill(Qt::white);
    QPainter painter{&image};
    pages.paint(painter, 0, image.rect());
    painter.end();
    EXPECT_TRUE(image.save(to_qstring(gallery_path("layout-" + layout, language))));
}

PageContext sample_page_context(Language language) {
    return {.layout_folder = Path{TAVO_SOURCE_DIR} / "data" / "layouts",
            .locale = {language},
            .company = Text{"Sample Trading Ltd.", "示範貿易有限公司", "示范贸易有限公司"}.in(language),
            .now = {{2024, 12, 31}, {17, 30}}};
}

std::vector<PrintedText> painted_texts(QWidget& widget) {
    TextRecorder recorder{widget.size()};
    widget.render(&recorder);
    return recorder.texts;
}

std::vector<PrintedText> printed_texts(const Pages& pages, int page) {
    TextRecorder recorder;
    QPainter painter{&recorder};
    // The target is as large as the page itself, so that the boxes come out in points.
    pages.paint(painter, page, {{}, pages.page_size()});
    painter.end();
    std::vector<PrintedText> texts = std::move(recorder.texts);
    std::ranges::stable_sort(texts, {}, [](const PrintedText& each) { return each.box.bottom(); });
    // Baselines may differ by a little within a line, so the sort above can leave its texts out of
    // order from left to right. Each line is gathered by its distance from its first text, then
    // sorted by left edge.
    for (auto first = texts.begin(); first != texts.end();) {
        const auto end =
            std::find_if(first, texts.end(), [&](auto& each) { return !on_one_line(*first, each); });
        std::ranges::stable_sort(first, end, {}, [](const PrintedText& each) { return each.box.left(); });
        first = end;
    }
    return texts;
}

QStringList page_lines(const Pages& pages, int page) {
    const std::vector<PrintedText> texts = printed_texts(pages, page);
    QStringList lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0 && on_one_line(texts[i - 1], texts[i]))
            lines.last() += '|' + texts[i].text.trimmed();
        else
            lines << texts[i].text.trimmed();
    }
    return lines;
}

std::string page_text(const Pages& pages, int page) {
    return page_lines(pages, page).join('\n').toStdString() + '\n';
}

} // namespace tavo
