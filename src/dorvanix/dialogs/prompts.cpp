/*
 * Holds the message box, the guard around writes and the file and folder pickers. A message box is
 * described by one number that packs the set of buttons, the icon and the default button, and
 * three places here each take out their part. The pickers set up a toolkit dialog and pass it to
 * ask_path(), which adds captions and translated details, runs it and returns an empty path when
 * nothing was chosen.
 */
#include "dorvanix/dialogs/prompts.h"

#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/toolkit_dialog.h"
#include "platform/os/failure_words.h"
#include "platform/os/paths.h"
#include "platform/store/transaction.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace tavo {
namespace {

constexpr Text write_failed{"The data could not be written, and nothing has been changed.\n",
                            "無法寫入資料，所有資料均未改動。\n", "无法写入资料，所有资料均未改动。\n"};
constexpr Text stand_in_written{"The table is read from another folder and is not written here: %1",
                                "這個資料檔案是從另一個目錄讀取的，在這裡只能讀取，不能寫入：%1",
                                "这个资料文件是从另一个目录读取的，在这里只能读取，不能写入：%1"};

// A key of Key_unknown means that the button has no letter of its own.
struct Choice {
    const char* name;
    Text caption;
    Qt::Key key = Qt::Key_unknown;
};

/// In the order of Answer.
constexpr Choice choices[] = {{"cmdOK", {"OK", "確定", "确定"}},
                              {"cmdCancel", {"Cancel", "取消"}},
                              {"cmdAbort", {"\\<Abort", "中止(\\<A)"}, Qt::Key_A},
                              {"cmdRetry", {"\\<Retry", "重試(\\<R)", "重试(\\<R)"}, Qt::Key_R},
                              {"cmdIgnore", {"\\<Ignore", "忽略(\\<I)"}, Qt::Key_I},
                              {"cmdYes", {"\\<Yes", "是(\\<Y)"}, Qt::Key_Y},
                              {"cmdNo", {"\\<No", "否(\\<N)"}, Qt::Key_N}};

// The remainder by 16 picks the buttons and must be 0 to 5. A type of 292 is 256 + 32 + 4: set 4
// gives Yes and No, icon 2 is the question, and default position 1 is No.
std::vector<Answer> answers_of(int type) {
    const std::vector<Answer> sets[] = {{msg_ok},
                                        {msg_ok, msg_cancel},
                                        {msg_abort, msg_retry, msg_ignore},
                                        {msg_yes, msg_no, msg_cancel},
                                        {msg_yes, msg_no},
                                        {msg_retry, msg_cancel}};
    return sets[type % 16];
}

// The part between 16 and 255, in steps of 16, picks the icon. It must come to 0 to 4; 0 shows the
// same icon as 4.
const char* icon_of(int type) {
    constexpr const char* stems[] = {"information", "stop", "question", "exclamation", "information"};
    return stems[type % 256 / 16];
}

/// The toolkit writes a file's size and date in the words of the system, English in the end, and a folder's
/// kind in English whatever its translations. These are in the screens' language, and the date as every
/// screen writes one.
class FileDetails : public QIdentityProxyModel {
public:
    FileDetails(QObject* parent, const Locale& locale) : QIdentityProxyModel(parent), locale_(locale) {}

    // Changes only the text on display, and only over a file system model; other roles and cells
    // pass through unchanged.
    QVariant data(const QModelIndex& index, int role) const override {
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
            files && role == Qt::DisplayRole) {
            // The index belongs to this proxy, and the file model accepts only its own, so it is
            // mapped first.
            const QFileInfo file = files->fileInfo(mapToSource(index));
            if (index.column() == kind_column && file.isDir())
                return locale_(folder);
            // Sizes below 1024 are written as plain bytes in the screen's language; from 1024 on,
            // Qt picks the unit.
            if (index.column() == size_column && file.isFile())
                return file.size() < 1024 ? locale_(bytes).arg(file.size())
                                          : QLocale().formattedDataSize(file.size());
            if (const QDateTime modified = file.lastModified();
                index.column() == date_column && modified.isValid())
                return locale_(Date{modified.date().year(), modified.date().month(), modified.date().day()}) +
                       " " + modified.time().toString("hh:mm");
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr Text bytes{"%1 bytes", "%1 位元組", "%1 字节"};
    static constexpr Text folder{"Folder", "資料夾", "文件夹"};
    // These follow the fixed column order of QFileSystemModel: name, size, kind, date.
    static constexpr int size_column = 1;
    static constexpr int kind_column = 2;
    static constexpr int date_column = 3;
    Locale locale_;
};

Path ask_path(App& app, QFileDialog& dialog, const Caption& title, const Caption& label = {}) {
    // A blank title keeps the toolkit's own. Line breaks and runs of spaces in a caption become
    // single spaces, as a title bar has one line.
    if (const QString text = title.in(app.language).trimmed(); !text.isEmpty())
        dialog.setWindowTitle(text.simplified());
    if (const QString text = label.in(app.language); !text.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, text);
    // The toolkit sizes its columns for its own font and for sizes such as "128.88 GB", so that ours cut
    // sizes, types and dates short. The names take what room is left.
    if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new FileDetails{&dialog, app.locale()});
    // Accepting with nothing selected counts as cancelling, which also keeps front() off an empty
    // list.
    const bool chosen = run_toolkit_dialog(app, dialog, {720, 460}) && !dialog.selectedFiles().isEmpty();
    return chosen ? to_path(dialog.selectedFiles().front()) : Path{};
}

// Both cases are listed for file systems that tell them apart: "pdf" gives "PDF (*.PDF *.pdf)".
QString filter_for(const QString& extension) {
    return QString{"%1 (*.%1 *.%2)"}.arg(extension.toUpper(), extension.toLower());
}

} // namespace

