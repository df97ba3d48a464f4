#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QImage>
#include <QJSValue>
#include <QRect>

namespace qml {

// An image handed to JavaScript: copied, cropped, measured and saved there.
// Always made with its engine and no parent, owned by the JS side.
class QmlImage : public IQmlExtention, public QImage
{
    Q_OBJECT

public:
    QmlImage(QQmlEngine& engine, const QImage& image);

    // A new image for the same engine as a JS value owned by the JS side.
    static QJSValue wrap(QQmlEngine& engine, const QImage& image);

    Q_INVOKABLE bool saveToFile(QString path);
    Q_INVOKABLE QJSValue copy(QRect rectangle);
    Q_INVOKABLE QJSValue copy(int x, int y, int width, int height);
    Q_INVOKABLE QJSValue copy();
    Q_INVOKABLE bool isValid();
    Q_INVOKABLE int width();
    Q_INVOKABLE int height();

    QJSValue duplicate(const QRect& rectangle);
    QJSValue duplicate(int x, int y, int width, int height);
};

} // namespace qml
