#include "common/lookup.h"
#include "engine/scene/line_node.h"
#include "play/plovik_play.h"
#include "play/screen/graph.h"
#include "play/tags.h"
#include "rules/money.h"

namespace plovik {
namespace {

constexpr int kLine = 2;             // child of the drawing
constexpr float kPlotShare = 0.98f;  // of the graph, each way
constexpr float kBigLineRadius = 2, kSmallLineRadius = 4;

Vec2 onGraph(PlotPoint point) {
    return kGraphSize.at((1 - kPlotShare) / 2 + kPlotShare * point.x, (1 + kPlotShare * point.y) / 2);
}

void addLine(Node& drawing, const std::vector<PlotPoint>& points, float radius, ColorF color) {
    auto& line = drawing.add<LineNode>({.tag = kLine});
    line.setSize(kGraphSize);
    for (std::size_t i = 1; i < points.size(); ++i) {
        line.addSegment(onGraph(points[i - 1]), onGraph(points[i]), radius, color);
    }
}

}  // namespace

Node& addGraphDrawing(Node& graph) {
    return graph.add<Sprite>({.tag = tag::kGraphDrawing, .at = kGraphSize.center(), .opacity = kTransparent},
                             kGraphPicture);
}

void PlovikPlay::DRAW_SLUMP_GRAPH() {
    if (NOW_FREEZE_FLG) {
        if (!GAME_END_FLG_MJ) return trace("PlovikPlay::DRAW_SLUMP_GRAPH() NOW_FREEZE_FLG=[1]");
        FADE_START_SLUMP_GRAPH();  // the result shows even in the power cut, which has put the frame out
    }
    Node* graph = findOrLog(*this, {tag::kGraph}, "SC_SLP_GRAPH_SP");
    if (!graph) return;
    // A freeze takes the drawing away, so the first drawing after one has nothing to replace.
    if (!graph->removeChild(tag::kGraphDrawing)) trace("PlovikPlay::DRAW_SLUMP_GRAPH() no drawing to replace");
    Node& drawing = addGraphDrawing(*graph);

    if (LATEST_H_CNT_SZ == 0) LATEST_H_CNT_SZ = 1;
    const auto course = balanceCourse(VC_T, VC_100);
    addLine(drawing, plotCourse(course, LATEST_H_CNT_SZ, SYS_DATA_ATARI_NUM[DIN_GAME_MODE] != 0),
            GRAPH_BIG_STATUS_FLG ? kBigLineRadius : kSmallLineRadius,
            SYS_DATA_SADAMA_NUM[DIN_GAME_MODE] > 0 ? LINE_COL_AZURE : LINE_COL_MAGENTA);
    if (GRAPH_BIG_STATUS_FLG) addGraphLabels(drawing, *this, rangeOf(course));
}

std::string PlovikPlay::formatNumber(int number) { return withThousandsCommas(number); }

}  // namespace plovik
