#pragma once

#include <concepts>
#include <string>

#include "engine/core/format.h"
#include "engine/storage/store.h"

namespace plovik {

// Which stored numbers a flag reads as set. Its readers test some flags for 1 and others for 0, so a stray value
// such as 2 is off for the first kind and on for the second.
enum class SetWhen { One, NotZero };

// One value in the settings store, with what it reads as while absent. Writing does not flush.
template <class T, class Name = const char*>
struct Stored {
    Name name;
    T fallback{};
    SetWhen setWhen = SetWhen::One;  // for a flag

    T read() const { return readOr(fallback); }

    T readOr(T absent) const {
        if constexpr (std::same_as<T, double>) {
            return engine::store().getDouble(name, absent);
        } else if constexpr (std::same_as<T, float>) {
            return engine::store().getFloat(name, absent);
        } else if constexpr (std::same_as<T, bool>) {
            const int value = engine::store().getInt(name, absent);
            return setWhen == SetWhen::One ? value == 1 : value != 0;
        } else {
            return static_cast<T>(engine::store().getInt(name, static_cast<int>(absent)));
        }
    }

    void write(T value) const {
        if constexpr (std::same_as<T, double>) {
            engine::store().setDouble(name, value);
        } else if constexpr (std::same_as<T, float>) {
            engine::store().setFloat(name, value);
        } else {
            engine::store().setInt(name, static_cast<int>(value));
        }
    }
};

// A family of values whose names carry numbers: `kCollected(7).read()`.
template <class T, int Numbers = 1>
struct StoredFamily {
    const char* pattern;
    T fallback{};

    Stored<T, std::string> operator()(std::same_as<int> auto... numbers) const {
        static_assert(sizeof...(numbers) == Numbers);
        return {engine::format(pattern, numbers...), fallback};
    }
};

}  // namespace plovik
