#pragma once

// Items by object name among the visual descendants of a root. Repeaters'
// delegates and pop-ups' contents have no object parent on that path, so
// QObject::findChild misses them.

#include <QList>
#include <QQuickItem>
#include <QString>

namespace testsupport {

inline QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

inline QList<QQuickItem*> findItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->objectName() == name)
        found.append(root);
    for (QQuickItem* child : root->childItems())
        found.append(findItems(child, name));
    return found;
}

} // namespace testsupport
