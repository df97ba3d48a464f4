#pragma once

#include "deviceinfo/models/QmlWidgetModel.h"
#include "qmlkit/models/QmlSimpleListModel.h"

#include <QStringList>
#include <QVariantMap>

namespace qml::device_info {

// A list of rows addressed by a string key: the rows live in `listModel`
// (whose row entries QML reads as roles) and the key of row i is keys()[i].
// Rows are added only through setKey, so the two stay in step; removals of
// any kind reach rowsRemoved, which drops the keys. GUI thread only.
class QmlSummaryMapModel : public QmlWidgetModel
{
    Q_OBJECT
    Q_PROPERTY(qml::QmlSimpleListModel* listModel READ listModel NOTIFY listModelChanged)

public:
    explicit QmlSummaryMapModel(QObject* parent = nullptr);

    qml::QmlSimpleListModel* listModel() const { return m_listModel; }
    const QStringList& keys() const { return m_keys; }

    // Replaces the row of `key` in place or appends it; the row's index.
    int setKey(const QString& key, QVariantMap&& row);
    int setKey(const QString& key, const QVariantMap& row);

    virtual int _setKey(QString&& key, QVariantMap&& row);
    // The row of `key`, or -1.
    virtual int _findKey(const QString& key) const;

    static int register_type();

public slots:
    // False when no row has the key.
    virtual bool removeKey(const QString& key);
    virtual void clear();
    virtual int size() const;

signals:
    void listModelChanged();

protected slots:
    // Drops the keys of removed rows; rows never move, and _setKey adds the
    // key of every row it inserts.
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    qml::QmlSimpleListModel* m_listModel;
    QStringList m_keys;
};

} // namespace qml::device_info
