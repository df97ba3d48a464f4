#pragma once

#include "qmlkit/core/QmlQObject.h"

namespace qml {

// Book-keeping of a bulk append into a list model: the rows go in without a
// signal and `done()` announces the range once. Inert after `done()` or once
// the model is destroyed.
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
    virtual void announce(int first, int last) = 0;

private:
    QObject* m_model = nullptr;
    QMetaObject::Connection m_connection;
    int m_start = 0;
    int m_appended = 0;
};

} // namespace qml
