#pragma once

#include "qmlkit/tools/MultiObject.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QStringList>

class QObject;
class QQmlEngine;

namespace qml {

// One pass of the search for an object by objectName through JS values, QML
// object trees and Qt children. Each value is visited once per pass, so
// cyclic graphs end.
class ObjectSearch
{
public:
    ObjectSearch(QQmlEngine& engine, const QString& name);

    MultiObject searchValue(const QJSValue& value, int deep);
    MultiObject searchObject(QObject* object, int deep);

private:
    bool isNew(const MultiObject& value, const QString& fingerprint);
    MultiObject searchProperties(const QJSValue& value, int deep);
    MultiObject found(const MultiObject& value);
    static QString fingerprintOf(const QJSValue& value);
    static QString fingerprintOf(QObject* object);

    QQmlEngine& m_engine;
    QString m_name;
    QStringList m_path{QStringLiteral(".")};
    QHash<QString, QList<MultiObject>> m_visited;
};

} // namespace qml
