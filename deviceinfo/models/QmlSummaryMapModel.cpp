/*
 * Keeps a list of rows and a parallel list of their keys. Writes pass through _setKey, which looks
 * the key up and then replaces or appends; removals touch only the list model, whose rowsRemoved
 * signal comes back to the slot that erases the matching keys.
 */
#include "deviceinfo/models/QmlSummaryMapModel.h"

#include "deviceinfo/models/ModuleRegistration.h"

#include <algorithm>

namespace qml::device_info {

QmlSummaryMapModel::QmlSummaryMapModel(QObject* parent)
    : QmlWidgetModel(parent)
    , m_listModel(new qml::QmlSimpleListModel(this))
{
    // The list has this object as its parent, so the QML garbage collector must not delete it.
    QQmlEngine::setObjectOwnership(m_listModel, QQmlEngine::CppOwnership);
    connect(m_listModel, &QAbstractItemModel::rowsRemoved, this, &QmlSummaryMapModel::rowsRemoved);
}

int QmlSummaryMapModel::setKey(const QString& key, QVariantMap&& row)
{
    return _setKey(QString(key), std::move(row));
}

int QmlSummaryMapModel::setKey(const QString& key, const QVariantMap& row)
{
    return _setKey(QString(key), QVariantMap(row));
}

int QmlSummaryMapModel::_setKey(QString&& key, QVariantMap&& row)
{
    const int index = _findKey(key);
    if (index >= 0) {
        m_listModel->set(index, std::move(row));
        return index;
    }
    // The key goes in after the row: the list model's insertion signal must
    // not find a key without its row.
    const int appended = m_listModel->append(std::move(row));
    // The new key lands at the index append gave its row, as both lists were equally long before.
    m_keys.append(std::move(key));
    return appended;
}

int QmlSummaryMapModel::_findKey(const QString& key) const
{
    return m_keys.indexOf(key);
}

bool QmlSummaryMapModel::removeKey(const QString& key)
{
    const int index = _findKey(key);
    if (index < 0)
        return false;
    // rowsRemoved drops the key.
    m_listModel->remove(index);
    return true;
}

void QmlSummaryMapModel::clear()
{
    m_listModel->clear();
}

int QmlSummaryMapModel::size() const
{
    return m_listModel->count();
}

void QmlSummaryMapModel::rowsRemoved(const QModelIndex&, int first, int last)
{
    if (first > last || first < 0 || first >= m_keys.size())
        return;
    // The signal's last row is inclusive while erase wants an open end: for keys a, b, c, d and
    // rows 1 to 2, end is 3 and a, d stay.
    const int end = std::min(last + 1, int(m_keys.size()));
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + end);
}

int QmlSummaryMapModel::register_type()
{
    return registerDeviceInfoType<QmlSummaryMapModel>("QmlListSummaryModel");
}

} // namespace qml::device_info
