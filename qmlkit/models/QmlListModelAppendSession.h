/*
 * Declares the session that collects JS rows for one QmlListModel.
 */
#pragma once

#include "qmlkit/models/AppendSessionBase.h"

#include <QJSValue>
#include <QVector>

namespace qml {

// A forward declaration suffices and avoids a cycle, as QmlListModel.h includes this header.
class QmlListModel;

// Bulk append of rows into a QmlListModel.
class QmlListModelAppendSession : public AppendSessionBase
{
    Q_OBJECT

public:
    explicit QmlListModelAppendSession(QmlListModel* model, QObject* parent = nullptr);
    // Must call done() itself: in the base destructor commit() is no longer available.
    ~QmlListModelAppendSession() override;

    Q_INVOKABLE int append(QJSValue value);

protected:
    void commit() override;
    void discard() override;

private:
    QmlListModel* m_listModel = nullptr;
    QVector<QJSValue> m_rows;
};

} // namespace qml
