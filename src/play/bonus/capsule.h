#pragma once

#include <array>
#include <string>

#include "engine/core/format.h"
#include "play/states.h"
#include "play/tags.h"

// What the drop of a capsule, its reveal and the ball case know of it.
namespace plovik {

inline constexpr int kCapsuleCategory = 4;  // of its body

struct CapsuleTags {
    int dropped, dim, bottom, card, front, top;
};

constexpr int indexOf(CapsuleKind kind) { return kind == CapsuleKind::Character ? 0 : 1; }

constexpr CapsuleTags capsuleTags(CapsuleKind kind) {
    return kind == CapsuleKind::Character ? CapsuleTags{tag::kCapsule, 300000, 300002, 300003, 300004, 300005}
                                          : CapsuleTags{tag::kCapsule + 1, 299999, 300012, 300013, 300014, 300015};
}

inline constexpr std::array kCapsuleColors{"BLUE", "GREEN", "ORANGE", "PINK", "PURPLE", "RED", "YELLOW"};

inline std::string capsulePicture(const char* piece, int color) {
    return engine::format("CAPSULE_%s_%s.png", piece, kCapsuleColors[color]);
}

}  // namespace plovik
