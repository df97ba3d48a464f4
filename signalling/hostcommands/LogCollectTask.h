#pragma once

#include <QObject>
#include <QRunnable>
#include <QString>

// Collects the logs that a log_event asked for, on a pool thread. This
// program collects nothing: the run reports result 3 and no file.
class LogCollectTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    static inline const QString TASK_NAME = QStringLiteral("log_collector_task");
    static constexpr int kResultNothingCollected = 3;

    LogCollectTask(const QString& jid, const QString& name, const QString& logEventId, const QString& args);

    void run() override;

signals:
    void finished(QString jid, QString logEventId, int result, QString resultFile);

private:
    QString m_jid;
    QString m_name;
    QString m_logEventId;
    QString m_args;
};
