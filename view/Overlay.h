#pragma once

#include <GL/gl.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kuvaro {

// A picture laid over the finished frame, flat on the screen, one texel to
// one pixel: the signs and the score that the game shows over the board. Its
// pixels live in a texture object of its own, so that the scene's lists and
// the one default texture they share never see it, and drawing it changes
// neither the depth buffer (the next press picks from it) nor any OpenGL
// state the frame relies on.
class Overlay {
public:
    Overlay() = default;
    ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Replaces the picture, of any size: it is kept in the corner of a
    // texture whose sides are powers of two, as OpenGL 1.1 wants them.
    // Needs the context current.
    void Upload(const QImage& image);
    // Draws the picture over the frame with its top-left corner at the given
    // pixel of the viewport (x rightward, y downward). Nothing before the
    // first Upload.
    void DrawAt(QPoint topLeft) const;
    // Frees the texture; needs the context current.
    void Release();

    QSize size() const { return size_; }

private:
    GLuint texture_ = 0;
    QSize size_;
    // The picture's share of the texture.
    GLfloat sExtent_ = 0.0f;
    GLfloat tExtent_ = 0.0f;
};

// The current viewport's size in pixels: what the overlays are laid out in.
QSize ViewportSize();

}  // namespace kuvaro
