/*
 * Drives the director by hand, one frame of 1/30 s at a time, and reads what happened from a diary
 * string. Layers that listen write their name and a sign for each touch or key they hear, and
 * timers and events add words of their own, so a single comparison checks both what ran and in
 * which order. The last tests need no director: they check the order and the placing of nodes in a
 * tree.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/runtime.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes what it hears into a shared diary.
class Listener : public Layer {
public:
    Listener(std::string& diary, char name, bool claims = true) : diary_(diary), name_(name), claims_(claims) {
        setTakesTouches(true);
        setTakesKeys(true);
    }

    bool onTouchBegan(Vec2) override {
        note('v');
        return claims_;
    }
    void onTouchMoved(Vec2) override { note('>'); }
    void onTouchEnded(Vec2) override { note('^'); }
    void onKeyReleased(Key) override { note('k'); }

private:
    // An entry is the name, the sign and a space, such as "bv " for a touch that began on b.
    void note(char what) { diary_ += {name_, what, ' '}; }

    std::string& diary_;
    char name_;
    bool claims_;
};

class Scenes : public testing::Test {
protected:
    Scenes() { director().setFrameInterval(1.0f / 30); }

    // The returned reference does not keep the layer alive: it turns empty once the scene is gone,
    // which the tests use to see when that happens.
    Ref<Node> push(char name, std::optional<Fade> fade = {}) {
        const auto layer = std::make_shared<Listener>(diary, name);
        director().pushScene(makeScene(layer), fade);
        return *layer;
    }
    static void advance(int steps) {
        for (int i = 0; i < steps; ++i) director().step();
    }
    static void tap() {
        director().touch(TouchPhase::Began, {});
        director().touch(TouchPhase::Ended, {});
    }

    // Declared before the runtime so that it outlives the layers, which hold a reference to it.
    std::string diary;
    Runtime runtime{{}};
};

TEST_F(Scenes, ACoveredSceneIsPausedAndDeafButGetsCustomEvents) {
    const Ref<Node> below = push('a');
    // The timer needs three steps. Two pass before the scene is covered, the ten under cover do
    // not count, and the single step after the pop completes it.
    below->after(0.1f, [&] { diary += "timer "; });
    const Subscription listening = director().onEvent("news", [&] { diary += "news "; });
    advance(2);
    push('b');
    advance(10);
    tap();
    director().releaseKey(Key::Back);
    director().dispatchEvent("other news");
    director().dispatchEvent("news");
    EXPECT_EQ(diary, "bv b^ bk news ");

    diary.clear();
    director().popScene();
    advance(1);
    EXPECT_EQ(diary, "timer ");
}

TEST_F(Scenes, ACallbackMayPopItsOwnSceneWhichLastsUntilTheStepEnds) {
    const Ref<Node> below = push('a');
    const Ref<Node> top = push('b');
    top->run(call([] { director().popScene(); }));
    // Runs in the same step as the pop above, and must still find its layer there.
    top->after(0, [&] { diary += top ? "alive" : "gone"; });
    advance(1);
    EXPECT_EQ(diary, "alive");
    EXPECT_FALSE(top);
    EXPECT_EQ(director().runningScene()->layer(), below.get());

    director().popScene();
    director().releaseKey(Key::Back);
    advance(1);
    EXPECT_EQ(diary, "alive") << "a scene that is about to go hears no more";
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Scenes, DuringAFadeTheLayerIsItsColourAndNeitherSceneRuns) {
    push('a');
    advance(1);
    // The fade lasts six steps: after five it is still under way, and two more take it past its
    // end and let the new scene's timer run.
    const Ref<Node> next = push('b', Fade{0.2f, {}});
    next->after(0, [&] { diary += "timer "; });
    advance(5);
    tap();
    EXPECT_NE(dynamic_cast<ColorLayer*>(director().runningScene()->layer()), nullptr);
    EXPECT_EQ(diary, "");

    advance(2);
    EXPECT_EQ(director().runningScene()->layer(), next.get());
    EXPECT_EQ(diary, "timer ");
}

TEST_F(Scenes, TheTopmostClaimantSwallowsATouchAndAloneHearsTheRest) {
    const Ref<Node> layer = push('a');
    // The layer at the top hears the beginning but declines, so the touch goes on to the next one
    // down. That one claims it although transparent, and 'a' beneath hears nothing.
    layer->add<Listener>({.z = 9}, diary, 'c', false);
    Node& claimant = layer->add<Listener>({.z = 5, .opacity = kTransparent}, diary, 'b');
    advance(1);
    director().touch(TouchPhase::Began, {});
    director().touch(TouchPhase::Moved, {});
    // With its claimant gone, the end of the touch is not handed to another layer.
    claimant.remove();
    director().touch(TouchPhase::Ended, {});
    EXPECT_EQ(diary, "cv bv b> ");
}

TEST_F(Scenes, NothingMovesWhileTheDirectorIsStopped) {
    push('a')->after(0.1f, [&] { diary += "timer "; });
    advance(2);
    director().stop();
    // Posted work waits for the restart too, and then comes before the timer, which was one step
    // short.
    director().post([&] { diary += "posted "; });
    advance(100);
    tap();
    EXPECT_EQ(diary, "");
    director().start();
    advance(1);
    EXPECT_EQ(diary, "posted timer ");
}

TEST(Tree, ChildrenStandByZWithTiesInTheOrderAdded) {
    const auto root = std::make_shared<Node>();
    root->add<Node>({.tag = 1, .z = 5});
    root->add<Node>({.tag = 2});
    root->add<Node>({.tag = 3, .z = 5});
    root->add<Node>({.tag = 4, .z = -1});
    // Raised to 5 last, this node goes behind 1 and 3, which had that z before it. The root, which
    // has no tag, is visited after its child of negative z and before the others.
    root->child(2)->setZ(5);

    std::vector<int> tags;
    root->forEachNode([&](const Node& node) { tags.push_back(node.tag()); });
    EXPECT_THAT(tags, ElementsAre(4, kNoTag, 1, 3, 2));
}

TEST(Tree, AChildIsPlacedFromItsParentsCornerAndTurnsClockwiseWithIt) {
    const auto root = std::make_shared<Node>();
    Node& parent = root->add<Node>({.at = {100, 100}, .anchor = anchor::kCenter, .scale = 2, .rotation = 90});
    parent.setSize({20, 40});
    // The point is 20 above the parent's middle, which scale 2 makes 40. A quarter turn clockwise
    // points that to the right, giving (100 + 40, 100).
    const Vec2 topMiddle = parent.add<Node>({.at = {10, 40}}).windowPosition();
    EXPECT_NEAR(topMiddle.x, 140, 1e-3);
    EXPECT_NEAR(topMiddle.y, 100, 1e-3);
    EXPECT_NEAR((parent.toWindow().inverse() * topMiddle).y, 40, 1e-3);
}

}  // namespace
}  // namespace engine
