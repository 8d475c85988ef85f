/*
 * Renders notes through FluidSynth into stereo audio. playOn splits a note into a press and a
 * release, sorts these events by time, and then alternates between recording up to an event and
 * applying it. One Synth serves every call, so choose has to silence it and select the instrument
 * before the recording begins. The length of the audio so far serves as the clock.
 */
#include "sampler.h"

#include <fluidsynth.h>

#include <memory>

namespace studio {
namespace {

constexpr double kRingOutSeconds = 3;
constexpr int kKit = 128;  // The bank of the drum kits; their programs are listed from this number on.

// General MIDI programs.
const std::map<std::string, int> kInstruments = {
    {"piano", 0},
    {"brightpiano", 1},
    {"epiano", 4},
    {"clavinet", 7},
    {"celesta", 8},
    {"glockenspiel", 9},
    {"musicbox", 10},
    {"vibraphone", 11},
    {"marimba", 12},
    {"xylophone", 13},
    {"chimes", 14},
    {"organ", 16},
    {"rockorgan", 18},
    {"reedorgan", 20},
    {"nylon", 24},
    {"steelguitar", 25},
    {"cleanguitar", 27},
    {"overdrive", 29},
    {"distortion", 30},
    {"upright", 32},
    {"fingerbass", 33},
    {"pickbass", 34},
    {"slapbass", 36},
    {"synthbass", 38},
    {"violin", 40},
    {"cello", 42},
    {"contrabass", 43},
    {"tremolo", 44},
    {"pizzicato", 45},
    {"harp", 46},
    {"timpani", 47},
    {"strings", 48},
    {"slowstrings", 49},
    {"synthstrings", 50},
    {"choir", 52},
    {"orchestrahit", 55},
    {"trumpet", 56},
    {"trombone", 57},
    {"tuba", 58},
    {"mutedtrumpet", 59},
    {"horn", 60},
    {"brass", 61},
    {"synthbrass", 62},
    {"altosax", 65},
    {"tenorsax", 66},
    {"oboe", 68},
    {"bassoon", 70},
    {"clarinet", 71},
    {"piccolo", 72},
    {"flute", 73},
    {"shakuhachi", 77},
    {"ocarina", 79},
    {"square", 80},
    {"saw", 81},
    {"warmpad", 89},
    {"polysynth", 90},
    {"crystal", 98},
    {"shamisen", 106},
    {"koto", 107},
    {"tinklebell", 112},
    {"woodblock", 115},
    {"taiko", 116},
    {"kit", kKit},
    {"roomkit", kKit + 8},
    {"powerkit", kKit + 16},
    {"synthkit", kKit + 25},
};

class Synth {
public:
    Synth() {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings_.get(), unwanted, 0);
        }
        // The settings above have to be made first, because the synth takes its sample rate and
        // effects from them as it is created.
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(synth_.get(), PLOVIK_SOUND_FONT, false);
        if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load " PLOVIK_SOUND_FONT);
    }

    void choose(int program) {
        // The synth is shared between calls, so voices of the last instrument could still be
        // sounding.
        fluid_synth_all_sounds_off(synth_.get(), 0);
        // Splits the number into bank and program: "strings", 48, is program 48 of bank 0, while
        // "powerkit", 144, is program 16 of bank 128.
        if (fluid_synth_program_select(synth_.get(), 0, font_, program / kKit * kKit, program % kKit) != FLUID_OK) {
            throw std::runtime_error("the sound font lacks program " + std::to_string(program));
        }
    }

    // A velocity of 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

    // Lengthens the audio to the given time and fills just the new frames. Times must not go
    // backwards, or the audio would shrink. Because the length comes from the absolute time,
    // rounding does not add up from event to event.
    void recordUntil(double seconds, Audio& audio) {
        const int first = audio.size();
        audio.resize(framesIn(seconds));
        // Left and right go to the same buffer, interleaved: with 100 frames already there, left
        // starts at float 200 and right at 201, both in strides of 2.
        fluid_synth_write_float(synth_.get(), audio.size() - first, audio.data(), 2 * first, 2, audio.data(),
                                2 * first + 1, 2);
    }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    int font_ = FLUID_FAILED;
};

struct KeyEvent {
    double seconds;
    int velocity;
    int key;
    // Compares in the order of the fields. At equal times a release, with velocity 0, sorts before
    // a press, so a repeated key is let go and struck again rather than cut off at once.
    auto operator<=>(const KeyEvent&) const = default;
};

}  // namespace

Audio playOn(const std::string& instrument, const Notes& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({note.start, note.velocity, note.key});
        events.push_back({note.end, 0, note.key});
    }
    std::sort(events.begin(), events.end());

    // Built on the first call, so the sound font is loaded once.
    static Synth synth;
    synth.choose(lookUp(kInstruments, instrument));
    // Needs at least one note, as back() has no meaning for an empty list.
    const double end = events.back().seconds + kRingOutSeconds;
    Audio audio;
    audio.reserve(framesIn(end));
    for (const KeyEvent& event : events) {
        // Records before the key changes, so that the stretch up to the event still sounds with
        // the old keys.
        synth.recordUntil(event.seconds, audio);
        synth.press(event.key, event.velocity);
    }
    synth.recordUntil(end, audio);
    return audio;
}

}  // namespace studio
