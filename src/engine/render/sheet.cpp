/*
 * Owns one OpenGL texture: the constructor reserves it without pixels, write() fills rectangles of
 * it, and release() zeroes the name so that releasing again does nothing.
 */
#include "engine/render/sheet.h"

#include <GLES2/gl2.h>

namespace engine {

Sheet::Sheet(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, which are not made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 needs clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Sheet::write(int left, int top, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Sheet::release() {
    if (isLoaded()) glDeleteTextures(1, &glName_);
    glName_ = 0;
}

}  // namespace engine
