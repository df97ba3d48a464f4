/*
 * Walks a focus order supplied from QML and tracks which of its items is current. Each step
 * rereads the order, picks an index and item, marks what changed and only then emits, so handlers
 * see both values updated. No method here hands active focus to the chosen item; the choice is
 * only reported through the change signals. The focus handlers at the end just write log output
 * and pass events on.
 */
#include "qmlkit/items/QmlFocusScope.h"

#include <QDebug>
#include <QJSValueIterator>
#include <QQuickWindow>

#include <algorithm>

namespace qml {

QmlFocusScope::QmlFocusScope(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope, true);
    connect(this, &QQuickItem::activeFocusChanged, this, &QmlFocusScope::onActiveFocusChanged);
}

void QmlFocusScope::setFocusOrder(const QJSValue& value)
{
    // equals() compares arrays by identity, so an array edited in place emits nothing here; its
    // new contents are still read at the next step.
    if (value.equals(m_focusOrder))
        return;
    m_focusOrder = value;
    emit focusOrderChanged();
}

QJSValue QmlFocusScope::_getOrderList() const
{
    if (m_focusOrder.isArray())
        return m_focusOrder;
    if (m_focusOrder.isCallable()) {
        // Called on a copy, since call() is not const while this method is. The function runs at
        // each lookup, so it may return a different array every time.
        QJSValue result = QJSValue(m_focusOrder).call();
        if (result.isArray())
            return result;
    }
    return QJSValue();
}

void QmlFocusScope::_setItemOrederList(std::vector<QQuickItem*>& list) const
{
    list.clear();
    const QJSValue array = _getOrderList();
    if (!array.isArray())
        return;
    const int length = array.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i) {
        const QJSValue element = array.property(quint32(i));
        // Entries that are not items are dropped, so positions count the filtered list: in [a,
        // null, b], b has position 1.
        if (auto* item = qobject_cast<QQuickItem*>(element.toQObject()))
            list.push_back(item);
    }
}

bool QmlFocusScope::_isReadyForFocus(const QQuickItem* item)
{
    return item && item->hasFocus() && item->activeFocusOnTab() && item->isEnabled();
}

// Moves `position` to the first ready item at or after it, going round once, and sets it to -1 if
// there is none. The result is true when the search passed the end or the list is empty: with
// three items, position 2 and only item 0 ready, candidate 3 becomes 0 and true is returned.
bool QmlFocusScope::_findReadyItem(const std::vector<QQuickItem*>& list, int& position)
{
    const int size = int(list.size());
    if (size == 0) {
        position = -1;
        return true;
    }
    // A position outside the list starts again at 0, which does not count as wrapping.
    if (position < 0 || position >= size)
        position = 0;
    if (_isReadyForFocus(list[position]))
        return false;
    const int start = position;
    bool wrapped = false;
    for (int step = 1; step < size; ++step) {
        int candidate = start + step;
        if (candidate >= size) {
            candidate -= size;
            wrapped = true;
        }
        if (_isReadyForFocus(list[candidate])) {
            position = candidate;
            return wrapped;
        }
    }
    position = -1;
    return false;
}

void QmlFocusScope::_permanentlySetCurrentFocusedItem(QQuickItem* item)
{
    if (item == m_currentItem)
        return;
    // The old item's destruction must no longer reach onItemDestroyed(), which would clear the new
    // item.
    disconnect(m_connection);
    m_currentItem = item;
    if (item)
        m_connection = connect(item, &QObject::destroyed, this, &QmlFocusScope::onItemDestroyed);
    m_itemChangePending = true;
}

void QmlFocusScope::_setCurrentFocusedIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    m_indexChangePending = true;
}

void QmlFocusScope::_setCurrentFocusedItemFromOrderList(const std::vector<QQuickItem*>& list, int position)
{
    const bool inside = position >= 0 && position < int(list.size());
    _permanentlySetCurrentFocusedItem(inside ? list[position] : nullptr);
}

void QmlFocusScope::_setCurrentFocusedItem(QQuickItem* item)
{
    _permanentlySetCurrentFocusedItem(item);
    if (!item)
        return;
    std::vector<QQuickItem*> list;
    _setItemOrederList(list);
    // An item outside the order still becomes current, and the index then keeps its old value.
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        _setCurrentFocusedIndex(int(found - list.begin()));
}

void QmlFocusScope::_notifyAboutChanges()
{
    if (m_itemChangePending) {
        // Cleared before the signal, so a handler that calls back into this class does not emit
        // the same change twice.
        m_itemChangePending = false;
        emit currentFocusedItemChanged();
    }
    if (m_indexChangePending) {
        m_indexChangePending = false;
        emit currentFocusedIndexChanged();
    }
}

bool QmlFocusScope::setCurrentFocusedIndex(int index)
{
    std::vector<QQuickItem*> list;
    _setItemOrederList(list);
    const bool inside = index >= 0 && index < int(list.size());
    // An index out of range leaves no current item, yet is still stored below; the caller learns
    // of it from the false result.
    _setCurrentFocusedItemFromOrderList(list, index);
    _setCurrentFocusedIndex(index);
    _notifyAboutChanges();
    return inside;
}

void QmlFocusScope::focuseOnObject(QQuickItem* item)
{
    _setCurrentFocusedItem(item);
    _notifyAboutChanges();
}

bool QmlFocusScope::stepFrom(int position)
{
    std::vector<QQuickItem*> list;
    _setItemOrederList(list);
    const bool flag = _findReadyItem(list, position);
    // After a search that found nothing, position is -1: the item is cleared and the next
    // focuseOnNext() starts at 0.
    _setCurrentFocusedIndex(position);
    _setCurrentFocusedItemFromOrderList(list, position);
    _notifyAboutChanges();
    return flag;
}

bool QmlFocusScope::focuseOnNext()
{
    return stepFrom(m_currentIndex + 1);
}

bool QmlFocusScope::focuseCurrentObject()
{
    // Stays where it is if the current item is ready, and otherwise goes on to the next ready one.
    return stepFrom(m_currentIndex);
}

void QmlFocusScope::onItemDestroyed(QObject* item)
{
    if (!item)
        return;
    if (m_currentItem) {
        disconnect(m_connection);
        // The pointer is dropped before the signal, so handlers do not receive an object that is
        // being destroyed. The index stays, so a later step continues from that place.
        m_currentItem = nullptr;
        m_itemChangePending = false;
        emit currentFocusedItemChanged();
    } else if (m_itemChangePending) {
        m_itemChangePending = false;
        emit currentFocusedItemChanged();
    }
    if (m_indexChangePending) {
        m_indexChangePending = false;
        emit currentFocusedIndexChanged();
    }
}

void QmlFocusScope::onActiveFocusChanged()
{
    qDebug() << "[QmlFocusScope::activeFocusChanged] activeFocus:" << hasActiveFocus();
    if (window() && window()->activeFocusItem())
        qDebug() << "[QmlFocusScope::activeFocusChanged] activeFocusItem: " << window()->activeFocusItem()->objectName();
}

void QmlFocusScope::focusInEvent(QFocusEvent* event)
{
    qDebug() << "[QmlFocusScope::focusInEvent] gotFocus:" << event->gotFocus() << "lostFocus: " << event->lostFocus();
    QQuickItem::focusInEvent(event);
}

void QmlFocusScope::focusOutEvent(QFocusEvent* event)
{
    qDebug() << "[QmlFocusScope::focusOutEvent] gotFocus:" << event->gotFocus() << "lostFocus: " << event->lostFocus();
    QQuickItem::focusOutEvent(event);
}

} // namespace qml
