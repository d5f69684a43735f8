// The main window: the modeless screens inside it, the modal ones above it, and the wait window.
#pragma once

#include "platform/store/folder.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace tavo {

struct App;
class baseform;

using Action = std::function<void()>;

/// Tells the keys and clicks that were made before a moment from those made since, by the time that the
/// window system stamps on each. Its clock is read off the keys that arrive without delay.
class KeysAhead {
public:
    /// Each key press and click as it reaches its window, in the order made.
    void arrived(const QInputEvent& input);
    /// A moment of the window system's clock that has surely passed; none until some input has arrived.
    std::optional<std::int64_t> moment() const;
    static bool is_before(const QInputEvent& input, std::int64_t moment);

    /// From now on, the keys stamped before now are dropped, up to the first click made after the input
    /// that is being acted on: what is typed after that click is meant for what it clicked.
    void discard();
    bool is_discarded(const QKeyEvent& key);

private:
    QElapsedTimer clock_;
    /// Our clock less the window system's, as little as it has been seen.
    std::optional<std::int64_t> lag_;
    /// The stamp of the last input that has arrived.
    std::optional<std::int64_t> last_made_;
    std::optional<std::int64_t> before_;
    /// While keys are dropped: the stamp of the input that asked for it.
    std::optional<std::int64_t> asked_at_;
};

class Desktop : public QMainWindow {
public:
    explicit Desktop(App& app);
    ~Desktop() override;

    /// Maximised, also where no window manager runs.
    void show_full_size();

    /// Shows a modeless screen, which lives until it is released.
    void open(std::unique_ptr<baseform> screen);
    /// By window name, in any case.
    bool is_open(const QString& window_name) const;
    bool has_open_forms() const { return !screens_.empty() || !modal_forms_.empty(); }
    /// Releases every modeless screen without a question.
    void close_all_screens();
    /// The form that gets the keys; null when none is open.
    baseform* top_form() const;
    /// The window above which a dialog opens.
    QWidget* top_window();
    /// Gives it the keyboard at once, without waiting for the window manager's answer.
    void activate_top_window();
    /// Where screens may lie, in the display's coordinates.
    QRect work_area() const;

    /// Shows a short text in the wait window, until the next key or click made after it.
    void notice(const QString& text);
    /// The same, until it is cleared.
    void hold_notice(const QString& text);
    void clear_notice() { wait_window_.hide(); }
    QString notice_text() const { return wait_window_.isVisible() ? wait_window_.text() : QString{}; }

    /// Lets the windows repaint during long work; keys and clicks wait their turn.
    static void repaint_now();
    /// Drops the keys that the operator has typed and the program has not yet taken. Clicks keep their turn.
    void discard_typed_ahead();

    /// The window manager asks the program to end.
    Action on_close_request;

private:
    friend class baseform;

    void remove(baseform& screen);
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    App& app_;
    QMdiArea area_;
    QLabel wait_window_{this, Qt::ToolTip};
    QTimer notice_timer_;
    /// Input made before the notice was shown has not been made in answer to it, so it leaves it.
    std::optional<std::int64_t> notice_shown_at_;
    std::vector<baseform*> screens_;
    std::vector<baseform*> modal_forms_;
    KeysAhead keys_ahead_;
};

/// Shows a text in the wait window for as long as it lives.
class WaitWindow {
public:
    WaitWindow(Desktop& desktop, const QString& text) : desktop_(desktop) { show(text); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
    ~WaitWindow() { desktop_.clear_notice(); }

    void show(const QString& text);

private:
    Desktop& desktop_;
};

/// Lets the windows repaint while a folder waits for its commit lock, after a moment tells the operator in
/// the wait window why nothing answers, and when the wait runs out, that the step has been refused.
class LockNotice : public LockWaiting {
public:
    explicit LockNotice(App& app) : app_(app) {}

    bool waiting(std::chrono::milliseconds so_far) override;
    void over() override;
    /// For a step that met FolderBusy.
    void refuse_step();

private:
    App& app_;
    bool is_shown_ = false;
    bool is_refusing_ = false;
    /// Until the events of the refused step have been dealt with.
    bool has_refused_ = false;
    /// What the wait window said before, to be said again.
    QString earlier_;
};

} // namespace tavo
