/*
 * Puts Qt's object ownership calls behind small static helpers, with which a holder's policy keeps
 * an object native while held and may hand it to the QML engine on release. The second class
 * forwards each call to the first, so both give the same answers.
 */
#include "qmlkit/core/OwnershipPolicyTools.h"

#include <QQmlEngine>

namespace qml {

bool OwnershipPolicyTools::isAssociatedWithQmlEngine(QObject* object)
{
    if (qmlEngine(object))
        return true;
    // Covers an object that has no QML context but was wrapped by an engine; a plain QJSEngine
    // fails the cast and does not count.
    return qobject_cast<QQmlEngine*>(qjsEngine(object)) != nullptr;
}

void OwnershipPolicyTools::setQmlOwnership(QObject* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
}

void OwnershipPolicyTools::setCppOwnership(QObject* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

bool OwnershipPolicyTools::hasCppOwnership(QObject* object)
{
    // Also true for an object QML has never seen, since Qt reports C++ ownership by default.
    return QQmlEngine::objectOwnership(object) == QQmlEngine::CppOwnership;
}

bool OwnershipPolicyTools::hasQmlOwnership(QObject* object)
{
    return QQmlEngine::objectOwnership(object) == QQmlEngine::JavaScriptOwnership;
}

bool SharedOwnerPolicyTools::isAssociatedWithQmlEngine(QObject* object)
{
    return OwnershipPolicyTools::isAssociatedWithQmlEngine(object);
}

void SharedOwnerPolicyTools::setQmlOwnership(QObject* object)
{
    OwnershipPolicyTools::setQmlOwnership(object);
}

void SharedOwnerPolicyTools::setCppOwnership(QObject* object)
{
    OwnershipPolicyTools::setCppOwnership(object);
}

bool SharedOwnerPolicyTools::hasCppOwnership(QObject* object)
{
    return OwnershipPolicyTools::hasCppOwnership(object);
}

bool SharedOwnerPolicyTools::hasQmlOwnership(QObject* object)
{
    return OwnershipPolicyTools::hasQmlOwnership(object);
}

} // namespace qml
