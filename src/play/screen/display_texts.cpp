#include <algorithm>
#include <array>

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

constexpr Text kRoundCaption{1, "BONUS_ROUND_IMG_SP"};
constexpr Text kRoundNumber{2, "BONUS_RNO_IMG_SP"};
constexpr Text kRushCaption{4, "BONUS_RUSH_IMG_SP"};
constexpr Text kOddsLabel{20, "BONUS_KAKURITSU_IMG_SP"};

using Digits = std::array<Text, 3>;
constexpr Digits kRushDigits{{{11, "RUSH_NUM_L_SP"}, {12, "RUSH_NUM_L_SP"}, {13, "RUSH_NUM_L_SP"}}};
constexpr Digits kOddsDigits{{{21, "KAKU_NUM_L_SP"}, {22, "KAKU_NUM_L_SP"}, {23, "KAKU_NUM_L_SP"}}};
constexpr int kLargestNumber = 999;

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

void addDigits(Node& belt, const Digits& places, float firstX, float scale) {
    constexpr std::string_view kFirstDigits = "160";
    for (std::size_t i = 0; i < places.size(); ++i) {
        addText(belt, places[i], digitPicture(kFirstDigits[i]), firstX + kDigitPitch * i, scale);
    }
}

Sprite* findText(Node& scene, Text text) {
    Node* belt = findOrLog(scene, {tag::kTextBelt}, "TXT_BELT_Sp");
    return belt ? findOrLog<Sprite>(*belt, {text.tag}, text.name) : nullptr;
}

// Shows the text, with another picture if one is given.
void show(Node& scene, Text text, std::string_view picture = {}) {
    Sprite* sprite = findText(scene, text);
    if (!sprite) return;
    if (!picture.empty()) sprite->setPicture(picture);
    sprite->setOpacity(kOpaque);
}

void hide(Node& scene, Text text) {
    if (Sprite* sprite = findText(scene, text)) sprite->setOpacity(kTransparent);
}

void fadeOut(Node& scene, Text text, float waitSeconds, float seconds) {
    if (Sprite* sprite = findText(scene, text)) sprite->run(fadeAfter(waitSeconds, seconds, kTransparent));
}

// One character to a place; a blank hides its place.
void showDigits(Node& scene, const Digits& places, const std::string& characters) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        characters[i] == ' ' ? hide(scene, places[i]) : show(scene, places[i], digitPicture(characters[i]));
    }
}

}  // namespace

void PlovikPlay::MakeDotBorderSc() {
    const float scale = VISIBLE_SIZE.width / kShadeSize.width;
    const Vec2 at{VISIBLE_SIZE.width / 2, TOP_AREA_BTM_Y - scale * kShadeSize.height / 2};
    add<Sprite>({.tag = tag::kDisplayShade, .at = at, .scale = scale * DOT_BORDER_SCALE}, "VUK_PNL_TOP_KAGE.png");
    MAKE_VUK_BONUS_MOVIE_TXT_PNL();
}

void PlovikPlay::MAKE_VUK_BONUS_MOVIE_TXT_PNL() {
    const float scale = VISIBLE_SIZE.width / kBeltSize.width;
    const Vec2 at{VISIBLE_SIZE.width / 2, DSP_BTM_AREA_CY + DSP_BTM_AREA_VSZ / 2 + 0.45f * scale * kBeltSize.height};
    auto& belt =
        add<Sprite>({.tag = tag::kTextBelt, .at = at, .scale = scale, .opacity = kTransparent}, "TXT_BELT.png");

    addText(belt, kRoundCaption, "B_TXT_ROUND.png", 544);
    addText(belt, kRoundNumber, roundPicture(1), 544);
    addText(belt, kRushCaption, rushPicture(setting_lang_type), 499.2f);
    addDigits(belt, kRushDigits, 517.5f, 0.94f);
    addText(belt, kOddsLabel, oddsPicture(FELMO_KAKUHEN_CHU_STS, setting_lang_type), 140).setOpacity(kOpaque);
    addDigits(belt, kOddsDigits, 175, kTextScale);
}

