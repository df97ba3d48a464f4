/*
 * Walks depth-first through JS members and Qt children until something carries the wanted
 * objectName. searchValue() and searchObject() test the name, then the depth, then the visited
 * table, and the levels below are entered with a depth of one less. The first hit ends the walk
 * and is passed up unchanged. m_path grows and shrinks with the recursion, and found() logs it
 * while it is still whole. The visited table is not cleared, so each pass needs a new instance.
 */
#include "qmlkit/tools/ObjectSearch.h"

#include <QDateTime>
#include <QDebug>
#include <QJSValueIterator>
#include <QQmlEngine>

namespace qml {

namespace {

const QString kObjectName = QStringLiteral("objectName");

bool isDescendable(const QJSValue& value)
{
    if (!(value.isObject() || value.isArray()))
        return false;
    // isObject() is also true for dates, errors and functions, so these are ruled out by hand;
    // plain values such as numbers have no members to search.
    return !(value.isDate() || value.isNull() || value.isUndefined() || value.isError() || value.isCallable());
}

// Restores C++ ownership after wrapping, since otherwise a native object merely visited by the
// search could be deleted by the collector.
QJSValue wrapKeepingOwnership(QQmlEngine& engine, QObject* object)
{
    const bool jsOwned = QQmlEngine::objectOwnership(object) == QQmlEngine::JavaScriptOwnership;
    QJSValue wrapper = engine.newQObject(object);
    if (!jsOwned)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return wrapper;
}

} // namespace

ObjectSearch::ObjectSearch(QQmlEngine& engine, const QString& name)
    : m_engine(engine)
    , m_name(name)
{
}

QString ObjectSearch::fingerprintOf(QObject* object)
{
    QString print = QStringLiteral("Q[") + QString::number(quintptr(object)) + QStringLiteral("]");
    if (!object->objectName().isEmpty())
        print += QStringLiteral("N:") + object->objectName();
    return print;
}

// A fingerprint only picks the bucket in m_visited and need not be unique: unnamed plain objects
// share "O[]" and are told apart by the comparison in isNew(). A wrapped QObject gets the same
// print as the bare pointer, so both forms meet in one bucket. Dates, errors and arrays are tested
// before the general object case, which would also accept them.
QString ObjectSearch::fingerprintOf(const QJSValue& value)
{
    if (value.isQObject() && value.toQObject())
        return fingerprintOf(value.toQObject());
    if (value.isNumber())
        return QStringLiteral("V:") + value.toString();
    if (value.isDate())
        return QStringLiteral("V:") + value.toDateTime().toString(Qt::TextDate);
    if (value.isError())
        return QStringLiteral("V:") + value.toString();
    if (value.isBool())
        return QStringLiteral("V:") + (value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    if (value.isString())
        return QStringLiteral("V:") + value.toString();
    if (value.isArray())
        return QStringLiteral("A");
    if (value.isObject()) {
        QString print = QStringLiteral("O[]");
        const QJSValue objectName = value.property(kObjectName);
        if (!objectName.isUndefined() && !objectName.toString().isEmpty())
            print += QStringLiteral("N:") + objectName.toString();
        return print;
    }
    return QString();
}

bool ObjectSearch::isNew(const MultiObject& value, const QString& fingerprint)
{
    QList<MultiObject>& seen = m_visited[fingerprint];
    if (seen.contains(value))
        return false;
    seen.append(value);
    return true;
}

MultiObject ObjectSearch::found(const MultiObject& value)
{
    qDebug().noquote() << "Path to the object" << (QLatin1Char('"') + m_name + QLatin1Char('"') + QLatin1Char(':'))
                       << m_path.join(QLatin1Char('.'));
    return value;
}

MultiObject ObjectSearch::searchValue(const QJSValue& value, int deep)
{
    const QJSValue objectName = value.property(kObjectName);
    if (value.hasProperty(kObjectName) && objectName.toString() == m_name)
        return found(MultiObject(value));
    // At depth 0 the name has been tested but the value is not marked as visited, so a shorter
    // path can still search its members later. A negative depth never reaches 0 and sets no limit.
    if (deep == 0 || !isNew(MultiObject(value), fingerprintOf(value)))
        return MultiObject();
    if (value.isQObject() && value.toQObject())
        return searchObject(value.toQObject(), deep);
    return searchProperties(value, deep);
}

MultiObject ObjectSearch::searchProperties(const QJSValue& value, int deep)
{
    QJSValueIterator it(value);
    while (it.hasNext()) {
        it.next();
        // Following these would lead from the data into shared prototype objects.
        if (it.name() == QLatin1String("prototype") || it.name() == QLatin1String("__proto__"))
            continue;
        const QJSValue member = it.value();
        if (!isDescendable(member))
            continue;
        m_path.append(QStringLiteral("JSProperty:[") + it.name() + QStringLiteral("]"));
        MultiObject hit = member.isQObject() && member.toQObject() ? searchObject(member.toQObject(), deep - 1)
                                                                   : searchValue(member, deep - 1);
        m_path.removeLast();
        if (hit.kind() != MultiObject::Kind::None)
            return hit;
    }
    return MultiObject();
}

MultiObject ObjectSearch::searchObject(QObject* object, int deep)
{
    if (object->objectName() == m_name)
        return found(MultiObject(object));
    if (deep == 0 || !isNew(MultiObject(object), fingerprintOf(object)))
        return MultiObject();
    // Only an object known to a QML engine has its properties read as JS; others are searched
    // through their children alone.
    if (qmlEngine(object)) {
        MultiObject hit = searchProperties(wrapKeepingOwnership(m_engine, object), deep);
        if (hit.kind() != MultiObject::Kind::None)
            return hit;
    }
    for (QObject* child : object->children()) {
        QString segment;
        if (m_name.isEmpty())
            segment = QStringLiteral("QChild:[0x") + QString::number(quintptr(child), 16) + QStringLiteral("]");
        else
            segment = QStringLiteral("QChild:[")
                      + (child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                       : child->objectName())
                      + QStringLiteral("]");
        m_path.append(segment);
        MultiObject hit = searchObject(child, deep - 1);
        m_path.removeLast();
        if (hit.kind() != MultiObject::Kind::None)
            return hit;
    }
    return MultiObject();
}

} // namespace qml
