/*
 * Turns chord symbols and the names of notes and drums into numbers. A chord symbol and a note
 * name both pass through takePitchClass, which strips the letter and accidental; the rest is then
 * read as a chord kind or an octave.
 */
#include "music.h"

#include <algorithm>

namespace studio {
namespace {

const std::map<std::string, int> kLetters = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};

const std::map<std::string, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"m7b5", {0, 3, 6, 10}}, {"sus4", {0, 5, 7}},
};

const std::map<std::string, int> kDrums = {
    {"kick", 36},   {"rim", 37},        {"snare", 38},    {"clap", 39},     {"floortom", 41}, {"hat", 42},
    {"lowtom", 45}, {"openhat", 46},    {"hightom", 48},  {"crash", 49},    {"ride", 51},     {"china", 52},
    {"bell", 53},   {"tambourine", 54}, {"splash", 55},   {"conga", 63},    {"agogo", 67},    {"shaker", 70},
    {"claves", 75}, {"block", 76},      {"lowblock", 77}, {"triangle", 81}, {"jingles", 83},  {"belltree", 84},
};

// Takes a letter and its accidental off the front of `text`.
int takePitchClass(std::string& text) {
    const int natural = lookUp(kLetters, text.substr(0, 1));
    // For a lone letter, text[1] is the terminating null, so there is no accidental. An empty text
    // has already thrown in lookUp. The sum is not wrapped: "Cb" gives -1.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return natural + accidental;
}

}  // namespace

Chord Chord::parse(const std::string& symbol) {
    std::vector<std::string> halves = split(symbol, '/');
    Chord chord;
    chord.root = takePitchClass(halves.at(0));
    chord.bass = halves.size() > 1 ? takePitchClass(halves[1]) : chord.root;
    // Needs the root stripped first: "F#m7" has become "m7" here.
    chord.intervals = lookUp(kChordKinds, halves[0]);
    return chord;
}

// Wraps the distance from the root into 0 to 11: key 60 over root 9 gives 3, the third of A minor.
bool Chord::contains(int key) const { return std::ranges::count(intervals, keyFrom(0, key - root)) > 0; }

int keyOf(const std::string& name) {
    if (kDrums.contains(name)) return kDrums.at(name);
    std::string octave = name;
    const int pitchClass = takePitchClass(octave);
    // "Bb4" gives (4 + 1) * 12 + 10 = 70.
    return (std::stoi(octave) + 1) * kOctave + pitchClass;
}

}  // namespace studio
