/*
 * Keeps the functions that families register while the program's globals are constructed, and
 * turns them into the list of pictures. A Family stores only its function; Pictures::all runs the
 * functions afresh at each call, while drawPicture keeps one list for its lookups.
 */
#include "kit/pictures.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "kit/effects.h"
#include "kit/shapes.h"

namespace art {
namespace {

auto& families() {
    // Local to the function, so that it exists before the first Family registers, whatever order
    // the globals are constructed in. Sorting by name keeps a family's rows together, as
    // writeContactSheets needs.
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

void drawPicture(cairo_t* cr, const std::string& name, Point centre, double scale, double degrees) {
    static const std::vector<Picture> list = Pictures::all();
    const auto picture = std::ranges::find(list, name, &Picture::name);
    if (picture == list.end()) throw std::runtime_error("there is no picture " + name);
    const Rect box{0, 0, 1.0 * picture->size.width, 1.0 * picture->size.height};
    const Saved saved(cr, centre, scale, degrees);
    // `saved` has put the origin at `centre`; a 130 by 130 picture then starts at -65, -65.
    cairo_translate(cr, -box.w / 2, -box.h / 2);
    rectangle(cr, box);
    cairo_clip(cr);
    faded(cr, 1, picture->draw);
}

std::string padded(int number, int digits) {
    std::string text = std::to_string(number);
    if (std::ssize(text) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace art
