#pragma once

// One device page of the portal's device list, read on a worker thread in
// two steps: the body is parsed and what the paging needs is told at once
// (`scanned`: the pagination and the tokens), then the device records are
// built and the page's portal objects packed (`read`), so that the GUI
// thread only inserts them and the next page can be asked for while the
// records are built. Made by DevicesListModel::readPage; QML owns the ones
// it gets. Once read, a page signals nothing more and drops its listeners.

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
    Q_PROPERTY(bool isScanned READ isScanned NOTIFY scanned)
    Q_PROPERTY(bool isRead READ isRead NOTIFY read)
    Q_PROPERTY(bool isPage READ isPage NOTIFY scanned)
    Q_PROPERTY(QJsonValue pagination READ pagination NOTIFY scanned)
    Q_PROPERTY(QJsonArray tokens READ tokens NOTIFY scanned)
public:
    // What the paging reads of a page's body.
    struct Scan {
        bool isPage = false; // a JSON object with a "data" list
        QJsonValue pagination;
        QJsonArray tokens;
        QJsonArray info;
    };

    // Starts reading text on the pool; `scanned` and then `read` follow on
    // the thread of `context`, which outlives the pool's tasks.
    static DevicePage* readLater(const QString& text, QThreadPool& pool, QObject& context);

    bool isScanned() const { return m_isScanned; }
    bool isRead() const { return m_isRead; }
    // False for a body that is no JSON object with a "data" list.
    bool isPage() const { return m_scan.isPage; }
    // The page's "pagination", undefined when it has none.
    QJsonValue pagination() const { return m_scan.pagination; }
    // Each device's token in page order, null for one without a token as text.
    QJsonArray tokens() const { return m_scan.tokens; }

    // The records and the "info" list, for the list to load; false when the
    // page is not read, is no page, or was taken before.
    bool take(std::vector<DeviceInfo>& devices, QJsonArray& info);

    // Reads a body here and now, both steps: answer is the parsed body.
    static Scan scan(const QJsonObject& answer);
    static std::vector<DeviceInfo> devicesOf(const QByteArray& body, const QJsonObject& answer);

signals:
    void scanned();
    void read();

private:
    DevicePage() = default;
    void finishScan(Scan scan);
    void finish(std::vector<DeviceInfo> devices);

    Scan m_scan;
    std::vector<DeviceInfo> m_devices;
    bool m_isScanned = false;
    bool m_isRead = false;
    bool m_taken = false;
};
