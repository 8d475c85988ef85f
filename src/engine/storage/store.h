#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

class StoreFile;

// Numbers by key. Reads and writes stay in memory; only flush() reaches the disk.
class Store : public Service<Store> {
public:
    // Loads the store of that folder, which is made if need be; with an empty name nothing is kept.
    // Throws std::runtime_error, with a line for the player, if another game uses the folder or its store is
    // unreadable.
    explicit Store(const std::string& folder);
    ~Store();

    std::optional<double> number(std::string_view key) const;
    // Any number can be read as any type: it is cut to the type's range.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const { return number(key).value_or(fallback); }

    void setInt(std::string_view key, int value) { setDouble(key, value); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value);

    // Makes every change durable, all or none. What could not be written is tried again by the next flush.
    bool flush();

private:
    std::map<std::string, double, std::less<>> values_;
    std::set<std::string> changedKeys_;
    std::unique_ptr<StoreFile> file_;
    bool isFailing_ = false;
};

inline Store& store() { return Store::current(); }

}  // namespace engine
