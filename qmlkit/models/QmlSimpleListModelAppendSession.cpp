/*
 * Buffers rows and gives them to the model in one batch, while the roles of each row are
 * registered as soon as it is appended.
 */
#include "qmlkit/models/QmlSimpleListModelAppendSession.h"

#include "qmlkit/models/QmlSimpleListModel.h"

namespace qml {

QmlSimpleListModelAppendSession::QmlSimpleListModelAppendSession(QmlSimpleListModel* model, QObject* parent)
    : AppendSessionBase(model, model ? model->count() : 0, parent)
    , m_listModel(model)
{
}

// The call belongs in this destructor: once the base destructor runs, m_rows and the commit()
// override of this class are gone.
QmlSimpleListModelAppendSession::~QmlSimpleListModelAppendSession()
{
    // Rows given to the session are not lost when script code forgets done().
    done();
}

int QmlSimpleListModelAppendSession::append(QVariantMap value)
{
    if (!hasModel())
        return -1;
    m_listModel->addRoles(value);
    m_rows.append(value);
    return takeNextRow();
}

void QmlSimpleListModelAppendSession::commit()
{
    m_listModel->appendRows(m_rows);
    // Emptied so that a second commit cannot append the same rows again.
    m_rows.clear();
}

void QmlSimpleListModelAppendSession::discard()
{
    m_rows.clear();
}

} // namespace qml
