#pragma once

#include "transfer/queue/TransferInfo.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The transfer table of a file manager window: one row per queued transfer,
// in the order of queuing. It owns no transfer data: the rows are the
// controller's records (TransferInfoStore), read through a weak reference,
// and a row keeps only its token, its check mark and the progress samples
// its speed is measured over (the last two seconds of them). The controller
// says which tokens came (insertBack), went (remove) and which kinds of data
// changed in which rows (update): only those rows and columns are announced,
// so a dynamically sorted proxy moves only them; many scattered rows go with
// one removal notification. Texts are made when a view paints them.
// GUI thread only.
class QueuedTabModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Tokens = QList<unsigned long long>;
    using TokenSet = QSet<unsigned long long>;

    enum Columns {
        Check = 0,
        Direction = 1,
        StatusIcon = 2,
        Status = 3,
        Source = 4,
        Destination = 5,
        Size = 6,
        Speed = 7,
        Progress = 8,
        Time = 9,
    };

    struct ColumnsInfo
    {
        std::function<QString()> header; // translated when asked
        bool sortable;
    };
    static const std::map<Columns, ColumnsInfo> columnsInfo;

    enum Roles {
        TimeRole = Qt::UserRole + 1,
        StateRole,       // TransferState
        SizeRole,        // total size
        TokenRole,       // the row's key in the store
        IdRole,          // the record's id
        GlobalIndexRole, // order of queuing
        CheckedRole,     // the check mark, set without a notification
    };

    // What a synchronisation changed; each flag names the columns and roles
    // to announce.
    struct ChangeMap
    {
        bool stateChanged = false;
        bool sourceChanged = false;
        bool destinationChanged = false;
        bool errorChanged = false;
        bool progressChanged = false;
        bool sizeChanged = false;
        bool iconChanged = false;
    };

    explicit QueuedTabModel(std::weak_ptr<const TransferInfoMap> store);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tokens of the checked rows, in row order.
    Tokens getChecked() const;
    bool hasChecked() const { return !m_checked.isEmpty(); }

    // Appends a row for each token that has a record, one notification.
    void insertBack(const Tokens& tokens);
    // One removal notification, then one data change for the rows that
    // moved up into the places of the removed ones.
    void remove(const TokenSet& tokens);
    // 100 tokens or more as a set; fewer one row at a time.
    void remove(const Tokens& tokens);
    // Announces a change of every row in the columns and roles of `changes`.
    void update(const ChangeMap& changes);
    // The same for the rows that carry the tokens: one notification per run
    // of adjacent rows.
    void update(const Tokens& tokens, const ChangeMap& changes);

    // The speed is the rate over the samples of this window; a row whose
    // last sample is older than the stall time moves at 0.
    static constexpr qint64 kSpeedWindowMs = 2000;
    static constexpr qint64 kStalledAfterMs = 3000;

    static QString statusStr(TransferState state);
    // An upload whose bytes have all left this computer while the device
    // still receives them: the device reports only the stages of its part.
    static bool awaitsDevice(const TransferInfo& row);
    static QString directionIconPath(const TransferInfo& row);
    static QString statusIconPath(TransferState state);

public slots:
    void checkAll(bool checked);

signals:
    void itemChecked();

private:
    struct Sample
    {
        qint64 time = 0; // ms since the epoch
        qint64 bytes = 0;
    };
    struct Item
    {
        unsigned long long token = 0;
        bool checked = false;
        std::weak_ptr<TransferInfo> info;
        // Oldest first: one at or before the window's start, then those in it.
        std::deque<Sample> samples;
    };

    std::shared_ptr<TransferInfo> recordOf(const Item& item) const;
    QVariant displayOf(Item& item, const TransferInfo& row, int column) const;
    QVariant decorationOf(const TransferInfo& row, int column) const;
    QIcon iconAt(const QString& path) const;
    void setChecked(Item& item, bool checked);

    QString getTooltipStr(const TransferInfo& row) const;
    QString getSizeStr(const TransferInfo& row) const;
    QString getStatusStr(const TransferInfo& row) const;
    QString getSpeedStr(Item& item, const TransferInfo& row) const;
    // Takes the record's latest sample; a transfer that started over starts
    // the samples again.
    static void correctProgress(Item& item, const TransferInfo& row);
    QString getProgressStr(Item& item, const TransferInfo& row) const;
    QString getTimeStr(const TransferInfo& row) const;

    // First and last row that carry a token of the set.
    bool _indexByTokens(const TokenSet& tokens, int& first, int& last) const;
    int _rowIndexByToken(unsigned long long token) const;
    // The rows of the tokens, ascending.
    std::vector<int> rowsOf(const Tokens& tokens) const;
    static QVector<int> _allRoles();
    static QVector<int> _rolesRangeBy(const ChangeMap& changes);
    // The first and last column `changes` touch; false when none.
    static bool _columnsRangeBy(const ChangeMap& changes, int& first, int& last);

    std::weak_ptr<const TransferInfoMap> m_store;
    mutable std::deque<Item> m_rows; // the speed baseline moves while painting
    TokenSet m_checked;
    bool m_tokensAscending = true; // the rows' tokens, top to bottom
    mutable QHash<QString, QIcon> m_icons;
};
