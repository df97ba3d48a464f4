#pragma once

#include "qmlkit/core/QmlQObject.h"

class QQmlEngine;

namespace qml {

// An object that serves one QML engine. Objects made by native code are given
// their engine; objects that QML instantiates learn it from their context.
// The engine pointer reads as null once that engine is destroyed.
class QmlEngineDependant : public QmlQObject
{
    Q_OBJECT

public:
    QmlEngineDependant(QQmlEngine& engine, QObject* parent);
    explicit QmlEngineDependant(QObject* parent = nullptr);

    QQmlEngine* getEngine() const;

private slots:
    void onEngineDeleted(QObject* engine);

private:
    void bindEngine(QQmlEngine* engine) const;

    mutable QQmlEngine* m_engine = nullptr;
};

} // namespace qml
