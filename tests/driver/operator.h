// An operator at the real program. Each action returns when the program waits for the next key, in
// whichever screen or dialog that may be.
#pragma once

#include "dorvanix/dialogs/prompts.h"
#include "driver/fiber.h"

namespace tavo {

class Operator {
public:
    /// Starts the program, which then waits at the welcome screen.
    explicit Operator(App& app);
    /// Leaves every screen and ends the program.
    ~Operator();

    /// "\n" is Enter and "\t" Tab; Chinese arrives as from an input method.
    Operator& type(const QString& keys);
    Operator& press(QKeyCombination key, int times = 1);
    /// With the mouse, on a control of the top form, by its name.
    Operator& click(const QString& control);
    Operator& click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers keys = {});
    Operator& double_click(QWidget& widget, QPoint at);
    /// Presses the left button at `from`, moves to `to` and lets go there.
    Operator& drag(QWidget& widget, QPoint from, QPoint to);
    /// Clicks into a box and types over what it holds, without leaving it (unless that fills it).
    Operator& fill(const QString& box, const QString& text);
    /// A menu bar, by its code: "22", "171".
    Operator& choose(const QString& code);
    /// Presses that button of the message box on top.
    Operator& answer(Answer answer);
    /// Types the path into the file dialog on top.
    Operator& pick_file(const Path& path);
    /// Runs code as if a key had set it off; it may open a dialog.
    Operator& run(const Action& step);
    /// Lets timers run.
    Operator& wait(int milliseconds);

    /// The window name of the form on top; "QFileDialog" for a file dialog; empty when there is none.
    QString screen() const;
    baseform& form() const;
    /// The name of the control that has the focus.
    QString focused() const;
    /// The text of the message box on top; empty when there is none.
    QString message() const;
    /// The same, after pressing its preselected button.
    QString take_message();
    QString notice() const { return app_.desktop.notice_text(); }
    /// Whether a pad or bar can be chosen now.
    bool can_choose(const QString& code);
    /// The lines of a page of the preview on top, as `page_text` gives them.
    std::string preview_text(int page = 0) const;

    /// A control of the top form. Names are compared in any case.
    template <class Control = QWidget>
    Control& control(const QString& name) const {
        return dynamic_cast<Control&>(find(name));
    }
    /// What a box, label, button or drop-down list shows.
    QString text(const QString& name) const;
    bool is_enabled(const QString& name) const { return find(name).isEnabled(); }
    /// What a grid shows, each row as "1010|Cash|500.00".
    QStringList grid(const QString& name) const;

    bool has_ended() const { return program_.has_ended(); }
    /// The program has asked for its process to end, with this code. Unless a test takes it, it fails.
    std::optional<int> take_exit_code() { return std::exchange(exit_code_, {}); }

private:
    void settle();
    void send_key(QKeyCombination key, const QString& text);
    QWidget& find(const QString& name) const;
    QAction& bar(const QString& code) const;

    App& app_;
    Fiber program_;
    QObject listener_;
    int idle_rounds_ = 0;
    std::optional<int> exit_code_;
};

} // namespace tavo
