/*
 * Registers the kv_widgets resources once per process, then calls the confirm dialogs' own
 * registration.
 */
#include "widgets/images/WidgetResources.h"

#include "widgets/confirm/ConfirmResources.h"

#include <QtGlobal>

void initWidgetResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kv_widgets);
        return true;
    }();
    Q_UNUSED(registered)
    initConfirmResources();
}
