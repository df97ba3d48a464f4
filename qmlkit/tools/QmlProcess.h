#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QVariantList>

namespace qml {

// "Process": runs a program (never through a shell) with a time limit and
// answers with its exit data and its standard-error text.
class QmlProcess : public IQmlExtention
{
    Q_OBJECT

public:
    enum ExitStatus { NormalExit = 0, CrashExit = 1 };
    Q_ENUM(ExitStatus)
    enum ProcessError { FailedToStart = 0, Crashed = 1, Timedout = 2, ReadError = 3, WriteError = 4, UnknownError = 5 };
    Q_ENUM(ProcessError)
    enum ProcessChannel { StandardOutput = 0, StandardError = 1 };
    Q_ENUM(ProcessChannel)

    QmlProcess(QQmlEngine& engine, QObject* parent);

    static QmlProcess* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                             QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE QJSValue system(int timeout, QString program, QVariantList arguments);
};

} // namespace qml

