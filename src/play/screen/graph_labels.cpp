/*
 * Writes the texts of the enlarged slump graph: the lowest, highest and current balance, the clock
 * and, after the end of the game, a summary. DRAW_SLUMP_GRAPH() replaces the drawing each time and
 * passes in the new one, so the labels are written once from the state of that moment and not
 * updated. The text helpers turn balls into a signed count and a signed amount of money, and the
 * label helpers set the results in rows. The balance range comes from the caller, the other
 * figures from the game.
 */
#include <array>
#include <cstdlib>

#include "play/plovik_play.h"
#include "play/screen/graph.h"
#include "rules/money.h"

namespace plovik {
namespace {

// Children of the drawing.
enum LabelTag {
    // Numbering starts at 3 because the line, a child of the same drawing, has tag 2.
    kHighest = 3,
    kLowest,
    kCurrent,
    kClock,
    kResultTitle,
    kResultBalance,
    kResultHits,
    kResultStreak,
    kResultHighest,
    kResultLowest,
    kResultSpins,
    kTimeLeft = 15,
    kResultOdds = 15,
};

constexpr float kTextUnit = 0.07f * kGraphSize.height;
constexpr float kRowHeight = 0.9f * kTextUnit;
constexpr float kTextLeft = 0.04f * kGraphSize.width;

constexpr LocalText kHighestCaption{"最大：", "ＭＡＸ：", "最大：", "最大："};
constexpr LocalText kLowestCaption{"最低：", "ＭＩＮ：", "最低：", "最低："};
constexpr LocalText kCurrentCaption{"現在：", "ＮＯＷ：", "現在：", "现在："};
constexpr LocalText kBalanceCaption{"収支：", "SCORE：", "比分：", "比分："};
constexpr LocalText kBalls{"%d個", "%dpt", "%d個", "%d個"};

// Indexed by game mode, so the order here must match the mode numbers.
constexpr std::array<LocalText, 3> kResultTitles{{
    {"【遊戯結果】(確変モード)", "【Result】(Red mode)", "【遊戯結果】(红色模式)", "【游戏结果】(紅色模式)"},
    {"【遊戯結果】(通常モード)", "【Result】(Blue mode)", "【遊戯結果】(蓝色模式)", "【游戏结果】(藍色模式)"},
    {"【遊戯結果】(ゴールドモード)", "【Result】(Gold mode)", "【遊戯結果】(金色模式)", "【游戏结果】(金色模式)"},
}};
// All the translations must take the same arguments in the same order, because the one chosen at
// run time serves as the format string.
constexpr LocalText kHits{"当たり： %d回/バケモノラッシュ %dセット %d回", "HIT： %d / MONSTER RUSH %d SET %d TIME",
                          "命中： %d回　/ 怪物RUSH %d套 %d回", "命中： %d回 / 怪物RUSH %dS套　%d回"};
constexpr LocalText kStreak{"最大連チャン: %d連チャン", "MAX C. HIT: %d", "最大連莊: %d連莊", "最大连庄: %d连庄"};
constexpr LocalText kSingleHitsOnly{"最大連チャン: なし(単発のみ)", "MAX C. HIT: NONE(Once Only)", "最大連莊: 無(単発)",
                                    "最大连庄: 無(単発)"};
constexpr LocalText kNoStreak{"最大連チャン: なし", "MAX C. HIT: NONE", "最大連莊: 無", "最大连庄: 無"};
constexpr LocalText kSpins{"回転率：%2.1f  総回転数：%d回", "ROLL RATE：%2.1f  CNT ALL：%d",
                           "迴轉率：%2.1f  總迴轉數：%d回", "回转率：%2.1f  总回转数：%d回"};
constexpr LocalText kOdds{"SPEC確率 通常A:1/%d 通常B:1/%d 確変:1/%d", "[SPEC]HIT RATE:1/%d & 1/%d CHANCE RATE:1/%d",
                          "SPEC 命中率 A:1/%d B:1/%d Chance:1/%d", "SPEC 命中率 A:1/%d B:1/%d Chance:1/%d"};

// ---- Texts. An amount of money takes the sign of its balls, even where it is cut to 0.

std::string ballsText(const PlovikPlay& game, int balls, const char* zeroSign) {
    // The sign is written apart from the absolute value, so that the caller can choose what stands
    // in its place at zero: a space, or nothing.
    return signOf(balls, zeroSign) + format(game.local(kBalls), std::abs(balls));
}

std::string moneyText(const PlovikPlay& game, int balls, const char* zeroSign) {
    const Currency currency = currencyOf(game.setting_lang_type);
    const int amount = std::abs(moneyOf(balls, currency));
    const char* sign = signOf(balls, zeroSign);
    // Only yen gets thousands commas: an amount of 1234 with a minus reads "-1,234円", while the
    // other currencies give "-$1234" or "-1234元".
    if (currency == Currency::Yen) return format("%s%s円", sign, PlovikPlay::formatNumber(amount).c_str());
    return format(currency == Currency::Dollar ? "%s$%d" : "%s%d元", sign, amount);
}

// "ＭＩＮ：-1234pt(-$46)"
std::string liveText(const PlovikPlay& game, const LocalText& caption, int balls) {
    return game.local(caption) + ballsText(game, balls, " ") + "(" + moneyText(game, balls, " ") + ")";
}

// "ＭＩＮ： -$46(-1234pt)"
std::string resultText(const PlovikPlay& game, const LocalText& caption, int balls, const char* zeroSign = "") {
    // zeroSign applies to the money alone; the balls in brackets get no sign at zero. With " " a
    // balance of 0 therefore reads "SCORE：  $0(0pt)" in English, with two spaces.
    return game.local(caption) + (" " + moneyText(game, balls, zeroSign)) + "(" + ballsText(game, balls, "") + ")";
}

std::string streakText(const PlovikPlay& game, int streak) {
    // The number is named only from 2 upwards. A streak of 1 reads as single hits only, and 0 as
    // no streak at all.
    if (streak >= 2) return format(game.local(kStreak), streak);
    return game.local(streak == 1 ? kSingleHitsOnly : kNoStreak);
}

// ---- Labels

Label& addLabel(Node& drawing, LabelTag labelTag, std::string text, float size, Vec2 at, Vec2 corner) {
    return drawing.add<Label>({.tag = labelTag, .at = at, .anchor = corner, .scale = 0.5f}, std::move(text),
                              systemFont("HiraKaku-W3", 2 * size));
}

constexpr float kLiveTextSize = 0.8f * kRowHeight;

void addBalances(Node& drawing, const PlovikPlay& game, BalanceRange range) {
    // The rows are stacked upwards from the lower edge: lowest at 14.7, highest at 41.16 and
    // current at 67.62.
    float y = 0.5f * kTextUnit;
    const auto addRow = [&](LabelTag labelTag, const LocalText& caption, int balls) {
        // Once the game has ended these labels are still added, but transparent, which leaves the
        // room to the summary.
        addLabel(drawing, labelTag, liveText(game, caption, balls), kLiveTextSize, {kTextLeft, y}, anchor::kBottomLeft)
            .setOpacity(game.GAME_END_FLG_MJ ? kTransparent : kOpaque);
        y += kRowHeight;
    };
    addRow(kLowest, kLowestCaption, range.lowest);
    addRow(kHighest, kHighestCaption, range.highest);
    addRow(kCurrent, kCurrentCaption, game.SYS_DATA_SADAMA_NUM[game.DIN_GAME_MODE]);
}

// The red mode counts spins, not hours.
void addClock(Node& drawing, const PlovikPlay& game) {
    const auto addRow = [&](LabelTag labelTag, std::string text, float unitsFromTop) {
        // Measured downwards from the upper edge: 0.3 units put the first row at 411.18 and 1.2
        // units the second at 384.72, one row height lower.
        const Vec2 at{kTextLeft, kGraphSize.height - unitsFromTop * kTextUnit};
        Label& label = addLabel(drawing, labelTag, std::move(text), kLiveTextSize, at, anchor::kTopLeft);
        label.setColor(COL_CYAN);
        label.setOpacity(game.DIN_GAME_MODE == kRedMode ? kTransparent : kOpaque);
    };
    addRow(kClock, game.CALC_TIME_STAMP(), 0.3f);
    addRow(kTimeLeft, game.CALC_TIME_STAMP_REMAIN(), 1.2f);
}

void addSummary(Node& drawing, const PlovikPlay& game, BalanceRange range) {
    const int mode = game.DIN_GAME_MODE;
    const float size = game.setting_lang_type == kEnglish ? 0.9f * kRowHeight : kRowHeight;
    // A mode above kGoldMode takes the title of kGoldMode. Only the title is limited in this way;
    // the counts below are read with the mode itself.
    addLabel(drawing, kResultTitle, game.local(kResultTitles[std::min(mode, kGoldMode)]), size,
             kGraphSize.at(0.5f, 0.98f), anchor::kTop);

    // The rows go down from 336 in steps of 42, so the seventh and last has its top at 84.
    float y = 0.8f * kGraphSize.height;
    const auto addRow = [&](LabelTag labelTag, std::string text) {
        addLabel(drawing, labelTag, std::move(text), size, {kTextLeft, y}, anchor::kTopLeft);
        y -= 0.1f * kGraphSize.height;
    };
    addRow(kResultBalance, resultText(game, kBalanceCaption, game.SYS_DATA_SADAMA_NUM[mode], " "));
    addRow(kResultHits, format(game.local(kHits), game.SYS_DATA_ATARI_NUM[mode], game.SYS_DATA_ATARI_BAKEMONO_SET_NUM,
                               game.SYS_DATA_ATARI_BAKEMONO_CNT_NUM));
    addRow(kResultStreak, streakText(game, game.SYS_DATA_HORYU_REN_NUM_MAX[mode]));
    addRow(kResultHighest, resultText(game, kHighestCaption, range.highest));
    addRow(kResultLowest, resultText(game, kLowestCaption, range.lowest));
    addRow(kResultSpins, format(game.local(kSpins), game.SYS_DATA_KAITEN_RITSU[mode], game.SYS_DATA_TTL_K_NUM[mode]));
    addRow(kResultOdds, format(game.local(kOdds), game.SPEC_KAKURITSU_222, game.SPEC_KAKURITSU_333,
                               game.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU));
}

}  // namespace

void addGraphLabels(Node& drawing, const PlovikPlay& game, BalanceRange range) {
    addBalances(drawing, game, range);
    addClock(drawing, game);
    if (game.GAME_END_FLG_MJ) addSummary(drawing, game, range);
}

}  // namespace plovik
