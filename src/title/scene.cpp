#include "title/plovik_top.h"

namespace plovik {

ScenePtr Plovik_Top::createScene() { return makeScene(makeLayer<Plovik_Top>()); }

void Plovik_Top::PTOP_FG_JOB() { trace("Plovik_Top::PTOP_FG_JOB"); }

void Plovik_Top::admob_interstatial_closed() {
    trace("Plovik_Top::admob_interstatial_closed -------------------------");
}

void Plovik_Top::admob_didFailToReceive() { trace("Plovik_Top::admob_didFailToReceive -------------------------"); }

}  // namespace plovik
