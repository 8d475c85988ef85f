/*
 * Reads a lead sheet and its melody, and tells which bar, chord and second a beat falls on.
 * Score::read gathers bars by section label, then copies them out in the order of the form, so
 * that `bars` holds the piece as it is played. The lookups rest on that list and on the metre and
 * tempo read with it.
 */
#include "score.h"

#include <cmath>

namespace studio {
namespace {

Part readPart(const std::vector<std::string>& words) {
    const std::string& role = words.at(2);
    const std::size_t sign = role.find_first_of("+-");
    return {.entries = words.at(1),
            .role = role.substr(0, sign),
            .transposition = sign == std::string::npos ? 0 : kOctave * std::stoi(role.substr(sign)),
            .instrument = words.at(3),
            .decibels = std::stod(words.at(4)),
            .pattern = words.size() > 5 ? words[5] : ""};
}

// A bar without a chord symbol keeps the chord before it.
void readBars(const std::string& line, std::vector<Bar>& section) {
    for (const std::string& text : split(line, '|')) {
        Bar bar{.number = static_cast<int>(section.size())};
        // split drops empty pieces, so the space in front keeps the symbols at odd places even
        // when the bar opens with a quote: "C"c2"G"d2 gives a space, C, c2, G, d2.
        const std::vector<std::string> pieces = split(" " + text, '"');
        for (std::size_t i = 1; i < pieces.size(); i += 2) bar.chords.push_back(Chord::parse(pieces[i]));
        // In the first bar of a section, size() - 1 wraps round to a huge index and at() throws.
        if (bar.chords.empty()) bar.chords.push_back(section.at(section.size() - 1).chords.back());
        section.push_back(bar);
    }
}

Notes readMelody(std::istream& midigram) {
    constexpr double kGrid = 48;  // abc2midi starts each note a tick late; this rounds it back onto the beat.
    std::string header;
    std::getline(midigram, header);
    const double ticksPerBeat = std::stod(split(header).at(3));
    // With 480 ticks to the beat, tick 241 is 24.1 grid steps, which rounds to 24 and so to beat
    // 0.5.
    const auto beatOf = [&](double tick) { return std::round(tick / ticksPerBeat * kGrid) / kGrid; };

    Notes melody;
    for (int on, off, track, channel, key, velocity; midigram >> on >> off >> track >> channel >> key >> velocity;) {
        melody.push_back({beatOf(on), beatOf(off), key, velocity});
    }
    return melody;
}

}  // namespace

Score Score::read(std::istream& abc, std::istream& midigram) {
    Score score{.melody = readMelody(midigram)};
    std::string form, label;
    std::map<std::string, std::vector<Bar>> sections;
    for (std::string line; std::getline(abc, line);) {
        if (line.starts_with("%%part")) score.parts.push_back(readPart(split(line)));
        if (line.starts_with("%%swing")) score.swing = std::stod(split(line).at(1));
        if (line.starts_with("%%leadin")) score.leadIn = std::stod(split(line).at(1));
        if (line.starts_with("M:")) score.beatsPerBar = std::stoi(line.substr(2));
        if (line.starts_with("Q:")) score.tempo = std::stod(split(line, '=').at(1));
        // The first such line is the form, for instance "AABA"; later ones name the section whose
        // bars follow.
        if (line.starts_with("P:")) (form.empty() ? form : label) = line.substr(2);
        if (line.ends_with('|')) readBars(line, sections[label]);
    }

    for (std::size_t place = 0; place < form.size(); ++place) {
        // Takes a copy, since a section that recurs needs a different place each time.
        for (Bar bar : lookUp(sections, form.substr(place, 1))) {
            bar.section = place;
            score.bars.push_back(bar);
        }
        score.bars.back().closesSection = true;
    }
    for (const Part& part : score.parts) {
        if (part.entries.size() != form.size()) throw std::runtime_error(part.instrument + " does not fit the form");
    }
    return score;
}

// Beats past the end wrap round to the first bar.
const Bar& Score::barAt(double beat) const { return bars[static_cast<std::size_t>(beat / beatsPerBar) % bars.size()]; }

const Chord& Score::chordAt(double beat) const {
    const std::vector<Chord>& chords = barAt(beat).chords;
    // With two chords in four beats, beat 2.5 gives 2.5 * 2 / 4 = 1.25, the second chord.
    return chords[static_cast<std::size_t>(std::fmod(beat, beatsPerBar) * chords.size() / beatsPerBar)];
}

double Score::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double quavers = 2 * (beat - whole);
    // Stretches the first half of the beat to `swing` and squeezes the second into what is left.
    // With a swing of 0.6, beat 3.5 moves to 3.6, which at tempo 120 is 1.8 seconds.
    return (whole + (quavers < 1 ? quavers * swing : std::lerp(swing, 1.0, quavers - 1))) * 60 / tempo;
}

}  // namespace studio
