#pragma once

namespace engine {

// Leaves the current OpenGL ES context as it is; if there is none, makes one without a window current.
// That one stays for the life of the process. False if there is no OpenGL ES.
bool ensureGlContext();

}  // namespace engine
