/*
 * Reads the JSON audio list into the alias and loop point maps that getFileName() and update()
 * look things up in. The text is parsed and checked to be an object before the old maps are
 * cleared, so a refused file leaves the manager as it was. After that, a malformed entry costs
 * only itself.
 */
#include <rapidjson/document.h>

#include <algorithm>
#include <limits>

#include "app/services/audio_manager.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

// The audio list: {"BGM": {name: file or [file, loop start, loop end]}, "SE": {name: file}}.
// A section or an entry of any other form is skipped.
namespace plovik {
namespace {

using Json = rapidjson::Value;

template <class Visitor>
void forEachEntry(const Json& list, const char* section, Visitor visit) {
    // FindMember() needs an object, which readAudioListFile() has checked before it comes here.
    const auto found = list.FindMember(section);
    if (found == list.MemberEnd() || !found->value.IsObject()) return;
    for (const auto& entry : found->value.GetObject()) visit(entry.name.GetString(), entry.value);
}

bool isFileWithLoopPoints(const Json& value) {
    if (!value.IsArray() || value.Empty() || !value[0].IsString()) return false;
    // A missing loop point is fine, but one that is present must be a number. Items after the
    // third are ignored.
    return (value.Size() < 2 || value[1].IsNumber()) && (value.Size() < 3 || value[2].IsNumber());
}

float secondsOf(const Json& number) {
    // Converting a double beyond float's range is undefined, so 1e300 becomes the largest float
    // instead.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number.GetDouble(), -kLargest, kLargest));
}

}  // namespace

bool AudioManager::readAudioListFile(const std::string& file) {
    const std::string text = engine::files().readAsset(file);
    rapidjson::Document list;
    // Iterative, so that no depth of nesting can overflow the stack.
    if (list.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        engine::trace("JSON parse error.");
        return false;
    }
    if (!list.IsObject()) return false;
    // Goes through "%s" because the text may itself contain percent signs.
    engine::trace("%s", text.c_str());

    _bgmAliases.clear();
    _bgmLoopPoints.clear();
    _seAliases.clear();
    forEachEntry(list, "BGM", [this](const char* name, const Json& value) {
        if (value.IsString()) _bgmAliases[name] = value.GetString();
        if (!isFileWithLoopPoints(value)) return;
        _bgmAliases[name] = value[0].GetString();
        // An entry in _bgmLoopPoints is made only when a start is given. ["a.ogg", 5, 58] loops
        // from 5 to 58 seconds, while ["a.ogg"] adds just the alias.
        if (value.Size() >= 2) _bgmLoopPoints[name].loopStart = secondsOf(value[1]);
        if (value.Size() >= 3) _bgmLoopPoints[name].loopEnd = secondsOf(value[2]);
    });
    forEachEntry(list, "SE", [this](const char* name, const Json& value) {
        if (value.IsString()) _seAliases[name] = value.GetString();
    });
    // A name that is not empty is also what makes getFileName() use the aliases.
    _audioListFile = file;
    return true;
}

}  // namespace plovik
