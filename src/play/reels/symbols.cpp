/*
 * Loads the pictures of the game scene, then builds and redresses the cells of the three reels.
 * One pass puts the pictures into the scene and keeps references to them; the cell builder and the
 * look changer take their textures from those references, so the loading has to come first. A cell
 * is a small tree of nodes that is found again by tag. A change of look keeps the tree and swaps
 * only pictures, and it stops at the first cell that is incomplete.
 */
#include <algorithm>

#include "engine/scene/node_grid.h"
#include "play/plovik_play.h"
#include "play/reels/cell.h"

namespace plovik {
namespace {

constexpr int kFrameOpacity = 100;
constexpr Vec2 kNumberPlace{192, 160};
constexpr float kNumberScale = 0.9f;

const TexturePtr& textureOfCell(const SymbolPictures& pictures, int index) {
    // Symbols count from 1 and the picture arrays from 0: symbol 1 reads pictures[0]. The entry is
    // dereferenced unchecked, so makeSpriteBatchNode_PACHI_FELMO() must have filled it.
    return pictures[symbolOfCell(index) - 1]->texture();
}

const SymbolPictures& characters(const PlovikPlay& play, bool isFestive) {
    return isFestive ? play.MONSTER_BIG_BATCH : play.MONSTER_TILE_BATCH;
}

const SymbolPictures& numbers(const PlovikPlay& play, bool isFestive) {
    return isFestive ? play.SUUJI_BATCH : play.G_SUUJI_BATCH;
}

// The cell is turned back by as much as the window is turned, so its symbol stands upright.
Sprite& addCell(const Reel& reel, int index, const TexturePtr& character, const TexturePtr& number) {
    // The left strip is laid in reverse: index 0 takes band kStripCells - 1 and the last index
    // takes band 0. The tag and the slot in cells keep the plain index, so only the position is
    // mirrored.
    const int band = reel.side == Side::Left ? kStripCells - 1 - index : index;
    Sprite& base = reel.strip->add<Sprite>({.tag = index,
                                            .at = Vec2{0.5f, band + 0.5f} * kStripCellUnits,
                                            .scale = PlovikPlay::REEL_PAI_SCALE,
                                            .rotation = -kReelWindowDegrees,
                                            .opacity = kTransparent},
                                           character);
    base.add<NodeGrid>({.tag = cell::kPictureGridTag})
        .add<Sprite>({.tag = cell::kInGridTag, .at = cell::kCenter}, character);
    base.add<Sprite>({.tag = cell::kFrameTag, .z = 0, .at = cell::kCenter, .opacity = kFrameOpacity},
                     cell::kFramePicture);
    base.add<NodeGrid>({.tag = cell::kNumberGridTag})
        .add<Sprite>({.tag = cell::kInGridTag, .at = kNumberPlace, .scale = kNumberScale}, number);
    return base;
}

// Numbers the first node that a cell lacks, from 1; 0 for a whole cell.
int firstMissingNode(Node& base) {
    // The order of this list fixes the numbers in the log: a cell that lacks only its frame gives
    // position 2, hence 3.
    const std::array<const Node*, 5> nodes{base.child(cell::kPictureGridTag), cell::picture(base), cell::frame(base),
                                           base.child(cell::kNumberGridTag), cell::number(base)};
    const auto missing = std::ranges::find(nodes, nullptr);
    return missing == nodes.end() ? 0 : static_cast<int>(missing - nodes.begin()) + 1;
}

void changeLook(PlovikPlay& play, Side side, bool isFestive, const char* caller) {
    for (int index = 0; index < kStripCells; ++index) {
        Sprite* base = play.reel(side).cells[index].get();
        // A cell that is gone altogether also counts as 1, the same number as a missing picture
        // grid. The return ends the whole loop, so the cells before this one already have the new
        // look and the later ones keep the old.
        if (const int missing = base ? firstMissingNode(*base) : 1) {
            return trace("PlovikPlay::%s() ERR RETURN (%d)_/_/_/_/_/", caller, missing);
        }
        cell::frame(*base)->setPicture("REEL_GAKUBUCHI_TOUMEI.png");
        cell::picture(*base)->setTexture(textureOfCell(characters(play, isFestive), index));
        cell::number(*base)->setTexture(textureOfCell(numbers(play, isFestive), index));
    }
}

}  // namespace

void PlovikPlay::makeSpriteBatchNode_PACHI_FELMO() {
    const auto batch = [this](std::string_view picture) { return Ref(add<SpriteBatch>({}, picture)); };

    DATA_CATALOG.Init_Name_Array_MJ();
    for (int i = 0; i < kSymbolCount; ++i) {
        SUUJI_BATCH[i] = batch(DATA_CATALOG.GET_File_NAME_VUK_SUUJI(i));
        G_SUUJI_BATCH[i] = batch(DATA_CATALOG.GET_File_NAME_VUK_G_SUUJI(i));
        MONSTER_TILE_BATCH[i] = batch(DATA_CATALOG.GET_File_NAME_VUK_MONSTER(i));
        MONSTER_BIG_BATCH[i] = batch(DATA_CATALOG.GET_File_NAME_VUK_MONSTER_BIG(i));
    }
    BACKGROUND_NUM = DATA_CATALOG.GET_BACKGROUND_NUM();
    for (int i = 0; i < BACKGROUND_NUM; ++i) {
        // Appended, while the arrays above are overwritten, so a second run would lengthen this
        // list.
        BG_BATCH_LIST.push_back(batch(DATA_CATALOG.GET_File_NAME_VUK_BACKGROUND(i)));
    }
    PACHI_BALL_BATCH = {batch("PACHI_BALL.png"), batch("PACHI_BALL_GOLD.png")};
    for (int i = 0; i < std::ssize(KONPEI_BATCH); ++i) KONPEI_BATCH[i] = batch(format("N_KONPEI_%d.png", i));
}

void PlovikPlay::MakeInitReel_FELMO(bool isFestive) {
    for (const Side side : kSides) {
        const Reel built = reel(side);
        // addCell() dereferences the strip, so a reel without one is passed over.
        if (!built.strip) continue;
        for (int index = 0; index < kStripCells; ++index) {
            built.cells[index] = addCell(built, index, textureOfCell(characters(*this, isFestive), index),
                                         textureOfCell(numbers(*this, FELMO_KAKUHEN_CHU_STS), index));
        }
    }
}

void PlovikPlay::CHG_Reel_VUK_LFT(bool isFestive) { changeLook(*this, Side::Left, isFestive, __func__); }
void PlovikPlay::CHG_Reel_VUK_CTR(bool isFestive) { changeLook(*this, Side::Center, isFestive, __func__); }
void PlovikPlay::CHG_Reel_VUK_RIG(bool isFestive) { changeLook(*this, Side::Right, isFestive, __func__); }

void PlovikPlay::CHG_Reel_VUK_ALL(bool isFestive) {
    CHG_Reel_VUK_LFT(isFestive);
    CHG_Reel_VUK_CTR(isFestive);
    CHG_Reel_VUK_RIG(isFestive);
}

}  // namespace plovik
