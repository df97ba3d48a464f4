/*
 * Turns transfer records into table cells and tells the views which cells came, went or changed. A
 * read enters through data(), which locks the row's record and passes it by role and column to a
 * helper that makes the text or icon at that moment. Reading is not passive: the Speed and
 * Progress cells add a progress sample to the row as they are painted. Check marks are kept both
 * in the row and in m_checked, and the two have to agree. update() stores nothing; it only
 * translates change flags into column and role ranges, so the records must hold their new values
 * before it is called.
 */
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
// From this many tokens on, a list is removed by the set overload in one pass over the affected
// span instead of one search through the rows per token.
constexpr int kListRemovalBySet = 100;

// Looks the text up under kContext, so the context named in each QT_TRANSLATE_NOOP must be the
// same string, or the marked text is not found at run time.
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
    // Slicing comes before escaping: in escaped text an entity such as &amp; would count as five
    // characters and could be cut in two. The line breaks become tags only after that, because
    // toHtmlEscaped() would turn the tags themselves into visible text.
    QString escaped = sliceToFit(path, kToolTipLineLength).toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(escaped);
}

// Both ends are included. The answer rests on the numeric order of the TransferState enumerators,
// so moving one changes which states fall inside.
bool isBetween(S state, S first, S last)
{
    return qint32(state) >= qint32(first) && qint32(state) <= qint32(last);
}

} // namespace

// Headers are functions rather than strings because this static map is built before main() has an
// application object or a translator. columnCount() returns the size of the map, so a new column
// needs an entry here and the keys must run from 0 without a gap.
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

// Both calls run before a view can read a cell: data() puts a TransferState into a QVariant, and
// the direction icons are loaded from resource paths.
QueuedTabModel::QueuedTabModel(std::weak_ptr<const TransferInfoMap> store)
    : m_store(std::move(store))
{
    registerTransferMetaTypes();
    initTransferResources();
}

// ---- reading ------------------------------------------------------------------------

int QueuedTabModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children, hence 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QueuedTabModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columnsInfo.size());
}

// Gives null when either the store or the record is gone. The returned pointer keeps the record
// alive while the caller reads it, although the row itself holds only a weak reference.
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
    // A changeable reference inside a const method: m_rows is mutable because the Speed and
    // Progress texts update the row's samples.
    Item& item = m_rows[size_t(index.row())];
    const std::shared_ptr<TransferInfo> record = recordOf(item);
    // Without a record the row answers nothing for any role, not even its token or check mark,
    // which it does hold itself. Callers that read TokenRole have to expect an invalid value.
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
        // The plain number, not the text of the Size column, so that the proxy can sort by
        // magnitude.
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
        return getStatusStr(row);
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
    // Check, Direction and StatusIcon have no text; they are drawn from the check state and
    // decoration roles.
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
    // Reached for a type that has no case above. The empty path makes decorationOf() return no
    // icon.
    return QString();
}

QString QueuedTabModel::statusIconPath(TransferState state)
{
    // There is no default branch, so a compiler with switch warnings on can point out a state
    // added later without an icon.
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

// Each path is loaded once and then served from m_icons, since painting asks for the same few
// icons again and again. The returned QIcon is a cheap shared copy.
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

// The size test keeps out transfers with a total of 0, where 0 of 0 bytes would otherwise count as
// all sent. An upload in progress with 500 of 500 bytes done is waiting; with 499 it is not.
// Status, tool tip, speed and progress all ask here, so they switch over together.
bool QueuedTabModel::awaitsDevice(const TransferInfo& row)
{
    return row.state == S::InProgress && row.type == TransferType::Upload && row.totalSize > 0
           && row.doneBytes >= row.totalSize;
}

QString QueuedTabModel::getStatusStr(const TransferInfo& row) const
{
    if (awaitsDevice(row))
        return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "On device"));
    return statusStr(row.state);
}

