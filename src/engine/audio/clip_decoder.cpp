#include "engine/audio/clip_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <memory>
#include <optional>

#include "engine/platform/log.h"

namespace engine {
namespace {

using Samples = EffectMixer::Samples;
constexpr int kIsBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;

// Interleaved 16-bit samples as the file holds them.
struct Pcm {
    Samples samples;
    int channels = 0;
    int rate = 0;
};

// SDL_mixer holds the device's lock while it decodes a compressed file, which would silence the device and stall the
// engine's thread for as long. Ogg Vorbis, the effects' format, is decoded here without it; nullopt for another format.
std::optional<Pcm> readVorbis(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    const vorbis_info* format = ov_info(&file, -1);
    Pcm pcm{.channels = format->channels, .rate = static_cast<int>(format->rate)};

    constexpr int kSampleBytes = 2;
    constexpr int kSigned = 1;
    std::int16_t block[4096];
    for (int section = 0;;) {
        const long bytes =
            ov_read(&file, reinterpret_cast<char*>(block), sizeof block, kIsBigEndian, kSampleBytes, kSigned, &section);
        if (bytes == OV_HOLE) continue;  // a gap in the data, which the decoder has stepped over
        if (bytes <= 0) break;
        // A chained stream may change its format, and an effect has no use for what follows.
        const vorbis_info* sectionFormat = ov_info(&file, section);
        if (!sectionFormat || sectionFormat->channels != pcm.channels || sectionFormat->rate != format->rate) break;
        pcm.samples.insert(pcm.samples.end(), block, block + bytes / kSampleBytes);
    }
    return pcm;
}

// Through SDL_mixer, which decodes every other format.
std::optional<Pcm> readAnyFormat(const std::string& path) {
    // Closed here, because SDL_mixer forgets to for a file that is too short.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(file.get(), 0), Mix_FreeChunk);
    if (!chunk) return std::nullopt;
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return Pcm{{first, first + chunk->alen / sizeof *first}, EffectMixer::kChannels, EffectMixer::kFramesPerSecond};
}

bool toDeviceFormat(Pcm& pcm) {
    SDL_AudioCVT conversion;
    const int needed = SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.rate,
                                         AUDIO_S16SYS, EffectMixer::kChannels, EffectMixer::kFramesPerSecond);
    if (needed <= 0) return needed == 0;
    const std::size_t samples = pcm.samples.size();
    conversion.len = static_cast<int>(samples * sizeof(std::int16_t));
    pcm.samples.resize(samples * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(pcm.samples.data());
    if (SDL_ConvertAudio(&conversion) != 0) return false;
    pcm.samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    return true;
}

}  // namespace

void warnUnplayable(const std::string& path) { warn("cannot play %s (%s)", path.c_str(), SDL_GetError()); }

void prepareDecoders() {
    // SDL picks its sample converters on the first conversion; SDL_mixer sets up each kind of file on the first of it.
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_U8, 1, EffectMixer::kFramesPerSecond / 2, AUDIO_S16SYS, EffectMixer::kChannels,
                      EffectMixer::kFramesPerSecond);
    Mix_Init(MIX_INIT_FLAC | MIX_INIT_MOD | MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MID | MIX_INIT_OPUS);
}

Samples decodeClip(const std::string& path, FailureReport report) {
    std::optional<Pcm> pcm = readVorbis(path);
    if (!pcm) pcm = readAnyFormat(path);
    const bool isDecoded = pcm && toDeviceFormat(*pcm);
    if (!isDecoded && report == FailureReport::Log) warnUnplayable(path);
    SDL_TLSCleanup();  // SDL frees its per-thread data by itself only on threads that it started
    return isDecoded ? std::move(pcm->samples) : Samples{};
}

}  // namespace engine
