/*
 * Holds the spins that entries have won until the reels can take them. A spin keeps its slot
 * number for as long as it is held, while its place in the row moves forward; LMHST, the x of that
 * place, links the two. Sprites, use flags and records are indexed by slot, H_LAMP_POS by place.
 * CountUpHoryuLAMP charges the balls, draws the outcome and adds a lamp at the end, and
 * MakeHoryuLAMP rebuilds the row from records that are already there.
 */
#include <algorithm>
#include <utility>

#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kFirstLampTag = 160040;
constexpr int kFadeInAction = 1;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kLampPictureSide = 200;

// By colour code.
constexpr std::array kLampPictures{"LAMP_MAGA_OFF.png",     "LAMP_MAGA_BLUE.png",   "LAMP_MAGA_GREEN.png",
                                   "LAMP_MAGA_RED.png",     "LAMP_MAGA_PURPLE.png", "LAMP_MAGA_GOLD.png",
                                   "LAMP_MAGA_RAINBOW.png", "LAMP_MAGA_ZEBRA.png",  "LAMP_MAGA_TIGER.png"};

void layOutRow(PlovikPlay& play) {
    constexpr int kCount = PlovikPlay::kMaxHeldSpins;
    const float width = play.VISIBLE_SIZE.width;
    const float rowWidth = 0.9f * width;
    const float lamp = rowWidth / kCount * (play.ASPECT_TYPE == Aspect::Square ? 0.6f : 0.8f);
    // What the lamps leave free is split into one gap more than there are lamps. If the row held 4
    // lamps on a width of 1000, it would be 900 wide, with lamps of 900 / 4 * 0.8 = 180 and gaps
    // of (900 - 720) / 5 = 36.
    const float gap = (rowWidth - kCount * lamp) / (kCount + 1);

    Vec2 at{(width - rowWidth) / 2 + gap + lamp / 2, play.DSP_BTM_AREA_TOP_Y + 0.12f * width};
    for (Vec2& place : play.H_LAMP_POS) {
        place = at;
        at.x += gap + lamp;
    }
    // The picture is drawn half as large again as its cell: a cell of 180 gives 1.5 * 180 / 200 =
    // 1.35.
    play.H_LAMP_SCALE = 1.5f * lamp / kLampPictureSide;
}

// The slots that hold a spin, front first.
std::vector<int> slotsInRowOrder(const PlovikPlay& play) {
    std::vector<int> slots;
    for (int id = 0; id < PlovikPlay::kMaxHeldSpins; ++id) {
        if (play.H_LAMP_STS[id].ONOFF) slots.push_back(id);
    }
    // Places run from left to right, so a smaller x is nearer the front. Slots with an equal x
    // keep their slot order.
    std::ranges::stable_sort(slots, {}, [&play](int id) { return play.H_LAMP_STS[id].LMHST; });
    return slots;
}

// Gives the spin in that slot a lamp at the end of the row.
Sprite& appendLamp(PlovikPlay& play, int id, int opacity) {
    // The count before it is raised is the index of the first free place, so it must be below
    // kMaxHeldSpins on entry.
    const Vec2 place = play.H_LAMP_POS[play.DIN_LAMP_PIKA_NUM_MJ++];
    PlovikPlay::HoryuLampSts& spin = play.H_LAMP_STS[id];
    spin.LBLNO = kFirstLampTag + id;
    spin.LMHST = place.x;
    play.SET_NOT_USE_LAMP_ID(id);
    play.H_LAMP_Sp[id] =
        play.add<Sprite>({.tag = spin.LBLNO, .at = place, .scale = play.H_LAMP_SCALE, .opacity = opacity},
                         PlovikPlay::GET_MAGATAMA_FILE_FROM_ID(spin.COLOR));
    return *play.H_LAMP_Sp[id];
}

void setLampOpacity(PlovikPlay& play, int opacity) {
    for (const Ref<Sprite>& lamp : play.H_LAMP_Sp) {
        if (!lamp) continue;
        // Without this, a lamp still fading in would go on to overwrite the opacity set here.
        lamp->stop(kFadeInAction);
        lamp->setOpacity(opacity);
    }
}

}  // namespace

// Restored spins keep only their order, since the window may have had another size when they were saved.
void PlovikPlay::MakeHoryuLAMP() {
    layOutRow(*this);
    // Clears the sprites and the use flags but leaves H_LAMP_STS, from which the row is rebuilt
    // below.
    INI_NOT_USE_LAMP_ID();
    // The count restarts at 0 because appendLamp takes its place from it and raises it for each
    // lamp. The stored figure serves only as a check.
    const int storedCount = std::exchange(DIN_LAMP_PIKA_NUM_MJ, 0);
    for (const int id : slotsInRowOrder(*this)) appendLamp(*this, id, LAMP_OPA);
    if (DIN_LAMP_PIKA_NUM_MJ != storedCount) {
        trace("MakeHoryuLAMP CHECK_PIKA_LAMP_NUM =[%d] DIN_LAMP_PIKA_NUM_MJ=[%d]  異常発生 !!!", DIN_LAMP_PIKA_NUM_MJ,
              storedCount);
    }
}

