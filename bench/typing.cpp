// How long a key or a click waits before the program hands it on, idle and while it is busy. Like the
// program, it needs an X display; it types and clicks through the server's test extension.
#include "bench.h"

#include "main/x11_type_ahead.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QWindow>

#include <xcb/xtest.h>

namespace tavo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr xcb_keysym_t letter_a = 0x61;
constexpr int idle_keys = 200;
constexpr int busy_rounds = 4;
constexpr int keys_a_round = 10;
/// How long the busy program acts on each key: a slow step, such as a dialog that opens.
constexpr std::chrono::milliseconds busy_step{20};

/// A person's hands, as the server's test extension plays them.
class Hands {
public:
    Hands() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error{"typing needs an X display"};
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        key_ = keycode_of(letter_a);
    }
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    ~Hands() { xcb_disconnect(connection_); }

    void type() {
        fake(XCB_KEY_PRESS, key_);
        fake(XCB_KEY_RELEASE, key_);
    }
    void click(QPoint at) {
        fake(XCB_MOTION_NOTIFY, 0, at);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
    }
    void send() { xcb_flush(connection_); }
    /// As a window manager would; null gives it to no window.
    void give_keyboard_to(const QWidget* window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_NONE,
                            window ? static_cast<xcb_window_t>(window->winId()) : xcb_window_t{XCB_NONE},
                            XCB_CURRENT_TIME);
        send();
    }

private:
    void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {}) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_,
                            static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
    }

    xcb_keycode_t keycode_of(xcb_keysym_t symbol) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping{
            xcb_get_keyboard_mapping_reply(
                connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr),
            std::free};
        if (!mapping)
            throw std::runtime_error{"the keyboard mapping cannot be read"};
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int code = 0; code < count; ++code)
            if (symbols[code * mapping->keysyms_per_keycode] == symbol)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        throw std::runtime_error{"no key types an a"};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_keycode_t key_ = 0;
};

/// Two boxes, which note when each key and click reaches them, and may act slowly on each key.
class Boxes : public QWidget {
public:
    struct Arrival {
        Clock::time_point at;
        Clock::time_point acted_on;
        const QObject* box;
        bool is_click;
    };

    explicit Boxes(Hands& hands) : hands_(hands) {
        auto* column = new QVBoxLayout{this};
        for (QLineEdit* box : {&first, &second}) {
            column->addWidget(box);
            box->installEventFilter(this);
        }
        resize(300, 100);
        show();
        wait_until([this] { return windowHandle()->isExposed(); }, "shown");
        focus_again();
    }

    void focus_again() {
        hands_.give_keyboard_to(nullptr);
        wait_until([] { return QGuiApplication::focusWindow() == nullptr; }, "without the keyboard");
        hands_.give_keyboard_to(this);
        wait_until([this] { return QGuiApplication::focusWindow() == windowHandle(); }, "given the keyboard");
        first.setFocus();
    }

    void wait_until(const std::function<bool()>& done, const char* what = "") const {
        for (const QDeadlineTimer deadline{30'000}; !done();) {
            if (deadline.hasExpired())
                throw std::runtime_error{std::string{"the window does not answer: "} + what};
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }
    QPoint middle(const QLineEdit& box) const { return box.mapToGlobal(box.rect().center()); }

    QLineEdit first;
    QLineEdit second;
    std::vector<Arrival> arrivals;
    int releases = 0;
    Clock::duration step{};

private:
    Hands& hands_;

    bool eventFilter(QObject* box, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            ++releases;
        const bool is_key = event->type() == QEvent::KeyPress;
        if (!is_key && event->type() != QEvent::MouseButtonPress)
            return false;
        const Clock::time_point at = Clock::now();
        if (is_key)
            while (Clock::now() < at + step) {
            }
        arrivals.push_back({at, Clock::now(), box, !is_key});
        return false;
    }
};

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// From each key's typing to its arrival, one at a time: each is let go before the next is typed.
std::vector<double> idle_waits(Hands& hands, Boxes& boxes) {
    std::vector<double> waits;
    for (int key = 0; key < idle_keys; ++key) {
        boxes.arrivals.clear();
        boxes.releases = 0;
        const Clock::time_point typed = Clock::now();
        hands.type();
        hands.send();
        boxes.wait_until([&] { return !boxes.arrivals.empty() && boxes.releases == 1; });
        waits.push_back(milliseconds(boxes.arrivals.front().at - typed));
    }
    return waits;
}

std::size_t typing(Run&) {
    if (QGuiApplication::platformName() != "xcb")
        throw std::runtime_error{"typing needs an X display"};
    Hands hands;
    Boxes boxes{hands};
    const std::vector<double> plain = idle_waits(hands, boxes);
    const X11TypeAhead type_ahead{boxes};
    // It learns where the keyboard is as the window gets it.
    boxes.focus_again();
    const std::vector<double> held = idle_waits(hands, boxes);
    std::printf("idle: a key waits %.3f ms (median of %d), %.3f ms at the most; %.3f ms without holding\n",
                median(held), idle_keys, *std::ranges::max_element(held), median(plain));

    // Everything at once, as typed into a program that is busy: a round of keys, then a click into the
    // other box.
    boxes.arrivals.clear();
    boxes.step = busy_step;
    for (int round = 0; round < busy_rounds; ++round) {
        for (int key = 0; key < keys_a_round; ++key)
            hands.type();
        hands.click(boxes.middle(round % 2 == 0 ? boxes.second : boxes.first));
    }
    hands.send();
    constexpr std::size_t inputs = busy_rounds * (keys_a_round + 1);
    boxes.wait_until([&] { return boxes.arrivals.size() == inputs; }, "all that was typed and clicked");

    std::vector<double> hand_on;
    bool in_order = true;
    const QObject* box = &boxes.first;
    for (std::size_t input = 0; input < inputs; ++input) {
        const Boxes::Arrival& arrival = boxes.arrivals[input];
        const bool is_click = input % (keys_a_round + 1) == keys_a_round;
        in_order = in_order && arrival.is_click == is_click && (is_click || arrival.box == box);
        if (is_click)
            box = arrival.box;
        if (input > 0)
            hand_on.push_back(milliseconds(arrival.at - boxes.arrivals[input - 1].acted_on));
    }
    std::printf(
        "busy: each key is acted on for %lld ms; the next is handed on after %.3f ms (median of %zu), "
        "%.3f ms at the most; keys and clicks %s\n",
        static_cast<long long>(busy_step.count()), median(hand_on), hand_on.size(),
        *std::ranges::max_element(hand_on), in_order ? "in the order made" : "OUT OF ORDER");
    if (!in_order)
        throw std::runtime_error{"a click overtook the keys typed before it"};
    return held.size() + inputs;
}

const Case typing_case{"typing", typing, Case::Needs::display};

} // namespace
} // namespace tavo::bench
