#pragma once

// The tags of the title scene's nodes. Each is also the node's z.
namespace plovik::title_tag {

inline constexpr int kSky = 9;
inline constexpr int kStarField = 10;
inline constexpr int kAuraBehind = 16;
inline constexpr int kGoddess = 18;
inline constexpr int kAuraInFront = 19;
inline constexpr int kBottomFade = 22;
inline constexpr int kFirstMenuButton = 44;
inline constexpr int kFooter = 45;
inline constexpr int kScroll = 70;
inline constexpr int kStartButton = 80;
inline constexpr int kStartPlate = 81;
inline constexpr int kFirstMenuPlate = 200;
inline constexpr int kGameStartCover = 555;
inline constexpr int kDim = 600;
inline constexpr int kPanel = 601;
inline constexpr int kHighSpeedPanel = 602;
inline constexpr int kNotice = 700;
inline constexpr int kGameStartSplash = 777;
inline constexpr int kLaunchCover = 10000;
inline constexpr int kLaunchSplash = 10001;

// In a window's panel
inline constexpr int kCloseButton = 30;
inline constexpr int kVeil = 10000;

}  // namespace plovik::title_tag
