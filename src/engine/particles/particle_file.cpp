/*
 * Loads a particle definition from one or two XML property lists. Each file becomes a Dict of
 * plain texts, which are parsed only when a field is read, into a definition that starts out with
 * its defaults. Emission and motion come from the first dict and the look from the second. If
 * either is missing, the result has a duration of 0 and emits nothing.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/particles/particle_definition.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr int kMaxCapacity = 20000;

// The entries of a property list's dict. A field whose key is absent or unreadable keeps its value.
class Dict {
public:
    explicit Dict(pugi::xml_node dict) {
        for (const pugi::xml_node key : dict.children("key")) {
            // The value is whatever element follows the key, its tag ignored. Of a repeated key
            // the last value counts.
            texts_[key.child_value()] = key.next_sibling().child_value();
        }
    }

    std::string text(const std::string& key) const {
        const auto entry = texts_.find(key);
        return entry == texts_.end() ? "" : entry->second;
    }
    template <Number T>
    void read(const std::string& key, T& field) const {
        // Parsed into a local first, because a failed extraction can write 0 to its target.
        if (T value{}; numbers(key) >> value) field = value;
    }
    void read(const std::string& key, ColorF& field) const {
        // All four numbers are needed: "1 0.5 0" leaves the whole colour as it was.
        if (ColorF value; numbers(key) >> value.r >> value.g >> value.b >> value.a) field = value;
    }
    void read(const std::string& key, Vec2& field) const {
        read(key + "X", field.x);
        read(key + "Y", field.y);
    }
    template <class T>
    void read(const std::string& key, T& field, T& variance) const {
        read(key, field);
        read(key + "Variance", variance);
    }

private:
    // A stream, because it reads a decimal point whatever the player's locale.
    std::istringstream numbers(const std::string& key) const { return std::istringstream(text(key)); }

    std::map<std::string, std::string> texts_;
};

void readEmission(const Dict& dict, ParticleDefinition& to) {
    dict.read("capacity", to.capacity);
    // Clamped before the rate is derived from it: a capacity of 50000 with a life of 2 becomes
    // 20000, born at 10000 a second.
    to.capacity = std::clamp(to.capacity, 0, kMaxCapacity);
    dict.read("duration", to.duration);
    dict.read("life", to.life, to.lifeVariance);
    // Without a positive life there is nothing to divide by, and the rate stays 0 unless the file
    // gives one.
    if (to.life > 0) to.rate = static_cast<float>(to.capacity) / to.life;
    dict.read("rate", to.rate);
}

void readMotion(const Dict& dict, ParticleDefinition& to) {
    // Any other text, a misspelling included, leaves the default mode in place; the blend works
    // the same way.
    if (dict.text("mode") == "radius") to.mode = EmitterMode::Radius;
    dict.read("angle", to.angle, to.angleVariance);
    dict.read("spread", to.spread);
    dict.read("spreadZ", to.spreadZ);
    dict.read("speedZVariance", to.speedZVariance);
    dict.read("gravity", to.gravity);
    dict.read("speed", to.speed, to.speedVariance);
    dict.read("radialAcceleration", to.radialAcceleration, to.radialAccelerationVariance);
    dict.read("tangentialAcceleration", to.tangentialAcceleration, to.tangentialAccelerationVariance);
    dict.read("startRadius", to.startRadius, to.startRadiusVariance);
    dict.read("endRadius", to.endRadius, to.endRadiusVariance);
    dict.read("rotatePerSecond", to.rotatePerSecond, to.rotatePerSecondVariance);
}

void readLook(const Dict& dict, ParticleDefinition& to) {
    to.texture = dict.text("texture");
    if (dict.text("blend") == "normal") to.blend = ParticleBlend::Normal;
    dict.read("mostDrawn", to.mostDrawn);
    dict.read("fadeOut", to.fadeOut);
    dict.read("startSize", to.startSize, to.startSizeVariance);
    dict.read("endSize", to.endSize, to.endSizeVariance);
    dict.read("startSpin", to.startSpin, to.startSpinVariance);
    dict.read("endSpin", to.endSpin, to.endSpinVariance);
    dict.read("startColor", to.startColor, to.startColorVariance);
    dict.read("endColor", to.endColor, to.endColorVariance);
}

std::optional<Dict> loadDict(std::string_view file) {
    pugi::xml_document document;
    const bool isXml = document.load_string(files().readAsset(file).c_str());
    // A missing child gives a null node, whose children are null too, so one test of the root is
    // enough.
    const pugi::xml_node root = document.child("plist").child("dict");
    if (isXml && root) return Dict(root);

    // Tells a file with the wrong contents from one that is not there.
    if (files().hasAsset(file)) {
        warn("%s is not a particle definition", std::string(file).c_str());
    } else {
        files().reportMissing(file);
    }
    return {};
}

ParticleDefinition define(const std::optional<Dict>& motion, const std::optional<Dict>& look) {
    if (!motion || !look) return {.duration = 0};
    ParticleDefinition definition;
    readEmission(*motion, definition);
    readMotion(*motion, definition);
    readLook(*look, definition);
    return definition;
}

}  // namespace

ParticleDefinition loadParticleDefinition(std::string_view file) {
    // Loaded once for both halves, so a bad file is reported once.
    const std::optional<Dict> dict = loadDict(file);
    return define(dict, dict);
}

ParticleDefinition loadParticleDefinition(std::string_view motionFile, std::string_view materialFile) {
    return define(loadDict(motionFile), loadDict(materialFile));
}

}  // namespace engine
