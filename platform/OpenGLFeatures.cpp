/*
 * Reports an empty array, so callers get no features to avoid.
 */
#include "platform/OpenGLFeatures.h"

namespace OpenGL {

QJsonArray detectBlacklistedFeatures()
{
    return {};
}

} // namespace OpenGL
