/*
 * Gives scripts a set of mostly independent calls that work on the engine held by the base class.
 * Arguments arrive as JS values, are unwrapped to a QObject and then tested with qobject_cast, so
 * a value of the wrong kind ends in false, a null or an undefined value. The image calls pass
 * their pixels to QmlImage::wrap, which makes the JS object that is returned. Grabbing an item is
 * the one call that waits for a signal, so other events can run before it returns.
 */
#include "qmlkit/tools/QmlHelpers.h"

#include "qmlkit/install/AnonymousType.h"
#include "qmlkit/install/JsGlobalInstaller.h"
#include "qmlkit/tools/ObjectSearch.h"
#include "qmlkit/tools/QmlImage.h"
#include "qmlkit/tools/QmlWaiter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScreen>
#include <QUuid>

#include <memory>

namespace qml {

namespace {

// Maps a value that wraps no QObject to null. Callers can hand the result straight to
// qobject_cast, which accepts null.
QObject* wrappedObject(const QJSValue& value)
{
    return value.isQObject() ? value.toQObject() : nullptr;
}

// Yields null for a plain QQmlEngine, since root objects are known only to QQmlApplicationEngine.
// Just the first root counts: if it is not a window, a later root that is one is not looked at.
QQuickWindow* firstRootWindow(QQmlEngine* engine)
{
    auto* application = qobject_cast<QQmlApplicationEngine*>(engine);
    if (!application || application->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(application->rootObjects().first());
}

// Walks from the object's own class up to QObject and compares names exactly, so an object of a
// derived class matches through its ancestor. Comparing names avoids needing the class's header.
// The object must not be null.
bool hasClassInHierarchy(const QObject* object, const char* className)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

} // namespace

QmlHelpers::QmlHelpers(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlHelpers* QmlHelpers::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                              QQmlEngine::ObjectOwnership ownership)
{
    auto nothing = [] {};
    return installJsGlobal<QmlHelpers>(
        engine, parent, ownership, "QmlHelpers",
        [] {
            registerAnonymousType<QmlImage>();
            registerAnonymousType<QScreen>();
        },
        nothing, nothing);
}

QJSValue QmlHelpers::findJsObject(QString name)
{
    // Both kinds of search below receive -1 as their depth.
    return findJsObject(name, -1);
}

QJSValue QmlHelpers::findJsObject(QString name, int deep)
{
    QQmlEngine* engine = getEngine();
    if (!engine) {
        qDebug() << "[ERROR] dynamic_cast<QQmlApplicationEngine*> error";
        return QJSValue();
    }
    // The global object is searched first, and the root objects only if that finds nothing. Among
    // the roots the first one with a hit ends the loop, so their order decides between equal
    // names.
    MultiObject hit = ObjectSearch(*engine, name).searchValue(engine->globalObject(), deep);
    if (hit.kind() == MultiObject::Kind::None) {
        if (auto* application = qobject_cast<QQmlApplicationEngine*>(engine)) {
            for (QObject* root : application->rootObjects()) {
                hit = ObjectSearch(*engine, name).searchObject(root, deep);
                if (hit.kind() != MultiObject::Kind::None)
                    break;
            }
        }
    }
    return hit.toJSValue(*engine);
}

QObject* QmlHelpers::findChild(QString name)
{
    QQmlEngine* engine = getEngine();
    if (!engine) {
        qDebug() << "[ERROR] dynamic_cast<QQmlApplicationEngine*> error";
        return nullptr;
    }
    if (auto* application = qobject_cast<QQmlApplicationEngine*>(engine)) {
        for (QObject* root : application->rootObjects()) {
            // QObject::findChild looks through all descendants but does not test the root itself,
            // so a root's own name is not found here.
            if (QObject* hit = root->findChild<QObject*>(name))
                return hit;
        }
    }
    return engine->rootContext()->findChild<QObject*>(name);
}

bool QmlHelpers::isQmlItem(QJSValue object)
{
    return qobject_cast<QQuickItem*>(wrappedObject(object)) != nullptr;
}

bool QmlHelpers::isQmlWindow(QJSValue object)
{
    return qobject_cast<QQuickWindow*>(wrappedObject(object)) != nullptr;
}

bool QmlHelpers::isQmlQuickPopup(QJSValue object)
{
    QObject* wrapped = wrappedObject(object);
    return wrapped && hasClassInHierarchy(wrapped, "QQuickPopup");
}

bool QmlHelpers::isQmlQmlImage(QJSValue object)
{
    return qobject_cast<QmlImage*>(wrappedObject(object)) != nullptr;
}

bool QmlHelpers::isQObject(QJSValue object)
{
    return wrappedObject(object) != nullptr;
}

QString QmlHelpers::toNativePath(QString path)
{
    // Changes separators only; the path need not exist.
    return QDir::toNativeSeparators(path);
}

QString QmlHelpers::nativePathSeparator()
{
    return QString(QDir::separator());
}

bool QmlHelpers::mkpath(QString path)
{
    // Creates missing parent directories too, and succeeds if the directory is already there.
    return QDir().mkpath(path);
}

bool QmlHelpers::remove(QString path)
{
    return QFile::remove(path);
}

bool QmlHelpers::fileExits(QString path)
{
    // True for whatever exists at the path, a directory included; dirExits tells the two apart.
    return QFileInfo::exists(path);
}

bool QmlHelpers::dirExits(QString path)
{
    return QFileInfo(path).isDir();
}

QJSValue QmlHelpers::grabQmlWindow(QJSValue window)
{
    try {
        QQmlEngine* engine = getEngine();
        if (!engine)
            return QJSValue();
        auto* target = qobject_cast<QQuickWindow*>(wrappedObject(window));
        // An argument that is not a window, even another QObject, falls back to the first root
        // window. devicePixelRatio differs here: it answers 1.0 for a QObject that is not a
        // window.
        if (!target)
            target = firstRootWindow(engine);
        if (!target)
            return QJSValue();
        const QImage image = target->grabWindow();
        registerAnonymousType<QmlImage>();
        return QmlImage::wrap(*engine, image);
    } catch (...) {
        return QJSValue();
    }
}

QJSValue QmlHelpers::grabQmlItem(QJSValue item)
{
    try {
        QQmlEngine* engine = getEngine();
        auto* target = qobject_cast<QQuickItem*>(wrappedObject(item));
        if (!engine || !target)
            return QJSValue();
        // The size is rounded to whole pixels: an item of 99.6 by 40.2 is grabbed at 100 by 40.
        // The call only asks for the grab; the image exists once ready has been emitted.
        QSharedPointer<QQuickItemGrabResult> grab = target->grabToImage(target->size().toSize());
        // An item that cannot be rendered gives no grab to wait for.
        if (!grab)
            return QJSValue();
        QmlWaiter waiter(*engine);
        bool ready = false;
        auto connection = connect(grab.data(), &QQuickItemGrabResult::ready, this, [&ready] { ready = true; });
        // An item that leaves its window is never rendered: stop waiting then.
        QPointer<QQuickItem> watched(target);
        // Events handled while waiting can destroy the item, so the loop tests the QPointer before
        // it uses the item again.
        while (!ready && watched && watched->window())
            waiter.wait();
        disconnect(connection);
        if (!ready)
            return QJSValue();
        return QmlImage::wrap(*engine, grab->image());
    } catch (...) {
        return QJSValue();
    }
}

QJSValue QmlHelpers::openImage(QString path)
{
    try {
        QQmlEngine* engine = getEngine();
        if (!engine)
            return QJSValue();
        // A file that cannot be loaded still gives an image object, but a null one, for which
        // isValid() is false.
        return QmlImage::wrap(*engine, QImage(path));
    } catch (...) {
        return QJSValue();
    }
}

double QmlHelpers::devicePixelRatio(QJSValue window)
{
    QQuickWindow* target = nullptr;
    if (QObject* wrapped = wrappedObject(window)) {
        target = qobject_cast<QQuickWindow*>(wrapped);
        if (!target)
            return 1.0;
    } else {
        target = firstRootWindow(getEngine());
    }
    if (!target || !target->screen())
        return 1.0;
    return target->screen()->devicePixelRatio();
}

QVariant QmlHelpers::parseJson(QString jsonString)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonString.toUtf8(), &error);
    // Malformed or empty text gives an invalid QVariant, which tells it apart from parsed data.
    if (error.error != QJsonParseError::NoError)
        return QVariant();
    return document.toVariant();
}

QString QmlHelpers::generateGUID()
{
    // The text has braces around it and is 38 characters long.
    return QUuid::createUuid().toString();
}

bool QmlHelpers::updateWithoutBinding(QJSValue object, QString property, QJSValue value)
{
    // QJSValue::equals compares like the JS == operator, so a stored 1 and a new "1" count as
    // equal and nothing is written. NaN equals nothing, so it is written again on every call.
    if (object.property(property).equals(value))
        return false;
    object.setProperty(property, value);
    return true;
}

} // namespace qml
