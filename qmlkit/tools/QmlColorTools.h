/*
 * Declares colour helpers without state of their own, which QML reaches as invokable methods; each
 * returns a new value and leaves its arguments alone.
 */
#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QColor>
#include <QJSValue>
#include <QQmlEngine>
#include <QVariantList>

namespace qml {

// "ColorTools": HSL records ({hue, sturation, lightness, alpha}) and derived
// colours for QML.
class QmlColorTools : public IQmlExtention
{
    Q_OBJECT

public:
    QmlColorTools(QQmlEngine& engine, QObject* parent);

    static QmlColorTools* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE QJSValue toHslF(QColor color);
    Q_INVOKABLE QColor fromHslF(QJSValue hslObj);
    Q_INVOKABLE QJSValue toHsl(QColor color);
    Q_INVOKABLE QColor fromHsl(QJSValue hslObj);
    Q_INVOKABLE QColor toWB(QColor color);
    // For saturation, lightness and alpha a negative factor moves toward 0 and a positive one
    // toward the maximum; for hue it is the part of a full turn.
    Q_INVOKABLE QColor adjustSaturation(QColor color, double factor);
    Q_INVOKABLE QColor adjustLightness(QColor color, double factor);
    Q_INVOKABLE QColor adjustHue(QColor color, double factor);
    Q_INVOKABLE QColor adjustAlpha(QColor color, double factor);
    Q_INVOKABLE QColor mixAlpha(QColor color, double factor);
    Q_INVOKABLE QColor setAlpha(QColor color, double alpha);
    // A ratio of 1 gives start and 0 gives end.
    Q_INVOKABLE QColor interpolate(QColor start, QColor end, double ratio);
    Q_INVOKABLE QColor interpolateFromList(QVariantList colors, double ratio);
};

} // namespace qml
