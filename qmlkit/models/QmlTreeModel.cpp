/*
 * Stores sub-trees in a property map as raw pointers, which QML can chain through, and keeps a
 * smart pointer to each in m_subTrees under the same address. The variant in the map owns nothing,
 * so it is the m_subTrees entry that holds the object.
 */
#include "qmlkit/models/QmlTreeModel.h"

namespace qml {

QmlTreeModel::QmlTreeModel(QObject* parent)
    : QQmlPropertyMap(this, parent)
{
    subTreeTypeId();
}

QmlTreeModel::~QmlTreeModel()
{
    m_subTrees.clear();
}

int QmlTreeModel::subTreeTypeId()
{
    static const int id = qRegisterMetaType<QmlTreeModel*>("qml::QmlTreeModel*");
    return id;
}

QmlTreeModel* QmlTreeModel::subTreeAt(const QString& key) const
{
    if (!contains(key))
        return nullptr;
    const QVariant held = value(key);
    if (held.userType() != subTreeTypeId())
        return nullptr;
    return held.value<QmlTreeModel*>();
}

void QmlTreeModel::insert(const QString& key, const sptr& subTree)
{
    if (QmlTreeModel* old = subTreeAt(key)) {
        // Storing the same sub-tree again must not reach the erase below, which would drop its
        // holder.
        if (old == subTree.get())
            return;
        m_subTrees.erase(old);
    }
    QQmlPropertyMap::insert(key, QVariant::fromValue(subTree.get()));
    m_subTrees.emplace(subTree.get(), subTree);
}

QmlTreeModel::sptr QmlTreeModel::getSubTree(const QString& key) const
{
    QmlTreeModel* subTree = subTreeAt(key);
    if (!subTree)
        return sptr();
    // Gives null for a sub-tree that no shared pointer owns, for example one put in as a plain
    // pointer; the caller then gets an empty result.
    std::shared_ptr<QmlTreeModel> holder = subTree->weak_from_this().lock();
    if (!holder)
        return sptr();
    sptr shared = sptr::share(holder);
    // Does nothing if a holder is already stored under this address.
    m_subTrees.emplace(subTree, shared);
    return shared;
}

} // namespace qml
