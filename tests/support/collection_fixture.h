/*
 * Sets up a game with chosen characters already collected and lets a test work the collection
 * scene by touch. The constructor writes the stored keys first; open or visit then enters the
 * scene, and only after that can the controls and labels be reached. Lookups go through
 * inCollection, which throws when the scene or the node is not there, so a test fails with a
 * message instead of using a null pointer.
 */
#pragma once

#include "collection/pachi_zukan.h"
#include "support/menu_fixture.h"

namespace plovik {

// The game with some characters collected, and its collection worked by touches.
class CollectionGame : public MenuGame {
public:
    using Control = PachiZukan::Control;

    explicit CollectionGame(const std::vector<int>& collected, const replay::Options& options = {})
        : MenuGame(options) {
        keys::kCollectionOpen.write(true);
        for (const int character : collected) keys::kCollected(character).write(true);
        catalog.Init_Bikkuri_Data(options.language);
        catalog.Init_Name_Array_SONG_ALL(1, options.language);
    }

    // From the title; the bar has yet to slide in.
    void open() {
        // Arrives at the title only the first time, so a game already started is not started
        // again.
        if (!isStarted()) arrive();
        tap(menuPlace(kCollection));
    }
    // Also waits for the card.
    void visit() {
        open();
        wait(0.7);
    }

    template <class T = Node>
    T& inCollection(std::initializer_list<int> path) const {
        auto* collection = layer<PachiZukan>();
        if (T* found = collection ? collection->find<T>(path) : nullptr) return *found;
        // Names the last tag of the path, which therefore must not be empty.
        throw std::runtime_error(format("node %d is not in the collection", *std::prev(path.end())));
    }
    // The plate marks where a control belongs, while its button may still be sliding there;
    // isInPlace compares the two.
    Vec2 placeOf(Control control) const { return inCollection({PachiZukan::kFirstPlateTag + int{control}}).position(); }
    bool isInPlace(Control control) const {
        const Vec2 off = inCollection({PachiZukan::kFirstButtonTag + int{control}}).position() - placeOf(control);
        return std::hypot(off.x, off.y) < 0.01f;
    }
    void push(Control control) { tap(placeOf(control)); }
    // Lets what it starts come to an end.
    void press(Control control) { tapAndSettle(placeOf(control)); }

    // Each is empty while hidden.
    std::string pageText() const { return textOf({PachiZukan::kPageLabelTag}); }
    std::string caption() const { return textOf({PachiZukan::kCaptionTag}); }
    std::string cardTitle() const { return textOf({PachiZukan::kCardTag, card::kTitle}); }

    // -1 while no card is shown.
    int shownCharacter() const {
        // The card's nodes stay while hidden, so opacity tells whether one is shown. The character
        // is found by its picture, and the first match in the catalog wins.
        const auto& figure = inCollection<Sprite>({PachiZukan::kCardTag, card::kCharacter});
        for (int i = 0; figure.opacity() > 0 && i < catalog.GET_BIKKURI_NUM(); ++i) {
            if (catalog.GET_File_NAME_BIKKURI_IMG(i) == figure.picture()) return i;
        }
        return -1;
    }
    Node* disc() const { return inCollection({PachiZukan::kDiscFrameTag}).child(1); }

    // The test's own catalog, filled in the game's language, to compare with what the scene shows.
    Plovik_Data catalog;

private:
    std::string textOf(std::initializer_list<int> path) const {
        const auto& label = inCollection<Label>(path);
        return label.opacity() > 0 ? label.text() : "";
    }
};

}  // namespace plovik
