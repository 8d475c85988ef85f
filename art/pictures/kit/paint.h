// Paints (colours and gradients), and filling and stroking Cairo's current path with them.
#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "kit/color.h"
#include "kit/geometry.h"

namespace art {

// Restores the transform, the clip and the other drawing state at the end of the scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr); }
    // Also moves the origin to `origin`, then scales and turns around it.
    Saved(cairo_t* cr, Point origin, double scale = 1, double degrees = 0);
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

struct Stop {
    double at;
    Color color;
};
using Stops = std::vector<Stop>;

// A colour or a gradient.
class Paint {
public:
    Paint(Color color);
    // Takes over the caller's reference.
    explicit Paint(cairo_pattern_t* pattern) : pattern_(pattern, cairo_pattern_destroy) {}
    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    std::shared_ptr<cairo_pattern_t> pattern_;
};

Paint linear(Point from, Point to, const Stops& stops);
Paint vertical(double top, double bottom, const Stops& stops);
Paint radial(Point centre, double radius, const Stops& stops);
// A radial gradient that starts at `focus`, as light does on a ball.
Paint radial(Point centre, double radius, Point focus, const Stops& stops);
// A gradient that sweeps once clockwise around `centre`, from the x axis; its stops run from 0 to 1.
Paint conic(Point centre, double radius, const Stops& stops);

// The stops of polished gold and of chrome, top to bottom.
const Stops& goldStops();
const Stops& chromeStops();

// These use up the current path. Strokes have round caps and joins unless the caller has set others.
void fill(cairo_t* cr, const Paint& paint);
void stroke(cairo_t* cr, const Paint& paint, double width);
void fillAndStroke(cairo_t* cr, const Paint& inside, const Paint& edge, double width);
// Makes the inside of the current path transparent again.
void erase(cairo_t* cr);

// Paints everything inside the clip.
void cover(cairo_t* cr, const Paint& paint);
// A round spot of light that fades to nothing at `radius`.
void glowSpot(cairo_t* cr, Point centre, double radius, Color color);

}  // namespace art
