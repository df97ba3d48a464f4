/*
 * Saves each test from installing the library itself: the constructor does it, run evaluates a
 * snippet and json turns a result into text, so whole structures compare as one string.
 */
#pragma once

#include "qmlkit/install/QmlUiInitializer.h"

#include <QQmlEngine>
#include <QtTest>

// An engine with the library installed, evaluating script snippets.
class QmlTestEngine : public QQmlEngine
{
public:
    QmlTestEngine() { qml::QmlUiInitializer::instanceAsJsExtention(*this, nullptr); }

    QJSValue run(const QString& program)
    {
        // A script error is logged but still returned, so tests can check for it.
        QJSValue result = evaluate(program);
        if (result.isError())
            qWarning() << "script error:" << result.toString();
        return result;
    }

    QString json(const QJSValue& value)
    {
        return globalObject().property("JSON").property("stringify").call({value}).toString();
    }
};
