#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

namespace studio {
namespace {

// The lowest key of each role's register.
constexpr int kBassFloor = 33;
constexpr int kPowerFloor = 40;
constexpr int kArpeggioFloor = 50;
constexpr int kChordFloor = 53;
constexpr int kCounterFloor = 55;
constexpr int kPulseKey = 59;

constexpr double kLegato = 0.94;  // The share of its written length that a note sounds.
constexpr double kSoftEntry = 0.76;

struct Stroke {
    Note note;  // All but its key.
    char sign;
};

using Keys = std::vector<int>;

int velocityOf(char sign) { return sign == 'X' ? 112 : sign == 'o' ? 66 : 92; }

// The strokes of a pattern in one bar. A held stroke is struck anew when the chord changes under it.
std::vector<Stroke> strokesIn(const Score& score, std::size_t bar, const std::string& pattern) {
    const std::vector<std::string> cycle = split(pattern, '|');
    if (cycle.empty()) throw std::runtime_error("a part lacks its pattern");
    const std::string& steps = cycle[score.bars[bar].number % cycle.size()];
    const auto beatOf = [&](double step) { return (bar + step / steps.size()) * score.beatsPerBar; };

    std::vector<Stroke> strokes;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == '.') continue;
        const bool held = steps[step] == '-';
        const char sign = held ? strokes.at(strokes.size() - 1).sign : steps[step];
        if (!held || score.chordAt(beatOf(step)) != score.chordAt(strokes.back().note.start)) {
            strokes.push_back({{.start = beatOf(step), .velocity = velocityOf(sign)}, sign});
        }
        strokes.back().note.end = beatOf(step + 1);
    }
    return strokes;
}

// The key of a figure's sign: a degree of the chord, or 't' and 'w' for its tenth and twelfth.
int degreeKey(const Chord& chord, char sign, int floor) {
    const int root = keyFrom(floor, chord.root);
    switch (sign) {
        case '1': return keyFrom(floor, chord.bass);
        case '3': return root + chord.intervals[1];
        case '5': return root + chord.intervals[2];
        case '7': return root + (chord.intervals.size() > 3 ? chord.intervals[3] : kOctave);
        case '8': return keyFrom(floor, chord.bass) + kOctave;
        case 't': return root + kOctave + chord.intervals[1];
        case 'w': return root + kOctave + chord.intervals[2];
        default: throw std::runtime_error(std::string("unknown degree: ") + sign);
    }
}

// Keeping every chord within one octave makes each voice move to its nearest neighbour.
Keys closeVoicing(const Chord& chord) {
    Keys keys;
    for (int interval : chord.intervals) keys.push_back(keyFrom(kChordFloor, chord.root + interval));
    return keys;
}

// How badly a key sits under the melody while `span` lasts: a semitone grates, and a doubling adds nothing.
double friction(const Score& score, const Note& span, int key) {
    constexpr double kSemitone = 14, kDoubling = 4;
    double total = 0;
    for (const Note& note : score.melody) {
        const double overlap = std::min(note.end, span.end) - std::max(note.start, span.start);
        if (overlap <= 0) continue;
        const int interval = keyFrom(0, note.key - key);
        total += overlap * (interval == 0 ? kDoubling : interval == 1 || interval == kOctave - 1 ? kSemitone : 0);
    }
    return total / (span.end - span.start);
}

// A counter-line keeps moving, by small steps, through the chord tones that the melody leaves free.
int nextCounterKey(const Score& score, const Note& span, int previous) {
    constexpr int kRange = 16;
    constexpr double kStandingStill = 5, kPullToCentre = 0.3;
    Keys candidates;
    for (int key = kCounterFloor; key <= kCounterFloor + kRange; ++key) {
        if (score.chordAt(span.start).contains(key)) candidates.push_back(key);
    }
    return std::ranges::min(candidates, {}, [&](int key) {
        return (key == previous ? kStandingStill : std::abs(key - previous)) + friction(score, span, key) +
               kPullToCentre * std::abs(key - kCounterFloor - kRange / 2);
    });
}

