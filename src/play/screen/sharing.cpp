#include "play/plovik_play.h"

namespace plovik {

void PlovikPlay::RCV_TwitterResponceAndroid(int) { POP_WIN_OPEN_FLG = false; }

}  // namespace plovik
