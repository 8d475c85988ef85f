/*
 * Keeps numbers in memory and writes them to a folder on request. Setters note the changed keys,
 * and flush() passes these with all values to the file, forgetting them only once the save has
 * succeeded. Without a folder there is no file, and flush() reports success.
 */
#include "engine/storage/store.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/log.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

template <class T>
T saturated(double value) {
    // An int read of 3e9 gives 2147483647, and 1.9 gives 1. Clamping first matters because
    // converting a double outside the int range is undefined.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

Store::Store(const std::string& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<StoreFile>(folder);
    values_ = file_->load();
}

Store::~Store() = default;

std::optional<double> Store::number(std::string_view key) const {
    const auto entry = values_.find(key);
    // A stored NaN counts as missing, so the fallback is used.
    if (entry == values_.end() || std::isnan(entry->second)) return std::nullopt;
    return entry->second;
}

int Store::getInt(std::string_view key, int fallback) const { return saturated<int>(getDouble(key, fallback)); }

float Store::getFloat(std::string_view key, float fallback) const { return saturated<float>(getDouble(key, fallback)); }

void Store::setDouble(std::string_view key, double value) {
    // Setting the same number again leaves nothing to flush.
    if (number(key) == value) return;
    values_.insert_or_assign(std::string(key), value);
    changedKeys_.emplace(key);
}

bool Store::flush() {
    if (!file_ || changedKeys_.empty()) return true;
    try {
        file_->save(values_, changedKeys_);
        changedKeys_.clear();
        isFailing_ = false;
    } catch (const std::runtime_error& error) {
        // Warns only at the first of several failures in a row; a successful save rearms it.
        if (!isFailing_) warn("cannot save to %s (%s); will keep trying", file_->path().c_str(), error.what());
        isFailing_ = true;
    }
    return !isFailing_;
}

}  // namespace engine
