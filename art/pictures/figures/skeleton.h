// A pose worked out into joints, in hundredths of the figure's height, with the hips at the origin, facing right.
#pragma once

#include "figures/anatomy.h"

namespace art {

struct Bones {
    Point root, joint, end;
    double tip = 0;

    // The limb's middle line, rounded at the joint; `share` cuts it short.
    Curve spine(double share = 1) const;
    // The direction of the lower bone, clockwise from the x axis.
    double endDegrees() const;
};

class Skeleton {
public:
    explicit Skeleton(const Figure& figure);

    // From a point of the upright body of average girth, whose neck is at (0, -32).
    Point onBody(Point point) const;
    Curve bodyShape(const std::vector<Point>& through) const;
    std::vector<Point> bodyLine(std::vector<Point> through) const;
    Point onHead(Point point) const { return head + turned(point * headScale, pose.head); }
    Point toCanvas(Point point) const;

    const Anatomy& anatomy;
    const Pose pose;
    const double headScale;
    Point head;
    Bones nearArm, farArm, nearLeg, farLeg;
    Point origin;  // the hips on the canvas
    Point scale;

private:
    double lowestPoint() const;
    void clearHead(Bones& arm) const;
    void reachFor(Bones& arm, Point canvasPoint) const;
};

}  // namespace art
