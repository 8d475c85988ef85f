#include "app/entry_point.h"

#include "app/game_application.h"
#include "engine/platform/log.h"

plovik::GameApplication* plovik::gameApplication = nullptr;

void plovik_main(JNIEnv* /*env*/) {
    engine::traceTagged("main", "%s", __func__);
    plovik::gameApplication = new plovik::GameApplication;  // lives as long as the process
}
