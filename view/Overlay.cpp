#include "view/Overlay.h"

namespace kuvaro {

namespace {

// Each binding is put back, so the frame's default texture stays current.
class TextureBinding {
public:
    explicit TextureBinding(GLuint texture) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    ~TextureBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_)); }
    TextureBinding(const TextureBinding&) = delete;
    TextureBinding& operator=(const TextureBinding&) = delete;

private:
    GLint previous_ = 0;
};

void PushIdentity(GLenum matrix) {
    glMatrixMode(matrix);
    glPushMatrix();
    glLoadIdentity();
}

void PopMatrix(GLenum matrix) {
    glMatrixMode(matrix);
    glPopMatrix();
}

void DrawQuad(const QRectF& place, GLfloat s0, GLfloat t0, GLfloat s1, GLfloat t1) {
    const auto left = static_cast<GLfloat>(place.left());
    const auto right = static_cast<GLfloat>(place.right());
    const auto bottom = static_cast<GLfloat>(place.top());
    const auto top = static_cast<GLfloat>(place.bottom());
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(left, bottom);
    glTexCoord2f(s1, t0);
    glVertex2f(right, bottom);
    glTexCoord2f(s1, t1);
    glVertex2f(right, top);
    glTexCoord2f(s0, t1);
    glVertex2f(left, top);
    glEnd();
}

}  // namespace

void Overlay::Upload(const QImage& image) {
    if (texture_ == 0) glGenTextures(1, &texture_);
    const TextureBinding bound(texture_);
    // Scaled with the window, the letters keep smooth edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL takes the bottom row first; four bytes a pixel keep every row
    // aligned whatever the width.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pixels.width(), pixels.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.constBits());
    halfTexelS_ = pixels.width() > 0 ? 0.5f / static_cast<GLfloat>(pixels.width()) : 0.0f;
    halfTexelT_ = pixels.height() > 0 ? 0.5f / static_cast<GLfloat>(pixels.height()) : 0.0f;
}

void Overlay::Draw(const QRectF& place) const {
    if (texture_ == 0) return;
    // Current colour, normal and texture coordinate (the marker takes the one
    // left by the frame before), the switches and the texture environment.
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    PushIdentity(GL_PROJECTION);
    PushIdentity(GL_MODELVIEW);
    // With the depth test off nothing is written to the depth buffer.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    {
        const TextureBinding bound(texture_);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        DrawQuad(place, halfTexelS_, halfTexelT_, 1.0f - halfTexelS_, 1.0f - halfTexelT_);
    }
    PopMatrix(GL_MODELVIEW);
    PopMatrix(GL_PROJECTION);
    glPopAttrib();
}

void Overlay::Release() {
    if (texture_ == 0) return;
    glDeleteTextures(1, &texture_);
    texture_ = 0;
}

}  // namespace kuvaro
