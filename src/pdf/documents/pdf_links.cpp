/*
 * Adds links to a finished PDF file by appending to it, without changing a byte of what is there.
 * WrittenPdf finds the old cross-reference table, the trailer's entries and each page's annotation
 * array. Update then writes the link objects and new versions of those arrays, and closes with a
 * section that refers back to the old table. The reader follows the layout that Qt writes and is
 * not a general PDF parser.
 */
#include "pdf/documents/pdf_links.h"

#include "platform/os/file.h"

#include <QRegularExpression>

namespace tavo {
namespace {

constexpr std::size_t xref_entry_size = 20;
constexpr std::size_t block_size = 1 << 20;

/// What an update must know of the file. Each page that Qt writes refers to an empty array of annotations.
class WrittenPdf {
public:
    explicit WrittenPdf(const File& file) : file_(file) {
        const std::uint64_t tail_size = std::min<std::uint64_t>(file.size(), 512);
        const QString tail = text_at(file.size() - tail_size, tail_size);
        xref = found(tail, R"(startxref\s+(\d+)\s+%%EOF)").toULongLong();
        size = found(tail, R"(/Size (\d+))").toInt();
        root = reference(tail, "/Root");
        info = reference(tail, "/Info");
        // The entries start right after the table's heading: "xref\n0 57\n" takes 10 bytes, so
        // object 3 has its entry 10 + 3 * 20 = 70 bytes after the table's start.
        first_entry_ = xref + found(text_at(xref, 32), R"(^(xref\n0 \d+\n))").size();

        const QString kids = found(object(reference(object(root), "/Pages")), R"(/Kids\s*\[([^\]]*)\])");
        // "4 0 R 9 0 R" gives 4 and 9. The kids are taken to be the pages themselves, in order, so
        // the array of page 1 comes first.
        for (const QString& kid : kids.trimmed().split(" 0 R", Qt::SkipEmptyParts))
            annotation_arrays.push_back(reference(object(kid.toInt()), "/Annots"));
    }

    std::uint64_t xref;
    /// The first object number that is free.
    int size;
    int root;
    int info;
    /// The object number of each page's array.
    std::vector<int> annotation_arrays;

private:
    QString text_at(std::uint64_t offset, std::size_t length) const {
        return QString::fromLatin1(QByteArrayView{file_.read_at(offset, length)});
    }

    QString object(int number) const {
        const std::uint64_t start = text_at(first_entry_ + number * xref_entry_size, 10).toULongLong();
        // Reads 512 bytes, then 2048, then 8192, until the object's end is inside. If the file
        // ends first, the whole text is returned, and found() throws when the wanted entry is not
        // in it.
        for (std::uint64_t length = 512;; length *= 4) {
            const QString text = text_at(start, std::min(length, file_.size() - start));
            if (const qsizetype end = text.indexOf("endobj"); end >= 0 || start + length >= file_.size())
                return text.left(end);
        }
    }

    // Throws when nothing matches, so callers can use the result without checking it.
    QString found(const QString& text, const QString& pattern) const {
        const QRegularExpressionMatch match = QRegularExpression{pattern}.match(text);
        if (!match.hasMatch())
            throw Error{ErrorNumber::write_failed, "The file is incomplete", file_.path()};
        return match.captured(1);
    }

    int reference(const QString& text, const QString& key) const {
        return found(text, key + R"(\s+(\d+) 0 R)").toInt();
    }

    const File& file_;
    std::uint64_t first_entry_;
};

/// New objects and new versions of old ones, and the cross-reference section that lists them.
class Update {
public:
    // Writing starts at the old end of the file.
    Update(File& file, const WrittenPdf& pdf) : file_(file), pdf_(pdf), written_(file.size()) {}

    /// Returns the new object's number.
    int add(const std::string& body) {
        // Taken before the object is listed, because the list's length is part of the number: with
        // 57 as the first free number, the objects get 57, 58 and so on.
        const int number = next_number();
        added_.push_back(put_object(number, body));
        return number;
    }

    // When a number is replaced twice, the later version counts.
    void replace(int number, const std::string& body) { replaced_[number] = put_object(number, body); }

