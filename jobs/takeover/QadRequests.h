#pragma once

#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QString>

namespace jobs {

// A signalling request of type set to `to` with the body as compact JSON.
QadCommandIq qadRequest(const QString& to, const QString& command, const QJsonObject& body);

} // namespace jobs
