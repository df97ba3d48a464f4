/*
 * Builds a transfer manager limited to the in-band method and closes its SOCKS5 listener, if it
 * has one.
 */
#include "signalling/client/InBandTransfers.h"

#include <QXmppSocks.h>
#include <QXmppTransferManager.h>

QXmppTransferManager* newInBandTransferManager()
{
    auto* manager = new QXmppTransferManager();
    manager->setSupportedMethods(QXmppTransferJob::InBandMethod);
    if (auto* streamHost = manager->findChild<QXmppSocksServer*>())
        streamHost->close();
    return manager;
}
