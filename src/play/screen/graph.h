#pragma once

#include "common/engine.h"
#include "rules/slump_graph.h"

// What the files of the slump graph share. Everything on the graph is laid out in the units of its picture.
namespace plovik {

class PlovikPlay;

inline constexpr const char* kGraphPicture = "BASE_SLUMP_GRAPH_GREEN_RED3.png";
inline constexpr Size kGraphSize{640, 420};

// Adds the unseen child of the graph that carries one drawing: the line and the labels.
Node& addGraphDrawing(Node& graph);
// Adds what only the enlarged graph shows: balances and clock and, once the game has ended, its summary.
void addGraphLabels(Node& drawing, const PlovikPlay& game, BalanceRange range);

}  // namespace plovik
