#include "view/PauseSign.h"

#include "view/Scene.h"

namespace kuvaro {

namespace {

// The sign's place in normalised device coordinates: across the middle of the
// square viewport, as wide against its height as its picture (4 to 1).
constexpr GLfloat SignHalfWidth = 0.6f;
constexpr GLfloat SignHalfHeight = 0.15f;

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

void DrawSignQuad(GLfloat s0, GLfloat t0, GLfloat s1, GLfloat t1) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(-SignHalfWidth, -SignHalfHeight);
    glTexCoord2f(s1, t0);
    glVertex2f(SignHalfWidth, -SignHalfHeight);
    glTexCoord2f(s1, t1);
    glVertex2f(SignHalfWidth, SignHalfHeight);
    glTexCoord2f(s0, t1);
    glVertex2f(-SignHalfWidth, SignHalfHeight);
    glEnd();
}

}  // namespace

void PauseSign::Load(const std::string& directory) {
    Release();
    glGenTextures(1, &texture_);
    const TextureBinding bound(texture_);
    // Scaled with the window, the sign's letters keep smooth edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    try {
        LoadTexture(directory + PauseSignPicture);
    } catch (...) {
        glDeleteTextures(1, &texture_);
        texture_ = 0;
        throw;
    }
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    halfTexelS_ = width > 0 ? 0.5f / static_cast<GLfloat>(width) : 0.0f;
    halfTexelT_ = height > 0 ? 0.5f / static_cast<GLfloat>(height) : 0.0f;
}

void PauseSign::Draw() const {
    if (texture_ == 0) return;
    // Current colour, normal and texture coordinate (the marker takes the one
    // left by the frame before), the switches and the texture environment.
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    PushIdentity(GL_PROJECTION);
    PushIdentity(GL_MODELVIEW);
    // With the depth test off nothing is written to the depth buffer, which
    // the picking of the next press reads.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    {
        const TextureBinding bound(texture_);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        DrawSignQuad(halfTexelS_, halfTexelT_, 1.0f - halfTexelS_, 1.0f - halfTexelT_);
    }
    PopMatrix(GL_MODELVIEW);
    PopMatrix(GL_PROJECTION);
    glPopAttrib();
}

void PauseSign::Release() {
    if (texture_ == 0) return;
    glDeleteTextures(1, &texture_);
    texture_ = 0;
}

}  // namespace kuvaro
