// How a figure holds itself. Every pose is written for a figure that faces right.
#pragma once

namespace art {

// The directions of a limb's two bones in degrees: 0 hangs down, 90 points forward, 180 up, -90 backward.
struct Limb {
    double upper = 0;
    double lower = 0;
    double reach = 1;      // stretches the bones
    double tip = 0;        // legs only: turns the foot from flat, toes downward
    bool inFront = false;  // arms only: drawn over the head and over what the figure holds
};

// The near limbs are those at the left of a figure that faces right; the far ones lie behind its body.
struct Pose {
    double lean = 0;  // of the body about the hips, forward in degrees
    double bend = 0;  // further lean gathered along the spine
    double head = 0;  // nod, forward and down
    Limb nearArm{-32, -8};
    Limb farArm{32, 14};
    Limb nearLeg{-8, -4};
    Limb farLeg{12, 0};
    double wind = 0;  // 0 to 1: how far ears, tail and cloth stream backward
};

enum class Stance {
    Stand,
    Proud,  // hands on hips
    Walk,
    Run,
    Sneak,
    Jump,
    Kick,
    Sit,    // on the ground, legs out
    Kneel,  // on the heels
    Meditate,
    Crouch,
    Lie,  // on the back, head to the left
    Fall,
    Cheer,
    Wave,
    Hold,     // both hands before the belly
    SitHold,  // the same, seated
    HoldUp,   // both hands high
    Raise,    // the far hand high, the near one on the hip
    Offer,    // both hands forward
    Point,
    Throw,
    Swing,  // both hands together, as on a sword or a rod
    Punch,
    Flex,
    Sumo,
    Stomp,
    Dance,
    Twirl,
    Bow,
    Pray,
    Ride,
    Fly,  // also swims
    Push,
    Pull,
    Carry,  // a load on the back
    Think,
    Eat,
    Shrug,
    Panic,
};
inline constexpr int kStanceCount = static_cast<int>(Stance::Panic) + 1;

Pose poseOf(Stance stance);
// The pose a share of the way from one to another.
Pose blend(const Pose& from, const Pose& to, double share);

}  // namespace art
