#pragma once

#include <QAbstractListModel>

namespace qml {

// Abstract list-model base with its own meta-object for models that bring
// their own rows.
class QmlAdvenceddListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
};

} // namespace qml
