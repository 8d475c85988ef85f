/*
 * Holds the table of stances and mixes two poses for the moments between them. poseOf returns a
 * fresh Pose for a Stance, and the public blend mixes two of them number by number, calling the
 * private blend for each limb. Skeleton turns the result into joints. It takes limb angles from
 * the vertical of the canvas and not from the body, so a change of lean moves shoulders and hips
 * but does not turn the limbs.
 */
#include "figures/pose.h"

#include <cmath>

namespace art {
namespace {

// An arm drawn over the head and the held thing. Skeleton also starts such an arm lower and does
// not push its hand clear of the head.
constexpr Limb front(double upper, double lower, double reach = 1) { return {upper, lower, reach, 0, true}; }

constexpr Limb kNearOnHip{-62, 35}, kFarOnHip{62, -30};
constexpr Limb kNearWide{-28, -8}, kFarWide{32, 6};
constexpr Limb kNearSeated{58, 84, 0.95, -62}, kFarSeated{84, 90, 0.95, -70};
// The thigh points forward and the shin almost straight back under it; a tip of 170 turns the foot
// nearly upside down, sole up.
constexpr Limb kNearFolded{75, -88, 1, 170}, kFarFolded{72, -88, 1, 170};
constexpr Limb kNearHolding = front(-5, 80), kFarHolding = front(50, 5, 0.75);

// A flag has no middle value, so inFront switches at a share of 0.5. The shoulder moves at that
// same moment, because Skeleton picks the arm's root by this flag.
Limb blend(const Limb& from, const Limb& to, double share) {
    return {std::lerp(from.upper, to.upper, share), std::lerp(from.lower, to.lower, share),
            std::lerp(from.reach, to.reach, share), std::lerp(from.tip, to.tip, share),
            share < 0.5 ? from.inFront : to.inFront};
}

}  // namespace

// The values follow the order of Pose's fields, and those left out at the end keep the defaults in
// pose.h. Stand, for example, sets lean, bend and head and takes its four limbs and its lack of
// wind from there.
Pose poseOf(Stance stance) {
    using enum Stance;
    // lean, bend, head, near arm, far arm, near leg, far leg, wind
    switch (stance) {
        case Stand: return {-2, 3, -3};
        case Proud: return {0, -10, -9, kNearOnHip, kFarOnHip, kNearWide, kFarWide};
        case Walk: return {4, -2, -3, {-52, -20}, {50, 95}, {-14, -40, 1.05, 25}, {38, 22, 1.05, -22}, 0.25};
        case Run: return {27, -4, 6, {-88, -35, 1.1}, {55, 115, 1.1}, {-42, -95, 1.2, 110}, {78, 25, 1.2, -15}, 0.9};
        case Sneak: return {16, 12, 6, front(20, 110), {85, 40}, {20, -30, 1, 25}, {85, 5, 1, 35}, 0.3};
        case Jump:
            return {4, -14, -12, {-105, -135, 1.1}, {115, 145, 1.15}, {-25, -80, 1.1, 95}, {85, -10, 1.1, 35}, 0.5};
        case Kick: return {-18, 4, -6, {-95, -55}, {115, 160}, {-2, -8}, {95, 105, 1.3, -70}, 0.4};
        case Sit: return {-6, 6, -3, {-35, -15}, {38, 45}, kNearSeated, kFarSeated};
        case Kneel: return {0, 2, 0, front(-8, 48), {30, 20}, kNearFolded, kFarFolded};
        // The legs mirror each other: the thighs point outward to both sides and the shins come
        // back inward, so that they cross.
        case Meditate: return {0, 0, 0, {-38, -75}, {38, 75}, {-80, 80, 1.1, -10}, {80, -80, 1.1, 170}};
        case Crouch: return {20, 12, 2, front(8, 22), {25, 12}, {-70, 25}, {88, -20}};
        case Lie: return {-80, 4, -58, {25, 120}, {175, 125, 0.8}, {82, 90, 1, -65}, {125, 70, 1, -45}};
        case Fall: return {-42, -8, -30, {-75, -115}, {150, 175, 1.1}, {75, 105, 1.1, -80}, {130, 100, 1.1, -85}, 0.3};
        case Cheer: return {2, -9, -9, {-112, -150, 1.35}, {115, 152, 1.3}, kNearWide, {55, -15, 1, 25}, 0.15};
        case Wave: return {-2, -5, -9, {-35, -12}, {100, 155, 1.2}, {-12, -4}, {22, 14, 1, -18}};
        case Hold: return {-2, 2, -2, kNearHolding, kFarHolding};
        case SitHold: return {-4, 6, 2, kNearHolding, kFarHolding, kNearSeated, kFarSeated};
        // The long reach lifts the hands past the big head: at 2.15 they end about 41 above the
        // shoulders, while unstretched arms would end about 19 above them, below the middle of the
        // head.
        case HoldUp: return {0, -2, -4, {-122, -180, 2.15}, {124, 180, 2.15}, kNearWide, kFarWide};
        case Raise: return {-1, -8, -9, kNearOnHip, {112, 155, 1.3}, kNearWide, kFarWide, 0.2};
        case Offer: return {5, 4, 3, front(55, 90, 1.25), {65, 92, 0.9}, {-14, -10}, {20, 0}};
        case Point: return {7, -6, -4, kNearOnHip, {92, 102, 1.2}, {-30, -22}, {42, 0}, 0.3};
        case Throw: return {-8, -10, -8, {-95, -160, 1.2}, {85, 70}, {-14, -10}, {85, 25, 1.1, -25}, 0.3};
        case Swing: return {8, 0, 0, front(55, 95, 1.3), {55, 105, 0.8}, {-36, -26, 1.05}, {55, 0, 1.05}, 0.4};
        case Punch: return {14, 2, 4, {-70, 60}, {92, 94, 1.3}, {-42, -38, 1.1}, {65, 0, 1.1}, 0.6};
        case Flex: return {0, -4, -5, {-82, -178, 1.6}, {82, 178, 1.6}, {-42, -5}, {45, 3}};
        case Sumo: return {4, 6, 2, {-62, 0}, {62, 5}, {-78, 0, 1.1}, {78, 0, 1.1}};
        case Stomp: return {-16, 2, -8, {-50, 15}, {110, 130, 1.1}, {-35, 8, 1.1}, {118, 75, 1.25, -50}};
        case Dance: return {9, -16, -13, {-80, -25}, {112, 172, 1.25}, {8, -14}, {92, -8, 1.1, 20}, 0.35};
        case Twirl: return {12, -22, -14, {-118, -160, 1.2}, {82, 100, 1.1}, {-65, -100, 1.1, 130}, {6, 0, 1, 45}, 0.5};
        case Bow: return {24, 26, 40, {5, 25}, {15, 5}, {-2, -6}, {6, -4}};
        // The far arm folds back on itself with shortened bones so that the hands meet before the
        // chest. For a girth of 1 and no lean they end near (8, -17) and (9, -19).
        case Pray: return {2, 5, 9, front(30, 118), front(35, -130, 0.7), kNearFolded, kFarFolded};
        case Ride: return {10, -4, -4, front(50, 88, 1.15), {65, 85, 0.9}, {65, -5}, {78, 10}, 0.7};
        // The body lies almost flat, yet the face stays level, because onHead turns by the head's
        // own angle without adding the lean.
        case Fly: return {76, -22, 2, {-50, -75}, {88, 98, 1.3}, {-72, -88, 1.1, 150}, {-55, -95, 1.1, 140}, 1};
        case Push: return {26, 0, 6, front(72, 100, 1.45), {78, 105, 1.05}, {-38, -48, 1.15, 35}, {52, -18}, 0.3};
        case Pull: return {-24, -2, -16, front(62, 82, 1.3), {62, 74, 0.9}, {25, -15}, {52, 48, 1.1, -35}};
        case Carry: return {14, 8, 4, front(-25, 150, 0.85), {50, 150, 0.8}, {-14, -36, 1, 22}, {42, 8}};
        case Think: return {-2, -2, -12, front(5, 88), front(50, -165, 0.8), {-8, -2}, {18, -8, 1, 12}};
        case Eat: return {-3, 3, -4, front(25, 125, 1.05), front(55, 85, 0.8), kNearSeated, kFarSeated};
        case Shrug: return {-2, -2, -11, {-48, -118}, {48, 118}};
        case Panic: return {-9, -6, -10, {-95, -172, 1.15}, {100, 170, 1.15}, {-22, 6}, {70, 20, 1, -35}, 0.2};
    }
    // Reached only by a value that is none of the listed stances; it gives the default pose.
    return {};
}

// Angles are mixed as plain numbers and do not take the shorter way round. Halfway from Kneel to
// Sit the far foot's tip goes from 170 to -70 through 50.
Pose blend(const Pose& from, const Pose& to, double share) {
    return {std::lerp(from.lean, to.lean, share), std::lerp(from.bend, to.bend, share),
            std::lerp(from.head, to.head, share), blend(from.nearArm, to.nearArm, share),
            blend(from.farArm, to.farArm, share), blend(from.nearLeg, to.nearLeg, share),
            blend(from.farLeg, to.farLeg, share), std::lerp(from.wind, to.wind, share)};
}

}  // namespace art
