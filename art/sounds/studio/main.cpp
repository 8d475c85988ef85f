// The studio behind studio.sh. Sound goes in and out as raw 32-bit float stereo on the standard streams.
#include <fstream>
#include <iostream>

#include "arranger.h"
#include "mixing.h"
#include "sampler.h"
#include "voice.h"

namespace studio {
namespace {

using Arguments = std::vector<std::string>;

Audio readAudio() {
    Audio audio;
    for (Frame frame; std::cin.read(reinterpret_cast<char*>(&frame), sizeof frame);) audio.push_back(frame);
    return audio;
}

// Each part is measured and set to the level that the score asks for, however loud its samples happen to be.
Audio perform(const Score& score, const Grooves& grooves) {
    constexpr float kHall = 0.55f, kRhythmHall = 0.15f;
    Audio mix, sentToHall;
    float side = 0.5f;
    for (const Part& part : score.parts) {
        const bool rhythm = part.role == "bass" || part.role == "drums";
        const bool centred = rhythm || part.role == "tune" || part.role == "pulse";
        const Audio stem = playOn(part.instrument, arrange(score, part, grooves));
        const float gain = gainOf(part.decibels - loudness(stem));
        mixInto(mix, stem, gain, centred ? 0 : (side = -side));
        mixInto(sentToHall, stem, gain * (rhythm ? kRhythmHall : kHall));
    }
    mixInto(mix, reverberation(sentToHall), 1);
    return mix;
}

Score loadScore(const std::string& path) {
    std::ifstream file(path);
    return Score::read(file, std::cin);
}

Grooves loadGrooves(const std::string& path) {
    std::ifstream file(path);
    return readGrooves(file);
}

// song SCORE GROOVES <MIDIGRAM. A lead-in is seldom a whole number of bars, so the file may start within the
// introduction; what it skips comes round at its end, and the loop still lasts a whole number of bars.
Audio song(const Arguments& arguments) {
    const Score score = loadScore(arguments.at(0));
    const double introduction = score.secondsAtBar(std::ranges::count(score.bars, 0, &Bar::section));
    Audio audio = foldIntoLoop(perform(score, loadGrooves(arguments.at(1))), score.secondsAtBar(score.bars.size()),
                               introduction - score.leadIn.value_or(introduction));
    masterMusic(audio);
    return audio;
}

// jingle SCORE GROOVES <MIDIGRAM
Audio jingle(const Arguments& arguments) {
    constexpr double kLongestRing = 0.9;
    const Score score = loadScore(arguments.at(0));
    Audio audio = perform(score, loadGrooves(arguments.at(1)));
    audio.resize(framesIn(score.secondsAtBar(score.bars.size()) + kLongestRing));
    trim(audio);
    masterMusic(audio);
    return audio;
}

// notes INSTRUMENT STEP HOLD "C5 . E5+G5": a note, rest or chord every STEP seconds, each held for HOLD seconds.
Audio notes(const Arguments& arguments) {
    Notes phrase;
    double start = 0;
    for (const std::string& chord : split(arguments.at(3))) {
        for (const std::string& name : split(chord, '+')) {
            if (name != ".") phrase.push_back({start, start + std::stod(arguments.at(2)), keyOf(name), 112});
        }
        start += std::stod(arguments.at(1));
    }
    return playOn(arguments.at(0), phrase);
}

// voice SYLLABLES
Audio voice(const Arguments& arguments) { return chirp(arguments.at(0)); }

// effect DECIBELS <AUDIO
Audio effect(const Arguments& arguments) {
    Audio audio = readAudio();
    trim(audio);
    masterEffect(audio, std::stod(arguments.at(0)));
    return audio;
}

// loop DECIBELS SECONDS <AUDIO
Audio loop(const Arguments& arguments) {
    Audio audio = foldIntoLoop(readAudio(), std::stod(arguments.at(1)));
    masterEffect(audio, std::stod(arguments.at(0)));
    return audio;
}

const std::map<std::string, Audio (*)(const Arguments&)> kCommands = {
    {"song", song}, {"jingle", jingle}, {"notes", notes}, {"voice", voice}, {"effect", effect}, {"loop", loop},
};

}  // namespace
}  // namespace studio

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: sound_studio song|jingle|notes|voice|effect|loop ARGUMENT...");
    std::ios::sync_with_stdio(false);
    const studio::Audio audio = studio::lookUp(studio::kCommands, argv[1])({argv + 2, argv + argc});
    std::cout.write(reinterpret_cast<const char*>(audio.data()), audio.size() * sizeof(studio::Frame));
    return std::cout.flush() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "sound_studio: " << error.what() << '\n';
    return 1;
}
