#include "signalling/hostcommands/QadStun.h"

#include "signalling/hostcommands/HostCommandFields.h"

namespace {
QJsonObject notSupported()
{
    return QJsonObject{{hostcommands::ERROR_FIELD, hostcommands::ERROR_NOT_SUPPORTED}};
}
} // namespace

QadStun::QadStun(QObject* parent)
    : QObject(parent)
{
}

void QadStun::checkTurn(const QString&, short, const QString&, const QString&, const QadCommandIq& iq)
{
    emit sigAllocateResult(notSupported(), iq);
}

void QadStun::checkStun(const QString&, short, const QString&, const QString&, const QadCommandIq& iq)
{
    emit sigStunResolveResult(notSupported(), iq);
}
