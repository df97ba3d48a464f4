#include "qmlkit/models/QmlSimpleListModelAppendSession.h"

#include "qmlkit/models/QmlSimpleListModel.h"

namespace qml {

QmlSimpleListModelAppendSession::QmlSimpleListModelAppendSession(QmlSimpleListModel* model, QObject* parent)
    : AppendSessionBase(model, model ? model->count() : 0, parent)
    , m_listModel(model)
{
}

int QmlSimpleListModelAppendSession::append(QVariantMap value)
{
    if (!hasModel())
        return -1;
    m_listModel->appendSilently(value);
    return takeNextRow();
}

void QmlSimpleListModelAppendSession::announce(int first, int last)
{
    m_listModel->announceAppended(first, last);
}

} // namespace qml
