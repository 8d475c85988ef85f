/*
 * Works a figure's pose out into joint positions and the transform that puts them on the canvas.
 * The constructor places head and limbs on the leaning body, moves hidden hands clear of the head,
 * then finds scale and origin so that the lowest point rests at the figure's position. Hands with
 * a target on the canvas come last, since reachFor needs the finished scale and origin to convert
 * the target back.
 */
#include "figures/skeleton.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kSpineLength = 32;
constexpr double kHeadScale = 1.1;
// The length of both bones together at a reach of 1.
constexpr double kArmLength = 25;

// Both bones get half the length. The angles are negated because a positive turn runs clockwise on
// a canvas whose y points down, while a limb's 90 must point forward.
Bones bonesOf(Point root, const Limb& limb, double length) {
    const Point bone{0, length * limb.reach / 2};
    const Point joint = root + turned(bone, -limb.upper);
    return {root, joint, joint + turned(bone, -limb.lower), limb.tip};
}

}  // namespace

// A cubic Bézier curve with the joint as both middle control points, so it bends near the joint
// without touching it. The share cuts the curve's parameter, not its length.
Curve Bones::spine(double share) const {
    constexpr int kSteps = 16;
    Curve curve;
    for (int step = 0; step <= kSteps; ++step) {
        const double t = share * step / kSteps, u = 1 - t;
        curve.push_back(root * (u * u * u) + joint * (3 * u * t) + end * (t * t * t));
    }
    return curve;
}

double Bones::endDegrees() const { return std::atan2(end.y - joint.y, end.x - joint.x) * 180 / kPi; }

Skeleton::Skeleton(const Figure& figure)
    : anatomy(anatomyOf(figure.species)), pose(figure.pose), headScale(kHeadScale * figure.headSize) {
    // The head's centre swings by half of the summed angles, so it stays nearer to upright above
    // the neck than the body does.
    head = onBody({0, -kSpineLength}) + turned(Point{0.5, -14.5} * headScale, (pose.head + pose.lean + pose.bend) / 2);
    // An arm that is drawn over the head starts lower, to leave the chin whole.
    nearArm = bonesOf(onBody({-9, pose.nearArm.inFront ? -21.5 : -24}), pose.nearArm, kArmLength);
    farArm = bonesOf(onBody(pose.farArm.inFront ? Point{11, -20.5} : Point{9.5, -24}), pose.farArm, kArmLength);
    nearLeg = bonesOf(onBody({-7.5, 0}), pose.nearLeg, anatomy.legLength);
    farLeg = bonesOf(onBody({7.5, 0}), pose.farLeg, anatomy.legLength);

    if (!pose.nearArm.inFront) clearHead(nearArm);
    if (!pose.farArm.inFront) clearHead(farArm);

    const double unit = figure.height / 100;
    // A negative x scale mirrors a figure that faces left; the joints themselves always face
    // right.
    scale = {figure.facesLeft ? -unit : unit, unit};
    origin = figure.at - Point{0, lowestPoint() * unit};
    if (figure.nearHandAt) reachFor(nearArm, *figure.nearHandAt);
    if (figure.farHandAt) reachFor(farArm, *figure.farHandAt);
}

Point Skeleton::onBody(Point point) const {
    // The bend grows from nothing at the hips to 0.7 of its value at the neck. With a lean of 20
    // and a bend of 10, the neck turns by 27 degrees and the middle of the back by 23.5.
    const double rise = std::clamp(-point.y / kSpineLength, 0.0, 1.0);
    return turned({point.x * anatomy.girth, point.y}, pose.lean + pose.bend * rise * 0.7);
}

Curve Skeleton::bodyShape(const std::vector<Point>& through) const { return closedCurve(bodyLine(through)); }

std::vector<Point> Skeleton::bodyLine(std::vector<Point> through) const {
    return warped(std::move(through), [this](Point point) { return onBody(point); });
}

Point Skeleton::toCanvas(Point point) const { return origin + Point{point.x * scale.x, point.y * scale.y}; }

// Takes in the trunk, head, heels, toes and knees, so a lying or falling figure rests on whatever
// hangs lowest.
double Skeleton::lowestPoint() const {
    double lowest = std::max({onBody({0, 9}).y, onBody({-17, -8}).y, onBody({17, -8}).y, head.y + 20 * headScale});
    for (const Bones& leg : {nearLeg, farLeg}) {
        const double toes = leg.end.y + turned({anatomy.footLength, 0}, leg.tip).y;
        lowest = std::max({lowest, leg.end.y + 4.5, toes + 3, leg.joint.y + 4});
    }
    return lowest;
}

// The head is so large that a raised hand would vanish behind it; the arm stretches sideways until it shows.
void Skeleton::clearHead(Bones& arm) const {
    constexpr double kClearWidth = 35, kClearHeight = 30;
    const Point offset = (arm.end - head) * (1 / headScale);
    // Hands well below or above the head need no push. The test also keeps the square root below
    // from a negative number.
    if (offset.y > kClearHeight * 0.8 || offset.y < -kClearHeight) return;
    const double needed = kClearWidth * std::sqrt(1 - std::pow(offset.y / kClearHeight, 2));
    // The push keeps to the hand's own side. At a head scale of 1.1, a hand level with the head's
    // centre and 20 units to the side moves out by 15 * 1.1 = 16.5.
    const double push = std::copysign(std::max(needed - std::abs(offset.x), 0.0), offset.x) * headScale;
    arm.end.x += push;
    arm.joint.x += push * 0.6;
}

void Skeleton::reachFor(Bones& arm, Point canvasPoint) const {
    arm.end = {(canvasPoint.x - origin.x) / scale.x, (canvasPoint.y - origin.y) / scale.y};
    const Point line = arm.end - arm.root;
    // The lower limit of 1 avoids a division by zero when the target lies on the shoulder.
    const double distance = std::max(std::hypot(line.x, line.y), 1.0);
    // The elbow drops; an arm stretched beyond its length keeps a slight curve.
    const double sag = std::sqrt(std::max(kArmLength * kArmLength - distance * distance, 30.0)) / 2;
    // The sag is the height of a triangle with two equal bones: a distance of 15 gives sqrt(625 -
    // 225) / 2 = 10. The sign of the turn makes the elbow drop on either side.
    arm.joint = arm.root + line * 0.5 + turned(line * (sag / distance), line.x > 0 ? 90 : -90);
}

}  // namespace art
