#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Callback = std::function<void()>;

// Keeps a listener connected; dropping it disconnects, whether or not the signal still exists.
using Subscription = std::shared_ptr<void>;

// A list of listeners. They may subscribe and unsubscribe while it is being emitted.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return owned;
    }

    void emit(Args... args) const {
        for (const auto snapshot = listeners_; const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace engine
