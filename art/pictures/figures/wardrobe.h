// Clothes, cut on the skeleton so that they follow every pose.
#pragma once

#include "figures/skeleton.h"

namespace art {

class Wardrobe {
public:
    Wardrobe(const Pen& pen, const Figure& figure, const Skeleton& skeleton);

    void drawBehind() const;
    void drawOnBody() const;
    void drawSleeve(const Bones& arm) const;
    void drawTrousers() const;
    // Over a leg that is drawn in front of the body.
    void drawTrouserLeg(const Bones& leg) const;
    bool hasTrousers() const { return figure_.outfit == Outfit::Suit || figure_.outfit == Outfit::Shirt; }
    void drawCollar() const;
    // In the head's own coordinates.
    void drawHeadband() const;

private:
    Curve jacket(double hem) const;
    Curve trouserLeg(const Bones& leg) const;
    Color trouserColor() const { return figure_.outfit == Outfit::Shirt ? trim_ : cloth_; }
    void drawOpenCoat(double hem) const;
    void drawKimono() const;
    void drawMawashi() const;
    void drawApron() const;
    void drawSuit() const;
    void drawSash(double height, double width, Color color) const;
    void drawBlossom(Point at) const;
    void stripe(const std::vector<Point>& through, double width, Color color) const;

    const Pen& pen_;
    const Figure& figure_;
    const Skeleton& skeleton_;
    Color cloth_;
    Color trim_;
};

}  // namespace art