void PlovikPlay::CountUpHoryuLAMP() {
    if (GAME_END_FLG_MJ) return trace("PlovikPlay::CountUpHoryuLAMP GAME_END_FLG_MJ=[1]");
    // Nothing enters during a bonus, while a countdown is moving the row, or while the last lamp
    // is still fading in.
    if (NOW_ON_BONUS_FLG || BONUS_FLOW_FLG || COUNTDOWN_BUSY_FLG || COUNTUP_BUSY_FLG) return;
    const int id = GET_NOT_USE_LAMP_ID();
    if (id < 0) return trace("PlovikPlay::CountUpHoryuLAMP no lamp slot is free");
    if (DIN_LAMP_PIKA_NUM_MJ >= kMaxHeldSpins) {
        return trace("PlovikPlay::CountUpHoryuLAMP DIN_LAMP_PIKA_NUM_MJ=[%d]", DIN_LAMP_PIKA_NUM_MJ);
    }

    // Charged before the check for a lamp still shown, so an entry turned away there has still
    // cost its balls and been counted.
    SYS_RENEW_SADAMA_NUM(DIN_GAME_MODE);
    ++SYS_DATA_TTL_YOYAKU[DIN_GAME_MODE];
    PlayPochiBTNSound();
    COUNTUP_BUSY_FLG = true;
    // Scheduled before the early return below, so that path cannot leave COUNTUP_BUSY_FLG set.
    after(kFadeInSeconds, &PlovikPlay::CountUpHoryuLAMP_END);
    // A new lamp would leave the one still shown behind, lost on the screen. Such an entry holds no spin: counted
    // without a lamp, it would start the next spin from the last one's outcome.
    if (H_LAMP_Sp[id]) return trace("PlovikPlay::CountUpHoryuLAMP H_LAMP_Sp[%d] still shows a lamp", id);

    // Must come before appendLamp, which picks the picture by the colour drawn here.
    GET_LAMP_ALL_INFO(H_LAMP_STS[id]);
    appendLamp(*this, id, kTransparent).run(fadeTo(kFadeInSeconds, LAMP_OPA), kFadeInAction);
}

void PlovikPlay::CountUpHoryuLAMP_END() { COUNTUP_BUSY_FLG = false; }

void PlovikPlay::INI_NOT_USE_LAMP_ID() {
    LAMP_ID_USE_FLG = {};
    H_LAMP_Sp = {};
}

int PlovikPlay::GET_NOT_USE_LAMP_ID() const {
    // Gives the lowest free slot, which says nothing about its place in the row; -1 when all are
    // taken.
    const auto slot = std::ranges::find(LAMP_ID_USE_FLG, false);
    return slot == LAMP_ID_USE_FLG.end() ? -1 : static_cast<int>(slot - LAMP_ID_USE_FLG.begin());
}

void PlovikPlay::SET_NOT_USE_LAMP_ID(int id) { LAMP_ID_USE_FLG[id] = true; }

// The comparison can be exact, as every lamp's x is a copy of its place's.
int PlovikPlay::GET_NOW_INFO_NO(float x) const {
    const auto place = std::ranges::find(H_LAMP_POS, x, &Vec2::x);
    return place == H_LAMP_POS.end() ? -1 : static_cast<int>(place - H_LAMP_POS.begin());
}

const char* PlovikPlay::GET_MAGATAMA_FILE_FROM_ID(LampColor color) {
    // As an unsigned number a negative code would become huge, so the single comparison covers
    // both ends. The table has nine pictures, so a code of 9 already gets the white one.
    const auto code = static_cast<std::size_t>(color);
    return code < kLampPictures.size() ? kLampPictures[code] : "LAMP_MAGA_WHITE.png";
}

const char* PlovikPlay::GET_RANDOM_MAGATAMA_FILE() {
    // Off lies below this range, zebra and tiger above it, so none of them is drawn.
    return kLampPictures[randomBetween(static_cast<int>(LampColor::Blue), static_cast<int>(LampColor::Rainbow))];
}

void PlovikPlay::PRINT_COLOR_TYPE(LampColor color) {
    trace("PlovikPlay::PRINT_COLOR_TYPE COLOR=[%s]", GET_MAGATAMA_FILE_FROM_ID(color));
}

void PlovikPlay::DISP_LAMP() { setLampOpacity(*this, LAMP_OPA); }

void PlovikPlay::DEL_LAMP() { setLampOpacity(*this, kTransparent); }

}  // namespace plovik
