/*
 * Registers the resources once per process, through a function-local static's initializer.
 */
#include "widgets/confirm/ConfirmResources.h"

#include <QtGlobal>

void initConfirmResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kv_widgets_confirm);
        return true;
    }();
    Q_UNUSED(registered)
}
