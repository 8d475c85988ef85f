// The collection: an animal acting out each character's title.
#include "cards/scene.h"
#include "kit/pictures.h"

namespace art {
namespace {

void addCards(Pictures& pictures) {
    for (const cards::Scene& scene : cards::readScenes()) {
        pictures.add("ZORB_" + padded(scene.pictureNumber, 4), {cards::kCardSide, cards::kCardSide},
                     [scene](cairo_t* cr) { drawScene(cr, scene); });
    }
}

const Family kCards("cards", addCards);

}  // namespace
}  // namespace art
