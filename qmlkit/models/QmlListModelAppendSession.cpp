#include "qmlkit/models/QmlListModelAppendSession.h"

#include "qmlkit/models/QmlListModel.h"

namespace qml {

QmlListModelAppendSession::QmlListModelAppendSession(QmlListModel* model, QObject* parent)
    : AppendSessionBase(model, model ? model->count() : 0, parent)
    , m_listModel(model)
{
}

int QmlListModelAppendSession::append(QJSValue value)
{
    if (!hasModel())
        return -1;
    m_listModel->appendSilently(value);
    return takeNextRow();
}

void QmlListModelAppendSession::announce(int first, int last)
{
    m_listModel->announceAppended(first, last);
}

} // namespace qml
