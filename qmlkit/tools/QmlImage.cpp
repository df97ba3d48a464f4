/*
 * Wraps a QImage in an object that scripts can hold. Copies and crops go through duplicate to
 * wrap, so each result is a new object and the source image stays unchanged.
 */
#include "qmlkit/tools/QmlImage.h"

#include <QQmlEngine>

namespace qml {

QmlImage::QmlImage(QQmlEngine& engine, const QImage& image)
    : IQmlExtention(engine, nullptr)
    , QImage(image)
{
}

QJSValue QmlImage::wrap(QQmlEngine& engine, const QImage& image)
{
    auto* object = new QmlImage(engine, image);
    QJSValue wrapper = engine.newQObject(object);
    // The object has no parent, so the JS garbage collector is what deletes it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return wrapper;
}

bool QmlImage::saveToFile(QString path)
{
    return save(path);
}

QJSValue QmlImage::copy(QRect rectangle)
{
    return duplicate(rectangle);
}

QJSValue QmlImage::copy(int x, int y, int width, int height)
{
    return duplicate(x, y, width, height);
}

QJSValue QmlImage::copy()
{
    // QImage::copy takes a null rectangle to mean the whole image.
    return duplicate(QRect());
}

bool QmlImage::isValid()
{
    return !isNull();
}

int QmlImage::width()
{
    // The qualifier is needed: a plain width() would call this method again without end.
    return QImage::width();
}

int QmlImage::height()
{
    return QImage::height();
}

QJSValue QmlImage::duplicate(const QRect& rectangle)
{
    QQmlEngine* engine = getEngine();
    if (!engine)
        return QJSValue();
    return wrap(*engine, QImage::copy(rectangle));
}

QJSValue QmlImage::duplicate(int x, int y, int width, int height)
{
    return duplicate(QRect(x, y, width, height));
}

} // namespace qml
