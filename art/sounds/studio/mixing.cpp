/*
 * Measures, mixes and finishes stereo sound held in memory. Loudness is judged from weighted power
 * in short moments, and the same moments set the level of both music and effects. Music is
 * levelled by its average and its peaks are ducked, while an effect gets one gain throughout. The
 * hall is a ring of delay lines that feed one another.
 */
#include "mixing.h"

#include <array>
#include <numeric>
#include <stdexcept>

namespace studio {
namespace {

constexpr double kMusicLoudness = -17;
constexpr float kCeiling = 0.75f;  // Vorbis overshoots, so the peaks stay well below full scale.

// Ignores rumble and favours the treble, as hearing does.
class Ear {
public:
    float power(float sample) {
        const float body = rumble_.highPass(sample);
        const float heard = body + kPresenceBoost * presence_.highPass(body);
        return heard * heard;
    }

private:
    static constexpr float kPresenceBoost = 0.6f;
    Filter rumble_{60};
    Filter presence_{1500};
};

// The heard power of each fifth of a second.
std::vector<double> moments(const Audio& audio) {
    const std::size_t length = framesIn(0.2);
    // The additional moment takes the frames left over after the last full fifth of a second, and
    // stays zero if there are none.
    std::vector<double> powers(audio.size() / length + 1);
    Ear left, right;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        powers[i / length] += (left.power(audio[i].left) + right.power(audio[i].right)) / length;
    }
    return powers;
}

double mean(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()) / values.size(); }
double decibelsOf(double power) { return 10 * std::log10(power); }

float peakOf(const Audio& audio) {
    float peak = 0;
    for (const Frame& frame : audio) peak = std::max(peak, frame.peak());
    // Callers divide by the peak or set thresholds from it, so near silence, like empty audio,
    // ends in an error here.
    if (peak < gainOf(-90)) throw std::runtime_error("nothing sounds");
    return peak;
}

// Keeps a gain curve from recovering faster than in `seconds`. The second lap carries it over a loop's seam.
void smoothRecovery(auto first, auto last, double seconds) {
    const float step = 1.0f / framesIn(seconds);
    float gain = 1;
    for (int lap = 0; lap < 2; ++lap) {
        // A drop takes effect at once, while a rise covers only a fixed share of the remaining way
        // to 1 per frame. The curve is only ever lowered, so a limit that it met before still
        // holds.
        for (auto it = first; it != last; ++it) *it = gain = std::min(*it, gain + step * (1 - gain));
    }
}

// One path between the walls of the hall.
class Echo {
public:
    // The loss per pass grows with the length, so that all lines fade by 60 decibels in the same
    // time. A line of 1031 frames keeps about 0.91 per pass.
    explicit Echo(std::size_t frames) : line_(frames), decay_(gainOf(-60.0 * frames / framesIn(kRingSeconds))) {}
    float heard() const { return line_[position_]; }
    // Overwrites the very sample that heard() returns and steps on, so a frame must be heard
    // before the next is sent.
    void send(float sample) {
        line_[position_] = decay_ * walls_.lowPass(sample);
        if (++position_ == line_.size()) position_ = 0;
    }

private:
    static constexpr double kRingSeconds = 1.7;
    std::vector<float> line_;
    float decay_;
    std::size_t position_ = 0;
    Filter walls_{6000};
};

}  // namespace

double loudness(const Audio& audio) {
    std::vector<double> powers = moments(audio);
    // Moments over 10 decibels below the mean count as rests. The loudest moment is never below
    // the mean, so some always remain.
    const double rest = mean(powers) / 10;
    std::erase_if(powers, [rest](double power) { return power < rest; });
    return decibelsOf(mean(powers));
}

void mixInto(Audio& mix, const Audio& source, float gain, float pan) {
    mix.resize(std::max(mix.size(), source.size()));
    // The squares of the two gains add up to the same sum at any pan, so power holds steady. A pan
    // beyond -1 or 1 would take the root of a negative number.
    const float left = gain * std::sqrt(1 - pan);
    const float right = gain * std::sqrt(1 + pan);
    for (std::size_t i = 0; i < source.size(); ++i) mix[i] += {source[i].left * left, source[i].right * right};
}

// A feedback delay network. The lengths are primes, so that the echoes never pile up on one pitch.
Audio reverberation(const Audio& dry) {
    std::array echoes{Echo(1031), Echo(1327), Echo(1597), Echo(1949), Echo(2311), Echo(2707), Echo(3163), Echo(3659)};
    Filter boom(220);
    Audio wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        for (std::size_t e = 0; e < echoes.size(); e += 2) wet[i] += {echoes[e].heard(), echoes[e + 1].heard()};
        // Even lines sound on the left and odd ones on the right, so this is a quarter of the sum
        // of all eight. Subtracting it from each spreads the sound without changing its energy: a
        // lone 1 becomes 0.75 and seven times -0.25, whose squares add up to 1. Only the lines'
        // own losses make the hall fade.
        const float scattered = (wet[i].left + wet[i].right) * 2 / echoes.size();
        const float input = boom.highPass(dry[i].left + dry[i].right) / echoes.size();
        for (Echo& echo : echoes) echo.send(input + echo.heard() - scattered);
    }
    return wet;
}

Audio foldIntoLoop(const Audio& audio, double seconds, double start) {
    Audio loop(framesIn(seconds));
    // Moves the frame at `start` to the front. In a loop of 10 seconds that starts at 2, the shift
    // is 8: second 2 lands on 10, which wraps to 0, and second 0 lands on 8. `start` must not
    // exceed `seconds`.
    const std::size_t shift = framesIn(seconds - start);
    for (std::size_t i = 0; i < audio.size(); ++i) loop[(i + shift) % loop.size()] += audio[i];
    return loop;
}

void trim(Audio& audio) {
    const float peak = peakOf(audio);
    const auto above = [peak](double decibels) {
        return [floor = peak * gainOf(decibels)](Frame frame) { return frame.peak() > floor; };
    };
    audio.erase(audio.begin(), std::ranges::find_if(audio, above(-34)));
    // The end has a lower threshold than the beginning, so a fading tail is kept for longer.
    audio.erase(std::find_if(audio.rbegin(), audio.rend(), above(-46)).base(), audio.end());

    const std::size_t fade = audio.size() / 10;
    // Counts back from the last frame, which becomes zero. Audio under ten frames gets no fade.
    for (std::size_t i = 0; i < fade; ++i) audio.rbegin()[i] = audio.rbegin()[i] * (static_cast<float>(i) / fade);
}

void masterMusic(Audio& audio) {
    const float gain = gainOf(kMusicLoudness - loudness(audio));
    std::vector<float> ducking;
    // The gain is 1 up to the ceiling; a peak of 1.5 gets 0.5.
    for (const Frame& frame : audio) ducking.push_back(kCeiling / std::max(kCeiling, frame.peak() * gain));
    smoothRecovery(ducking.begin(), ducking.end(), 0.08);
    // Run backwards, the recovery becomes a quick slide down ahead of each peak, which avoids a
    // sudden step.
    smoothRecovery(ducking.rbegin(), ducking.rend(), 0.004);
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = audio[i] * (gain * ducking[i]);
}

void masterEffect(Audio& audio, double decibels) {
    const double loudest = decibelsOf(std::ranges::max(moments(audio)));
    const float gain = std::min(gainOf(decibels - loudest), kCeiling / peakOf(audio));
    for (Frame& frame : audio) frame = frame * gain;
}

}  // namespace studio
