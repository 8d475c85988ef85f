#pragma once

#include "engine/platform/application.h"

namespace plovik {

// Starts the game, and passes what the platform reports on to the running scene.
class GameApplication : private engine::Application {
public:
    void chooseGlAttributes() override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // Writes the running scene to "screenshot.png" in the writable folder.
    void saveScreenShot();

    // ---- Relays from the Java side. What the running scene does not handle is logged and dropped.

    // The result of a post: 1 posted, -1 no posting application, anything else cancelled.
    void TwitterResponceAndroid(int result);
    void admob_interstatial_closed();

    // The rewarded video's events, which are only logged.
    void ADMBonRewarded(int num);
    void ADMBonRewardedVideoAdFailedToLoad(int error_code);
    void ADMBonRewardedVideoAdLeftApplication();
    void ADMBonRewardedVideoAdClosed();
    void ADMBonRewardedVideoAdLoaded();
    void ADMBonRewardedVideoAdOpened();
    void ADMBonRewardedVideoStarted();

    // No native method leads to these.
    void TwitterResponce(int result);
    void admob_didFailToReceive();
    void iOS_Alert_BTN(int tag, int btn_id);
};

// Set by the entry point, before the Java side can call.
extern GameApplication* gameApplication;

}  // namespace plovik
