#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

#include <QJSValue>
#include <QList>
#include <QMetaObject>

namespace qml {

class QmlTrigger;

// Blocks a script until connected triggers deliver data, a terminator fires,
// every trigger goes away or a time limit passes; answers with a result
// object {status, code, error, description, result | reasons}.
class QmlTriggerWaiter : public QmlEngineDependant
{
    Q_OBJECT

public:
    explicit QmlTriggerWaiter(QQmlEngine& engine, QObject* parent = nullptr);
    ~QmlTriggerWaiter() override;

    Q_INVOKABLE bool connectTrigger(QJSValue trigger);
    Q_INVOKABLE bool setTermitator(QJSValue trigger);
    Q_INVOKABLE QJSValue wait();
    Q_INVOKABLE QJSValue wait(int maxTime);

    bool connectTrigger(QmlTrigger* trigger);

protected slots:
    void triggerActivated(QJSValue data);
    void triggerDeleted(QObject* trigger);
    void terminatorActivated(QJSValue data);
    void terminatorDeleted(QObject* trigger);

private:
    struct Record
    {
        QObject* trigger = nullptr;
        QMetaObject::Connection destroyed;
        QMetaObject::Connection activated;
    };

    enum class Answer { Ok, Timeout, NoTriggers, AllRemoved, Busy, Terminated };

    QJSValue waitFor(int maxTime);
    QJSValue answer(Answer kind);
    QJSValue indexedObject(const QList<QJSValue>& values) const;
    static void dropRecords(QList<Record>& records, QObject* trigger);

    QList<QJSValue> m_results;
    QList<QJSValue> m_reasons;
    QList<Record> m_triggers;
    QList<Record> m_terminators;
    bool m_busy = false;
};

} // namespace qml
