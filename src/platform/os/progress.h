// How long work tells its caller how far it has got.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace tavo {

/// Cheap enough to call for every row: the receiver hears only of a new whole percentage.
class Progress {
public:
    /// An empty title leaves the receiver's own in place.
    using Receiver = std::function<void(int percent, const QString& title)>;

    Progress() = default;
    explicit Progress(Receiver receiver) : receiver_(std::move(receiver)) {}

    void step(std::uint64_t done, std::uint64_t total) const {
        step(done, total, [] { return QString{}; });
    }

    /// `title` is called only when there is something to show.
    template <class Title>
    void step(std::uint64_t done, std::uint64_t total, const Title& title) const {
        if (!receiver_ || total == 0)
            return;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent != last_percent_) {
            last_percent_ = percent;
            receiver_(percent, title());
        }
    }

private:
    Receiver receiver_;
    mutable int last_percent_ = -1;
};

} // namespace tavo
