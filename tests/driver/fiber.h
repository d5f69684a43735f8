// A second stack on the same thread. The program runs on it, so that a test can go on while the program
// waits inside a modal dialog.
#pragma once

#include <functional>
#include <memory>
#include <ucontext.h>

namespace tavo {

class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    bool is_running() const { return running_; }
    bool has_ended() const { return ended_; }

    /// From outside: runs the body until it yields or ends.
    void resume();
    /// From inside: returns to whoever resumed it.
    void yield();

private:
    static constexpr std::size_t stack_size = 16 << 20;
    static void enter();

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_{new char[stack_size]};
    ucontext_t inside_{};
    ucontext_t outside_{};
    const void* outside_stack_ = nullptr;
    std::size_t outside_stack_size_ = 0;
    bool running_ = false;
    bool ended_ = false;
};

} // namespace tavo
