#pragma once

#include "qmlkit/models/AppendSessionBase.h"

#include <QVariantMap>

namespace qml {

class QmlSimpleListModel;

// Bulk append of map rows into a QmlSimpleListModel.
class QmlSimpleListModelAppendSession : public AppendSessionBase
{
    Q_OBJECT

public:
    explicit QmlSimpleListModelAppendSession(QmlSimpleListModel* model, QObject* parent = nullptr);

    Q_INVOKABLE int append(QVariantMap value);

protected:
    void announce(int first, int last) override;

private:
    QmlSimpleListModel* m_listModel = nullptr;
};

} // namespace qml