QString QueuedTabModel::getTooltipStr(const TransferInfo& row) const
{
    // An error is explained by its code and a cancellation by a fixed sentence. Other states have
    // no tool tip unless the upload waits for the device.
    if (row.state == S::Error)
        return fileTransferErrorDescription(row.error.errorCode());
    if (row.state == S::Canceled)
        return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Requested operation has been canceled"));
    if (awaitsDevice(row))
        return translated(QT_TRANSLATE_NOOP("QueuedTabModel",
                                            "Sent from this computer; the device is still receiving the file"));
    return QString();
}

QString QueuedTabModel::getSizeStr(const TransferInfo& row) const
{
    if (row.state == S::Preparing)
        return translated(QT_TRANSLATE_NOOP("QueuedTabModel", "Calculating..."));
    // Until the size is known the cell stays blank rather than showing a total that means nothing
    // yet.
    return row.sizeKnown ? UsefulUtilities::toHumanUsualView(row.totalSize, false) : QString();
}

// Speed and Progress both call this for the same row, so one repaint may pass the same sample
// twice; the second call finds an equal time and changes nothing. Afterwards the samples are never
// empty, which getSpeedStr() relies on when it takes the front and the back.
void QueuedTabModel::correctProgress(Item& item, const TransferInfo& row)
{
    const Sample latest{row.progressSampleTime, row.transferredBytes};
    // A transfer that started over measures from there, never backwards.
    if (item.samples.empty() || latest.bytes < item.samples.back().bytes || latest.time < item.samples.back().time) {
        item.samples.assign(1, latest);
        return;
    }
    // Keeps the sample times strictly rising. Bytes counted under an unchanged time are picked up
    // with the next sample.
    if (latest.time == item.samples.back().time)
        return;
    item.samples.push_back(latest);
    // Drops old samples but leaves one at or before the window's start as the baseline. With times
    // 0, 500, 1500 and 2600 the window starts at 600: the sample at 0 goes because 500 already
    // reaches back far enough, and 500 stays because 1500 does not. Two samples are always left,
    // so after a pause in painting the rate covers the whole pause.
    while (item.samples.size() > 2 && item.samples[1].time <= latest.time - kSpeedWindowMs)
        item.samples.pop_front();
}

QString QueuedTabModel::getSpeedStr(Item& item, const TransferInfo& row) const
{
    if (row.state != S::InProgress || awaitsDevice(row))
        return QString(); // the device's part is not measured here
    // The newest sample has to be taken first, otherwise the rate and the stall test would use the
    // figures of the previous paint.
    correctProgress(item, row);
    const Sample& first = item.samples.front();
    const Sample& last = item.samples.back();
    // Compares the sample's time with the wall clock, so the record must stamp its samples in
    // milliseconds since the epoch too.
    const bool stalled = QDateTime::currentMSecsSinceEpoch() - last.time > kStalledAfterMs;
    qint64 bytesPerSecond = 0;
    // With a single sample first and last are the same one; the time test then leaves the rate at
    // 0 and avoids dividing by zero.
    if (!stalled && last.time > first.time) {
        // Bytes per millisecond times 1000. 1,500,000 bytes in 2000 ms give 750,000 bytes per
        // second, which the factor 8 below turns into 6,000,000 bits per second.
        const long double perSecond = static_cast<long double>(last.bytes - first.bytes)
                                      / static_cast<long double>(last.time - first.time) * 1000.0L;
        bytesPerSecond = static_cast<qint64>(perSecond);
    }
    return UsefulUtilities::toHumanUsualView(bytesPerSecond * 8, true)
           + QCoreApplication::translate("app::strings", "/s");
}

