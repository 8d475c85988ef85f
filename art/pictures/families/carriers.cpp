// Plain pictures that carry other nodes or catch touches.
#include "kit/kit.h"

namespace art {
namespace {

// Registers one solid black square and a table of fully transparent pictures, which have a name
// and a size but no drawing.
struct Carrier {
    const char* name;
    Size size;
};

constexpr Carrier kTransparent[] = {
    {"TOUMEI_100", {100, 100}},
    {"TOUMEI_300", {300, 300}},
    {"BBAK0_TOUMEI_640", {640, 640}},
    {"FELMO_GAKU_TOUMEI", {320, 320}},
    {"REEL_GAKUBUCHI_TOUMEI", {320, 320}},
    {"MJ_REEL_GYA_12_REEL", {100, 1200}},
    {"MJ_REEL_JUN_12_REEL", {100, 1200}},
    {"PBTN_EXIT", {200, 200}},
    {"START_BTN", {300, 100}},
    {"TXT_BELT", {640, 50}},
    {"FOOTER_PACHI2", {640, 116}},
};

void addCarriers(Pictures& pictures) {
    pictures.add("100_black", {100, 100}, [](cairo_t* cr) { cover(cr, kBlack); });
    // The drawing function is empty on purpose: the picture must exist at its size, yet show
    // nothing. A new carrier needs only a row in the table.
    for (const auto& [name, size] : kTransparent) pictures.add(name, size, [](cairo_t*) {});
}

const Family kCarriers("carriers", addCarriers);

}  // namespace
}  // namespace art
