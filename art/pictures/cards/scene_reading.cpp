/*
 * Turns each row of scenes.txt into a Scene. The first cell gives the picture's number and the
 * scenery; a later cell is an animal if its first word names a species, and otherwise a prop of
 * the latest group. After the fixed leading words the rest may come in any order: a word is
 * offered to one reader after another until one takes it, and a word that none takes is an error.
 * What a row leaves out keeps its default.
 */
#include <array>

#include "cards/scene.h"
#include "cards/table.h"

namespace art::cards {
namespace {

constexpr double kUsualHeight = 340;

// Each list is in the order of its enumeration.
constexpr std::array kSpeciesNames{"monkey", "frog", "cat", "owl", "fox", "mouse", "rabbit", "panda", "tanuki"};
constexpr std::array kStanceNames{"stand",   "proud",    "walk",   "run",   "sneak", "jump",  "kick",  "sit",
                                  "kneel",   "meditate", "crouch", "lie",   "fall",  "cheer", "wave",  "hold",
                                  "sithold", "holdup",   "raise",  "offer", "point", "throw", "swing", "punch",
                                  "flex",    "sumo",     "stomp",  "dance", "twirl", "bow",   "pray",  "ride",
                                  "fly",     "push",     "pull",   "carry", "think", "eat",   "shrug", "panic"};
constexpr std::array kMoodNames{"calm",   "smile", "laugh",   "wink",   "surprised", "angry", "determined", "sad",
                                "asleep", "smug",  "worried", "strain", "dizzy",     "love",  "serene"};
constexpr std::array kOutfitNames{"none", "scarf",   "vest",  "happi", "kimono",
                                  "cape", "mawashi", "apron", "suit",  "shirt"};
constexpr std::array kPlaceNames{"ground", "hand", "near", "hands", "mouth",  "belly",   "foot",  "hat",
                                 "eyes",   "face", "back", "dream", "around", "scatter", "behind"};
// Catches a missing name but not two in the wrong order. Place has no such check, so kPlaceNames
// has to be kept in step by hand.
static_assert(kSpeciesNames.size() == kSpeciesCount && kStanceNames.size() == kStanceCount &&
              kMoodNames.size() == kMoodCount && kOutfitNames.size() == kOutfitCount);

// "x,y", or "x" for a point on the stage's floor.
std::optional<Point> toPosition(std::string_view word) {
    // `200` means (200, 580).
    if (const auto x = toNumber(word)) return Point{*x, kStage.y};
    return toPoint(word);
}

// What follows the key, or nothing if the word begins otherwise.
std::string_view after(std::string_view key, std::string_view word) {
    // toNumber, toPoint and toColor yield nothing for an empty word, so a key that does not match
    // lets the chain of readers go on.
    return word.starts_with(key) ? word.substr(key.size()) : std::string_view{};
}

// These and the two word readers return whether they understood the word.
template <typename Field, typename T>
bool take(Field& field, const std::optional<T>& value) {
    if (value) field = *value;
    return value.has_value();
}

bool takeFlag(bool& flag, std::string_view word, std::string_view name) {
    // Keeps a flag that an earlier word has set.
    flag |= word == name;
    return word == name;
}

// The first reader to accept a word ends the chain, so their order matters: `red` is taken as a
// colour before `r` is tried as an angle. `300` is a height, while `@300` is a position. If a
// field is given twice, the later word wins.
bool readAnimalWord(Group& group, std::string_view word) {
    Figure& animal = *group.animal;
    return take(animal.outfit, toEnum<Outfit>(word, kOutfitNames)) || take(animal.cloth, toColor(word)) ||
           take(animal.height, toNumber(word)) || takeFlag(animal.facesLeft, word, "left") ||
           take(animal.at, toPosition(after("@", word))) || take(animal.at, toPosition(after("^", word))) ||
           take(animal.headband, toColor(after("band=", word))) || take(animal.trim, toColor(after("trim=", word))) ||
           take(animal.fur, toColor(after("fur=", word))) || take(animal.pose.lean, toNumber(after("lean=", word))) ||
           take(animal.nearHandAt, toPoint(after("near=", word))) ||
           take(animal.farHandAt, toPoint(after("far=", word))) || take(group.degrees, toNumber(after("r", word)));
}

// Species, stance and mood must come first and in this order; at() throws if the cell is too
// short.
Group readAnimal(Species species, const Cell& cell) {
    Group group{.animal = Figure{.species = species,
                                 .pose = poseOf(required(toEnum<Stance>(cell.at(1), kStanceNames), cell[1])),
                                 .mood = required(toEnum<Mood>(cell.at(2), kMoodNames), cell[2]),
                                 .at = kStage,
                                 .height = kUsualHeight}};
    bool seated = false;
    for (auto word = cell.begin() + 3; word != cell.end(); ++word) {
        if (!readAnimalWord(group, *word)) throw unreadable(*word);
        seated |= word->starts_with('^');
    }
    Figure& animal = *group.animal;
    // After `^` the written point is where the seat goes. If that is (320, 400) and the seat comes
    // out at (320, 470), the animal moves up by 70. This waits for the end of the cell, because
    // words that change the figure may follow the `^`.
    if (seated) animal.at = animal.at + (animal.at - anchorsOf(animal).seat);
    return group;
}

// A bare pair is the offset here, and `@` gives the point on the card.
bool readPropWord(Prop& prop, std::string_view word) {
    return take(prop.place, toEnum<Place>(word, kPlaceNames)) || take(prop.tint, toColor(word)) ||
           take(prop.size, toNumber(word)) || take(prop.offset, toPoint(word)) ||
           take(prop.at, toPosition(after("@", word))) || take(prop.degrees, toNumber(after("r", word))) ||
           takeFlag(prop.mirrored, word, "flip") || takeFlag(prop.tied, word, "tied");
}

Prop readProp(const Cell& cell) {
    // The name is not checked here: an unknown drawing throws when it is drawn. A text in quotes
    // has to be a single word, because the table splits at spaces.
    Prop prop{.name = cell.at(0)};
    for (auto word = cell.begin() + 1; word != cell.end(); ++word) {
        if (!readPropWord(prop, *word)) throw unreadable(*word);
    }
    return prop;
}

Scene readScene(const Row& row) {
    const Cell& head = row.front();
    // The empty group takes the props written before the first animal, and ensures that
    // groups.back() below has something to return.
    Scene scene{.pictureNumber = std::stoi(head.at(0)), .scenery = head.at(1), .groups = {Group{}}};
    for (auto cell = row.begin() + 1; cell != row.end(); ++cell) {
        if (const auto species = toEnum<Species>(cell->at(0), kSpeciesNames)) {
            scene.groups.push_back(readAnimal(*species, *cell));
        } else {
            scene.groups.back().props.push_back(readProp(*cell));
        }
    }
    return scene;
}

}  // namespace

std::vector<Scene> readScenes() {
    std::vector<Scene> scenes;
    for (const Row& row : readTable("scenes.txt")) {
        try {
            scenes.push_back(readScene(row));
        } catch (const std::exception& error) {
            // Adds the card's number, which the readers do not know.
            throw std::runtime_error("card " + row.front().at(0) + ": " + error.what());
        }
    }
    return scenes;
}

}  // namespace art::cards
