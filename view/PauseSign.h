#pragma once

#include <GL/gl.h>

#include <string>

namespace kuvaro {

// The picture of the "Paused" sign, beside the other pictures.
constexpr const char* PauseSignPicture = "paused.bmp";

// The "Paused" sign laid over the middle of the frame while the game is
// paused. Its picture lives in a texture object of its own, so that the
// scene's lists and the one default texture they share never see it.
class PauseSign {
public:
    // Reads the picture from `directory` (with its trailing "/") into the
    // sign's texture; throws PictureError like the scene's pictures. Needs
    // the context current.
    void Load(const std::string& directory);
    // Draws the sign over whatever the frame holds, without touching the
    // depth buffer, and puts back every piece of OpenGL state it changes.
    void Draw() const;
    // Frees the texture; needs the context current.
    void Release();

private:
    GLuint texture_ = 0;
    // Half a texel in texture coordinates: the quad's corners sit on the
    // outer texels' centres, so the smooth filter never reaches past them.
    GLfloat halfTexelS_ = 0.0f;
    GLfloat halfTexelT_ = 0.0f;
};

}  // namespace kuvaro
