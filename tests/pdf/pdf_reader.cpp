#include "pdf/pdf_reader.h"

namespace tavo {
namespace {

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

} // namespace

std::vector<PdfLine> read_pdf(const Path& file) {
    std::vector<PdfLine> lines;
    for (const QString& line : run_python(reader, {to_qstring(file)}).split('\n', Qt::SkipEmptyParts)) {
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

} // namespace tavo
