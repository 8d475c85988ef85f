/*
 * Reads named drawings from two text tables on first use and paints them part by part with cairo.
 * A part pairs a colour and a manner of painting with a shape: drawDrawing settles the colour,
 * paintPart picks the painter, and traceShape lays the path that is then filled or stroked. A part
 * can also name another drawing, which sends control back to drawDrawing with the part's colour as
 * the new tint. Later parts cover earlier ones.
 */
#include "cards/drawings.h"

#include <algorithm>
#include <array>
#include <map>

#include "cards/table.h"
#include "figures/brush.h"
#include "kit/kit.h"

namespace art::cards {
namespace {

// In device pixels, turned into user units just before use.
constexpr double kInkPixels = 4.6;
constexpr std::string_view kTint = "tint";
constexpr Point kShadeOffset{-6, -6};

enum class Manner { Solid, Wash, Rod, Line, Stroke, Use };
// Has to follow the order of Manner.
constexpr std::array kMannerNames{"solid", "wash", "rod", "line", "stroke", "use"};

struct Part {
    Manner manner = Manner::Solid;
    Color color;
    bool takesTint = false;  // in place of its colour, at that colour's opacity
    double width = 0;
    std::string shape;            // "oval", "box", "star", path data, or the name of another drawing
    std::vector<double> numbers;  // what the named shape needs
};

// The words stand in a fixed order: colour, manner, width, shape, then the rest. Manner and width
// may be left out, so each is tried and passed over if the word does not parse. `ink rod 12 M0,0
// L40,0` gives a Rod of width 12 along that path.
Part readPart(const Cell& cell) {
    Part part;
    auto word = cell.begin();
    part.takesTint = word->starts_with(kTint);
    // Putting white in front lets toColor read the opacity: `tint/40` becomes `white/40`, of which
    // drawDrawing uses just the alpha.
    part.color = required(toColor(part.takesTint ? "white" + word->substr(kTint.size()) : *word), *word);
    if (const auto manner = toEnum<Manner>(*++word, kMannerNames)) {
        part.manner = *manner;
        ++word;
    }
    if (const auto width = toNumber(*word)) {
        part.width = *width;
        ++word;
    }
    part.shape = *word;
    const bool isPath = part.shape.starts_with('M');
    while (++word != cell.end()) {
        // The table split the path data at its spaces, so the pieces are joined again.
        if (isPath) {
            part.shape += ' ' + *word;
        } else {
            part.numbers.push_back(required(toNumber(*word), *word));
        }
    }
    return part;
}

const std::map<std::string, std::vector<Part>>& library() {
    static const auto drawings = [] {
        std::map<std::string, std::vector<Part>> all;
        for (const char* file : {"props.txt", "scenery.txt"}) {
            for (const Row& row : readTable(file)) {
                // Rows with the same name add their parts to one drawing, in file order.
                std::transform(row.begin() + 1, row.end(), std::back_inserter(all[row.front().front()]), readPart);
            }
        }
        return all;
    }();
    return drawings;
}

void traceShape(cairo_t* cr, const Part& part) {
    const auto n = [&](int i) { return part.numbers.at(i); };
    if (part.shape == "oval") {
        ellipse(cr, {n(0), n(1)}, n(2), n(3));
    } else if (part.shape == "box") {
        roundedRect(cr, {n(0), n(1), n(2), n(3)}, 5);
    } else if (part.shape == "star") {
        star(cr, {n(0), n(1)}, static_cast<int>(n(2)), n(3), n(4));
    } else {
        path(cr, part.shape);
    }
}

// Uses up the current path.
std::vector<Curve> takeCurves(cairo_t* cr) {
    std::vector<Curve> curves;
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_type_t type = flat->data[i].header.type;
        // An element is a header followed by its points, and header.length steps over both. A
        // close has no point to take.
        if (type == CAIRO_PATH_MOVE_TO) curves.emplace_back();
        if (type != CAIRO_PATH_CLOSE_PATH)
            curves.back().push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
    }
    cairo_path_destroy(flat);
    cairo_new_path(cr);
    return curves;
}

// The length in the caller's units of so many pixels.
double pixels(cairo_t* cr, double count) {
    // At a scale of 2, 4.6 pixels become 2.3 units. Taking the length keeps this right under
    // rotation.
    Point span{count, 0};
    cairo_device_to_user_distance(cr, &span.x, &span.y);
    return length(span);
}

// A flat wash with a crescent of shade, inside ink that is heavier on the shaded side, as on the animals.
void paintSolid(cairo_t* cr, const Part& part, Color color) {
    const auto traceMoved = [&](Point by) {
        // Converting from device space keeps the shift pointing the same way on the page when the
        // prop is turned or mirrored.
        cairo_device_to_user_distance(cr, &by.x, &by.y);
        const Saved moved(cr, by);
        traceShape(cr, part);
    };
    const double ink = pixels(cr, kInkPixels);
    traceShape(cr, part);
    fill(cr, color);
    // A see-through colour would build up where coats overlap, so it gets no shade.
    if (color.a == 1) {
        const Saved saved(cr);
        traceShape(cr, part);
        cairo_clip(cr);
        cover(cr, color.mix(kInk, 0.16));
        // The plain colour, moved up and left inside the clip, leaves the darker coat showing as a
        // crescent at the lower right.
        traceMoved(kShadeOffset);
        fill(cr, color);
    }
    // Two lines of about 3.6 pixels, the second slightly lower and to the right, add up to one
    // that is thicker on that side.
    for (Point by : {Point{0, 0}, Point{0.9, 1.1}}) {
        traceMoved(by);
        stroke(cr, kInk, ink * 0.78);
    }
}

void paintLine(cairo_t* cr, const Part& part, Color color, double width) {
    traceShape(cr, part);
    stroke(cr, color, width);
}

void paintStrokes(cairo_t* cr, const Part& part, Color color) {
    traceShape(cr, part);
    for (const Curve& curve : takeCurves(cr)) {
        // A lone point makes no stroke. A straight line flattens to two points and goes through
        // openCurve first.
        if (curve.size() > 1) brushStroke(cr, curve.size() == 2 ? openCurve(curve) : curve, part.width, color);
    }
}

// The numbers are triples of x, y and size in percent.
void paintCopies(cairo_t* cr, const Part& part, Color color) {
    for (std::size_t i = 0; i + 2 < part.numbers.size(); i += 3) {
        const Saved placed(cr, {part.numbers[i], part.numbers[i + 1]}, part.numbers[i + 2] / 100);
        drawDrawing(cr, part.shape, color);
    }
}

void paintPart(cairo_t* cr, const Part& part, Color color) {
    switch (part.manner) {
        case Manner::Solid: return paintSolid(cr, part, color);
        case Manner::Wash: traceShape(cr, part); return fill(cr, color);
        case Manner::Rod:
            // The ink is 6.9 pixels wider than the rod, so the colour on top leaves about 3.5
            // pixels of it on either side.
            paintLine(cr, part, kInk, part.width + pixels(cr, kInkPixels * 1.5));
            return paintLine(cr, part, color, part.width);
        case Manner::Line: return paintLine(cr, part, color, part.width);
        case Manner::Stroke: return paintStrokes(cr, part, color);
        case Manner::Use: return paintCopies(cr, part, color);
    }
}

}  // namespace

bool hasDrawing(const std::string& name) { return library().contains(name); }

void drawDrawing(cairo_t* cr, const std::string& name, Color tint) {
    if (!hasDrawing(name)) throw std::runtime_error("no drawing is called " + name);
    for (const Part& part : library().at(name)) {
        paintPart(cr, part, part.takesTint ? tint.alpha(part.color.a) : part.color);
    }
}

}  // namespace art::cards
