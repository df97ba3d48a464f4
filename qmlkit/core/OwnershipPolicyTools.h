#pragma once

class QObject;

namespace qml {

// QML ownership helpers of the shared-ownership policies.
class OwnershipPolicyTools
{
public:
    // True once the object has a QML context or a QML engine has wrapped it.
    static bool isAssociatedWithQmlEngine(QObject* object);
    static void setQmlOwnership(QObject* object);
    static void setCppOwnership(QObject* object);
    static bool hasCppOwnership(QObject* object);
    static bool hasQmlOwnership(QObject* object);
};

// The same helpers for policies that share an owner; kept apart so that such
// policies can change them without touching the simple policy.
class SharedOwnerPolicyTools
{
public:
    static bool isAssociatedWithQmlEngine(QObject* object);
    static void setQmlOwnership(QObject* object);
    static void setCppOwnership(QObject* object);
    static bool hasCppOwnership(QObject* object);
    static bool hasQmlOwnership(QObject* object);
};

} // namespace qml
