// A real second process, for what two table sets in one process cannot show: running at once, and dying.
//
//     SecondProcess other{[&] {
//         Books own{books.path()};
//         const auto lock = own.gl().lock_file();
//         SecondProcess::pause();
//     }};
//     other.wait_for_pause();
//     EXPECT_FALSE(books.gl().lock_file());
//     other.kill();
#pragma once

#include <functional>

namespace tavo {

/// `failed`: it threw, crashed, or one of its expectations was not met.
enum class Ending { completed, failed, killed };

class SecondProcess {
public:
    /// Forks. `body` has none of this process's files, and so none of its locks: it opens its own tables.
    explicit SecondProcess(const std::function<void()>& body);
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;
    ~SecondProcess() { kill(); }

    /// For the body: stands still until `resume`.
    static void pause();
    /// The test fails when the process ends instead.
    void wait_for_pause();
    void resume() const;

    Ending wait();
    void kill();

private:
    /// False when it has only paused.
    bool has_ended(int wait_options);

    int id_;
    Ending ending_ = Ending::failed;
};

} // namespace tavo