MessageBox::MessageBox(App& app, QString message, int type)
    : baseform(app, "MessageBox", app.title()), text(std::move(message)), type(type) {
    no_close_box();
    // Works on a copy, so that text keeps the message as it was given, while the label shows
    // carriage returns as line breaks.
    auto* label = new clabel{this, "lblText", QString{text}.replace('\r', '\n').trimmed()};
    label->wrap_at(560);

    const std::vector<Answer> answers = answers_of(type);
    std::vector<Item> buttons;
    for (int position = 0; const Answer given : answers) {
        // Answers are numbered from 1 and the table from 0.
        const Choice& choice = choices[given - 1];
        auto* button = new cbutton{this, choice.name, choice.caption, "", [this, given] { answer(given); }};
        buttons.emplace_back(*button);
        // The bare letter works with and without Shift, so a capital answers too.
        if (choice.key != Qt::Key_unknown)
            for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier})
                on_key(modifier | choice.key, button->on_click);
        // The part above 256 is the default button's position, counted from 0. A position beyond
        // the last button sets no focus here.
        if (position++ == type / 256)
            focus(*button);
    }
    // Escape gives the last answer of the set: OK when it stands alone, No for Yes and No, Ignore
    // for Abort, Retry and Ignore.
    on_key(Qt::Key_Escape, [this, harmless = answers.back()] { answer(harmless); });
    // As in the system's own message boxes.
    on_key(Qt::CTRL | Qt::Key_C, [label] { QGuiApplication::clipboard()->setText(label->text()); });
    body(Down{Across{Picture{icon_of(type), {36, 36}}, *label}, Buttons{buttons}});
    label->setMinimumWidth(std::max(label->width(), px(220)));
}

void MessageBox::answer(Answer given) {
    uretval = given;
    release();
}

Answer message_box(App& app, const Caption& text, int type) {
    return run_modal<MessageBox>(app, text.in(app.language), type);
}

// Returns true when the write went through. On false the operator has already been told, so the
// caller should add no message. Handlers are tried in order, so the two special cases must stand
// before the general Error.
bool try_writing(App& app, const Action& write) {
    try {
        write();
        return true;
    } catch (const FolderBusy&) {
        app.lock_notice.refuse_step();
        return false;
    } catch (const StandInWritten& refused) {
        poperror(app, write_failed.in(app.language) +
                          stand_in_written.in(app.language).arg(to_qstring(refused.file)));
        return false;
    } catch (const Error& failure) {
        // The error handler lets the operator pick a missing table.
        if (failure.number == ErrorNumber::internal || is_missing_table(failure))
            throw;
        poperror(app, write_failed.in(app.language) + failure_line(failure, app.locale()));
        return false;
    }
}

Path ask_save_file(App& app, const Caption& title, const Path& proposed, const QString& extension,
                   Overwriting overwriting) {
    QFileDialog dialog{app.desktop.top_window(), {}, to_qstring(proposed), filter_for(extension)};
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by Qt when the operator types a name without an extension.
    dialog.setDefaultSuffix(extension);
    // Qt asks before replacing a file by default; the question is dropped only when the caller
    // wants silent overwriting.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, overwriting == Overwriting::silently);
    return ask_path(app, dialog, title);
}

Path ask_open_file(App& app, const Caption& title, const Path& folder, const QString& extension,
                   const Caption& button, const Caption& label) {
    QFileDialog dialog{app.desktop.top_window(), {}, to_qstring(folder), filter_for(extension)};
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An empty caption keeps the toolkit's own word on the button.
    if (const QString caption = button.in(app.language); !caption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, caption);
    return ask_path(app, dialog, title, label);
}

Path ask_folder(App& app, const Caption& title, const Path& start, const Caption& label) {
    QFileDialog dialog{app.desktop.top_window(), {}, to_qstring(start)};
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const Path folder = ask_path(app, dialog, title, label);
    // A cancelled choice must stay empty, so the separator is added only to a real folder.
    return folder.empty() ? folder : with_separator(folder);
}

} // namespace tavo
