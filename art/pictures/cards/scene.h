// What a card shows. scenes.txt has one row to a card, and explains how to write one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/figure.h"

namespace art::cards {

inline constexpr int kCardSide = 640;
// Where a figure stands unless its row says otherwise.
inline constexpr Point kStage{320, 580};

enum class Place {
    Ground,  // at a point of the card
    Hand,    // the far hand, which leads
    Near,    // the other hand
    Hands,   // between the two
    Mouth,
    Belly,
    Foot,
    Hat,
    Eyes,
    Face,
    Back,
    Dream,    // in a thought bubble
    Around,   // on both sides of the head
    Scatter,  // all over the background
    Behind,   // once, in the background
};

struct Prop {
    std::string name;  // an emoji, a drawing, or a text in double quotes
    Place place = Place::Ground;
    Point at = kStage;           // for Ground and Behind
    Point offset;                // from its place on an animal
    std::optional<double> size;  // of an emoji or a text in points; of a drawing in percent
    double degrees = 0;
    bool mirrored = false;
    bool tied = false;  // by a string, to the leading hand of the animal before it
    Color tint = kVermilion;
};

// An animal with the props written after it. The props written before the first animal have none.
struct Group {
    std::optional<Figure> animal;
    std::vector<Prop> props;
    double degrees = 0;  // turns them all about the animal's belly
};

struct Scene {
    int pictureNumber = 0;
    std::string scenery;
    std::vector<Group> groups;  // from back to front
};

std::vector<Scene> readScenes();

void drawScene(cairo_t* cr, const Scene& scene);

}  // namespace art::cards