QString QueuedTabModel::getProgressStr(Item& item, const TransferInfo& row) const
{
    const QString form = QStringLiteral("%1 %");
    if (awaitsDevice(row))
        return QString(); // all this computer sends is out; the device tells no progress
    // Samples are taken here in every state of the range, such as Preparing, while the speed cell
    // takes them only in InProgress.
    if (isBetween(row.state, S::Preparing, S::Finishing)) {
        correctProgress(item, row);
        // An unknown or empty total would be a division by zero; it reads as 0 %.
        if (row.totalSize < 1)
            return form.arg(QStringLiteral("0"));
        // For 333 of 1000 bytes the cell reads 33.3 %. The division is done in floating point, as
        // whole numbers would cut it to 0.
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
    // The section may be any number a view asks for; one without an entry in the map gets no
    // header.
    const auto found = columnsInfo.find(Columns(section));
    return found == columnsInfo.end() ? QVariant() : QVariant(found->second.header());
}

Qt::ItemFlags QueuedTabModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Views let the user toggle a box only where this flag is set, so the other columns cannot be
    // checked.
    if (index.isValid() && index.column() == Check)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// ---- check marks --------------------------------------------------------------------

void QueuedTabModel::setChecked(Item& item, bool checked)
{
    // The flag and the set must change together: hasChecked() and the early exit of getChecked()
    // look only at the set, while painting and the token list use the flag. Other code should set
    // marks through here.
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
    // The silent way in. The caller has to announce the change itself, as the proxy does once for
    // a whole range of rows.
    if (role == CheckedRole) {
        setChecked(item, value.toBool());
        return true;
    }
    if (role == Qt::CheckStateRole && index.column() == Check) {
        // Qt::Unchecked is 0 and Qt::Checked is 2, so toBool() reads a check state as well as a
        // plain bool.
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
    // The set has no order, so the tokens are collected from the rows, top to bottom.
    for (const Item& item : m_rows) {
        if (item.checked)
            tokens.append(item.token);
    }
    return tokens;
}

// Marks every row of the table, including rows that a proxy filters out; the proxy has its own
// checkAll() for the shown rows.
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
    // The new rows are gathered first because beginInsertRows() needs their exact number, and
    // tokens without a record are left out.
    std::vector<Item> added;
    added.reserve(size_t(tokens.size()));
    for (const unsigned long long token : tokens) {
        const auto found = store->find(token);
        if (found == store->end() || !found->second)
            continue;
        Item item;
        item.token = token;
        item.info = found->second;
        // The first sample holds the bytes already counted, so the speed covers only what is
        // transferred from now on.
        item.samples.push_back({found->second->progressSampleTime, found->second->transferredBytes});
        added.push_back(std::move(item));
    }
    if (added.empty())
        return;
    // Tokens come in ascending order from the controller; rows are then
    // found by binary search.
    unsigned long long previous = m_rows.empty() ? 0 : m_rows.back().token;
    // Checks that tokens keep strictly rising, across the seam to the existing rows as well. If
    // the last row has token 7 and 9 and 8 are added, 8 clears the flag; an equal token would too.
    // The first row of an empty table has nothing before it and is exempt. Once cleared the flag
    // stays so, and rowsOf() scans instead of searching.
    for (const Item& item : added) {
        if (!(m_rows.empty() && &item == &added.front()) && item.token <= previous)
            m_tokensAscending = false;
        previous = item.token;
    }
    // The announced range includes its last row: three rows added to five are rows 5 to 7.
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
    // The search from the bottom cannot fail, since the one from the top has found a row. Both
    // results are inclusive; in ten rows with the last match at row 6, rend() - back is 7, less
    // one gives 6.
    const auto back = std::find_if(m_rows.rbegin(), m_rows.rend(), carries);
    first = int(front - m_rows.begin());
    last = int(m_rows.rend() - back) - 1;
    return true;
}

// A plain scan that does not need ascending tokens; -1 means that no row carries the token.
int QueuedTabModel::_rowIndexByToken(unsigned long long token) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [token](const Item& item) { return item.token == token; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

// Works on the span from the first to the last affected row. With tokens 1 to 5 and {2, 4} to go,
// the span is rows 1 to 3: rows 2 and 3 are announced as removed, token 3 moves up to row 1, and
// row 1 is announced as changed.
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
    // The marks go before endRemoveRows(), so that whoever hears of the removal and asks
    // hasChecked() gets the new answer.
    for (const unsigned long long token : tokens)
        m_checked.remove(token);
    // The partition must be stable: it keeps the order of queuing and, with it, the ascending
    // tokens that rowsOf() searches by.
    const auto kept = std::stable_partition(spanBegin, spanEnd,
                                            [&tokens](const Item& item) { return !tokens.contains(item.token); });
    m_rows.erase(kept, spanEnd);
    endRemoveRows();
    // Nothing moved when the span was removed whole: with rows 1 to 3 all gone, last - removed is
    // 0 and lies before first.
    if (last - removed >= first)
        emit dataChanged(index(first, Check), index(last - removed, Time), _allRoles());
}

void QueuedTabModel::remove(const Tokens& tokens)
{
    if (tokens.size() >= kListRemovalBySet) {
        remove(TokenSet(tokens.begin(), tokens.end()));
        return;
    }
    // The row is looked up anew for each token, because every removal shifts the rows below it.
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
    // Every kind of change can alter a text, so any flag brings in DisplayRole. Both update()
    // methods stop earlier when no flag is set, so they do not pass an empty list on.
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

bool QueuedTabModel::_columnsRangeBy(const ChangeMap& changes, int& first, int& last)
{
    // Starts as an empty range, first past the last column and last before column 0, which touch()
    // widens. The result is one span: state and size together give StatusIcon to Progress, with
    // the untouched paths between them included.
    first = Time + 1;
    last = -1;
    const auto touch = [&](int from, int to) {
        first = std::min(first, from);
        last = std::max(last, to);
    };
    if (changes.stateChanged)
        touch(StatusIcon, Status);
    if (changes.sourceChanged)
        touch(Source, Source);
    if (changes.destinationChanged)
        touch(Destination, Destination);
    if (changes.errorChanged)
        touch(Status, Status); // its tool tip
    if (changes.progressChanged)
        touch(Status, Progress); // the status of an upload that waits for the device
    // The percentage is taken of the total, so a new size changes Progress too.
    if (changes.sizeChanged)
        touch(Size, Progress);
    if (changes.iconChanged)
        touch(Direction, StatusIcon);
    return last >= 0;
}

void QueuedTabModel::update(const ChangeMap& changes)
{
    int first = 0;
    int last = 0;
    // Without rows the last index would be row -1, which is invalid.
    if (m_rows.empty() || !_columnsRangeBy(changes, first, last))
        return;
    emit dataChanged(index(0, first), index(int(m_rows.size()) - 1, last), _rolesRangeBy(changes));
}

// Tokens without a row are skipped. Both ways return each row once and in ascending order, which
// update() needs to find its runs.
std::vector<int> QueuedTabModel::rowsOf(const Tokens& tokens) const
{
    std::vector<int> rows;
    rows.reserve(size_t(tokens.size()));
    if (m_tokensAscending) {
        const auto below = [](const Item& item, unsigned long long token) { return item.token < token; };
        for (const unsigned long long token : tokens) {
            const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), token, below);
            if (found != m_rows.end() && found->token == token)
                rows.push_back(int(found - m_rows.begin()));
        }
        // The tokens may come in any order or twice; unsorted rows would split runs and repeated
        // ones would be announced again.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }
    // With tokens out of order, one pass over the rows against a set replaces the binary search,
    // and the rows come out ascending by themselves.
    const TokenSet wanted(tokens.begin(), tokens.end());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (wanted.contains(m_rows[row].token))
            rows.push_back(int(row));
    }
    return rows;
}

void QueuedTabModel::update(const Tokens& tokens, const ChangeMap& changes)
{
    int firstColumn = 0;
    int lastColumn = 0;
    if (tokens.isEmpty() || !_columnsRangeBy(changes, firstColumn, lastColumn))
        return;
    const std::vector<int> rows = rowsOf(tokens);
    const QVector<int> roles = _rolesRangeBy(changes);
    // Each run of adjacent rows separately: a sorting proxy then looks at
    // those rows only, not at everything between the first and the last.
    for (size_t at = 0; at < rows.size();) {
        // Extends the run while the next row follows directly. Rows 2, 3, 4 and 9 give two
        // notifications, 2 to 4 and 9 alone.
        size_t end = at;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1)
            ++end;
        emit dataChanged(index(rows[at], firstColumn), index(rows[end], lastColumn), roles);
        at = end + 1;
    }
}
