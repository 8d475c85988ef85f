/*
 * Draws textured, tinted triangles with a single shader program, either to the window or to a
 * texture that can be read back. An OpenGL ES context has to be current from construction to
 * destruction. beginWindow() or beginOffscreen() binds and clears the target, and draw() adds to
 * whichever was bound last. readOffscreen() also reads the bound target, so it belongs after
 * beginOffscreen() with no beginWindow() between them.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

// The constructor ties these numbers to the shader's attribute names, and feed() uses them as
// locations.
enum Attribute : GLuint { kPosition, kTexel, kTint };

// Maps positions from 0 to windowSize onto OpenGL's range of -1 to 1: in a window 640 wide, x =
// 160 becomes 0.25 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
    uniform vec2 windowSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 atTexel;
    varying vec4 atTint;
    void main() {
        gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
        atTexel = texel;
        atTint = tint;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D sheet;
    varying vec2 atTexel;
    varying vec4 atTint;
    void main() { gl_FragColor = texture2D(sheet, atTexel) * atTint; })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes with the program
}

void begin(GLuint framebuffer, const Rect& viewport, Pixel background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    const ColorF color = withOpacity({background.r, background.g, background.b}, background.a);
    glClearColor(color.r, color.g, color.b, color.a);
    // Clearing ignores the viewport, so the background also fills the part of the target outside
    // it.
    glClear(GL_COLOR_BUFFER_BIT);
}

void feed(Attribute attribute, GLint count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Integer types are normalized, so a tint byte of 255 reaches the shader as 1.0, while floats
    // pass unchanged. `first` is an address in the program's memory, which requires that no buffer
    // is bound to GL_ARRAY_BUFFER and that the vertices outlive the draw calls.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
}

}  // namespace

GlDevice::GlDevice() : program_(glCreateProgram()) {
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect only when the program is linked, so they are bound before that.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kTexel, "texel");
    glBindAttribLocation(program_, kTint, "tint");
    glLinkProgram(program_);
    glGenFramebuffers(1, &framebuffer_);
    // For premultiplied colour: the source is added as it is, and what lies beneath is scaled by
    // one minus the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    // A program in use is only marked for deletion, so it is taken out of use first.
    glUseProgram(0);
    glDeleteProgram(program_);
    glDeleteFramebuffers(1, &framebuffer_);
}

bool GlDevice::isUsable() const {
    // This covers the compilation too, since a program with a shader that failed to compile does
    // not link.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

void GlDevice::beginWindow(const Rect& viewport, Pixel background) { begin(0, viewport, background); }

void GlDevice::beginOffscreen(Size pixels, Pixel background) {
    // The texture is kept while the size stays the same; begin() clears it, so nothing of the last
    // picture remains.
    if (!offscreen_ || offscreen_->size() != pixels) {
        offscreen_ = std::make_unique<Sheet>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreen_->glName(), 0);
    }
    begin(framebuffer_, {{}, pixels}, background);
}

void GlDevice::draw(const Mesh& mesh, Size windowSize) {
    // Taking the front of an empty list would be undefined.
    if (mesh.vertices().empty()) return;
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "windowSize"), windowSize.width, windowSize.height);
    const Vertex& first = mesh.vertices().front();
    feed(kPosition, 2, GL_FLOAT, &first.position);
    feed(kTexel, 2, GL_FLOAT, &first.texel);
    feed(kTint, 4, GL_UNSIGNED_BYTE, &first.tint);

    // The batches take their vertices one after another from the shared list: with counts of 6 and
    // 12, the second starts at vertex 6. Their order is the order of painting, so later ones cover
    // earlier ones.
    GLint next = 0;
    for (const Batch& batch : mesh.batches()) {
        (batch.blends ? glEnable : glDisable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, next, batch.vertexCount);
        next += batch.vertexCount;
    }
}

void GlDevice::waitUntilDrawn() { glFinish(); }

Bitmap GlDevice::readOffscreen() {
    // Needs an earlier beginOffscreen(), which creates the texture whose size is used here.
    Bitmap bitmap(static_cast<int>(offscreen_->size().width), static_cast<int>(offscreen_->size().height));
    // Four bytes a pixel fit OpenGL's default row alignment of 4, so the rows arrive without
    // padding, as Bitmap stores them.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.row(top), bitmap.row(top + 1), bitmap.row(bottom));  // OpenGL starts at the bottom
    }
    return bitmap;
}

}  // namespace engine
