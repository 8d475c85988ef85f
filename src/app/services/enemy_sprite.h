/*
 * Adds to a sprite a hit box for touch tests and a set of plain numbers for the scene's own use.
 * The box has its own size, set apart from the picture's, and is placed afresh from the sprite's
 * position at each test, so it follows a moving sprite. The numbers are stored and given back as
 * they are, without range checks or links between them.
 */
#pragma once

#include "engine/scene/sprite.h"

namespace plovik {

// A picture that can be touched: a sprite with a hit box centred on its position.
class EnemySprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    void setRealSize(float width, float height) { hitBox_ = {width, height}; }
    // Gives the width as it was set, fraction included: after 50.9 this returns 50.9, while
    // getRect() uses 50.
    float getRealWidth() const { return hitBox_.width; }
    float getRealHeight() const { return hitBox_.height; }

    // The hit box in the parent's space, in whole points. Anchor, scale and rotation play no part.
    engine::Rect getRect() const;
    // The point must be in the parent's space, like the sprite's position; convert a touch in
    // other coordinates first.
    bool isTouchPoint(engine::Vec2 point) const { return getRect().contains(point); }

    // ---- Values that a scene may keep with the sprite; they have no effect on it.

    void SetBlockSize(int value) { blockSize_ = value; }
    void SetNo(int value) { number_ = value; }
    int GetNo() const { return number_; }
    void SetANGLE(int value) { angle_ = value; }
    int GetANGLE() const { return angle_; }
    void SetLayerNo(int value) { layerNumber_ = value; }
    int GetLayerNo() const { return layerNumber_; }
    // Separate from position(): moving the sprite does not update this value, so a scene that
    // wants the two to agree must set both.
    void SetMY_POS_X(float value) { ownX_ = value; }
    float GetMY_POS_X() const { return ownX_; }
    void SetMY_POS_Y(float value) { ownY_ = value; }
    float GetMY_POS_Y() const { return ownY_; }
    // Held as a plain int, so values other than 0 and 1 are kept too.
    void SetWakuFlg(int value) { frameFlag_ = value; }
    int GetWakuFlg() const { return frameFlag_; }
    void SetPicNo(int value) { pictureNumber_ = value; }
    int GetPicNo() const { return pictureNumber_; }
    void SetPaper_Type(int value) { paperType_ = value; }
    int GetPaper_Type() const { return paperType_; }
    void SetArrowFlg(int value) { arrowFlag_ = value; }
    int GetArrowFlg() const { return arrowFlag_; }
    void SetUraOmote(int value) { shownSide_ = value; }
    int GetUraOmote() const { return shownSide_; }
    void SetSharkCnt(int value) { sharkCount_ = value; }
    int GetSharkCnt() const { return sharkCount_; }
    void SetSharkTap(int value) { sharkTap_ = value; }
    int GetSharkTap() const { return sharkTap_; }
    void setKujiraSize(float value) { whaleSize_ = value; }
    float getKujiraSize() const { return whaleSize_; }
    void setScaleData(float value) { scaleValue_ = value; }
    float getScaleData() const { return scaleValue_; }
    // Replaces the count rather than adding to it, and does not compare it with the maximum; both
    // are left to the caller.
    void SetTapCount(int value) { tapCount_ = value; }
    int GetTapCount() const { return tapCount_; }
    void SetMaxTapCount(int value) { maxTapCount_ = value; }
    int GetMaxTapCount() const { return maxTapCount_; }

private:
    engine::Size hitBox_;

    // These start at 0, so a getter cannot tell a value that was never set from a stored 0.
    int blockSize_ = 0;
    int number_ = 0;
    int angle_ = 0;
    int layerNumber_ = 0;
    float ownX_ = 0;
    float ownY_ = 0;
    int frameFlag_ = 0;
    int pictureNumber_ = 0;
    int paperType_ = 0;
    int arrowFlag_ = 0;
    int shownSide_ = 0;
    int sharkCount_ = 0;
    int sharkTap_ = 0;
    float whaleSize_ = 0;
    float scaleValue_ = 0;
    int tapCount_ = 0;
    int maxTapCount_ = 0;
};

}  // namespace plovik
