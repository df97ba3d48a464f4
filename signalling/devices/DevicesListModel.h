#pragma once

// The console's list of managed devices: one row per device, one shared
// DeviceInfo per device token. Fed with the portal's device pages and change
// events and with the presence and session states the console observes.
// GUI thread only.
//
// Presence changes are hot: they update the record at once, but the row's
// change is announced once per burst (when the proxy's modelChanged() marks
// the end of a burst, before the next structural change, or on the next turn
// of the event loop), and a large burst is announced as one layout change.

#include "signalling/devices/ChangedDeviceInfo.h"
#include "signalling/devices/DeviceInfo.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

using ScopeOfDevciesInfo = std::list<DeviceInfo>;

class DevicesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        DisplayNameRole = Qt::DisplayRole,
        NameRole = Qt::UserRole + 1,
        DeviceInfoJsonRole = Qt::UserRole + 4,
        IdRole,
        OsVersionRole,
        MdmTokenRole,
        FriendlyNameRole,
        OsTypeRole,
        CompanyNameRole,
        CompanyIdRole,
        CompanyEmailRole,
        CompanySubdomainRole,
        RmmHostRole,
        OwnerIdRole,
        OwnerUsernameRole,
        OwnerEmailRole,
        AgentVersionRole = Qt::UserRole + 19,
        DeviceStatusRole,
        TakeoverToolInfoRole,
        RemoteFileToolInfoRole,
        RemoteDeviceInfoToolInfoRole,
        UsersSummaryRole,
    };

    // Up to this many rows changed in one burst are announced row by row;
    // more are announced as one layout change.
    static constexpr int kRowByRowChangeLimit = 24;

    explicit DevicesListModel(QObject* parent = nullptr);
    ~DevicesListModel() override;

    Q_INVOKABLE void setListData(QString unit, int statusCode = 0);
    Q_INVOKABLE void updateListData(QString responseJsonStr);
    Q_INVOKABLE void addDevice(QString deviceJsonStr);
    Q_INVOKABLE void updateDeviceInfo(QString token, QString deviceJsonString);
    Q_INVOKABLE void updateSessionStatus(QString token, int type, int status);
    Q_INVOKABLE void onRefresh();
    Q_INVOKABLE QVariantMap get(int row) const;

    void clearDevices();
    std::shared_ptr<DeviceInfo> getDeviceInfo(const QString& token) const;
    const std::shared_ptr<DeviceInfo>& getDeviceInfoByRow(int row) const;
    bool getDeviceInfoStatus(const QString& token, DeviceInfoStatus& out) const;
    bool getDeviceXmppStatus(const QString& token, XmppStatus& out) const;
    bool setDeviceXmppStatus(const QString& token, XmppStatus status);
    bool setDeviceSessionStatus(const QString& token, RemoteToolType type, RemoteToolStatus status);
    bool setDeviceJid(const QString& token, const QString& jid);
    void setSelectedDevice(QString token);
    QString getSelectedDevice() const;
    void forEach(const std::function<void(DeviceInfo&)>& fn);
    void forEach(const std::function<void(const DeviceInfo&)>& fn) const;
    void updateDeviceInfo(const QString& token, const DeviceInfo& device);
    void insertDevice(int row, const DeviceInfo& device);
    void insertDevice(int row, const std::list<DeviceInfo>& devices);
    void addDevice(const QJsonObject& device);
    void removeDevice(const QString& token, bool erase);
    void removeDevice(const QStringList& tokens, bool erase);
    void removeDevice(const std::list<DeviceInfo>& devices, bool erase);
    void updateDeviceItem(const DeviceInfo& device);
    void updateDeviceItemFast(const std::list<DeviceInfo>& devices);
    bool contains(QString token) const;
    QStringList getTokensList() const;

    // Announces the rows whose records changed since the last announcement.
    void flushPendingChanges();

    // Case-folded display name and logged-in user of a row, kept for the
    // proxy's filtering and sorting. Valid rows only.
    const QString& foldedDisplayNameByRow(int row) const { return m_rows[size_t(row)]->foldedDisplayName; }
    const QString& foldedLoggedInUserByRow(int row) const { return m_rows[size_t(row)]->foldedLoggedInUser; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sigDataPresent();
    void sigDataUpdated(ChangedDeviceInfoListPtr changes);
    void sigClosingSession(QString token);
    void sigRefresh();
    void sigDevicesWereInserted();
    void sigDevicesWereRemoved();
    void sigDevicesWereInsertedOrRemoved();

private slots:
    void slUpdateDeviceInfoImmediately(ScopeOfDevciesInfo& devices);

private:
    static constexpr int kNoRow = -1;     // hidden: a record without a row
    static constexpr int kRowComing = -2; // getting a row in the insertion under way

    struct Entry {
        std::shared_ptr<DeviceInfo> info;
        int row = kNoRow;
        bool changePending = false;
        QString foldedDisplayName;
        QString foldedLoggedInUser;
    };

    struct TokenHash {
        size_t operator()(const QString& token) const noexcept { return qHash(token); }
    };
    using DeviceMap = std::unordered_map<QString, Entry, TokenHash>;

    Entry* findEntry(const QString& token);
    const Entry* findEntry(const QString& token) const;
    void store(Entry& entry, const DeviceInfo& device);
    void renumberRowsFrom(int row);
    void markChanged(Entry& entry);
    void scheduleFlush();
    void signalStatusChanged(const Entry& entry);

    DeviceMap m_deviceMap;
    std::vector<Entry*> m_rows;
    QHash<int, QByteArray> m_roles;
    QString m_selectedDevice;
    std::vector<Entry*> m_pending;
    bool m_flushScheduled = false;
    std::shared_ptr<DeviceInfo> m_notFound;
    std::shared_ptr<DeviceInfo> m_notFoundRow;
};
