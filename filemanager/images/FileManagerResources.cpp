/*
 * Registers the images through a function-local static, so repeated calls do it once.
 */
#include "filemanager/images/FileManagerResources.h"

#include "widgets/images/WidgetResources.h"

#include <QtGlobal>

void initFileManagerResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kv_filemanager);
        return true;
    }();
    Q_UNUSED(registered)
    initWidgetResources();
}
