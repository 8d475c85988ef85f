#include "collection/pachi_zukan.h"

namespace plovik {

ScenePtr PachiZukan::createScene() { return makeScene(makeLayer<PachiZukan>()); }

}  // namespace plovik