void PlovikPlay::DISP_FELMO_KAKUHEN_INFO() {
    const int normalOdds =
        FELMO_KAKUHEN_CHU_3_MODE == Odds::NormalA ? SPEC_ATARI_KAKURITSU_222 : SPEC_ATARI_KAKURITSU_333;
    DSP_ATARI_KAKURITSU(FELMO_KAKUHEN_CHU_STS ? SPEC_KAKURITSU_33 : normalOdds);
    DSP_KAKURITSU_LABEL(FELMO_KAKUHEN_CHU_STS);
    HIDE_RUSH_TXT();
    DISP_RUSH_COUNT_INFO();
}

// ---- The odds

void PlovikPlay::DSP_KAKURITSU_LABEL(bool isProbabilityUp) {
    show(*this, kOddsLabel, oddsPicture(isProbabilityUp, setting_lang_type));
}

// The digits follow the label's "1/", so they stand to the left.
void PlovikPlay::DSP_ATARI_KAKURITSU(int odds) {
    showDigits(*this, kOddsDigits, format("%-3.2d", std::clamp(odds, 0, kLargestNumber)));
}

void PlovikPlay::SHOW_KAKURITSU_LBL_NUM() { show(*this, kOddsLabel); }

void PlovikPlay::HIDE_KAKURITSU_LBL_NUM() {
    hide(*this, kOddsLabel);
    for (const Text digit : kOddsDigits) hide(*this, digit);
}

void PlovikPlay::FADE_OFF_KAKURITSU_LBL_NUM(float waitSeconds, float seconds) {
    fadeOut(*this, kOddsLabel, waitSeconds, seconds);
    for (const Text digit : kOddsDigits) fadeOut(*this, digit, waitSeconds, seconds);
}

// ---- The spins that the red mode has left

void PlovikPlay::DISP_RUSH_COUNT_INFO() {
    const int spinsLeft = DIN_VUK_ST_CHANCE_NUM_1 - SYS_DATA_K_NUM[DIN_GAME_MODE];
    if (FELMO_KAKUHEN_CHU_STS || DIN_GAME_MODE != kRedMode || spinsLeft < 0) return;
    SHOW_RUSH_TXT();
    SET_RUSH_COUNT(spinsLeft);
}

void PlovikPlay::SET_RUSH_COUNT(int spinsLeft) {
    showDigits(*this, kRushDigits, format("%3d", std::clamp(spinsLeft, 0, kLargestNumber)));
}

void PlovikPlay::SHOW_RUSH_TXT() { show(*this, kRushCaption); }

void PlovikPlay::HIDE_RUSH_TXT() {
    hide(*this, kRushCaption);
    for (const Text digit : kRushDigits) hide(*this, digit);
}

void PlovikPlay::FADE_OFF_RUSH_TXT(float waitSeconds, float seconds) {
    fadeOut(*this, kRushCaption, waitSeconds, seconds);
    for (const Text digit : kRushDigits) fadeOut(*this, digit, waitSeconds, seconds);
}

// ---- The round of a bonus

void PlovikPlay::SET_ROUND_NO(int round) {
    if (round < 1 || round > kLastRound) return trace("PlovikPlay::SET_ROUND_NO() no round [%d]", round);
    show(*this, kRoundNumber, roundPicture(round));
}

void PlovikPlay::SHOW_ROUND_TXT() {
    show(*this, kRoundCaption);
    SET_ROUND_NO(1);
}

void PlovikPlay::HIDE_ROUND_TXT() {
    SET_ROUND_NO(1);
    hide(*this, kRoundCaption);
    hide(*this, kRoundNumber);
}

// ---- The held-spin lamps beside them

void PlovikPlay::FADE_OFF_LAMP(float waitSeconds, float seconds) {
    for (const auto& lamp : H_LAMP_Sp) {
        if (lamp) lamp->run(fadeAfter(waitSeconds, seconds, kTransparent));
    }
}

}  // namespace plovik
