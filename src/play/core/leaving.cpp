#include "play/plovik_play.h"

namespace plovik {

void PlovikPlay::PPLAY_BG_JOB() { trace("PlovikPlay::PPLAY_BG_JOB"); }

void PlovikPlay::PPLAY_FG_JOB() { trace("PlovikPlay::PPLAY_FG_JOB"); }

}  // namespace plovik
