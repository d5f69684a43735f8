// The base of every screen and dialog. docs/screens.md shows how one is written.
#pragma once

#include "dorvanix/app.h"
#include "dorvanix/forms/layout.h"
#include "gl_lib/message_box_codes.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

namespace tavo {

class cbutton;

/// How the operator leaves a box. `filled`: by typing its last character. `mouse`: also by a button.
enum class LeftBy { enter, tab, back, filled, mouse };

class baseform : public QWidget {
public:
    /// The menu tests `window_name` to see whether the screen is open.
    baseform(App& app, const char* window_name, const Caption& caption)
        : baseform(app, window_name, caption, app.gnwidthratio = form_scale(app.screen_size)) {}
    ~baseform() override;

    App& app;
    const Catalogue& catalogue = app.catalogue;

    Locale locale() const { return app.locale(); }
    QString say(const Caption& text) const { return text.in(app.language); }

    /// 1 on the display for which screens are designed.
    double scale() const { return scale_; }
    int px(int design_pixels) const { return qRound(design_pixels * scale_); }

    /// Shows the form and returns when it has been released.
    void show_modal();
    /// Closes the form without a question. A modal form keeps its results; a modeless one is deleted.
    /// A form that releases itself in its constructor never shows.
    void release();
    bool is_released() const { return released_; }
    /// Runs a step, usually another screen, with this one out of sight.
    void hidden_during(const Action& step);

    /// Moves the focus without any check of the box that loses it; a box shows its text selected.
    void focus(QWidget& control);
    /// Says what is wrong, and puts the focus on the control at fault.
    void refuse(QWidget& control, const Caption& why, int icon = msg_stopsign);
    /// To the next or previous control that is enabled.
    void focus_next(bool forward = true);
    /// Runs the checks of the box that has the focus. False when it refuses to be left.
    bool leave_current_box(LeftBy how);
    /// What Enter does in a control that has no use for it: the default button, or else the next control.
    void confirm();

    void add_to_tab_order(QWidget& control) { tab_order_.emplace_back(&control); }
    /// Runs a hook of one of the controls, unless the form is not showing yet or is gone.
    void run_hook(const Action& hook);

    /// For a pop-up: opens under the box, or above it where there is no room.
    void place_under(const QWidget& box) { anchor_ = {box.mapToGlobal(QPoint{}), box.size()}; }

    QSize sizeHint() const override;

protected:
    baseform(App& app, const char* window_name, const Caption& caption, double scale);

    // For the constructor.

    /// Lays the controls out. The form takes the size that they need.
    void body(const Item& content);
    /// Makes the form resizable, and this large on an unscaled screen.
    void design_size(int width, int height) { design_size_ = {width, height}; }
    void open_maximised() { opens_maximised_ = true; }
    void no_close_box() { has_close_box_ = false; }
    void title_bar(bool shown) { has_title_bar_ = shown; }
    void default_button(cbutton& button);

    /// The form sees its keys before the control that has the focus. An empty action forgets the key.
    void on_key(QKeyCombination key, Action action) { keys_[key.toCombined()] = std::move(action); }
    void close_on_escape();

    // Hooks.

    /// For keys that depend on more than `on_key` can say; true when the key is used up.
    virtual bool key_pressed(const QKeyEvent& key);
    /// The form has just appeared.
    virtual void shown() {}
    /// The close box.
    virtual void close_requested() { release(); }
    /// The form has been released, by whomever: the place to give up what it holds.
    virtual void unload() {}

private:
    friend class Desktop;

    void start();
    void place_modal();
    QWidget& frame() { return isWindow() ? *this : *parentWidget(); }
    bool preview(QWidget& control, QEvent& event);
    bool preview_key(const QKeyEvent& key);
    bool preview_click(QWidget& clicked);
    QAbstractButton* button_with_access_key(const QKeyEvent& key) const;

    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* key) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    double scale_;
    QSize design_size_;
    QRect anchor_;
    bool opens_maximised_ = false;
    bool has_close_box_ = true;
    bool has_title_bar_ = true;
    bool started_ = false;
    bool released_ = false;
    QEventLoop modal_loop_;
    std::vector<QPointer<QWidget>> tab_order_;
    std::map<int, Action> keys_;
    cbutton* default_button_ = nullptr;
    QPointer<QWidget> last_focused_;
};

/// The base of the small modal pop-ups.
class frm_no_frame : public baseform {
protected:
    frm_no_frame(App& app, const char* window_name)
        : frm_no_frame(app, window_name, popup_scale(app.screen_size)) {}
    frm_no_frame(App& app, const char* window_name, double scale) : baseform(app, window_name, {}, scale) {
        title_bar(false);
        no_close_box();
    }
};

/// Opens a modeless screen.
template <class Screen, class... Arguments>
void open_screen(App& app, Arguments&&... arguments) {
    app.desktop.open(std::make_unique<Screen>(app, std::forward<Arguments>(arguments)...));
}

/// Shows a modal screen and hands back its `uretval`, if it has one.
template <class Screen, class... Arguments>
auto run_modal(App& app, Arguments&&... arguments) {
    Screen screen{app, std::forward<Arguments>(arguments)...};
    screen.show_modal();
    if constexpr (requires { screen.uretval; })
        return std::move(screen.uretval);
}

} // namespace tavo
