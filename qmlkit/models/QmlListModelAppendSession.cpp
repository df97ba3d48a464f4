#include "qmlkit/models/QmlListModelAppendSession.h"

#include "qmlkit/models/QmlListModel.h"

namespace qml {

QmlListModelAppendSession::QmlListModelAppendSession(QmlListModel* model, QObject* parent)
    : AppendSessionBase(model, model ? model->count() : 0, parent)
    , m_listModel(model)
{
}

QmlListModelAppendSession::~QmlListModelAppendSession()
{
    // Rows given to the session are not lost when script code forgets done().
    done();
}

int QmlListModelAppendSession::append(QJSValue value)
{
    if (!hasModel())
        return -1;
    m_listModel->addRoles(value);
    m_rows.append(value);
    return takeNextRow();
}

void QmlListModelAppendSession::commit()
{
    m_listModel->appendRows(m_rows);
    m_rows.clear();
}

void QmlListModelAppendSession::discard()
{
    m_rows.clear();
}

} // namespace qml
