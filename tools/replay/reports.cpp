/*
 * Writes events, the running layer's nodes and the meter's figures as fields of a JSON object that
 * the caller has already opened. The tree is written by recursion from the layer's children down,
 * with positions in the window. Lengths, times and sizes are rounded before they are written.
 */
#include "replay/reports.h"

#include "app/running_layer.h"
#include "collection/pachi_zukan.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "play/plovik_play.h"
#include "title/plovik_top.h"

namespace replay {
namespace {

// Finer than anyone measures, and free of the noise of single precision.
double rounded(double number) { return std::round(number * 1e4) / 1e4; }

// Any layer but these three, or none at all, counts as a transition.
const char* sceneName() {
    if (plovik::runningLayer<plovik::Plovik_Top>()) return "title";
    if (plovik::runningLayer<plovik::PlovikPlay>()) return "play";
    if (plovik::runningLayer<plovik::PachiZukan>()) return "collection";
    return "transition";
}

void writeContent(Json& json, const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    // A sprite without a picture gets no field, rather than an empty one.
    if (sprite && !sprite->picture().empty()) json.field("picture", sprite->picture());
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) json.field("text", label->text());
}

// Calls itself for the children, so a leaf ends the recursion with an empty list.
void writeNodes(Json& json, const char* key, const std::vector<engine::NodePtr>& nodes) {
    json.list(key, nodes, [&](const engine::NodePtr& node) {
        json.object([&] {
            json.field("tag", node->tag());
            json.field("z", node->z());
            // Window points, as tap takes them, and not relative to the parent. Rounding turns
            // 320.000031 into 320, which Json then writes without a fraction.
            json.field("x", rounded(node->windowPosition().x));
            json.field("y", rounded(node->windowPosition().y));
            json.field("opacity", node->opacity());
            writeContent(json, *node);
            writeNodes(json, "children", node->children());
        });
    });
}

}  // namespace

void writeEvents(Json& json, const std::vector<Event>& events) {
    json.list("events", events, [&](const Event& event) {
        json.object([&] {
            json.field("kind", nameOf(event.kind));
            // Time, volume, looping and a share's text are left out.
            json.field("name", event.name);
        });
    });
}

void writeTree(Json& json) {
    const engine::Scene* scene = engine::director().runningScene();
    // Without a scene or a layer the list of nodes is empty, but both fields are still written.
    const engine::Node* layer = scene ? scene->layer() : nullptr;
    json.field("scene", sceneName());
    writeNodes(json, "nodes", layer ? layer->children() : std::vector<engine::NodePtr>());
}

void writeStats(Json& json, const Stats& stats, bool withDrawing) {
    json.field("nodes", stats.nodes);
    json.field("actions", stats.actions);
    json.field("texture_mb", rounded(stats.textureMb));
    json.list("missing", stats.missing, [&](const std::string& name) { json.value(name); });
    json.field("step_ms_p99", rounded(stats.stepMsP99));
    // No frame is measured without drawing, so the fields are absent instead of showing a
    // misleading 0.
    if (!withDrawing) return;
    json.field("frame_ms_p99", rounded(stats.frameMsP99));
    json.field("frame_ms_max", rounded(stats.frameMsMax));
    json.field("draw_calls_max", stats.drawCallsMax);
    json.field("overdraw_max", rounded(stats.overdrawMax));
}

}  // namespace replay
