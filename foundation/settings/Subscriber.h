#pragma once

#include "foundation/common/Singleton.h"

#include <QObject>

namespace settings {

// Turns the configuration's change bits into the notifications listeners use.
class Subscriber : public QObject
{
    Q_OBJECT

public:
    static Subscriber* instance();

signals:
    void sig_onProxyChanged();
    void sig_onLangChanged();

public slots:
    void onConfigChanged(quint64 mask);

private:
    friend class RMM::Singleton<Subscriber>;
    Subscriber() = default;
};

} // namespace settings
