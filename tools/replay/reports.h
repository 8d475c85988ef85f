#pragma once

#include <vector>

#include "replay/event.h"
#include "replay/json.h"
#include "replay/meter.h"

// The fields of the replay tool's answers. Scripts outside the project rely on their names.
namespace replay {

void writeEvents(Json& json, const std::vector<Event>& events);
void writeTree(Json& json);
void writeStats(Json& json, const Stats& stats, bool withDrawing);

}  // namespace replay
