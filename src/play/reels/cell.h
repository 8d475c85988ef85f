#pragma once

#include <functional>

#include "play/reels/reel.h"

// A symbol cell: a transparent sprite on a strip that carries a character picture, a frame and a number.
namespace plovik::cell {

// Its parts are laid out on a square of this side.
inline constexpr float kSide = 320;
inline constexpr Vec2 kCenter{kSide / 2, kSide / 2};

// The children of a cell. The picture and the number are each the one child of a node grid.
inline constexpr int kFireHolderTag = 0, kPictureGridTag = 1, kFrameTag = 2, kNumberGridTag = 3;
inline constexpr int kInGridTag = 1;

inline constexpr const char* kFramePicture = "FELMO_GAKU_TOUMEI.png";

// The action tag of a picture's pulse and of a squash.
inline constexpr int kBeatAction = 777;

// Each is null if the cell lacks it.
inline Sprite* picture(Node& cell) { return cell.find<Sprite>({kPictureGridTag, kInGridTag}); }
inline Sprite* frame(Node& cell) { return cell.child<Sprite>(kFrameTag); }
inline Sprite* number(Node& cell) { return cell.find<Sprite>({kNumberGridTag, kInGridTag}); }

// Chooses cells by their symbol; an empty one takes all.
using Filter = std::function<bool(int symbol)>;
using Visitor = std::function<void(Sprite&)>;

void forEach(const Reel& reel, const Visitor& visit, const Filter& isWanted = {});
// Visits one part of each cell: `picture`, `frame` or `number`.
void forEachPart(const Reel& reel, Sprite* (*part)(Node&), const Visitor& visit, const Filter& isWanted = {});

// These two change all three parts.
void setOpacity(const Reel& reel, int opacity, const Filter& isWanted = {});
void fade(const Reel& reel, float seconds, int opacity);

}  // namespace plovik::cell
