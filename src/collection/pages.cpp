/*
 * Shows the collected characters one at a time on a single card and flips between them. PAGE_NO
 * indexes OPEN_ANIMAL_LIST, which gives the character to draw. A flip takes the lock, moves
 * PAGE_NO, sends the card out, changes its pictures and brings it in again. Going forward, the old
 * card and the new one both grow; going back, both shrink. The music player uses the same fades to
 * trade the card for the disc.
 */
#include <span>

#include "collection/pachi_zukan.h"
#include "collection/stored_keys.h"
#include "common/lookup.h"

namespace plovik {
namespace {

constexpr float kCardY = 0.52f;  // of the window's height
constexpr float kFarZoom = 0.25f, kNearZoom = 4;
constexpr int kCharactersPerPurge = 30;
// The zoom and the fade of a card run at the same time, so each has its own tag; with a shared
// one, starting the second would replace the first.
constexpr int kCardMotion = 1, kCardFade = 2;  // action tags

// What is drawn of a card, with its opacity while the card is shown.
struct CardPart {
    int tag;
    int opacity = kOpaque;
};
// The order matters: kPictures takes the first three entries and kTitles the last two.
constexpr std::array<CardPart, 5> kParts{
    {{card::kLayer1}, {card::kLayer2, 200}, {card::kCharacter}, {card::kTitleShadow}, {card::kTitle}}};
constexpr auto kPictures = std::span(kParts).first<3>();
constexpr auto kTitles = std::span(kParts).last<2>();

// The card's share of the window's width.
float BIG_RATIO(Aspect aspect) { return aspect == Aspect::Square ? 0.8f : aspect == Aspect::Medium ? 0.9f : 0.97f; }

void fadeIn(Node& node, float waitSeconds, int opacity) {
    node.rerun(sequence(delay(waitSeconds), fadeTo(PachiZukan::FADE_TIME, opacity)), kCardFade);
}

void fadeOut(Node& node) { node.rerun(fadeTo(PachiZukan::FADE_TIME, kTransparent), kCardFade); }

// A card may have lost its titles.
void setShown(Node& card, bool isShown) {
    // The second layer rests at 200 instead of full opacity, so each part returns to its own value
    // from kParts.
    card.setOpacity(isShown ? kOpaque : kTransparent);
    for (const CardPart& part : kParts) {
        if (Node* node = card.child(part.tag)) node->setOpacity(isShown ? part.opacity : kTransparent);
    }
}

std::string pageText(int language, int page, int pages, int total) {
    switch (language) {
        case kJapanese: return format("%d/%d (全%3d種類)", page, pages, total);
        case kTraditionalChinese: return format("%d/%d (總%3d種類)", page, pages, total);
        case kSimplifiedChinese: return format("%d/%d (总%3d种类)", page, pages, total);
        default: return format("(TOTAL %3d)\n     %d/%d", total, page, pages);
    }
}

}  // namespace

// Builds two lists indexed by character and one indexed by page. If characters 0, 3 and 7 are
// collected, OPEN_ANIMAL_LIST is {0, 3, 7} and page 1 shows character 3. The lists are appended
// to, so this should run once for a scene.
void PachiZukan::SET_BIKKURI_IMAGE_INIT_DATA() {
    BIKKURI_NUM = DATA_CATALOG.GET_BIKKURI_NUM();
    for (int character = 0; character < BIKKURI_NUM; ++character) {
        BIKKURI_BACK_LIST.push_back(card::readBack(DATA_CATALOG, character));
        OPEN_FLG_LIST.push_back(keys::kCollected(character).read());
        if (OPEN_FLG_LIST.back()) OPEN_ANIMAL_LIST.push_back(character);
    }
    OPEN_ANIMAL_NUM = static_cast<int>(OPEN_ANIMAL_LIST.size());
}

void PachiZukan::makeUkiyoeAnimal() {
    const float width = WIN_SIZE.width * BIG_RATIO(ASPECT_TYPE);
    const Vec2 center = WIN_SIZE.at(0.5f, kCardY);
    const float toButtons = 0.94f * width / 2 + 0.75f * buttonSide();
    CARD_SCALE = width / card::kSize.width;
    // Both heights are set before the return for an empty collection, because MakePageLabel still
    // needs EXIT_BTN_Y then. With a card 900 wide they lie 423 plus three quarters of a button
    // from its centre.
    BTN_BAR_Y = center.y - toButtons;
    EXIT_BTN_Y = center.y + toButtons;
    if (OPEN_ANIMAL_LIST.empty()) return;

    DIN_REAL_ANIMAL_NO = OPEN_ANIMAL_LIST[PAGE_NO];
    auto& card =
        add<Sprite>({.tag = kCardTag, .at = center, .scale = CARD_SCALE, .opacity = kTransparent}, card::kSize);
    card::setPictures(card, DATA_CATALOG, DIN_REAL_ANIMAL_NO, BIKKURI_BACK_LIST[DIN_REAL_ANIMAL_NO]);
    MAKE_FELMO_TXT(card);
}

void PachiZukan::MAKE_FELMO_TXT(Node& card) {
    card::setTitle(card, DATA_CATALOG.GET_File_NAME_BIKKURI_TXT(DIN_REAL_ANIMAL_NO), setting_lang_type, kTransparent);
}

void PachiZukan::MakePageLabel() {
    const Vec2 at = Vec2{WIN_SIZE.width / 2, EXIT_BTN_Y} + Vec2{0.1f, -0.1f} * FONT_SIZE;
    // The text given here is a placeholder that DSP_CHG_INFO_TXT replaces before the label is
    // faded in. A font of 4 * FONT_SIZE at scale 0.5 shows at twice FONT_SIZE.
    add<Label>({.tag = kPageLabelTag, .at = at, .scale = 0.5f, .opacity = kTransparent, .color = COL_BLACK},
               "399/400 (全400種類)", systemFont("ArialRoundedMTBold", 4 * FONT_SIZE));
}

void PachiZukan::DSP_CHG_INFO_TXT() {
    auto* label = findOrLog<Label>(*this, {kPageLabelTag}, "page label");
    if (!label) return;
    // Pages count from 1 for the player, and an empty collection reads 0/0.
    const int page = OPEN_ANIMAL_LIST.empty() ? 0 : PAGE_NO + 1;
    label->setText(pageText(setting_lang_type, page, OPEN_ANIMAL_NUM, BIKKURI_NUM));
    label->setOpacity(kTransparent);
    label->run(fadeTo(0.3f, kOpaque));
}

// A fade-in that runs goes on: a flip that follows the last one quickly keeps its count in sight until the next
// count comes.
void PachiZukan::DEL_CHG_INFO_TXT() {
    Node* label = findOrLog(*this, {kPageLabelTag}, "page label");
    if (!label) return;
    label->setOpacity(kTransparent);
}

void PachiZukan::hidePageCountForDisc() {
    if (Node* label = child(kPageLabelTag)) label->stopAllActions();
    DEL_CHG_INFO_TXT();
}

void PachiZukan::Push_FF_Animal() {
    flipPage(Direction::Forward, &PachiZukan::CF_BIG_FADEOFF, &PachiZukan::CF_BIG_FADEON);
}

void PachiZukan::Push_RR_Animal() {
    flipPage(Direction::Back, &PachiZukan::CF_SML_FADEOFF, &PachiZukan::CF_SML_FADEON);
}

// Runs in two halves of FADE_TIME: the old card leaves, then the pictures change and the new card
// arrives, and the lock opens after 0.4 seconds. A card exists when at least one character is
// collected, so the check for it also keeps stepRound from dividing by a count of zero.
void PachiZukan::flipPage(Direction direction, Step leave, Step arrive, const char* caller) {
    if (CHANGE_LOCK_FLG) return trace("LOCK");
    Node* card = findOrLog(*this, {kCardTag}, "card", caller);
    if (!card) return;

    CHANGE_LOCK_FLG = true;
    DEL_CHG_INFO_TXT();
    ZUKAN_LAST_PAGE_NO = PAGE_NO = stepRound(PAGE_NO, direction, OPEN_ANIMAL_NUM);
    keys::kLastPage.write(ZUKAN_LAST_PAGE_NO);
    USER_DEFAULT.flush();
    // Set at once, though the card goes on showing the old character until CF_IMAGE_CHANGE.
    DIN_REAL_ANIMAL_NO = OPEN_ANIMAL_LIST[PAGE_NO];

    (this->*leave)();
    // Runs beside the tagged zoom and fade, so the reruns made by the arrival step do not cut it
    // off before the unlock.
    card->run(sequence(delay(FADE_TIME), call(this, &PachiZukan::CF_IMAGE_CHANGE), call(this, arrive), delay(FADE_TIME),
                       call(this, &PachiZukan::CF_IMAGE_CHANGE_UNLOCK)));
}

void PachiZukan::CF_IMAGE_CHANGE() {
    Sprite* card = findCard();
    if (!card) return;
    card::setPictures(*card, DATA_CATALOG, DIN_REAL_ANIMAL_NO, BIKKURI_BACK_LIST[DIN_REAL_ANIMAL_NO]);
    MAKE_FELMO_TXT(*card);
    // The old card left its pictures faded out. Showing everything here lets CF_BIG_FADEON start
    // with the layers and titles at their resting opacity; CF_SML_FADEON hides them again first.
    setShown(*card, true);
    // Depends on the character's number and not on the number of flips: 0, 30 and 60 purge, 31
    // does not.
    if (DIN_REAL_ANIMAL_NO % kCharactersPerPurge == 0) director().purgeCachedData();
}

void PachiZukan::CF_IMAGE_CHANGE_UNLOCK() { CHANGE_LOCK_FLG = false; }

void PachiZukan::CF_BIG_FADEON_START(float waitSeconds) { bringCardIn(waitSeconds, kFarZoom); }
void PachiZukan::CF_BIG_FADEON() { bringCardIn(0, kFarZoom); }
void PachiZukan::CF_BIG_FADEOFF() { sendCardOut(kNearZoom); }

void PachiZukan::CF_SML_FADEON() { bringCardIn(0, kNearZoom, /*fromUnseen=*/true); }

void PachiZukan::CF_SML_FADEOFF() {
    Node* card = sendCardOut(kFarZoom);
    if (!card) return;
    // At a quarter of its size the card is still inside the window, so here the titles have to
    // fade as well.
    for (const CardPart& title : kTitles) {
        if (Node* label = card->child(title.tag)) fadeOut(*label);
    }
}

// The card, if it has the pictures that every fade moves. The titles may be missing: the fades go on without them.
Sprite* PachiZukan::findCard(const char* caller) {
    auto* card = findOrLog<Sprite>(*this, {kCardTag}, "card", caller);
    for (const CardPart& picture : kPictures) {
        if (card && !findOrLog(*card, {picture.tag}, "card picture", caller)) return nullptr;
    }
    return card;
}

// Each motion replaces the one before, so the first appearance cannot bring back a card that was sent out early.
// Unless the card comes from unseen, the layers and the titles go on from the opacity that they have.
void PachiZukan::bringCardIn(float waitSeconds, float fromZoom, bool fromUnseen, const char* caller) {
    // Comes before the search for the card, so the count appears even when nothing is collected.
    // It does not wait for waitSeconds either.
    DSP_CHG_INFO_TXT();
    Sprite* card = findCard(caller);
    if (!card) return;
    if (fromUnseen) setShown(*card, false);
    card->setScale(fromZoom * CARD_SCALE);
    card->rerun(sequence(delay(waitSeconds), scaleTo(FADE_TIME, CARD_SCALE)), kCardMotion);
    card->setOpacity(kTransparent);
    card->child(card::kCharacter)->setOpacity(kTransparent);
    fadeIn(*card, waitSeconds, kOpaque);
    for (const CardPart& part : kParts) {
        if (Node* node = card->child(part.tag)) fadeIn(*node, waitSeconds, part.opacity);
    }
}

// The titles stay: a card that grows carries them out of the window.
Node* PachiZukan::sendCardOut(float toZoom, const char* caller) {
    Sprite* card = findCard(caller);
    if (!card) return nullptr;
    card->rerun(scaleTo(FADE_TIME, toZoom * CARD_SCALE), kCardMotion);
    fadeOut(*card);
    for (const CardPart& picture : kPictures) fadeOut(*card->child(picture.tag));
    return card;
}

}  // namespace plovik
