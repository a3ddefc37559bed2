/*
 * Builds the surface format as a plain value; it is only a request, and the platform may grant a
 * context that differs.
 */
#include "view/ContextFormat.h"

namespace kuvaro {

QSurfaceFormat GameSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

}  // namespace kuvaro
