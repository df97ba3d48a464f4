#pragma once

#include "qmlkit/core/QmlQObject.h"

namespace qml {

// Book-keeping of a bulk append into a list model. The rows wait in the
// session and reach the model in one insertion at `done()`, so views and the
// model's row count never disagree. Inert after `done()` or once the model is
// destroyed; rows still waiting when the session goes are committed then.
class AppendSessionBase : public QmlQObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void done();

public slots:
    void onListModelRemoved(QObject* model);

protected:
    AppendSessionBase(QObject* model, int start, QObject* parent);

    bool hasModel() const { return m_model != nullptr; }
    // Index the next appended row gets; counts it.
    int takeNextRow() { return m_start + m_appended++; }
    // Hands the waiting rows to the model in one announced insertion.
    virtual void commit() = 0;
    // Drops the waiting rows of a model that is gone.
    virtual void discard() = 0;

private:
    QObject* m_model = nullptr;
    QMetaObject::Connection m_connection;
    int m_start = 0;
    int m_appended = 0;
};

} // namespace qml
