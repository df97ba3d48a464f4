/*
 * Stores log entries newest first and turns them into text only when a view asks: HTML for
 * display, the full text for the tooltip and a plain line for copying. A separator is an ordinary
 * row made from an empty item.
 */
#include "widgets/connection/LogsListModel.h"

#include <QMap>

namespace StringLiterals {
// The extern declaration in the header gives this constant external linkage; const alone would
// keep it local.
const QString logViewPattern = QStringLiteral(
    "<p><span style=\" font-size:14px; color:#a9adb3;\">%1 </span>"
    "<span style=\" font-size:14px; color:%3;\">%2 </span>"
    "<span style=\" font-size:14px; color:#f3f4f4;\">%4</span></p>");
} // namespace StringLiterals

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QMap<LogsListModel::RemoteTool, QString>& remoteToolColorTable()
{
    static QMap<LogsListModel::RemoteTool, QString> table{
        {LogsListModel::File, QStringLiteral("#89C1FE")},
        {LogsListModel::Process, QStringLiteral("#BCBCFA")},
        {LogsListModel::Service, QStringLiteral("#C1C36D")},
        {LogsListModel::Events, QStringLiteral("#6BC39A")},
    };
    return table;
}
} // namespace

QString remoteToolColor(LogsListModel::RemoteTool tool)
{
    // For a tool outside the table, operator[] inserts an empty colour, so the table must stay
    // non-const.
    return remoteToolColorTable()[tool];
}

LogsListModel::LogsListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int LogsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mItems.size());
}

QVariant LogsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= mItems.size())
        return {};
    const LogItem& item = mItems[size_t(index.row())];
    const QString time = item.time.isNull() ? QString() : item.time.toString(kTimeFormat);
    switch (role) {
    // The four-argument arg fills all markers in one pass, so a "%1" inside an action name is not
    // expanded.
    case Qt::DisplayRole:
        // Action names and texts come from the remote side: shown as typed.
        return StringLiterals::logViewPattern.arg(time, item.commandText.toHtmlEscaped(), remoteToolColor(item.tool),
                                                  item.shortText.toHtmlEscaped());
    case Qt::ToolTipRole:
        return item.fullText;
    case CopyTextRole:
        return QStringLiteral("%1 %2 %3").arg(time, item.commandText, item.fullText);
    default:
        return {};
    }
}

void LogsListModel::addLog(const LogItem& item)
{
    // Row 0 is announced before the insertion, which lets views move their selection down with the
    // existing rows.
    beginInsertRows(QModelIndex(), 0, 0);
    mItems.push_front(item);
    endInsertRows();
}

void LogsListModel::addSeparator()
{
    // Its null time and empty texts show as a blank row, which copies as two spaces.
    addLog(LogItem());
}

void LogsListModel::clear()
{
    beginResetModel();
    mItems.clear();
    endResetModel();
}
