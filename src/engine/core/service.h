#pragma once

#include <cassert>

namespace engine {

// Base of the objects that exist once while the engine runs and are reached from anywhere.
// `Runtime` owns them; being a Service only makes one findable for as long as it lives.
template <class Self>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Self& current() {
        assert(current_ && "the engine is not running");
        return static_cast<Self&>(*current_);
    }

protected:
    Service() {
        assert(!current_ && "only one engine runs at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
