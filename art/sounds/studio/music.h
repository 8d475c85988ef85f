#pragma once

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace studio {

constexpr int kOctave = 12;
constexpr int kFifth = 7;

// Times are in beats or in seconds, as the function that takes the note says.
struct Note {
    double start = 0;
    double end = 0;
    int key = 0;  // MIDI: 60 is middle C.
    int velocity = 96;
};

using Notes = std::vector<Note>;

struct Chord {
    int root = 0;  // Pitch classes: 0 is C.
    int bass = 0;
    std::vector<int> intervals;  // Above the root: the root itself, third, fifth and perhaps a seventh.

    // Reads a symbol such as "F#m7" or "C/E".
    static Chord parse(const std::string& symbol);
    bool contains(int key) const;
    bool operator==(const Chord&) const = default;
};

// The key of a note such as "Bb4", or of a drum such as "snare".
int keyOf(const std::string& name);

// The key of a pitch class in the octave that begins at `lowest`.
inline int keyFrom(int lowest, int pitchClass) {
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

inline std::vector<std::string> split(const std::string& text, char separator = ' ') {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("unknown name: " + name);
    return found->second;
}

}  // namespace studio
