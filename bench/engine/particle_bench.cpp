#include <benchmark/benchmark.h>

#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The sparks of a full screen of winning tiles, kept going: 18 emitters of 500 particles.
void ParticleStep(benchmark::State& state) {
    ParticleDefinition sparks = particlePreset(Preset::Sun, 500);
    sparks.mode = EmitterMode::Radius;
    sparks.life = 0.5f;
    sparks.rate = 5000;
    Scene scene;
    for (int i = 0; i < 18; ++i) scene.add<ParticleEmitter>({}, sparks);
    for ([[maybe_unused]] auto _ : state) scene.step(1.0f / 30);
}
BENCHMARK(ParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
