#include "view/Overlay.h"

#include <QPainter>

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

int PowerOfTwoAtLeast(int side) {
    int power = 1;
    while (power < side)
        power *= 2;
    return power;
}

// The picture in the bottom-left corner of a canvas whose sides are powers of
// two, bottom row first as OpenGL takes it; four bytes a pixel keep every row
// aligned whatever the width.
QImage TextureCanvas(const QImage& image) {
    QImage canvas(PowerOfTwoAtLeast(image.width()), PowerOfTwoAtLeast(image.height()),
                  QImage::Format_RGBA8888);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image.mirrored());
    painter.end();
    return canvas;
}

// Normalised device coordinates of a pixel edge of the viewport.
GLfloat DeviceX(int x, int width) {
    return 2.0f * static_cast<GLfloat>(x) / static_cast<GLfloat>(width) - 1.0f;
}
GLfloat DeviceY(int y, int height) {
    return 1.0f - 2.0f * static_cast<GLfloat>(y) / static_cast<GLfloat>(height);
}

}  // namespace

QSize ViewportSize() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

void Overlay::Upload(const QImage& image) {
    if (texture_ == 0) glGenTextures(1, &texture_);
    const TextureBinding bound(texture_);
    // Texel for pixel: the nearest texel is the texel of the pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const QImage canvas = TextureCanvas(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, canvas.width(), canvas.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, canvas.constBits());
    size_ = image.size();
    sExtent_ = static_cast<GLfloat>(image.width()) / static_cast<GLfloat>(canvas.width());
    tExtent_ = static_cast<GLfloat>(image.height()) / static_cast<GLfloat>(canvas.height());
}

void Overlay::DrawAt(QPoint topLeft) const {
    if (texture_ == 0) return;
    const QSize viewport = ViewportSize();
    if (viewport.isEmpty()) return;
    const GLfloat left = DeviceX(topLeft.x(), viewport.width());
    const GLfloat right = DeviceX(topLeft.x() + size_.width(), viewport.width());
    const GLfloat top = DeviceY(topLeft.y(), viewport.height());
    const GLfloat bottom = DeviceY(topLeft.y() + size_.height(), viewport.height());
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
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(left, bottom);
        glTexCoord2f(sExtent_, 0.0f);
        glVertex2f(right, bottom);
        glTexCoord2f(sExtent_, tExtent_);
        glVertex2f(right, top);
        glTexCoord2f(0.0f, tExtent_);
        glVertex2f(left, top);
        glEnd();
    }
    PopMatrix(GL_MODELVIEW);
    PopMatrix(GL_PROJECTION);
    glPopAttrib();
}

void Overlay::Release() {
    if (texture_ == 0) return;
    glDeleteTextures(1, &texture_);
    texture_ = 0;
    size_ = QSize();
}

}  // namespace kuvaro
