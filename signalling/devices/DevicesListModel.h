#pragma once

// The console's list of managed devices: one row per device, one shared
// DeviceInfo per device token. Fed with the portal's device pages and change
// events and with the presence and session states the console observes.
// GUI thread only.
//
// Presence changes are hot: they update the record at once, but the rows'
// changes are gathered for a short while (or until the next structural change
// or proxy pass) and announced together; a large burst is announced as one
// layout change, so that the proxy re-sorts once instead of row by row.

#include "signalling/devices/ChangedDeviceInfo.h"
#include "signalling/devices/DeviceInfo.h"
#include "signalling/devices/DeviceNameOrder.h"
#include "signalling/devices/DeviceRowKey.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

using ScopeOfDevciesInfo = std::list<DeviceInfo>;

class DevicesListModel final : public QAbstractListModel {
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
    static constexpr int kRowByRowChangeLimit = 100;
    // From this many dropped records on, they are released on a pool thread.
    static constexpr int kBackgroundReleaseMinimum = 5000;
    // How long presence changes are gathered before they are announced.
    static constexpr int kChangeGatheringMs = 50;

    explicit DevicesListModel(QObject* parent = nullptr);
    ~DevicesListModel() override;

    Q_INVOKABLE void setListData(QString unit, int statusCode = 0);
    Q_INVOKABLE void updateListData(QString responseJsonStr);
    // A device page of the portal, its body as received, read on a worker
    // for loadPage: the page says `read` when it is (isPage false when it is
    // no JSON object with a "data" list).
    Q_INVOKABLE QObject* readPage(const QString& text);
    // Loads the devices of a page that readPage read, replacing the list as
    // setListData does or merged into it as updateListData does; a page
    // loads once.
    Q_INVOKABLE void loadPage(QObject* page, bool replace);
    // Removes every device whose token is not listed, as updateListData
    // removes the devices a page no longer names.
    Q_INVOKABLE void retainOnly(const QStringList& tokens);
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

    // What the proxy filters a row by. Valid rows only.
    const DeviceRowKey& rowKey(int row) const { return m_rowKeys[size_t(row)]; }
    // What the proxy sorts a row by: the rank in the name order, with
    // kOfflineSortBit set for an Offline device. Valid rows only.
    static constexpr quint32 kOfflineSortBit = 0x80000000u;
    quint32 sortWord(int row) const { return m_sortWords[size_t(row)]; }
    // Every rank in the sort words is below this bound.
    quint32 rankLimit() const { return m_nameOrder.rankLimit(); }
    // Changes whenever the ranks are renumbered: sort words of different
    // generations don't compare.
    quint64 orderGeneration() const { return m_nameOrder.generation(); }
    // Ranks devices whose name order changed, without announcing anything.
    void settleOrder() { settleNameOrder(); }
    // Counts the devices ranked anew: while it stays, no rank moved.
    quint64 rankChanges() const { return m_rankChanges; }

    // Records that are not Offline, hidden ones included; all records.
    int onlineRecordCount() const { return m_onlineRecords; }
    int recordCount() const { return int(m_deviceMap.size()); }

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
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

    struct Entry : NameRankedDevice {
        int row = kNoRow;
        bool countedOnline = false; // counted in m_onlineRecords
        bool changePending = false;
        bool wholeRecordPending = false;
    };

    // What a change of a row touches: the status and what derives from it
    // (presence and session changes), or the whole record (portal data).
    enum ChangeScope { StatusOnly, WholeRecord };

    // Not noexcept on purpose: the standard library then keeps each token's
    // hash in its node, so that a lookup among 100,000 devices compares
    // hashes instead of hashing and reading every token it passes.
    struct TokenHash {
        size_t operator()(const QString& token) const { return qHash(token); }
    };
    using DeviceMap = std::unordered_map<QString, Entry, TokenHash>;

    void setList(std::vector<DeviceInfo> devices, int statusCode);
    void updateList(std::vector<DeviceInfo> devices, const QJsonArray& info);

    Entry* findEntry(const QString& token);
    const Entry* findEntry(const QString& token) const;
    void store(Entry& entry, const DeviceInfo& device);
    // Follows a change of the record's status in the online count.
    void recount(Entry& entry);
    // insertDevice() that may take the records over from the list.
    void insertRecords(int row, std::vector<DeviceInfo>& devices);
    void releaseRecords(DeviceMap&& records, std::vector<DeviceRowKey>&& keys);
    void renumberRowsFrom(int row);
    void refreshSortWord(const Entry& entry);
    void settleNameOrder();
    const QVector<int>& changedRoles(ChangeScope scope) const;
    void markChanged(Entry& entry, ChangeScope scope);
    void signalChanged(const Entry& entry, ChangeScope scope);
    void updateItemInPlace(const DeviceInfo& device, ChangeScope scope);
    void updateImmediately(ScopeOfDevciesInfo& devices, ChangeScope scope);
    // Closes the sessions of the listed devices that have rows, reports and
    // erases them.
    void removeGoneDevices(const QStringList& tokens, ChangedDeviceInfoList& report);

    DeviceMap m_deviceMap;
    std::vector<Entry*> m_rows;
    std::vector<DeviceRowKey> m_rowKeys; // one per row, in row order
    std::vector<quint32> m_sortWords;    // one per row, in row order
    DeviceNameOrder m_nameOrder;
    QHash<int, QByteArray> m_roles;
    QVector<int> m_allRoles;
    QString m_selectedDevice;
    int m_onlineRecords = 0;
    quint64 m_rankChanges = 0;
    std::vector<Entry*> m_pending;
    QTimer m_gatheringTimer;
    std::shared_ptr<DeviceInfo> m_notFound;
    std::shared_ptr<DeviceInfo> m_notFoundRow;
    // Reads pages; last, so that its tasks end before anything else goes.
    QThreadPool m_readers;
};
