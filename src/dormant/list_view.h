#pragma once

#include "common/engine.h"

namespace plovik {

// Builds a swipe panel: a half-black sheet with a trigger picture and an open button. No scene shows one.
class ListView : public Layer {
public:
    bool init() override;
    // Adds the panel to `parent`, and returns it. Its button refers to this object, which has to outlive it.
    Node& createView(Node& parent);
    // The panel does not open yet.
    void Event_Swipe_Trigger(ButtonWidget& /*sender*/, ButtonWidget::TouchEvent /*event*/) {}
};

}  // namespace plovik
