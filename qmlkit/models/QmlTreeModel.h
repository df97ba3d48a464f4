#pragma once

#include "qmlkit/core/QmlSmartPointer.h"

#include <QQmlPropertyMap>

#include <map>
#include <memory>

namespace qml {

// A property map whose values may be property maps again, read by QML as
// chained properties. The tree holds every sub-tree it stores.
class QmlTreeModel : public QQmlPropertyMap, public std::enable_shared_from_this<QmlTreeModel>
{
    Q_OBJECT

public:
    using sptr = QmlSmartPointer<QmlTreeModel>;

    explicit QmlTreeModel(QObject* parent = nullptr);
    ~QmlTreeModel() override;

    void insert(const QString& key, const sptr& subTree);
    sptr getSubTree(const QString& key) const;

    using QQmlPropertyMap::insert;

private:
    static int subTreeTypeId();
    QmlTreeModel* subTreeAt(const QString& key) const;

    mutable std::map<QmlTreeModel*, sptr> m_subTrees;
};

} // namespace qml

