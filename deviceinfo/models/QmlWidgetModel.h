#pragma once

#include "qmlkit/core/QmlSignalAgregator.h"

#include <QDateTime>

namespace qml::device_info {

// What every widget of a device-information tab shows besides its data:
// whether it has data (`ready`), whether the last update worked (`status`)
// and when it happened (`lastUpdete`, so spelled in QML). Writes that change
// nothing emit nothing; changes go out through the signal aggregator.
// GUI thread only.
class QmlWidgetModel : public qml::QmlSignalAgregator
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QDateTime lastUpdete READ lastUpdete WRITE setLastUpdate NOTIFY lastUpdeteChanged)

public:
    enum Status {
        Init = 0,
        Active = 1,
        Error = 2,
    };
    Q_ENUM(Status)

    explicit QmlWidgetModel(QObject* parent = nullptr);

    bool ready() const { return m_ready; }
    Status status() const { return m_status; }
    QDateTime lastUpdete() const { return m_lastUpdate; }

    void setReady(bool ready);
    void setStatus(Status status);
    void setLastUpdate(const QDateTime& time);

    static int register_type();

signals:
    void readyChanged();
    void statusChanged();
    void lastUpdeteChanged();

private:
    QDateTime m_lastUpdate;
    Status m_status = Init;
    bool m_ready = false;
};

} // namespace qml::device_info
