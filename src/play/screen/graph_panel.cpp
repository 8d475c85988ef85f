/*
 * Builds the slump graph of the play scene and moves it between a small size in the top area and
 * the full width of the screen. MAKE_SLUMP_GRAPH has to run first, as it works out both scales and
 * positions and adds the nodes that the other methods look up by tag. A change flips
 * GRAPH_BIG_STATUS_FLG at its start and holds NOW_GPAPH_BIG_SML_ANI_FLG while the graph moves; the
 * matching COMP method then redraws the curve and drops that second flag.
 */
#include "common/lookup.h"
#include "common/motion.h"
#include "play/plovik_play.h"
#include "play/screen/graph.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kFrame = 2;  // child of the graph
constexpr int kPulse = 1;  // action tag
constexpr int kSmallZ = 210000, kBigZ = 280000, kResultZ = 499990;
constexpr float kResizeSeconds = 0.2f;
constexpr float kPulseSeconds = 1;
constexpr Size kBackdropSize{640, 745};

// Each lookup logs under the name of the method that needs the node.
Node* findGraph(Node& scene, const char* method = __builtin_FUNCTION()) {
    return findOrLog(scene, {tag::kGraph}, "SC_SLP_GRAPH_SP", method);
}
Node* findFrame(Node& scene, const char* method = __builtin_FUNCTION()) {
    // The name is passed on by hand: the default argument is evaluated where findGraph is called,
    // so without it the log would name findFrame instead of its caller.
    Node* graph = findGraph(scene, method);
    return graph ? findOrLog(*graph, {kFrame}, "graph frame", method) : nullptr;
}
Node* findBackdrop(Node& scene, const char* method = __builtin_FUNCTION()) {
    return findOrLog(scene, {tag::kGraphBackdrop}, "graph backdrop", method);
}

void addGraphPlate(PlovikPlay& scene, int plateTag, float y, float scale) {
    const Vec2 at{scene.VISIBLE_SIZE.width / 2, y};
    scene.addTouchPlate({.tag = plateTag, .at = at, .scale = scale, .opacity = kTransparent, .color = COL_RED},
                        kGraphPicture, {kGraphSize.width * scale, kGraphSize.height * scale});
}

// Takes over from any change of size that is still under way.
void resize(Node& graph, Action move, float scale, Action then) {
    // Stopping comes first and also drops the earlier change's closing call, so only the new
    // change gets to clear the busy flag.
    graph.stopAllActions();
    graph.run(std::move(move));
    // Runs beside the move. Callers give the move kResizeSeconds as well, so `then` comes when
    // both are done.
    graph.run(sequence(scaleTo(kResizeSeconds, scale), std::move(then)));
}

void reorder(Node* graph, int z) {
    if (graph) graph->setZ(z);
}

}  // namespace

void PlovikPlay::MAKE_SLUMP_GRAPH() {
    const float width = VISIBLE_SIZE.width;
    GRAPH_BIG_SCALE = width / kGraphSize.width;
    GRAPH_SML_SCALE = TOP_AREA_VSZ / kGraphSize.height * 0.8f;
    // On a screen 640 wide this is 0.4 * 640 = 256 under the lower edge of the top area.
    GRAPH_BIG_POS = TOP_AREA_BTM_Y - 0.4f * width;
    GRAPH_SML_Y = TOP_AREA_CY;

    auto& graph = add<Sprite>(
        {.tag = tag::kGraph, .z = kSmallZ, .at = {width / 2, GRAPH_SML_Y}, .scale = GRAPH_SML_SCALE, .opacity = 130},
        kGraphPicture);
    graph.add<Sprite>({.tag = kFrame, .at = kGraphSize.center()}, "BASE_SLUMP_GRAPH_FRAME.png");
    addGraphDrawing(graph);
    // Finds the frame by its tag, so the frame has to be in the graph by now.
    FADE_START_SLUMP_GRAPH();

    addGraphPlate(*this, tag::kSmallGraphPlate, GRAPH_SML_Y, GRAPH_SML_SCALE);
    addGraphPlate(*this, tag::kBigGraphPlate, GRAPH_BIG_POS, GRAPH_BIG_SCALE);

    const float backdropScale = width / kBackdropSize.width;
    // On a screen 640 wide the scale is 1, and the centre lies 0.206 * 745, about 153, under the
    // middle of the top area.
    const Vec2 backdropAt{width / 2, TOP_AREA_CY - 0.206f * backdropScale * kBackdropSize.height};
    add<Sprite>({.tag = tag::kGraphBackdrop, .at = backdropAt, .scale = backdropScale, .opacity = kTransparent},
                "HORO_GRAPH.png");
}

