#pragma once

#include "common/game_scene.h"

namespace plovik {

// A window's content is laid out in the units of its panel.
inline constexpr Size kPanelSize{640, 768};
inline constexpr Color kDimColor{0, 0, 100};
inline constexpr float kWindowOpenSeconds = 0.2f;
inline constexpr float kWindowCloseSeconds = 0.3f;

// The scale at which a panel fits the window both ways.
float panelScale(Size window);

// The frame of every window: a dim layer over the scene, and a panel that slides up over it.
// It only names the two nodes, so it is a constant, and each operation skips a node that is not there.
struct WindowFrame {
    int dimTag;
    int panelTag;
    int dimOpacity = 162;

    // Adds both nodes, with the panel at rest in the middle.
    Sprite& show(GameScene& scene) const;
    // Adds both nodes and the ornamental border; the panel slides in from below.
    Sprite& open(GameScene& scene, int borderOpacity = 110) const;
    Sprite* panel(const GameScene& scene) const { return scene.child<Sprite>(panelTag); }

    // The two halves of closing. Each callback is to remove its node.
    void fadeDim(GameScene& scene, Callback faded) const;
    void slideOut(GameScene& scene, Callback gone) const;
    void slideOutTo(GameScene& scene, Vec2 target, Callback gone) const;
};

// Adds a picture as large as the panel.
Sprite& addPanelPicture(Node& panel, int tag, std::string_view picture, int opacity = kOpaque);
// Adds the close button at the panel's lower edge, still transparent.
Button& addCloseButton(Node& panel, int tag, int language);
enum class Arrow { Back = 2, Next = 3 };  // their tags
// Adds a button that turns the page, still transparent.
Button& addArrowButton(Node& panel, Arrow arrow, int language);
enum class Answer { No, Only, Yes };
// Adds a button of a question, on the left, in the middle or on the right, `up` being its height as a share of the
// panel's.
Button& addAnswerButton(Node& panel, Answer answer, float up, std::string_view picture);
// "[2/9]", for a page that counts from 0.
std::string pageNumberText(int page, int pageCount);
// Gives a label the place and the look of a page number.
Label& asPageNumber(Label& label);
// Fades a node of the panel to `opacity` once the panel has arrived.
Action fadeOnArrival(float seconds, int opacity = kOpaque);

}  // namespace plovik
