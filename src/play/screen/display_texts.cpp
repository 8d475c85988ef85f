/*
 * Lays a shade and a belt of texts over the display and switches the belt's three groups: the
 * odds, the spins left and the bonus round. The sprites are made once, then found by tag and shown
 * or hidden through their opacity, with pictures swapped for digits and languages. A lookup yields
 * all the sprites asked for or none, so a missing one leaves that lookup's texts untouched and is
 * logged under the caller's name. The belt has to be built before its texts can be shown.
 */
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "common/lookup.h"
#include "common/motion.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr Size kShadeSize{640, 520};
constexpr Size kBeltSize{640, 50};
constexpr float kTextScale = 0.9f;
constexpr float kDigitPitch = 30;
constexpr int kLastRound = 16;

// A child of the belt.
struct Text {
    int tag;
    const char* name;  // for the log
};

// A caption or label, then its three digit places.
using Group = std::array<Text, 4>;
constexpr Group kOdds{
    {{20, "BONUS_KAKURITSU_IMG_SP"}, {21, "KAKU_NUM_L_SP"}, {22, "KAKU_NUM_L_SP"}, {23, "KAKU_NUM_L_SP"}}};
constexpr Group kRush{{{4, "BONUS_RUSH_IMG_SP"}, {11, "RUSH_NUM_L_SP"}, {12, "RUSH_NUM_L_SP"}, {13, "RUSH_NUM_L_SP"}}};
constexpr Text kRoundCaption{1, "BONUS_ROUND_IMG_SP"};
constexpr Text kRoundNumber{2, "BONUS_RNO_IMG_SP"};
constexpr std::array kRound{kRoundCaption, kRoundNumber};
// The largest number that three digit places can hold. The formats below rely on this limit to
// give exactly three characters.
constexpr int kLargestNumber = 999;

constexpr std::span<const Text, 1> captionOf(const Group& group) { return std::span(group).first<1>(); }
constexpr std::span<const Text, 3> digitsOf(const Group& group) { return std::span(group).last<3>(); }

std::string digitPicture(char digit) { return format("B_WHITE_NUM_%c.png", digit); }
std::string roundPicture(int round) { return format("B_TXT_R_%02d.png", round); }

// The belt speaks Japanese or English.
const char* oddsPicture(bool isProbabilityUp, int language) {
    if (language == kJapanese) return isProbabilityUp ? "KAKU_TLP_KAKUHEN.png" : "KAKU_TLP_TSUJO.png";
    return isProbabilityUp ? "KAKU_TLP_KAKUHEN_ENG.png" : "KAKU_TLP_TSUJO_ENG.png";
}

const char* rushPicture(int language) {
    return language == kJapanese ? "B_TXT_RUSH_NOKORI.png" : "B_TXT_RUSH_NOKORI_ENG.png";
}

Sprite& addText(Node& belt, Text text, std::string_view picture, float x, float scale = kTextScale) {
    return belt.add<Sprite>({.tag = text.tag, .at = {x, kBeltSize.height / 2}, .scale = scale, .opacity = kTransparent},
                            picture);
}

void addDigits(Node& belt, std::span<const Text, 3> places, float firstX, float scale) {
    constexpr std::string_view kFirstDigits = "160";
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The places run from left to right, 30 units apart: the odds, starting at 175, stand at
        // 175, 205 and 235. They stay transparent until showDigits() gives them a number.
        addText(belt, places[i], digitPicture(kFirstDigits[i]), firstX + kDigitPitch * i, scale);
    }
}

// The texts that `method` works on, all or none: it logs the first that is missing and then leaves them all alone,
// so that the belt never shows half a number.
std::vector<Sprite*> findTexts(Node& scene, std::span<const Text> texts, const char* method) {
    Node* belt = findOrLog(scene, {tag::kTextBelt}, "TXT_BELT_Sp", method);
    if (!belt) return {};
    std::vector<Sprite*> sprites;
    for (const Text text : texts) {
        Sprite* sprite = findOrLog<Sprite>(*belt, {text.tag}, text.name, method);
        // The sprites already found are dropped too. Callers take the empty list to mean that
        // there is nothing to do.
        if (!sprite) return {};
        sprites.push_back(sprite);
    }
    return sprites;
}

void setAll(std::span<Sprite* const> sprites, int opacity) {
    for (Sprite* sprite : sprites) sprite->setOpacity(opacity);
}

