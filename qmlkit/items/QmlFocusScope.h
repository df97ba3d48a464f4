/*
 * Declares a Quick item that stores a script-supplied focus order, the index of the current
 * candidate and a pointer to it, and shows them to QML as three properties with a change signal
 * each. The getters return the stored members without recomputing anything. Changes come in
 * through the setters, the invokable steps, the protected slots and the two focus event overrides.
 */
#pragma once

#include <QJSValue>
#include <QQuickItem>

#include <vector>

namespace qml {

// Tracks the current item of an ordered list of focus candidates that QML
// supplies and steps to the next ready one. It announces the current item;
// the QML around it gives that item the focus.
class QmlFocusScope : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QJSValue focusOrder READ focusOrder WRITE setFocusOrder NOTIFY focusOrderChanged)
    Q_PROPERTY(int currentFocusedIndex READ currentFocusedIndex WRITE setCurrentFocusedIndex NOTIFY currentFocusedIndexChanged)
    Q_PROPERTY(QQuickItem* currentFocusedItem READ currentFocusedItem NOTIFY currentFocusedItemChanged)

public:
    explicit QmlFocusScope(QQuickItem* parent = nullptr);

    QJSValue focusOrder() const { return m_focusOrder; }
    void setFocusOrder(const QJSValue& value);
    int currentFocusedIndex() const { return m_currentIndex; }
    // The result reaches C++ callers alone: a write to the QML property drops it, and the method
    // is not invokable.
    bool setCurrentFocusedIndex(int index);
    QQuickItem* currentFocusedItem() const { return m_currentItem; }

    Q_INVOKABLE bool focuseOnNext();
    Q_INVOKABLE bool focuseCurrentObject();
    Q_INVOKABLE void focuseOnObject(QQuickItem* item);

signals:
    void focusOrderChanged();
    void currentFocusedIndexChanged();
    void currentFocusedItemChanged();

protected slots:
    void onActiveFocusChanged();
    void onItemDestroyed(QObject* item);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QJSValue _getOrderList() const;
    void _setItemOrederList(std::vector<QQuickItem*>& list) const;
    static bool _isReadyForFocus(const QQuickItem* item);
    // Static, so it judges the passed list without any state of the scope; position is a non-const
    // reference through which the caller's index can change.
    static bool _findReadyItem(const std::vector<QQuickItem*>& list, int& position);
    void _permanentlySetCurrentFocusedItem(QQuickItem* item);
    void _setCurrentFocusedIndex(int index);
    void _setCurrentFocusedItemFromOrderList(const std::vector<QQuickItem*>& list, int position);
    void _setCurrentFocusedItem(QQuickItem* item);
    void _notifyAboutChanges();
    bool stepFrom(int position);

    QJSValue m_focusOrder;
    int m_currentIndex = -1;
    // A raw pointer, which unlike a QPointer does not become null by itself when the item is
    // destroyed.
    QQuickItem* m_currentItem = nullptr;
    QMetaObject::Connection m_connection;
    bool m_itemChangePending = false;
    bool m_indexChangePending = false;
};

} // namespace qml
