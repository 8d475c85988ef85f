#pragma once

#include <gtest/gtest.h>

#include "support/play_fixture.h"

namespace plovik {

// A game in the step in which its one held spin has hit. The handle is off, and nothing has been spent.
class BonusGame : public PlayGame {
public:
    static constexpr int kBalls = 300;
    static constexpr double kFirstBallAt = 7;
    static constexpr double kPayoutSeconds = 30;

    explicit BonusGame(SavedGame saved = {}, replay::Options options = {}) : PlayGame(std::move(options)) {
        if (saved.held.empty()) saved.held = {hit()};
        keys::kAutoPushButton.write(true);  // a candy rush may pick the goddess reach
        resume(saved);
        EXPECT_TRUE(waitForBonus());
    }

    std::vector<const Sprite*> balls() const {
        std::vector<const Sprite*> found;
        for (int i = 0; i < kBalls; ++i) {
            if (const auto* ball = play().child<Sprite>(tag::kFirstBall + i)) found.push_back(ball);
        }
        return found;
    }
    std::string shownBalance() const { return text(tag::kBalanceSign) + text(tag::kBalanceDigits); }
};

}  // namespace plovik
