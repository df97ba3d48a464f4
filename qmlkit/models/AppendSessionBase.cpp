/*
 * Ends a bulk append once, either by committing the waiting rows or by discarding them when the
 * model dies.
 */
#include "qmlkit/models/AppendSessionBase.h"

namespace qml {

AppendSessionBase::AppendSessionBase(QObject* model, int start, QObject* parent)
    : QmlQObject(parent)
    , m_model(model)
    , m_start(start)
{
    if (model)
        m_connection = connect(model, &QObject::destroyed, this, &AppendSessionBase::onListModelRemoved);
}

void AppendSessionBase::done()
{
    if (m_model && m_appended > 0)
        commit();
    disconnect(m_connection);
    // Makes a second done() do nothing, such as the one from a session's destructor.
    m_model = nullptr;
}

void AppendSessionBase::onListModelRemoved(QObject* model)
{
    if (model != m_model)
        return;
    m_model = nullptr;
    discard();
}

} // namespace qml
