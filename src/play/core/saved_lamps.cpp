#include <algorithm>

#include "common/stored.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

using HeldSpin = PlovikPlay::HoryuLampSts;

constexpr StoredFamily<int> kHeldCount{"SYS_DATA_HORYU_NUM_%d"};

// The fields of a held spin with their keys, by slot and mode.
void forEachField(HeldSpin& spin, const auto& visit) {
    visit("SYS_H_LAMP_STS_ONOFF_%d_%d", spin.ONOFF);
    visit("SYS_H_LAMP_STS_COLOR_%d_%d", spin.COLOR);
    visit("SYS_H_LAMP_STS_ATARI_%d_%d", spin.ATARI);
    visit("SYS_H_LAMP_STS_KAKUHEN_%d_%d", spin.KAKUHEN);
    visit("SYS_H_LAMP_STS_LBLNO_%d_%d", spin.LBLNO);
    visit("SYS_H_LAMP_STS_LMHST_%d_%d", spin.LMHST);
    visit("SYS_H_LAMP_STS_REACH_TYPE_%d_%d", spin.REACH_TYPE);
    visit("SYS_H_LAMP_STS_YOKOKUNO_%d_%d", spin.YOKOKUNO);
}

// The two rotations are never drawn and have no show: the reels would rest on their feigned miss for good.
bool endsInABonus(Presentation presentation) {
    using enum Presentation;
    return presentation >= Direct && presentation <= Goddess && presentation != FullRotation;
}

// Whatever was stored, the reels must be able to show the spin.
HeldSpin playable(HeldSpin spin) {
    if (!spin.ONOFF) return {};
    if (!spin.ATARI) {
        spin.KAKUHEN = false;
        spin.REACH_TYPE = Presentation::None;
    } else if (!endsInABonus(spin.REACH_TYPE)) {
        spin.REACH_TYPE = Presentation::Direct;
    }
    return spin;
}

}  // namespace

void PlovikPlay::SaveHoryuLAMP() {
    const int mode = DIN_GAME_MODE;
    SYS_DATA_HORYU_NUM[mode] = DIN_LAMP_PIKA_NUM_MJ;
    kHeldCount(mode).write(DIN_LAMP_PIKA_NUM_MJ);
    for (int id = 0; id < kMaxHeldSpins; ++id) {
        forEachField(H_LAMP_STS[id],
                     [=]<class T>(const char* key, T field) { StoredFamily<T, 2>{key}(id, mode).write(field); });
    }
}

// MakeHoryuLAMP then counts the spins for itself.
void PlovikPlay::RestoreHoryuLAMP() {
    const int mode = DIN_GAME_MODE;
    const int count = SYS_DATA_HORYU_NUM[mode] = kHeldCount(mode).read();
    if (count > kMaxHeldSpins) trace("PlovikPlay::リストア SYS_DATA_HORYU_NUM[%d] =[%d]  5発生 注意！！>", mode, count);
    DIN_LAMP_PIKA_NUM_MJ = std::min(count, kMaxHeldSpins);
    for (int id = 0; id < kMaxHeldSpins; ++id) {
        HeldSpin spin;
        forEachField(spin,
                     [=]<class T>(const char* key, T& field) { field = StoredFamily<T, 2>{key}(id, mode).read(); });
        H_LAMP_STS[id] = playable(spin);
    }
}

void PlovikPlay::NotRestoreHoryuLAMP() {
    SYS_DATA_HORYU_NUM[DIN_GAME_MODE] = DIN_LAMP_PIKA_NUM_MJ = 0;
    INI_NOT_USE_LAMP_ID();
    H_LAMP_STS.fill({});
}

}  // namespace plovik
