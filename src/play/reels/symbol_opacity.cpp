/*
 * Sets how strongly the cells of each reel show: full, dimmed or transparent, at once or by a
 * fade. The step machine takes the NEO methods through its Drive tables, dimming a reel as it gets
 * going and bringing it back before the stop. The reach uses the filtered dimming of the side
 * reels, which leaves out the symbols that form it.
 */
#include "play/plovik_play.h"
#include "play/reels/cell.h"

namespace plovik {
namespace {

constexpr float PAI_FADE_TIME = 0.4f;

void dim(const Reel& reel, bool fades) {
    // The step machine asks for the fade when the dim phase begins. At the placement step it asks
    // for the value at once, as a fade would still be under way when the strip jumps.
    if (fades) return cell::fade(reel, PAI_FADE_TIME, PlovikPlay::PAI_HANTOUMEI_OPA);
    cell::setOpacity(reel, PlovikPlay::PAI_HANTOUMEI_OPA);
}

}  // namespace

void PlovikPlay::PAI_FUTOUMEI_LFT() { cell::setOpacity(reel(Side::Left), PAI_FUTOUMEI_OPA); }
void PlovikPlay::PAI_FUTOUMEI_CTR() { cell::setOpacity(reel(Side::Center), PAI_FUTOUMEI_OPA); }
void PlovikPlay::PAI_FUTOUMEI_RIG() { cell::setOpacity(reel(Side::Right), PAI_FUTOUMEI_OPA); }

void PlovikPlay::PAI_FUTOUMEI_ALL() {
    PAI_FUTOUMEI_LFT();
    PAI_FUTOUMEI_CTR();
    PAI_FUTOUMEI_RIG();
}

// Matches the undim entry of Drive, which takes no arguments; the fade time is therefore fixed
// here.
void PlovikPlay::PAI_FUTOUMEI_LFT_NEO() { cell::fade(reel(Side::Left), PAI_FADE_TIME, PAI_FUTOUMEI_OPA); }
void PlovikPlay::PAI_FUTOUMEI_CTR_NEO() { cell::fade(reel(Side::Center), PAI_FADE_TIME, PAI_FUTOUMEI_OPA); }
void PlovikPlay::PAI_FUTOUMEI_RIG_NEO() { cell::fade(reel(Side::Right), PAI_FADE_TIME, PAI_FUTOUMEI_OPA); }

// The signature has to stay as it is, because Drive holds these three as pointers to methods with
// one bool.
void PlovikPlay::PAI_HANTOUMEI_LFT_NEO(bool fades) { dim(reel(Side::Left), fades); }
void PlovikPlay::PAI_HANTOUMEI_CTR_NEO(bool fades) { dim(reel(Side::Center), fades); }
void PlovikPlay::PAI_HANTOUMEI_RIG_NEO(bool fades) { dim(reel(Side::Right), fades); }

bool PlovikPlay::CHECK_REACH_FOR_NO_LFT(int symbol) const { return isReachSymbol(REEL_NO_TBL, symbol); }
bool PlovikPlay::CHECK_REACH_FOR_NO_RIG(int symbol) const { return isReachSymbol(REEL_NO_TBL, symbol); }

void PlovikPlay::PAI_HANTOUMEI_LFT() {
    // The filter picks the cells to dim. Those with a reach symbol are passed over and keep the
    // opacity they had, so they must be at full strength beforehand to stand out.
    cell::setOpacity(reel(Side::Left), PAI_HANTOUMEI_OPA,
                     [this](int symbol) { return !CHECK_REACH_FOR_NO_LFT(symbol); });
}

void PlovikPlay::PAI_HANTOUMEI_RIG() {
    // Same rule as on the left. The centre reel has no such method, since it is still turning when
    // the reach begins.
    cell::setOpacity(reel(Side::Right), PAI_HANTOUMEI_OPA,
                     [this](int symbol) { return !CHECK_REACH_FOR_NO_RIG(symbol); });
}

// Hides the cells alone; the strip itself is transparent from the start.
void PlovikPlay::PAI_ZENTOUMEI_LFT() { cell::setOpacity(reel(Side::Left), kTransparent); }
void PlovikPlay::PAI_ZENTOUMEI_CTR() { cell::setOpacity(reel(Side::Center), kTransparent); }
void PlovikPlay::PAI_ZENTOUMEI_RIG() { cell::setOpacity(reel(Side::Right), kTransparent); }

void PlovikPlay::PAI_ZENTOUMEI_ALL() {
    PAI_ZENTOUMEI_LFT();
    PAI_ZENTOUMEI_CTR();
    PAI_ZENTOUMEI_RIG();
}

void PlovikPlay::PAI_FADE_ZENTOUMEI_LFT(float seconds) { cell::fade(reel(Side::Left), seconds, kTransparent); }
void PlovikPlay::PAI_FADE_ZENTOUMEI_CTR(float seconds) { cell::fade(reel(Side::Center), seconds, kTransparent); }
void PlovikPlay::PAI_FADE_ZENTOUMEI_RIG(float seconds) { cell::fade(reel(Side::Right), seconds, kTransparent); }

void PlovikPlay::PAI_FADE_ZENTOUMEI_ALL(float seconds) {
    PAI_FADE_ZENTOUMEI_LFT(seconds);
    PAI_FADE_ZENTOUMEI_CTR(seconds);
    PAI_FADE_ZENTOUMEI_RIG(seconds);
}

// Takes its target from PAI_FADE_HANTOUMEI_OPA, so a direct call fades to whatever value was last
// stored there.
void PlovikPlay::PAI_FADE_HANTOUMEI_LFT(float seconds) {
    cell::fade(reel(Side::Left), seconds, PAI_FADE_HANTOUMEI_OPA);
}

void PlovikPlay::PAI_FADE_HANTOUMEI_CTR(float seconds) {
    cell::fade(reel(Side::Center), seconds, PAI_FADE_HANTOUMEI_OPA);
}

void PlovikPlay::PAI_FADE_HANTOUMEI_RIG(float seconds) {
    cell::fade(reel(Side::Right), seconds, PAI_FADE_HANTOUMEI_OPA);
}

void PlovikPlay::PAI_FADE_HANTOUMEI_ALL(float seconds, int opacity) {
    // Stored before the three calls, which read it. The cast keeps the low eight bits, so the
    // value should lie between 0 and 255: 300 would turn into 44.
    PAI_FADE_HANTOUMEI_OPA = static_cast<std::uint8_t>(opacity);
    PAI_FADE_HANTOUMEI_LFT(seconds);
    PAI_FADE_HANTOUMEI_CTR(seconds);
    PAI_FADE_HANTOUMEI_RIG(seconds);
}

}  // namespace plovik
