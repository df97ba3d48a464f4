#pragma once

#include <QAbstractListModel>
#include <QDateTime>

#include <deque>

// The event log of the remote connection dialog's remote-tool panel: one row
// per action of a remote tool, newest first (row 0), shown as one line of
// HTML with the time, the action in the tool's colour and a shortened text.
// Rows are kept until clear; there is no limit. GUI thread only.
class LogsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum RemoteTool : int {
        File = 0,
        Process = 1,
        Service = 2,
        Events = 3,
    };

    // The plain text that Copy puts on the clipboard for a row.
    static constexpr int CopyTextRole = Qt::UserRole + 1;

    struct LogItem
    {
        QDateTime time; // local time; null for a separator row
        RemoteTool tool = File;
        QString commandText; // translated action text, or the command name
        QString fullText;
        QString shortText; // as it fits the view
    };

    explicit LogsListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void addLog(const LogItem& item);
    void addSeparator();
    void clear();

private:
    std::deque<LogItem> mItems;
};

// The colour of each tool's action text; an unknown tool gets an empty one.
QString remoteToolColor(LogsListModel::RemoteTool tool);

namespace StringLiterals {
// One displayed row: %1 time, %2 action text, %3 the tool's colour, %4 text.
extern const QString logViewPattern;
} // namespace StringLiterals