// Which keys a role plays for a stroke of its pattern.
std::function<Keys(const Stroke&, const Chord&)> voicingOf(const Score& score, const std::string& role) {
    if (role == "bass" || role == "arp") {
        const int floor = role == "bass" ? kBassFloor : kArpeggioFloor;
        return [floor](const Stroke& stroke, const Chord& chord) { return Keys{degreeKey(chord, stroke.sign, floor)}; };
    }
    if (role == "chord") return [](const Stroke&, const Chord& chord) { return closeVoicing(chord); };
    if (role == "pulse") return [](const Stroke&, const Chord&) { return Keys{kPulseKey}; };
    if (role == "power") {
        return [](const Stroke&, const Chord& chord) {
            return Keys{keyFrom(kPowerFloor, chord.root), degreeKey(chord, '5', kPowerFloor)};
        };
    }
    if (role == "counter") {
        return [&score, key = kCounterFloor + kFifth](const Stroke& stroke, const Chord&) mutable {
            return Keys{key = nextCounterKey(score, stroke.note, key)};
        };
    }
    throw std::runtime_error("unknown role: " + role);
}

Notes accompaniment(const Score& score, const Part& part) {
    const auto voicing = voicingOf(score, part.role);
    Notes notes;
    for (std::size_t bar = 0; bar < score.bars.size(); ++bar) {
        for (const Stroke& stroke : strokesIn(score, bar, part.pattern)) {
            for (int key : voicing(stroke, score.chordAt(stroke.note.start))) notes.emplace_back(stroke.note).key = key;
        }
    }
    return notes;
}

// The melody's rhythm, on the nearest chord tone that lies a third or more below it.
Notes secondVoice(const Score& score) {
    constexpr int kMinorThird = 3;
    Notes notes = score.melody;
    for (Note& note : notes) {
        const Chord& chord = score.chordAt(std::midpoint(note.start, note.end));
        note.key -= kMinorThird;
        while (!chord.contains(note.key)) --note.key;
    }
    return notes;
}

Notes drumming(const Score& score, const std::string& groove, const Grooves& grooves) {
    Notes notes;
    const auto play = [&](std::size_t bar, const std::string& line) {
        for (const std::string& drum : lookUp(grooves, groove + line)) {
            const std::vector<std::string> halves = split(drum, '=');
            for (const Stroke& stroke : strokesIn(score, bar, halves.at(1))) {
                notes.emplace_back(stroke.note).key = keyOf(halves[0]);
            }
        }
    };
    for (std::size_t bar = 0; bar < score.bars.size(); ++bar) {
        play(bar, score.bars[bar].closesSection && grooves.contains(groove + " fill") ? " fill" : " beat");
        if (score.bars[bar].number == 0 && grooves.contains(groove + " open")) play(bar, " open");
    }
    return notes;
}

Notes allNotes(const Score& score, const Part& part, const Grooves& grooves) {
    if (part.role == "tune") return score.melody;
    if (part.role == "second") return secondVoice(score);
    if (part.role == "drums") return drumming(score, part.pattern, grooves);
    return accompaniment(score, part);
}

}  // namespace

Grooves readGrooves(std::istream& file) {
    Grooves grooves;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> words = split(line);
        if (words.size() > 2 && words[0] != "#") grooves[words[0] + " " + words[1]] = {words.begin() + 2, words.end()};
    }
    return grooves;
}

Notes arrange(const Score& score, const Part& part, const Grooves& grooves) {
    constexpr int kUnevenness = 9;  // No player strikes twice alike; the fixed seed keeps the file the same.
    std::minstd_rand touch;
    Notes played;
    for (const Note& note : allNotes(score, part, grooves)) {
        const char entry = part.entries[score.barAt(note.start).section];
        if (entry == '.') continue;
        const double start = score.secondsAt(note.start);
        const int velocity = note.velocity * (entry == 'o' ? kSoftEntry : 1) - touch() % kUnevenness;
        played.push_back(
            {start, std::lerp(start, score.secondsAt(note.end), kLegato), note.key + part.transposition, velocity});
    }
    if (played.empty()) throw std::runtime_error(part.instrument + " never plays");
    return played;
}

}  // namespace studio
