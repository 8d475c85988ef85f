/*
 * Synthesises sung syllables from sine harmonics and filtered noise. chirp takes the text apart
 * and appends pauses and syllables to one Audio. For every sample, sing glides the mouth and the
 * pitch along the syllable, mixes the vowel with breath according to the mouth's voicing, and
 * shapes the result with an envelope.
 */
#include "voice.h"

#include <functional>
#include <random>

#include "music.h"

namespace studio {
namespace {

constexpr int kHarmonics = 12;
constexpr double kVibratoHertz = 7, kVibratoSemitones = 0.25;
constexpr double kAttackSeconds = 0.012, kReleaseSeconds = 0.045;

struct Mouth {
    double lowFormant, highFormant;  // In hertz; as high as a child's.
    double voicing;                  // 0 is all breath.
};

const std::map<std::string, Mouth> kMouths = {
    {"a", {1050, 1650, 1}}, {"e", {650, 2600, 1}},  {"i", {400, 3200, 1}},    {"o", {620, 1050, 1}},
    {"u", {430, 1450, 1}},  {"m", {280, 600, 0.9}}, {"h", {900, 2000, 0.05}},
};

// The value at `progress` (0 to 1) of a smooth curve through evenly spaced points.
template <typename Point>
double glide(const std::vector<Point>& points, double progress, auto valueOf) {
    // Needs at least one point. With three points, progress 0.75 is place 1.5, halfway between the
    // second and third.
    const double place = progress * (points.size() - 1);
    const std::size_t index = place;
    const double eased = (1 - std::cos((place - index) * std::numbers::pi)) / 2;
    // The min holds the last point when there is none after it, as with a single sound or note.
    return std::lerp(std::invoke(valueOf, points[index]),
                     std::invoke(valueOf, points[std::min(index + 1, points.size() - 1)]), eased);
}

double resonance(double hertz, double formant) {
    constexpr double kWidth = 220;
    // Is 1 at the formant and falls to a half 220 Hz to either side.
    return 1 / (1 + std::pow((hertz - formant) / kWidth, 2));
}

// One sample of the harmonics of `hertz`, as the mouth colours them.
double vowel(const Mouth& mouth, double hertz, double phase) {
    constexpr double kChest = 0.4;  // Keeps the fundamental, and with it the tune, clear under every vowel.
    double sample = kChest * std::sin(phase);
    for (int n = 1; n <= kHarmonics; ++n) {
        // Harmonics near a formant come out strongest: the second harmonic of 525 Hz falls right
        // on the low formant of "a", 1050.
        const double strength = resonance(n * hertz, mouth.lowFormant) + resonance(n * hertz, mouth.highFormant);
        sample += strength / std::sqrt(n) * std::sin(n * phase);
    }
    return sample;
}

void sing(const std::string& sounds, double seconds, const std::string& notes, Audio& audio) {
    constexpr double kLevel = 0.15, kConcertA = 440;
    std::vector<Mouth> mouths;
    for (char sound : sounds) mouths.push_back(lookUp(kMouths, {sound}));
    std::vector<double> tune;
    // In semitones from A4: "C5" is 72 - 69 = 3.
    for (const std::string& note : split(notes, ',')) tune.push_back(keyOf(note) - keyOf("A4"));

    // Starts from the same default seed on each call, so a syllable sounds the same every time.
    std::minstd_rand noise;
    Filter breath(2500);
    double phase = 0;
    for (double time = 0; time < seconds; time += 1.0 / kSampleRate) {
        const double progress = time / seconds;
        const Mouth mouth{glide(mouths, progress, &Mouth::lowFormant), glide(mouths, progress, &Mouth::highFormant),
                          glide(mouths, progress, &Mouth::voicing)};
        const double vibrato = kVibratoSemitones * std::sin(kTurn * kVibratoHertz * time);
        const double hertz = kConcertA * std::exp2((glide(tune, progress, std::identity()) + vibrato) / kOctave);
        // Adds up the phase step by step. Working it out from the time and the current pitch would
        // make the wave jump as the pitch glides.
        phase += kTurn * hertz / kSampleRate;
        const double air = breath.lowPass(static_cast<float>(noise()) / static_cast<float>(noise.max()) - 0.5f);
        // Rises from 0 over 12 ms and falls back over the last 45 ms, which avoids clicks at the
        // ends. A syllable shorter than 57 ms does not reach full level.
        const double envelope = std::min({1.0, time / kAttackSeconds, (seconds - time) / kReleaseSeconds});
        const float sample = kLevel * envelope * std::lerp(air, vowel(mouth, hertz, phase), mouth.voicing);
        audio.push_back({sample, sample});
    }
}

}  // namespace

Audio chirp(const std::string& syllables) {
    Audio audio;
    for (const std::string& syllable : split(syllables)) {
        const std::vector<std::string> fields = split(syllable, ':');
        // A bare number has no colon and so makes one field. "hia:200:C5,G5,E5" makes three, and
        // is sung for 0.2 seconds.
        if (fields.size() == 1) {
            audio.resize(audio.size() + framesIn(std::stod(syllable) / 1000));
        } else {
            sing(fields[0], std::stod(fields[1]) / 1000, fields.at(2), audio);
        }
    }
    return audio;
}

}  // namespace studio
