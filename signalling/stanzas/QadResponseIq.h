#pragma once

#include "signalling/stanzas/QadCommandIq.h"

// The answer to a command: type result, same id and command, to and from
// swapped.
class QadResponseIq : public QadCommandIq
{
public:
    QadResponseIq() = default;
    QadResponseIq(const QadCommandIq& request, const QString& body);
};

Q_DECLARE_METATYPE(QadResponseIq)
