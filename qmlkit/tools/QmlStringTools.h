/*
 * Declares two stateless calls for scripts and the function that installs their object in an
 * engine.
 */
#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QQmlEngine>
#include <QVariant>

namespace qml {

// "StringTools": prefix test and date-time formatting for QML.
class QmlStringTools : public IQmlExtention
{
    Q_OBJECT

public:
    QmlStringTools(QQmlEngine& engine, QObject* parent);

    static QmlStringTools* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                 QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE bool startsWith(QString string, QString substring);
    // Takes a QVariant so that both JS Dates and date strings are accepted; the format uses Qt's
    // pattern letters.
    Q_INVOKABLE QString formatDateTime(QVariant dateTime, QString format);
};

} // namespace qml
