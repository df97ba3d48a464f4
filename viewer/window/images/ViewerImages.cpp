/*
 * Registers the image resource on the first call; later calls do nothing.
 */
#include "viewer/window/images/ViewerImages.h"

#include <QtGlobal>

void initViewerImages()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kv_viewer_images);
        return true;
    }();
    Q_UNUSED(registered)
}
