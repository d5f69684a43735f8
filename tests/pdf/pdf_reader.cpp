/*
 * Runs two embedded Python scripts over a PDF and turns the tab-separated rows they print into
 * structs. One script gives whole lines with the link that covers them, the other gives single
 * runs of text with their place and font size. Cells are taken by position, so a script's print
 * and the initializer that reads it must change together.
 */
#include "pdf/pdf_reader.h"

namespace tavo {
namespace {

// Words whose feet fall in the same 5 mm band form one line: a foot at 100 points is 35.28 mm
// down, so `top` is 35. PDF heights run upwards, so they are taken from 842, the page height in
// points. A link covers a line when `top` lies strictly inside its rectangle. The target page
// counts from 0 in the link, hence the 1 added.
constexpr const char* reader = R"py(
import collections, html, json, re, subprocess, sys
run = lambda *command: subprocess.check_output(command).decode()
mm = lambda points: points * 25.4 / 72
run('qpdf', '--check', sys.argv[1])
pdf = json.loads(run('qpdf', '--json=2', sys.argv[1]))
value = lambda reference: pdf['qpdf'][1]['obj:' + reference]['value']
pages = run('pdftotext', '-bbox', sys.argv[1], '-').split('<page ')[1:]

for number, (page, text) in enumerate(zip(pdf['pages'], pages), 1):
    lines = collections.defaultdict(list)
    for x, foot, word in re.findall(r'xMin="(.*?)".*yMax="(.*?)">(.*)</word>', text):
        lines[int(mm(float(foot)) // 5 * 5)].append((float(x), html.unescape(word)))
    links = [value(link) for link in value(value(page['object'])['/Annots'])]
    for top, words in sorted(lines.items()):
        target = ['', 0, 0]
        for link in links:
            if mm(842 - link['/Rect'][3]) < top < mm(842 - link['/Rect'][1]):
                action = link['/A']
                assert action['/S'] == '/GoToR' and action['/NewWindow']
                name = action['/F']['/UF'] if isinstance(action['/F'], dict) else action['/F']
                target = [name.removeprefix('u:'), action['/D'][0] + 1, round(mm(842 - action['/D'][3]))]
        print(number, top, ' '.join(word for x, word in sorted(words)), *target, sep='\t')
)py";

// The scale rests on a page width of 210 mm: at 1785 units it is 8.5, and a font size of 30
// becomes 10 points. `sizes` outlives the page loop, so text can use a font listed on an earlier
// page.
constexpr const char* text_reader = R"py(
import subprocess, sys, xml.etree.ElementTree as tree
pages = tree.fromstring(subprocess.check_output(['pdftohtml', '-xml', '-i', '-stdout', '-zoom', '3', sys.argv[1]]))
sizes = {}
for page in pages.iter('page'):
    scale = float(page.get('width')) / 210
    for font in page.iter('fontspec'):
        sizes[font.get('id')] = round(float(font.get('size')) / scale * 72 / 25.4)
    for text in page.iter('text'):
        print(page.get('number'), float(text.get('left')) / scale, float(text.get('top')) / scale,
              sizes[text.get('font')], ''.join(text.itertext()), sep='\t')
)py";

} // namespace

std::vector<PdfLine> read_pdf(const Path& file) {
    std::vector<PdfLine> lines;
    for (const QString& line : run_python(reader, {to_qstring(file)}).split('\n', Qt::SkipEmptyParts)) {
        // Empty cells must stay here: a line without a link has an empty fourth cell, then two
        // zeros.
        const QStringList cells = line.split('\t');
        lines.push_back(
            {cells[0].toInt(), cells[1].toInt(), cells[2], cells[3], cells[4].toInt(), cells[5].toInt()});
    }
    return lines;
}

std::string text_below(int top, const std::vector<PdfLine>& lines) {
    QString text;
    for (const PdfLine& line : lines)
        if (line.top > top)
            text += '\n' + line.text + (line.target_file.isEmpty() ? "" : " >");
    return text.toStdString();
}

std::vector<PdfText> read_pdf_texts(const Path& file) {
    std::vector<PdfText> texts;
    for (const QString& line : run_python(text_reader, {to_qstring(file)}).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split('\t');
        texts.push_back(
            {cells[0].toInt(), cells[1].toDouble(), cells[2].toDouble(), cells[3].toInt(), cells[4]});
    }
    return texts;
}

PdfText text_holding(const QString& text, const std::vector<PdfText>& texts) {
    const auto found =
        std::ranges::find_if(texts, [&](const PdfText& each) { return each.text.contains(text); });
    if (found != texts.end())
        return *found;
    // This does not stop the test; the caller goes on with an empty text on page 0.
    ADD_FAILURE() << "No text holds " << text.toStdString();
    return {};
}

} // namespace tavo
