#pragma once

#include "qmlkit/models/AppendSessionBase.h"

#include <QJSValue>

namespace qml {

class QmlListModel;

// Bulk append of JS rows into a QmlListModel.
class QmlListModelAppendSession : public AppendSessionBase
{
    Q_OBJECT

public:
    explicit QmlListModelAppendSession(QmlListModel* model, QObject* parent = nullptr);

    Q_INVOKABLE int append(QJSValue value);

protected:
    void announce(int first, int last) override;

private:
    QmlListModel* m_listModel = nullptr;
};

} // namespace qml
