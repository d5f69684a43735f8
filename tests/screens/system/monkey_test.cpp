// A seeded monkey at the keyboard. TAVO_MONKEY_KEYS sets how many keys each run presses, and
// TAVO_MONKEY_SEED where the seeds start; TAVO_MONKEY_LOG prints every step.
#include "driver/screen_test.h"

#include <QDialog>
#include <QMenu>

#include <random>

namespace tavo {
namespace {

// Both the number of seeds and the divisor that spreads their first screens: with 40 entries in
// bars, run 3 starts at entry 15, counted from 0, which is 24.
constexpr int runs = 8;
constexpr int keys_per_visit = 45;

int setting(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// No separator of paths is among them, so whatever is created stays inside the installation.
const QStringList words{"JV", "PV", "IV", "X",  "1110", "1210",     "2110",     "4010",     "9999",     "1",
                        "7",  "25", "0",  "-3", "12.5", "01032024", "31122024", "29022023", "15062019", "123",
                        "y",  "n",  " ",  "+",  "Rent", "O'Brien",  "50%",      "A|B",      "許你",     "账"};

/// Whole vouchers, which single keys would hardly ever put together.
const QStringList vouchers{"JV\n\n\n1110\nMonkey\n10\n\n1130\n\n\n10\n",
                           "PV\n\n\n1210\n\nD1\n\n5\n\n1110\n\n\n5\n"};

// Plays on the installation of ScreenTest, while pristine_ stays untouched so that the tables
// needed to log in can be copied back from it. The parameter is the number of the run.
class Monkey : public ScreenTest, public testing::WithParamInterface<int> {
protected:
    template <class Choices>
    auto one_of(const Choices& choices) {
        // There must be at least one choice, as the size is the divisor. An entry listed twice
        // comes up twice as often.
        return *std::next(std::begin(choices), random_() % std::size(choices));
    }

    // Called before the step is taken, so after a crash the last line names the step that led to
    // it.
    void note(const QString& step) const {
        if (qEnvironmentVariableIsSet("TAVO_MONKEY_LOG"))
            std::cerr << (operator_->screen() + "." + operator_->focused() + ": " + step).toStdString()
                      << '\n';
    }

    QKeyCombination any_key() {
        static constexpr Qt::Key common[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
                                             Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Down};
        static constexpr Qt::Key rare[] = {
            Qt::Key_Up,     Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape};
        // Half the keys are common ones, and Return is half of those, so about one key in four
        // goes on through the boxes.
        switch (random_() % 10) {
        case 0:
            return static_cast<Qt::Key>(Qt::Key_F1 + random_() % 12);
        case 1:
            return one_of(std::array{Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_Return,
                                     Qt::CTRL | Qt::Key_Insert, Qt::CTRL | Qt::Key_Delete,
                                     Qt::CTRL | Qt::Key_Tab});
        case 2:
            return Qt::ALT | static_cast<Qt::Key>(Qt::Key_A + random_() % 26);
        case 3:
        case 4:
            return one_of(rare);
        default:
            return one_of(common);
        }
    }

    /// Many buttons have no key.
    void click_any_control(Operator& op) {
        std::vector<QWidget*> controls;
        for (QWidget* control : op.form().findChildren<QWidget*>())
            if (control->isVisible() && control->isEnabled() &&
                (qobject_cast<QAbstractButton*>(control) || control->focusPolicy() != Qt::NoFocus))
                controls.push_back(control);
        if (controls.empty())
            return;
        QWidget& control = *one_of(controls);
        note("click " + control.objectName());
        op.click(control, {8, control.height() / 2});
    }

    /// Gives the number of keys that it took.
    int act(Operator& op) {
        // One roll decides for all the branches. Without a dialog of the toolkit or a popup, 0 and
        // 1 click, 2 to 6 type and the other 13 of 20 press a key; with a popup that gets this
        // far, 0 and 1 type as well.
        const auto roll = random_() % 20;
        if (op.screen() == "QFileDialog" && roll < 10) {
            op.pick_file(files_ / ("file" + std::to_string(random_())));
        } else if (op.screen().startsWith('Q') ||
                   (QApplication::activePopupWidget() && op.screen().isEmpty())) {
            // The toolkit's own dialogs could reach any folder, and the menu would start the help viewer.
            op.press(Qt::Key_Escape);
        } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                   menu && menu->objectName().endsWith("_pop")) {
            op.press(Qt::Key_Escape, 2);
        } else if (roll < 2 && !QApplication::activePopupWidget()) {
            click_any_control(op);
        } else if (roll < 7) {
            // A whole voucher begins with what goes into txtJCode, so it only fits from that box;
            // rolls of 5 and 6 still type single words there.
            const bool starts_voucher = op.focused() == "txtJCode" && roll < 5;
            const QString text = one_of(starts_voucher ? vouchers : words);
            note("type " + text);
            op.type(text);
            // Each character counts as a key, so a voucher uses up more of the visit than a single
            // word.
            return text.size();
        } else {
            const QKeyCombination key = any_key();
            note(QKeySequence{key}.toString());
            op.press(key);
        }
        return 1;
    }

    /// Ends the program, and undoes whatever the monkey has done that could keep it from logging in again.
    void start_afresh() {
        // The operator goes before the program it works, and both before the files are replaced
        // under them.
        operator_.reset();
        app_.reset();
        for (const Path file : {"DEMO/USER.DBF", "DEMO/USERMENU.DBF", "COMP_SYS.DBF"}) {
            write_file_atomically(installation.path() / file, read_file(pristine_.path() / file));
            // A .TAG file left beside it would belong to the table just replaced.
            remove_file((installation.path() / file).replace_extension(".TAG"));
        }
        remove_file(installation.path() / "GL_SYS.MEM");
    }

    void expect_sound_books() {
        for (const Path& folder : {installation.path(), installation.demo()})
            for (const Path& file : files_in(folder))
                EXPECT_FALSE(file.extension().string().starts_with(".ER")) << read_file(file).substr(0, 700);

        // Opened afresh from the folder, so what is checked is what reached the disk.
        Books books{installation.demo()};
        Gl& gl = books.gl();
        std::map<VoucherKey, Money> nets;
        // Debits less credits of one voucher must come to nothing: 10 into 1110 and 10 out of 1130
        // leave 0.
        gl.scan([&](const Row& line) { nets[VoucherKey::of(gl, line)] += line[gl.debit] - line[gl.credit]; });
        for (const auto& [key, net] : nets) {
            EXPECT_EQ(net, Money{}) << key.shown();
            // None would mean lines without their voucher, and two a voucher entered twice.
            EXPECT_EQ(books.tran().seek("code_no", key.values()).size(), 1u) << key.shown();
        }
    }

    // The run is added to the seed, so TAVO_MONKEY_SEED=8 gives seeds 8 to 15, none of which the
    // default 0 to 7 has used.
    std::mt19937 random_{static_cast<unsigned>(setting("TAVO_MONKEY_SEED", 0) + GetParam())};
    TestInstallation pristine_;
    ScratchFolder files_;
};

} // namespace

TEST_P(Monkey, BreaksNothing) {
    // The empty code stands for the company list. Voucher entry is where a book-keeper lives, so it comes
    // often.
    const QStringList bars{"",   "11", "12", "13", "14", "15", "16", "171", "172", "173",
                           "18", "11", "21", "22", "23", "24", "25", "26",  "27",  "28",
                           "29", "2A", "2B", "2C", "11", "2D", "2E", "2F",  "2G",  "31",
                           "32", "33", "34", "35", "36", "37", "38", "39",  "11",  "21"};
    qputenv("XDG_DATA_HOME", files_.path().c_str());
    switch_templates_on();
    language = static_cast<Language>(1 + GetParam() % 3);

    const int keys = setting("TAVO_MONKEY_KEYS", 500);
    // A failure ends the run after that visit, so the books show what it did and nothing later.
    for (int pressed = 0, visit = GetParam() * bars.size() / runs; pressed < keys && !HasFailure(); ++visit) {
        const QString& bar = bars[visit % bars.size()];
        Operator& op = bar.isEmpty() ? start().type("\n") : log_in().choose(bar);
        // A visit gets 45, 90 or 135 keys and ends sooner if its screen closes. The last may go
        // past the total.
        const int until = pressed + keys_per_visit * (1 + random_() % 3);
        while (pressed < until && !op.has_ended() &&
               (!op.screen().isEmpty() || QApplication::activePopupWidget()))
            pressed += act(op);
        start_afresh();
        expect_sound_books();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, runs));

} // namespace tavo