void fadeOut(Node& scene, std::span<const Text> texts, float waitSeconds, float seconds, const char* method) {
    for (Sprite* sprite : findTexts(scene, texts, method)) sprite->run(fadeAfter(waitSeconds, seconds, kTransparent));
}

// One character to a place; a blank hides its place.
void showDigits(Node& scene, std::span<const Text, 3> places, const std::string& characters, const char* method) {
    // An empty result skips the loop. Otherwise there is one sprite for each of the three places,
    // and characters must be at least as long, since it is indexed by place.
    const std::vector<Sprite*> sprites = findTexts(scene, places, method);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const bool isBlank = characters[i] == ' ';
        if (!isBlank) sprites[i]->setPicture(digitPicture(characters[i]));
        sprites[i]->setOpacity(isBlank ? kTransparent : kOpaque);
    }
}

// The red mode ends after so many spins without a hit, outside the probability-up state.
int spinsLeft(const PlovikPlay& play) { return play.DIN_VUK_ST_CHANCE_NUM_1 - play.SYS_DATA_K_NUM[play.DIN_GAME_MODE]; }
// Zero still counts: with a limit of 100, a spin count of 100 leaves 0 and is shown, while 101
// gives -1 and is not.
bool countsSpinsLeft(const PlovikPlay& play) { return play.DIN_GAME_MODE == kRedMode && spinsLeft(play) >= 0; }

}  // namespace

void PlovikPlay::MakeDotBorderSc() {
    const float scale = VISIBLE_SIZE.width / kShadeSize.width;
    // Placed by the plain scale, so that at this scale the shade's upper edge meets the bottom of
    // the top area. DOT_BORDER_SCALE then resizes the picture without moving its position.
    const Vec2 at{VISIBLE_SIZE.width / 2, TOP_AREA_BTM_Y - scale * kShadeSize.height / 2};
    add<Sprite>({.tag = tag::kDisplayShade, .at = at, .scale = scale * DOT_BORDER_SCALE}, "VUK_PNL_TOP_KAGE.png");
    MAKE_VUK_BONUS_MOVIE_TXT_PNL();
}

void PlovikPlay::MAKE_VUK_BONUS_MOVIE_TXT_PNL() {
    const float scale = VISIBLE_SIZE.width / kBeltSize.width;
    // The belt's centre lies 0.45 of its height above the area's upper edge, so the belt overlaps
    // that edge by 0.05 of its height: on a screen 640 wide it is 22.5 up with a half height of
    // 25.
    const Vec2 at{VISIBLE_SIZE.width / 2, DSP_BTM_AREA_CY + DSP_BTM_AREA_VSZ / 2 + 0.45f * scale * kBeltSize.height};
    auto& belt =
        add<Sprite>({.tag = tag::kTextBelt, .at = at, .scale = scale, .opacity = kTransparent}, "TXT_BELT.png");

    addText(belt, kRoundCaption, "B_TXT_ROUND.png", 544);
    addText(belt, kRoundNumber, roundPicture(1), 544);
    addText(belt, kRush[0], rushPicture(setting_lang_type), 499.2f);
    addDigits(belt, digitsOf(kRush), 517.5f, 0.94f);
    // Of the belt's texts only this label starts visible; the odds digits wait for
    // DSP_ATARI_KAKURITSU().
    addText(belt, kOdds[0], oddsPicture(FELMO_KAKUHEN_CHU_STS, setting_lang_type), 140).setOpacity(kOpaque);
    addDigits(belt, digitsOf(kOdds), 175, kTextScale);
}

void PlovikPlay::DISP_FELMO_KAKUHEN_INFO() {
    const int normalOdds =
        FELMO_KAKUHEN_CHU_3_MODE == Odds::NormalA ? SPEC_ATARI_KAKURITSU_222 : SPEC_ATARI_KAKURITSU_333;
    DSP_ATARI_KAKURITSU(FELMO_KAKUHEN_CHU_STS ? SPEC_KAKURITSU_33 : normalOdds);
    DSP_KAKURITSU_LABEL(FELMO_KAKUHEN_CHU_STS);
    // The count is hidden first because DISP_RUSH_COUNT_INFO() returns without touching it in the
    // probability-up state or when no spins are being counted down, which would leave an old
    // number standing.
    HIDE_RUSH_TXT();
    if (!FELMO_KAKUHEN_CHU_STS && !countsSpinsLeft(*this)) {
        trace("PlovikPlay::DISP_FELMO_KAKUHEN_INFO() logic error: no spins to count down in mode [%d], left [%d]",
              DIN_GAME_MODE, spinsLeft(*this));
    }
    DISP_RUSH_COUNT_INFO();
}

