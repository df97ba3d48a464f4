#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

namespace portal {

// Portal calls that wait for their answer from QML. Each call has a fresh
// id, one callback and a time limit; the callback runs exactly once: with
// the answer, with an empty answer when the limit passes, or with an empty
// answer when the calls are closed. Answers to unknown or finished ids are
// dropped. Lives on the GUI thread.
class PendingPortalCalls : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QJsonObject& answer)>;

    explicit PendingPortalCalls(QObject* parent = nullptr);
    ~PendingPortalCalls() override;

    void setTimeout(int ms) { m_timeoutMs = ms; }
    int timeout() const { return m_timeoutMs; }

    // Registers a call of the given kind and returns its id. Once closed, the
    // callback runs at once with an empty answer and the id is empty.
    QString add(const QString& kind, Callback callback);
    // False when the id is unknown or was answered already.
    bool answer(const QString& id, const QJsonObject& answer);
    // Answers every waiting call with an empty answer.
    void close();

    int waiting() const { return m_calls.size(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Call
    {
        QString kind;
        Callback callback;
        int timerId = 0;
    };

    bool finish(const QString& id, const QJsonObject& answer);

    QHash<QString, Call> m_calls;
    QHash<int, QString> m_idByTimer;
    int m_timeoutMs;
    bool m_closed = false;
};

} // namespace portal
