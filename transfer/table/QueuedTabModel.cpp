#include "transfer/table/QueuedTabModel.h"

#include "transfer/TransferErrorText.h"
#include "transfer/TransferHelpers.h"
#include "transfer/images/TransferResources.h"
#include "transfer/table/StatusIcons.h"
#include "widgets/toolkit/UsefulUtilities.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

using S = TransferState;

namespace {

const char* const kContext = "QueuedTabModel";
constexpr int kToolTipLineLength = 100;
constexpr int kListRemovalBySet = 100;

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A path exactly as it is: escaped rich text, so that a name holding markup
// shows its characters, broken into lines of 100 and never wrapped elsewhere.
QString literalToolTip(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString escaped = sliceToFit(path, kToolTipLineLength).toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(escaped);
}

bool isBetween(S state, S first, S last)
{
    return qint32(state) >= qint32(first) && qint32(state) <= qint32(last);
}

} // namespace

const std::map<QueuedTabModel::Columns, QueuedTabModel::ColumnsInfo> QueuedTabModel::columnsInfo{
    {Check, {[] { return QString(); }, false}},
    {Direction, {[] { return QString(); }, false}},
    {StatusIcon, {[] { return QString(); }, false}},
    {Status, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Status")); }, true}},
    {Source, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Source")); }, true}},
    {Destination, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Destination")); }, true}},
    {Size, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Size")); }, true}},
    {Speed, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Speed")); }, false}},
    {Progress, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Progress")); }, false}},
    {Time, {[] { return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Time")); }, true}},
};

QueuedTabModel::QueuedTabModel(std::weak_ptr<const TransferInfoMap> store)
    : m_store(std::move(store))
{
    registerTransferMetaTypes();
    initTransferResources();
}

// ---- reading ------------------------------------------------------------------------

int QueuedTabModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QueuedTabModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columnsInfo.size());
}

std::shared_ptr<TransferInfo> QueuedTabModel::recordOf(const Item& item) const
{
    // A model that outlives the controller's store shows nothing.
    const std::shared_ptr<const TransferInfoMap> store = m_store.lock();
    return store ? item.info.lock() : nullptr;
}

QVariant QueuedTabModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= m_rows.size())
        return QVariant();
    Item& item = m_rows[size_t(index.row())];
    const std::shared_ptr<TransferInfo> record = recordOf(item);
    if (!record)
        return QVariant();
    const TransferInfo& row = *record;
    const int column = index.column();
    switch (role) {
    case TimeRole:
        return row.time;
    case StateRole:
        return QVariant::fromValue(row.state);
    case SizeRole:
        return row.totalSize;
    case TokenRole:
        return item.token;
    case IdRole:
        return row.id;
    case GlobalIndexRole:
        return row.globalIndex;
    case CheckedRole:
        return item.checked;
    case Qt::CheckStateRole:
        return column == Check ? QVariant(item.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DecorationRole:
        return decorationOf(row, column);
    case Qt::ToolTipRole:
        if (column == Status)
            return getTooltipStr(row);
        if (column == Source)
            return literalToolTip(row.sourcePath);
        if (column == Destination)
            return literalToolTip(row.destinationPath);
        return QVariant();
    case Qt::DisplayRole:
        return displayOf(item, row, column);
    default:
        return QVariant();
    }
}

QVariant QueuedTabModel::displayOf(Item& item, const TransferInfo& row, int column) const
{
    switch (column) {
    case Status:
        return statusStr(row.state);
    case Source:
        return row.sourcePath;
    case Destination:
        return row.destinationPath;
    case Size:
        return getSizeStr(row);
    case Speed:
        return getSpeedStr(item, row);
    case Progress:
        return getProgressStr(item, row);
    case Time:
        return getTimeStr(row);
    default:
        return QVariant();
    }
}

QString QueuedTabModel::directionIconPath(const TransferInfo& row)
{
    const bool folder = row.file.isDir();
    switch (row.type) {
    case TransferType::Download:
        return folder ? QStringLiteral(":/icon-folder-download.png") : QStringLiteral(":/icon-file-download.png");
    case TransferType::Upload:
        return folder ? QStringLiteral(":/icon-folder-upload.png") : QStringLiteral(":/icon-file-upload.png");
    }
    return QString();
}

QString QueuedTabModel::statusIconPath(TransferState state)
{
    switch (state) {
    case S::Canceled:
    case S::Error:
        return StatusIcons::TransferError;
    case S::Completed:
        return StatusIcons::TransferSuccess;
    case S::Pausing:
    case S::Paused:
        return StatusIcons::TransferPause;
    case S::Pending:
    case S::Preparing:
    case S::InProgress:
    case S::Resuming:
    case S::ResumingQueued:
    case S::Conflict:
    case S::Finishing:
        return StatusIcons::TransferInProgress;
    }
    return QString();
}

QIcon QueuedTabModel::iconAt(const QString& path) const
{
    auto found = m_icons.find(path);
    if (found == m_icons.end())
        found = m_icons.insert(path, QIcon(path));
    return found.value();
}

QVariant QueuedTabModel::decorationOf(const TransferInfo& row, int column) const
{
    const QString path = column == Direction    ? directionIconPath(row)
                         : column == StatusIcon ? statusIconPath(row.state)
                                                : QString();
    return path.isEmpty() ? QVariant() : QVariant(iconAt(path));
}

QString QueuedTabModel::statusStr(TransferState state)
{
    return transferStateText(state);
}

QString QueuedTabModel::getTooltipStr(const TransferInfo& row) const
{
    if (row.state == S::Error)
        return fileTransferErrorDescription(row.error.errorCode());
    if (row.state == S::Canceled)
        return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Requested operation has been canceled"));
    return QString();
}

QString QueuedTabModel::getSizeStr(const TransferInfo& row) const
{
    if (row.state == S::Preparing)
        return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Calculating..."));
    return row.sizeKnown ? UsefulUtilities::toHumanUsualView(row.totalSize, false) : QString();
}

void QueuedTabModel::correctProgress(Item& item, const TransferInfo& row)
{
    // A transfer that started over lowers the baseline instead of showing
    // a negative speed.
    if (row.transferredBytes < item.lastTransferred)
        item.lastTransferred = row.transferredBytes;
    if (row.progressSampleTime < item.lastSampleTime)
        item.lastSampleTime = row.progressSampleTime;
}

QString QueuedTabModel::getSpeedStr(Item& item, const TransferInfo& row) const
{
    if (row.state != S::InProgress)
        return QString();
    correctProgress(item, row);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now <= item.lastSampleTime)
        return QString(); // nothing to measure over (or a clock that went back)
    const long double perSecond = static_cast<long double>(row.transferredBytes - item.lastTransferred)
                                  / static_cast<long double>(now - item.lastSampleTime) * 1000.0L;
    const qint64 bytesPerSecond = static_cast<qint64>(perSecond);
    // The first reading after a sample measures since the previous one;
    // later ones before the next sample measure nothing new.
    if (item.lastSampleTime != row.progressSampleTime) {
        item.lastTransferred = row.transferredBytes;
        item.lastSampleTime = row.progressSampleTime;
    }
    return UsefulUtilities::toHumanUsualView(bytesPerSecond * 8, true)
           + QCoreApplication::translate("app::strings", "/s");
}

QString QueuedTabModel::getProgressStr(Item& item, const TransferInfo& row) const
{
    const QString form = QStringLiteral("%1 %");
    if (isBetween(row.state, S::Preparing, S::Finishing)) {
        correctProgress(item, row);
        if (row.totalSize < 1)
            return form.arg(QStringLiteral("0"));
        const long double percent = static_cast<long double>(row.doneBytes)
                                    / static_cast<long double>(row.totalSize) * 100.0L;
        return form.arg(QString::number(double(percent), 'f', 1));
    }
    if (row.state == S::Completed)
        return form.arg(QStringLiteral("100"));
    return QString();
}

QString QueuedTabModel::getTimeStr(const TransferInfo& row) const
{
    return UsefulUtilities::dateTimeToHumanUsualView(QVariant(row.time), Qt::LocalTime);
}

QVariant QueuedTabModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    const auto found = columnsInfo.find(Columns(section));
    return found == columnsInfo.end() ? QVariant() : QVariant(found->second.header());
}

Qt::ItemFlags QueuedTabModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Check)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// ---- check marks --------------------------------------------------------------------

void QueuedTabModel::setChecked(Item& item, bool checked)
{
    item.checked = checked;
    if (checked)
        m_checked.insert(item.token);
    else
        m_checked.remove(item.token);
}

bool QueuedTabModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= m_rows.size())
        return false;
    Item& item = m_rows[size_t(index.row())];
    if (role == CheckedRole) {
        setChecked(item, value.toBool());
        return true;
    }
    if (role == Qt::CheckStateRole && index.column() == Check) {
        setChecked(item, value.toBool());
        emit dataChanged(index, index, {});
        emit itemChecked();
        return true;
    }
    return false;
}

QueuedTabModel::Tokens QueuedTabModel::getChecked() const
{
    Tokens tokens;
    if (m_checked.isEmpty())
        return tokens;
    for (const Item& item : m_rows) {
        if (item.checked)
            tokens.append(item.token);
    }
    return tokens;
}

void QueuedTabModel::checkAll(bool checked)
{
    if (m_rows.empty())
        return;
    for (Item& item : m_rows)
        setChecked(item, checked);
    emit dataChanged(index(0, Check), index(int(m_rows.size()) - 1, Check), {Qt::CheckStateRole});
    emit itemChecked();
}

// ---- rows coming and going ------------------------------------------------------------

void QueuedTabModel::insertBack(const Tokens& tokens)
{
    if (tokens.isEmpty())
        return;
    const std::shared_ptr<const TransferInfoMap> store = m_store.lock();
    if (!store)
        return;
    std::vector<Item> added;
    added.reserve(size_t(tokens.size()));
    for (const unsigned long long token : tokens) {
        const auto found = store->find(token);
        if (found == store->end() || !found->second)
            continue;
        Item item;
        item.token = token;
        item.info = found->second;
        item.lastTransferred = found->second->transferredBytes;
        item.lastSampleTime = found->second->progressSampleTime;
        added.push_back(std::move(item));
    }
    if (added.empty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    endInsertRows();
}

bool QueuedTabModel::_indexByTokens(const TokenSet& tokens, int& first, int& last) const
{
    if (m_rows.empty() || tokens.isEmpty())
        return false;
    const auto carries = [&tokens](const Item& item) { return tokens.contains(item.token); };
    const auto front = std::find_if(m_rows.begin(), m_rows.end(), carries);
    if (front == m_rows.end())
        return false;
    const auto back = std::find_if(m_rows.rbegin(), m_rows.rend(), carries);
    first = int(front - m_rows.begin());
    last = int(m_rows.rend() - back) - 1;
    return true;
}

int QueuedTabModel::_rowIndexByToken(unsigned long long token) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [token](const Item& item) { return item.token == token; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

void QueuedTabModel::remove(const TokenSet& tokens)
{
    int first = 0;
    int last = 0;
    if (!_indexByTokens(tokens, first, last))
        return;
    const auto spanBegin = m_rows.begin() + first;
    const auto spanEnd = m_rows.begin() + last + 1;
    const int removed = int(std::count_if(spanBegin, spanEnd,
                                          [&tokens](const Item& item) { return tokens.contains(item.token); }));
    // The views hear of the span's last rows going; the rows that stay move
    // up into the freed places and are announced as changed.
    beginRemoveRows(QModelIndex(), last - removed + 1, last);
    for (const unsigned long long token : tokens)
        m_checked.remove(token);
    const auto kept = std::stable_partition(spanBegin, spanEnd,
                                            [&tokens](const Item& item) { return !tokens.contains(item.token); });
    m_rows.erase(kept, spanEnd);
    endRemoveRows();
    if (last - removed >= first)
        emit dataChanged(index(first, Check), index(last - removed, Time), _allRoles());
}

void QueuedTabModel::remove(const Tokens& tokens)
{
    if (tokens.size() >= kListRemovalBySet) {
        remove(TokenSet(tokens.begin(), tokens.end()));
        return;
    }
    for (const unsigned long long token : tokens) {
        const int row = _rowIndexByToken(token);
        if (row < 0)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_checked.remove(token);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
}

// ---- announcing changes ---------------------------------------------------------------

QVector<int> QueuedTabModel::_allRoles()
{
    return {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, StateRole, SizeRole};
}

QVector<int> QueuedTabModel::_rolesRangeBy(const ChangeMap& changes)
{
    QVector<int> roles;
    const bool any = changes.stateChanged || changes.sourceChanged || changes.destinationChanged
                     || changes.errorChanged || changes.progressChanged || changes.sizeChanged
                     || changes.iconChanged;
    if (any)
        roles << Qt::DisplayRole;
    if (changes.stateChanged || changes.iconChanged)
        roles << Qt::DecorationRole;
    if (changes.stateChanged || changes.errorChanged)
        roles << Qt::ToolTipRole << StateRole;
    if (changes.progressChanged || changes.sizeChanged)
        roles << SizeRole;
    return roles; // empty: every role, to a view
}

void QueuedTabModel::update(const ChangeMap& changes)
{
    if (m_rows.empty())
        return;
    emit dataChanged(index(0, Check), index(int(m_rows.size()) - 1, Time), _rolesRangeBy(changes));
}

void QueuedTabModel::update(const Tokens& tokens, const ChangeMap& changes)
{
    if (tokens.isEmpty())
        return;
    int first = 0;
    int last = 0;
    if (_indexByTokens(TokenSet(tokens.begin(), tokens.end()), first, last))
        emit dataChanged(index(first, Check), index(last, Time), _rolesRangeBy(changes));
}