    void finish() {
        // Noted before the section is written, as startxref has to give its first byte.
        const std::uint64_t xref = offset();
        put("xref\n0 1\n0000000000 65535 f \n");
        // Replaced objects have scattered numbers, so each gets a subsection of one entry. The new
        // ones are numbered without gaps and share a single subsection.
        for (const auto& [number, start] : replaced_)
            put(std::to_string(number) + " 1\n" + entry(start));
        put(std::to_string(pdf_.size) + ' ' + std::to_string(added_.size()) + '\n');
        for (const std::uint64_t start : added_)
            put(entry(start));
        // Prev leads to the old table, where a viewer finds the objects that were not replaced.
        put(QString{"trailer\n<</Size %1/Root %2 0 R/Info %3 0 R/Prev %4>>\nstartxref\n%5\n%%EOF\n"}
                .arg(next_number())
                .arg(pdf_.root)
                .arg(pdf_.info)
                .arg(pdf_.xref)
                .arg(xref)
                .toStdString());
        flush();
    }

private:
    // Fills the offset up to ten digits, which makes the entry exactly 20 bytes: 1234 becomes
    // "0000001234 00000 n \n".
    static std::string entry(std::uint64_t start) {
        const std::string digits = std::to_string(start);
        return std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }

    int next_number() const { return pdf_.size + static_cast<int>(added_.size()); }
    // Where the next byte will stand in the file, counting the bytes that still wait to be
    // written.
    std::uint64_t offset() const { return written_ + pending_.size(); }

    std::uint64_t put_object(int number, const std::string& body) {
        const std::uint64_t start = offset();
        put(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
        return start;
    }

    void put(const std::string& bytes) {
        pending_ += bytes;
        if (pending_.size() >= block_size)
            flush();
    }

    void flush() {
        file_.write_at(written_, pending_);
        written_ += pending_.size();
        pending_.clear();
    }

    File& file_;
    const WrittenPdf& pdf_;
    std::uint64_t written_;
    std::string pending_;
    std::vector<std::uint64_t> added_;
    std::map<int, std::uint64_t> replaced_;
};

std::string number_text(qreal points) {
    // Gives a decimal point whatever the user's locale, as PDF needs: 813.65 is written with one
    // decimal.
    return QByteArray::number(points, 'f', 1).toStdString();
}

/// A name of plain ASCII is a string that every viewer reads; any other is also given in Unicode.
std::string file_specification(const std::string& name) {
    if (std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; })) {
        std::string literal = "(";
        // Brackets and backslashes would otherwise be read as part of the string's syntax:
        // "a(1).pdf" becomes "(a\(1\).pdf)".
        for (const char c : name)
            literal += c == '(' || c == ')' || c == '\\' ? std::string{'\\', c} : std::string{c};
        return literal + ')';
    }
    // Hexadecimal UTF-16 after its byte order mark: "é" gives feff00e9, while the plain entry
    // holds its UTF-8 bytes c3a9.
    QString utf16 = "feff";
    for (const QChar unit : QString::fromStdString(name))
        utf16 += QString::number(unit.unicode(), 16).rightJustified(4, '0');
    return "<</Type/Filespec/F<" + QByteArray::fromStdString(name).toHex().toStdString() + ">/UF<" +
           utf16.toStdString() + ">>>";
}

std::string annotation(const PdfLink& link) {
    std::string corners;
    // The area's heights count from the foot, so top() is the lower edge here and the order is
    // left, lower, right, upper.
    for (const qreal edge : {link.area.left(), link.area.top(), link.area.right(), link.area.bottom()})
        corners += number_text(edge) + ' ';
    // In another file a page is named by its index from 0.
    return "<</Subtype/Link/Border[0 0 0]/Rect[" + corners + "]/A<</S/GoToR/NewWindow true/F" +
           file_specification(link.target_file) + "/D[" + std::to_string(link.target_page - 1) +
           "/XYZ null " + number_text(link.target_top) + " null]>>>>";
}

} // namespace

// Links must come sorted by page. If a page came up in two groups, its second array would replace
// the first and drop those links. Pages without links keep their empty array.
void append_links(const Path& path, std::span<const PdfLink> links) {
    if (links.empty())
        return;
    File file{path, File::update};
    const WrittenPdf pdf{file};
    Update update{file, pdf};
    for (auto link = links.begin(); link != links.end();) {
        const int page = link->page;
        std::string references;
        for (; link != links.end() && link->page == page; ++link)
            references += std::to_string(update.add(annotation(*link))) + " 0 R\n";
        update.replace(pdf.annotation_arrays.at(page - 1), '[' + references + ']');
    }
    // Writes out the last block too; until then the file has no section that lists the new
    // objects.
    update.finish();
}

} // namespace tavo
