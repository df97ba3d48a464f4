/*
 * Declares a session that collects rows for a list model; the base class drives it through
 * commit() and discard().
 */
#pragma once

#include "qmlkit/models/AppendSessionBase.h"

#include <QVariantMap>
#include <QVector>

namespace qml {

// A forward declaration is enough for the pointer, and including the model's header, which
// includes this one, would be circular.
class QmlSimpleListModel;

// Bulk append of rows into a QmlSimpleListModel.
class QmlSimpleListModelAppendSession : public AppendSessionBase
{
    Q_OBJECT

public:
    explicit QmlSimpleListModelAppendSession(QmlSimpleListModel* model, QObject* parent = nullptr);
    ~QmlSimpleListModelAppendSession() override;

    Q_INVOKABLE int append(QVariantMap value);

protected:
    void commit() override;
    void discard() override;

private:
    // Not owned; append() asks hasModel() before using it.
    QmlSimpleListModel* m_listModel = nullptr;
    QVector<QVariantMap> m_rows;
};

} // namespace qml
