#pragma once

// The children of the play layer that more than one file knows, from back to front: a tag is also its draw order.
// Tags that only one file needs are named there.
namespace plovik::tag {

// ---- Centre display
inline constexpr int kBackground = 3;
inline constexpr int kReelGrid = 50115;
inline constexpr int kReelWindow = 1;  // child of kReelGrid
inline constexpr int kGoddessRearAura = 50249;
inline constexpr int kGoddess = 50250;
inline constexpr int kGoddessFrontAura = 50251;
inline constexpr int kTopArea = 50500;
inline constexpr int kScrollShade = 51300;
inline constexpr int kDisplayShade = 54188;

// ---- Top bar
inline constexpr int kTopBar = 54196;
inline constexpr int kTopBarShadow = 54197;
inline constexpr int kMenuPlate = 55200;
inline constexpr int kSharePlate = 55203;

// ---- Counter panel
inline constexpr int kHitCount = 54520;
inline constexpr int kSpinsSinceHit = 54521;
inline constexpr int kTotalSpins = 54522;
inline constexpr int kSpinRate = 54523;
inline constexpr int kHitRateDenominator = 54524;
inline constexpr int kHitRateSlash = 54525;
inline constexpr int kHitRateNumerator = 54526;
inline constexpr int kBalanceDigits = 54527;
inline constexpr int kBalanceSign = 54528;

// ---- Cabinet
inline constexpr int kTextBelt = 60305;
inline constexpr int kHitNumberMark = 60306;
inline constexpr int kBottomPanel = 60308;
inline constexpr int kBottomShadow = 60309;
inline constexpr int kHandlePlate = 60310;
inline constexpr int kSkipPlate = 60404;
inline constexpr int kFooter = 60505;
inline constexpr int kTopLamp = 60506;

// ---- Bonus
inline constexpr int kFirstBall = 261100;
inline constexpr int kCapsule = 262000;
inline constexpr int kRoulette = 271013;

// ---- Slump graph
inline constexpr int kGraphBackdrop = 274000;
inline constexpr int kGraph = 274003;
inline constexpr int kGraphDrawing = 1;  // child of kGraph
inline constexpr int kSmallGraphPlate = 274004;
inline constexpr int kBigGraphPlate = 274005;

// ---- Windows
inline constexpr int kFirstResultButton = 480100;
inline constexpr int kMenuDim = 590000;
inline constexpr int kMenuPanel = 590001;
inline constexpr int kNotice = 800100;

}  // namespace plovik::tag
