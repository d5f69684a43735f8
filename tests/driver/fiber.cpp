/*
 * Switches one thread between two stacks with swapcontext. resume() keeps the caller's place in
 * outside_ and enters inside_; yield() does the reverse, so each call returns only when the other
 * side switches back.
 */
#include "driver/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavo {
namespace {

Fiber* resumed = nullptr;

// The address sanitizer must be told when the stack changes.
#ifdef __SANITIZE_ADDRESS__
constexpr auto start_switch = __sanitizer_start_switch_fiber;
constexpr auto finish_switch = __sanitizer_finish_switch_fiber;
#else
void start_switch(void**, const void*, std::size_t) {}
void finish_switch(void*, const void**, std::size_t*) {}
#endif

} // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)) {
    getcontext(&inside_);
    inside_.uc_stack = {.ss_sp = stack_.get(), .ss_size = stack_size};
    makecontext(&inside_, enter, 0);
}

void Fiber::enter() {
    // makecontext passes no argument here, so the fiber comes from `resumed`, which resume() sets
    // before it switches.
    Fiber& fiber = *resumed;
    finish_switch(nullptr, &fiber.outside_stack_, &fiber.outside_stack_size_);
    fiber.body_();
    fiber.ended_ = true;
    // No uc_link is set, so returning from here would end the thread. Callers must check
    // has_ended() before they resume again.
    fiber.yield();
}

void Fiber::resume() {
    resumed = this;
    running_ = true;
    void* saved = nullptr;
    start_switch(&saved, stack_.get(), stack_size);
    swapcontext(&outside_, &inside_);
    finish_switch(saved, nullptr, nullptr);
    running_ = false;
}

void Fiber::yield() {
    void* saved = nullptr;
    start_switch(&saved, outside_stack_, outside_stack_size_);
    swapcontext(&inside_, &outside_);
    finish_switch(saved, &outside_stack_, &outside_stack_size_);
}

} // namespace tavo
