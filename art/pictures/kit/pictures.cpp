#include "kit/pictures.h"

#include <map>
#include <set>
#include <stdexcept>

namespace art {
namespace {

auto& families() {
    static std::multimap<std::string, void (*)(Pictures&)> byName;
    return byName;
}

}  // namespace

Family::Family(std::string name, void (*addRows)(Pictures&)) { families().emplace(std::move(name), addRows); }

std::vector<Picture> Pictures::all() {
    Pictures pictures;
    for (const auto& [family, addRows] : families()) {
        pictures.family_ = family;
        addRows(pictures);
    }
    std::set<std::string> names;
    for (const Picture& row : pictures.rows_) {
        if (!names.insert(row.name).second) throw std::runtime_error(row.name + " is listed twice");
    }
    return std::move(pictures.rows_);
}

void Pictures::add(std::string name, Size size, Draw draw, Density density) {
    rows_.push_back({family_, std::move(name), size, std::move(draw), density});
}

std::string padded(int number, int digits) {
    std::string text = std::to_string(number);
    if (std::ssize(text) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace art
