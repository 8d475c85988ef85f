#pragma once

#include <optional>

#include "music.h"

namespace studio {

// One player: a "%%part" line of the score.
struct Part {
    std::string entries;  // A character for each section of the form: 'x' plays, 'o' plays softly, '.' rests.
    std::string role;
    int transposition = 0;
    std::string instrument;
    double decibels = 0;
    std::string pattern;
};

struct Bar {
    std::vector<Chord> chords;  // They share the bar equally.
    int section = 0;            // Its place in the form.
    int number = 0;             // Within the section.
    bool closesSection = false;
};

// A lead sheet with its form written out. Times are in beats.
struct Score {
    double tempo = 0;
    int beatsPerBar = 0;
    double swing = 0.5;            // Where in the beat its second quaver falls.
    std::optional<double> leadIn;  // Seconds from the start of the file to the second section.
    std::vector<Part> parts;
    std::vector<Bar> bars;
    Notes melody;

    // `abc` gives the form, chords and parts; `midigram` is the list that midi2abc prints of the melody's notes.
    static Score read(std::istream& abc, std::istream& midigram);

    const Bar& barAt(double beat) const;
    const Chord& chordAt(double beat) const;
    double secondsAt(double beat) const;
    double secondsAtBar(std::size_t bar) const { return secondsAt(bar * beatsPerBar); }
};

}  // namespace studio
