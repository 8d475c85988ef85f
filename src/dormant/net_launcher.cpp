/*
 * Passes requests for advertising, score posting and the ranking on to JNI functions. The
 * advertising methods differ only in the names they give advertise(), while postHighScore() first
 * turns the score into text and then picks the function for the board.
 */
#include "app/services/net_launcher.h"

#include "app/services/net_launcher_jni.h"
#include "engine/core/format.h"
#include "engine/platform/log.h"

namespace plovik {
namespace {

enum Leaderboard { kFirstBoard = 1, kSecondBoard = 2, kThirdBoard = 3 };

// The third board counts in tenths, the others in thousandths.
std::string scoreText(int kind, int score) {
    // Converted before dividing, so the fraction survives: 12345 becomes "1234.5" on the third
    // board and "12.345" on the first two.
    const auto value = static_cast<float>(score);
    return kind == kThirdBoard ? engine::format("%3.1f", value / 10) : engine::format("%3.3f", value / 1000);
}

}  // namespace

void NetLauncher::initAdfri_PNL() { advertise(__func__, "INIT_ADFURI_PNL_Jni"); }
void NetLauncher::showAdfri_PNL() { advertise(__func__, "DISP_ADFURI_PNL_Jni"); }
void NetLauncher::hideAdfri_PNL() { advertise(__func__, "HIDE_ADFURI_PNL_Jni"); }
void NetLauncher::initAst_SF() { advertise(__func__, "INIT_ASTA_SF_Jni"); }
void NetLauncher::showAst_SF() { advertise(__func__, "DISP_ASTA_SF_Jni"); }
void NetLauncher::hideAst_SF() { advertise(__func__, "HIDE_ASTA_SF_Jni"); }

void NetLauncher::postHighScore(int kind, int score) {
    const std::string text = scoreText(kind, score);
    engine::trace("NetLauncher::postHighScore() kind=[%d] score=[%d] text=[%s]", kind, score, text.c_str());
    switch (kind) {
        // The text is a local that outlives the call, so the pointer stays valid until the
        // function returns.
        case kFirstBoard: return postHighScore_1_JNI(text.c_str());
        case kSecondBoard: return postHighScore_2_JNI(text.c_str());
        default: return postHighScore_3_JNI(text.c_str());
    }
}

void NetLauncher::openRanking() {
    logEntry(__func__);
    openRankingJNI("DMMY_TXT");
}

}  // namespace plovik
