/*
 * Registers the kv_transfer resource through a function-local static, so repeated calls do it
 * once.
 */
#include "transfer/images/TransferResources.h"

#include <QtGlobal>

void initTransferResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kv_transfer);
        return true;
    }();
    Q_UNUSED(registered)
}
