#pragma once

// One device page of the portal's device list, read on a worker thread: the
// body is parsed and its device records are built there, so that the GUI
// thread only inserts them. The paging looks at the page (the item count,
// how many devices it has) once it is read, before the device list loads
// it (DevicesListModel::loadPage). Made by DevicesListModel::readPage; QML
// owns the ones it gets.

#include "signalling/devices/DeviceInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>

#include <memory>
#include <vector>

class QThreadPool;

class DevicePage final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRead READ isRead NOTIFY read)
    Q_PROPERTY(bool isPage READ isPage NOTIFY read)
    Q_PROPERTY(QJsonValue pagination READ pagination NOTIFY read)
    Q_PROPERTY(QJsonArray tokens READ tokens NOTIFY read)
public:
    // What a worker reads of a page's body.
    struct Reading {
        bool isPage = false; // a JSON object with a "data" list
        QJsonValue pagination;
        QJsonArray tokens;
        QJsonArray info;
        std::vector<DeviceInfo> devices;

        static Reading of(const QString& text);
    };

    // Starts reading text on the pool; `read` follows on the thread of
    // `context`, which outlives the pool's tasks.
    static DevicePage* readLater(const QString& text, QThreadPool& pool, QObject& context);

    bool isRead() const { return m_isRead; }
    // False for a body that is no JSON object with a "data" list.
    bool isPage() const { return m_reading.isPage; }
    // The page's "pagination", undefined when it has none.
    QJsonValue pagination() const { return m_reading.pagination; }
    // Each device's token in page order, null for one without a token as text.
    QJsonArray tokens() const { return m_reading.tokens; }

    // The records and the "info" list, for the list to load; false when the
    // page is not read, is no page, or was taken before.
    bool take(std::vector<DeviceInfo>& devices, QJsonArray& info);

signals:
    void read();

private:
    DevicePage() = default;
    void finish(Reading reading);

    Reading m_reading;
    bool m_isRead = false;
    bool m_taken = false;
};
