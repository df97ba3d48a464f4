/*
 * Reports a fixed outcome from run: finished carries result 3 and an empty file path, with the JID
 * and event id given at construction.
 */
#include "signalling/hostcommands/LogCollectTask.h"

#include <QtDebug>

LogCollectTask::LogCollectTask(const QString& jid, const QString& name, const QString& logEventId,
                               const QString& args)
    : m_jid(jid), m_name(name), m_logEventId(logEventId), m_args(args)
{
}

void LogCollectTask::run()
{
    const int result = kResultNothingCollected;
    qDebug("Log collector result: %d", result);
    emit finished(m_jid, m_logEventId, result, QString());
}
