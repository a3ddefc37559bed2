#include <GL/gl.h>

#include "view/PictureReading.h"
#include "view/Scene.h"

namespace kuvaro {

void LoadTexture(const std::string& fileName) {
    const PicturePixels picture = ReadPicture(fileName);

    // The rows are packed without filler, which OpenGL reads right only with
    // byte alignment; its default of 4 would shear every picture whose width
    // is not a multiple of 4 and read past the buffer. The store setting is
    // client state: it acts at once even while a display list is compiled,
    // and the list keeps the pixels as they were unpacked then.
    GLint savedAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &savedAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, picture.width, picture.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 picture.rgb.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, savedAlignment);
}

}  // namespace kuvaro
