#pragma once

#include <GL/gl.h>

#include <QImage>
#include <QRectF>

namespace kuvaro {

// A picture laid over the finished frame, flat on the screen: the signs that
// the game shows over the board. Its pixels live in a texture object of its
// own, so that the scene's lists and the one default texture they share never
// see it, and drawing it changes neither the depth buffer (the next press
// picks from it) nor any OpenGL state the frame relies on.
class Overlay {
public:
    Overlay() = default;
    ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Replaces the picture. Needs the context current.
    void Upload(const QImage& image);
    // Draws the picture over the frame into place, given in normalised device
    // coordinates (-1..1, y upward). Nothing before the first Upload.
    void Draw(const QRectF& place) const;
    // Frees the texture; needs the context current.
    void Release();

    bool loaded() const { return texture_ != 0; }

private:
    GLuint texture_ = 0;
    // Half a texel in texture coordinates: the quad's corners sit on the
    // outer texels' centres, so the smooth filter never reaches past them.
    GLfloat halfTexelS_ = 0.0f;
    GLfloat halfTexelT_ = 0.0f;
};

}  // namespace kuvaro