void PlovikPlay::FADE_START_SLUMP_GRAPH() {
    if (Node* frame = findFrame(*this)) frame->rerun(pulse(kPulseSeconds, 80, kOpaque), kPulse);
}

void PlovikPlay::FADE_STTOP_SLUMP_GRAPH() {
    Node* frame = findFrame(*this);
    if (!frame) return;
    frame->stop(kPulse);
    // A stopped pulse leaves the opacity wherever it happened to be, so the frame is hidden
    // explicitly.
    frame->setOpacity(kTransparent);
}

void PlovikPlay::CHANGE_BIG_GRAPH() {
    Node* graph = findGraph(*this);
    Node* backdrop = findBackdrop(*this);
    if (!graph || !backdrop) return;
    const bool isBusy = NOW_FREEZE_FLG || NOW_GPAPH_BIG_SML_ANI_FLG;
    // The end of the game overrides a freeze or a running change, since the result needs the big
    // graph; a shrinking graph is then caught midway by resize(). A graph that is already big, or
    // on its way there, is refused even then.
    if (GRAPH_BIG_STATUS_FLG || (isBusy && !GAME_END_FLG_MJ)) return trace("PlovikPlay::CHANGE_BIG_GRAPH() refused");

    GRAPH_BIG_STATUS_FLG = true;
    NOW_GPAPH_BIG_SML_ANI_FLG = true;
    CHANGE_GRAPH_Z_ORDER_BIG(graph);
    Play_BIG_GRAPH_Sound();
    resize(*graph, easeIn(2, moveTo(kResizeSeconds, {VISIBLE_SIZE.width / 2, GRAPH_BIG_POS})), GRAPH_BIG_SCALE,
           call(this, &PlovikPlay::CHANGE_BIG_GRAPH_COMP));
    backdrop->rerun(pulse(kPulseSeconds, 50, 90), kPulse);
}

void PlovikPlay::CHANGE_BIG_GRAPH_COMP() {
    DRAW_SLUMP_GRAPH();
    NOW_GPAPH_BIG_SML_ANI_FLG = false;
    if (!BONUS_FLOW_FLG) trace("PlovikPlay::CHANGE_BIG_GRAPH_COMP() TAP_NUM_GRAPH_CHG=[%d]", TAP_NUM_GRAPH_CHG);
}

void PlovikPlay::CHANGE_SML_GRAPH() {
    Node* graph = findGraph(*this);
    Node* backdrop = findBackdrop(*this);
    if (!graph || !backdrop) return;
    // After the end of the game the graph stays big, because the result is shown on it.
    if (!GRAPH_BIG_STATUS_FLG || NOW_GPAPH_BIG_SML_ANI_FLG || GAME_END_FLG_MJ) {
        return trace("PlovikPlay::CHANGE_SML_GRAPH() refused");
    }

    // Flipped before the move ends, so it tells where the graph is heading, not where it is.
    GRAPH_BIG_STATUS_FLG = false;
    NOW_GPAPH_BIG_SML_ANI_FLG = true;
    CHANGE_GRAPH_Z_ORDER_SML(graph);
    Play_SML_GRAPH_Sound();
    resize(*graph, moveTo(kResizeSeconds, {VISIBLE_SIZE.width / 2, GRAPH_SML_Y}), GRAPH_SML_SCALE,
           call(this, &PlovikPlay::CHANGE_SML_GRAPH_COMP));
    // Uses the tag of the backdrop's pulse, so that the fade takes the pulse's place and the two
    // do not both set the opacity.
    backdrop->rerun(fadeTo(kResizeSeconds, kTransparent), kPulse);
}

void PlovikPlay::CHANGE_SML_GRAPH_COMP() {
    DRAW_SLUMP_GRAPH();
    NOW_GPAPH_BIG_SML_ANI_FLG = false;
}

void PlovikPlay::CHANGE_GRAPH_Z_ORDER_SML(Node* graph) { reorder(graph, kSmallZ); }
void PlovikPlay::CHANGE_GRAPH_Z_ORDER_BIG(Node* graph) { reorder(graph, kBigZ); }
void PlovikPlay::CHANGE_GRAPH_Z_ORDER_BIG_END(Node* graph) { reorder(graph, kResultZ); }

void PlovikPlay::Play_BIG_GRAPH_Sound() { playEffect(__func__, "nc92880", 0.3f); }
void PlovikPlay::Play_SML_GRAPH_Sound() { playEffect(__func__, "nc92878", 0.3f); }

}  // namespace plovik
