/*
 * Declares the calls that scripts reach through Qt's meta-object system, which is why they are
 * marked Q_INVOKABLE. The class adds no fields, so a call depends on its arguments, the engine
 * given at construction and the outside state it queries.
 */
#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QVariant>

namespace qml {

// "QmlHelpers": object search, type tests, file-path helpers, screenshots,
// images, JSON parsing, GUIDs and guarded property updates for QML.
class QmlHelpers : public IQmlExtention
{
    Q_OBJECT

public:
    QmlHelpers(QQmlEngine& engine, QObject* parent);

    static QmlHelpers* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                             QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE QJSValue findJsObject(QString name);
    // The depth limit is handed to the search of the global object and of the root objects alike.
    Q_INVOKABLE QJSValue findJsObject(QString name, int deep);
    Q_INVOKABLE QObject* findChild(QString name);
    Q_INVOKABLE bool isQmlItem(QJSValue object);
    Q_INVOKABLE bool isQmlWindow(QJSValue object);
    Q_INVOKABLE bool isQmlQuickPopup(QJSValue object);
    Q_INVOKABLE bool isQmlQmlImage(QJSValue object);
    Q_INVOKABLE bool isQObject(QJSValue object);
    Q_INVOKABLE QString toNativePath(QString path);
    Q_INVOKABLE QString nativePathSeparator();
    Q_INVOKABLE bool mkpath(QString path);
    Q_INVOKABLE bool remove(QString path);
    Q_INVOKABLE bool fileExits(QString path);
    Q_INVOKABLE bool dirExits(QString path);
    Q_INVOKABLE QJSValue grabQmlWindow(QJSValue window);
    // Does not return until the grab is ready or the item is gone or has no window, so script
    // state may change during the call.
    Q_INVOKABLE QJSValue grabQmlItem(QJSValue item);
    Q_INVOKABLE QJSValue openImage(QString path);
    Q_INVOKABLE double devicePixelRatio(QJSValue window);
    Q_INVOKABLE QVariant parseJson(QString jsonString);
    Q_INVOKABLE QString generateGUID();
    // Returns true if the property was written, false if it already held an equal value.
    Q_INVOKABLE bool updateWithoutBinding(QJSValue object, QString property, QJSValue value);
};

} // namespace qml