// ---- The odds

void PlovikPlay::DSP_KAKURITSU_LABEL(bool isProbabilityUp) {
    for (Sprite* label : findTexts(*this, captionOf(kOdds), __func__)) {
        label->setPicture(oddsPicture(isProbabilityUp, setting_lang_type));
        label->setOpacity(kOpaque);
    }
}

// The digits follow the label's "1/", so they stand to the left.
void PlovikPlay::DSP_ATARI_KAKURITSU(int odds) {
    // The format gives at least two digits and pads on the right: 7 becomes "07 ", 33 becomes "33
    // " and 222 stays "222". The clamp keeps the text to three characters and free of a minus
    // sign, for which showDigits() would go looking for a digit picture.
    showDigits(*this, digitsOf(kOdds), format("%-3.2d", std::clamp(odds, 0, kLargestNumber)), __func__);
}

void PlovikPlay::SHOW_KAKURITSU_LBL_NUM() {
    // Brings back the label alone, though all four sprites must be there. The digits keep their
    // opacity until DSP_ATARI_KAKURITSU() sets it.
    if (const auto texts = findTexts(*this, kOdds, __func__); !texts.empty()) texts[0]->setOpacity(kOpaque);
}

void PlovikPlay::HIDE_KAKURITSU_LBL_NUM() { setAll(findTexts(*this, kOdds, __func__), kTransparent); }

void PlovikPlay::FADE_OFF_KAKURITSU_LBL_NUM(float waitSeconds, float seconds) {
    fadeOut(*this, kOdds, waitSeconds, seconds, __func__);
}

// ---- The spins that the red mode has left

void PlovikPlay::DISP_RUSH_COUNT_INFO() {
    if (FELMO_KAKUHEN_CHU_STS || !countsSpinsLeft(*this)) return;
    SHOW_RUSH_TXT();
    SET_RUSH_COUNT(spinsLeft(*this));
}

void PlovikPlay::SET_RUSH_COUNT(int spinsLeft) {
    // Padded on the left, unlike the odds: 7 becomes "  7", so the two left places are hidden and
    // the number ends at the right one.
    showDigits(*this, digitsOf(kRush), format("%3d", std::clamp(spinsLeft, 0, kLargestNumber)), __func__);
}

void PlovikPlay::SHOW_RUSH_TXT() { setAll(findTexts(*this, captionOf(kRush), __func__), kOpaque); }

// The caption goes first, even if a digit cannot follow it.
void PlovikPlay::HIDE_RUSH_TXT() {
    setAll(findTexts(*this, captionOf(kRush), __func__), kTransparent);
    setAll(findTexts(*this, digitsOf(kRush), __func__), kTransparent);
}

void PlovikPlay::FADE_OFF_RUSH_TXT(float waitSeconds, float seconds) {
    fadeOut(*this, kRush, waitSeconds, seconds, __func__);
}

// ---- The round of a bonus

void PlovikPlay::SET_ROUND_NO(int round) {
    // A round outside 1 to 16 is logged and leaves the number as it was.
    if (round < 1 || round > kLastRound) return trace("PlovikPlay::SET_ROUND_NO() no round [%d]", round);
    for (Sprite* number : findTexts(*this, std::span(kRound).last<1>(), __func__)) {
        number->setPicture(roundPicture(round));
        number->setOpacity(kOpaque);
    }
}

void PlovikPlay::SHOW_ROUND_TXT() {
    const std::vector<Sprite*> texts = findTexts(*this, kRound, __func__);
    if (texts.empty()) return;
    texts[0]->setOpacity(kOpaque);
    SET_ROUND_NO(1);
}

void PlovikPlay::HIDE_ROUND_TXT() {
    const std::vector<Sprite*> texts = findTexts(*this, kRound, __func__);
    if (texts.empty()) return;
    texts[0]->setOpacity(kTransparent);
    // SET_ROUND_NO() turns the number opaque as it resets the picture, so hiding the number has to
    // come after it.
    SET_ROUND_NO(1);
    texts[1]->setOpacity(kTransparent);
}

// ---- The held-spin lamps beside them

void PlovikPlay::FADE_OFF_LAMP(float waitSeconds, float seconds) {
    for (const auto& lamp : H_LAMP_Sp) {
        if (lamp) lamp->run(fadeAfter(waitSeconds, seconds, kTransparent));
    }
}

}  // namespace plovik
