#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "common/stored_keys.h"
#include "play/plovik_play.h"
#include "play/tags.h"
#include "replay/harness.h"

namespace plovik {

using HeldSpin = PlovikPlay::HoryuLampSts;

// A blue miss is a long reach once in fifty; a rainbow one always, and one without a colour never.
inline HeldSpin miss(LampColor color = LampColor::None) { return {.ONOFF = true, .COLOR = color}; }

inline HeldSpin hit(Presentation presentation = Presentation::Direct, bool isProbabilityUp = true) {
    return {
        .ONOFF = true, .COLOR = LampColor::Red, .ATARI = true, .KAKUHEN = isProbabilityUp, .REACH_TYPE = presentation};
}

// A game as a player might have left it.
struct SavedGame {
    int mode = kBlueMode;
    std::vector<HeldSpin> held;  // front first
    bool isProbabilityUp = false;
    int balance = 0;
    int ballsSpent = 0;
    int hits = 0;
    int spins = 0;
    int spinsSinceHit = 0;
    int rushSpins = 0;
};

// The game, taken straight to its play scene.
//
//     PlayGame game;
//     game.resume({.held = {hit(Presentation::Slide)}});
//     game.holdHandle();
//     ASSERT_TRUE(game.waitForBonusEnd());
//     EXPECT_EQ(game.text(tag::kHitCount), "1");
class PlayGame : public replay::Harness {
public:
    using Harness::Harness;

    // ---- The store, before the scene is entered

    static void set(const std::string& key, double value) { store().setDouble(key, value); }

    static void switchOnAutomaticPlay() {
        for (const auto& key : {keys::kAutoHandle, keys::kAutoPushButton, keys::kAutoCapsule}) key.write(true);
    }

    static void save(const SavedGame& game, const std::function<void(const std::string&, int)>& write = set) {
        const auto put = [&](const std::string& name, int value) { write(name + format("_%d", game.mode), value); };
        put("CHUDAN_FLG_MJ", 1);
        put("FELMO_KAKUHEN_CHU_STS", game.isProbabilityUp);
        put("FELMO_KAKUHEN_CHU_3_MODE", game.isProbabilityUp ? 0 : 1);
        put("SYS_DATA_SADAMA_NUM", game.balance);
        put("SYS_DATA_SADAMA_SYOUHI_NUM", game.ballsSpent);
        put("SYS_DATA_ATARI_NUM", game.hits);
        put("SYS_DATA_TTL_K_NUM", game.spins);
        put("SYS_DATA_K_NUM", game.spinsSinceHit);
        put("SYS_KONPEI_CHANCE_NUM", game.rushSpins);
        put("SYS_DATA_BF_DEME_LFT1", 1);
        put("SYS_DATA_BF_DEME_CTR1", 2);
        put("SYS_DATA_BF_DEME_RIG1", 3);
        put("VC_100_SIZE", 1);
        put("LATEST_H_CNT_SZ", 1);
        put("SYS_DATA_HORYU_NUM", static_cast<int>(game.held.size()));
        for (int slot = 0; slot < PlovikPlay::kMaxHeldSpins; ++slot) {
            const HeldSpin spin = slot < std::ssize(game.held) ? game.held[slot] : HeldSpin{};
            put(format("SYS_H_LAMP_STS_ONOFF_%d", slot), spin.ONOFF);
            put(format("SYS_H_LAMP_STS_COLOR_%d", slot), static_cast<int>(spin.COLOR));
            put(format("SYS_H_LAMP_STS_ATARI_%d", slot), spin.ATARI);
            put(format("SYS_H_LAMP_STS_KAKUHEN_%d", slot), spin.KAKUHEN);
            put(format("SYS_H_LAMP_STS_REACH_TYPE_%d", slot), static_cast<int>(spin.REACH_TYPE));
            put(format("SYS_H_LAMP_STS_LMHST_%d", slot), spin.LMHST != 0 ? static_cast<int>(spin.LMHST) : slot);
        }
    }

    // ---- Entering. On return the scene runs, and has yet to take its first step.

    // Starts a new game, unless the store holds one of that mode.
    PlovikPlay& enter(int mode) {
        if (!isStarted()) start();
        store().flush();
        const ScenePtr scene = PlovikPlay::createScene();
        director().pushScene(scene, Fade{0.2f, COL_WHITE});
        static_cast<PlovikPlay*>(scene->layer())->setPlaymode(mode);
        if (!waitForLayer<PlovikPlay>()) throw std::runtime_error("the play scene does not start");
        return play();
    }

    PlovikPlay& resume(const SavedGame& game) {
        save(game);
        return enter(game.mode);
    }

    // ---- Playing

    void holdHandle() { down(node(tag::kHandlePlate).windowPosition()); }
    void releaseHandle() { up(node(tag::kHandlePlate).windowPosition()); }
    // Works the push button, or automatic launching if that is switched on.
    void tapHandle() { tapPlate(tag::kHandlePlate); }
    void tapPlate(int plateTag) { tap(node(plateTag).windowPosition()); }

    // As the menu's button does.
    [[nodiscard]] bool leave() {
        play().POPSCENE_MJ();
        return waitUntil([this] { return !layer<PlovikPlay>(); }, 2);
    }

    // Until nothing is held and the reels rest.
    [[nodiscard]] bool waitUntilIdle(double timeoutSeconds = 120) {
        return waitUntil([this] { return !play().KAITEN_CHU_FLG && play().DIN_LAMP_PIKA_NUM_MJ == 0; }, timeoutSeconds);
    }
    [[nodiscard]] bool waitForBonus(double timeoutSeconds = 120) {
        return waitUntil([this] { return play().BONUS_FLOW_FLG; }, timeoutSeconds);
    }
    // The balls flow only while the handle is on.
    [[nodiscard]] bool waitForBonusEnd(double timeoutSeconds = 120) {
        return waitForBonus(timeoutSeconds) && waitUntil([this] { return !play().BONUS_FLOW_FLG; }, timeoutSeconds);
    }
    [[nodiscard]] bool waitForGameEnd(double timeoutSeconds = 60) {
        return waitUntil([this] { return play().GAME_END_FLG_MJ; }, timeoutSeconds);
    }

    // ---- Looking. What is not there throws, which fails the test.

    PlovikPlay& play() const { return found(layer<PlovikPlay>(), "the play scene"); }
    template <class T = Node>
    T& node(int nodeTag) const {
        return found(play().child<T>(nodeTag), format("node %d", nodeTag));
    }
    std::string text(int labelTag) const { return node<Label>(labelTag).text(); }
    // The lines of the notices that are showing or about to.
    std::vector<std::string> noticeLines() const {
        std::vector<std::string> lines;
        for (const NodePtr& ribbon : play().children()) {
            if (ribbon->tag() != tag::kNotice) continue;
            for (const NodePtr& line : ribbon->children()) lines.push_back(dynamic_cast<Label&>(*line).text());
        }
        return lines;
    }
    int balance() const { return play().SYS_DATA_SADAMA_NUM[play().DIN_GAME_MODE]; }
    static int stored(const std::string& key) { return store().getInt(key); }

private:
    template <class T>
    static T& found(T* thing, const std::string& name) {
        if (!thing) throw std::runtime_error(name + " is not there");
        return *thing;
    }
};

}  // namespace plovik
