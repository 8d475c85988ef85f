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
static_assert(kSpeciesNames.size() == kSpeciesCount && kStanceNames.size() == kStanceCount &&
              kMoodNames.size() == kMoodCount && kOutfitNames.size() == kOutfitCount);

// "@x,y", or "@x" for a point on the stage's floor.
Point readPosition(const std::string& word) {
    const std::string_view numbers = std::string_view(word).substr(1);
    if (const auto x = toNumber(numbers)) return {*x, kStage.y};
    return required(toPoint(numbers), word);
}

// A word of the form "key=value" gives its value.
std::optional<std::string_view> valueOf(std::string_view word, std::string_view key) {
    if (!word.starts_with(key)) return {};
    return word.substr(key.size());
}

void readAnimalWord(Figure& animal, const std::string& word) {
    if (const auto outfit = toEnum<Outfit>(word, kOutfitNames))
        animal.outfit = *outfit;
    else if (const auto cloth = toColor(word))
        animal.cloth = *cloth;
    else if (const auto height = toNumber(word))
        animal.height = *height;
    else if (word == "left")
        animal.facesLeft = true;
    else if (const auto band = valueOf(word, "band="))
        animal.headband = required(toColor(*band), word);
    else if (const auto trim = valueOf(word, "trim="))
        animal.trim = required(toColor(*trim), word);
    else if (const auto fur = valueOf(word, "fur="))
        animal.fur = required(toColor(*fur), word);
    else if (const auto lean = valueOf(word, "lean="))
        animal.pose.lean = required(toNumber(*lean), word);
    else if (const auto near = valueOf(word, "near="))
        animal.nearHandAt = required(toPoint(*near), word);
    else if (const auto far = valueOf(word, "far="))
        animal.farHandAt = required(toPoint(*far), word);
    else
        animal.at = readPosition(word);
}

Figure readAnimal(Species species, const Cell& cell) {
    Figure animal{.species = species,
                  .pose = poseOf(required(toEnum<Stance>(cell.at(1), kStanceNames), cell[1])),
                  .mood = required(toEnum<Mood>(cell.at(2), kMoodNames), cell[2]),
                  .at = kStage,
                  .height = kUsualHeight};
    bool seated = false;
    for (auto word = cell.begin() + 3; word != cell.end(); ++word) {
        readAnimalWord(animal, *word);
        seated |= word->starts_with('^');
    }
    if (seated) animal.at = animal.at + (animal.at - anchorsOf(animal).seat);
    return animal;
}

void readPropWord(Prop& prop, const std::string& word) {
    if (const auto place = toEnum<Place>(word, kPlaceNames))
        prop.place = *place;
    else if (const auto tint = toColor(word))
        prop.tint = *tint;
    else if (const auto size = toNumber(word))
        prop.size = *size;
    else if (const auto offset = toPoint(word))
        prop.offset = *offset;
    else if (word == "flip")
        prop.mirrored = true;
    else if (word == "tied")
        prop.tied = true;
    else if (const auto turn = valueOf(word, "r"))
        prop.degrees = required(toNumber(*turn), word);
    else
        prop.at = readPosition(word);
}

Prop readProp(const Cell& cell) {
    Prop prop{.name = cell.at(0)};
    for (auto word = cell.begin() + 1; word != cell.end(); ++word) readPropWord(prop, *word);
    return prop;
}

Scene readScene(const Row& row) {
    const Cell& head = row.front();
    Scene scene{.pictureNumber = std::stoi(head.at(0)), .scenery = head.at(1), .groups = {Group{}}};
    for (auto cell = row.begin() + 1; cell != row.end(); ++cell) {
        if (const auto species = toEnum<Species>(cell->at(0), kSpeciesNames)) {
            scene.groups.push_back({.animal = readAnimal(*species, *cell)});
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
            throw std::runtime_error("card " + row.front().at(0) + ": " + error.what());
        }
    }
    return scenes;
}

}  // namespace art::cards
