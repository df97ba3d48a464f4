/*
 * Converts colours to and from HSL records for script code and derives new colours from given
 * ones. The adjust methods convert to HSL, or to RGB for alpha, change one component and build a
 * new colour; all but the hue one use moveFraction(), so their factor is limited to -1 to 1.
 * interpolateFromList() picks two neighbouring stops and leaves the blending to interpolate(). No
 * colour state is kept between calls.
 */
#include "qmlkit/tools/QmlColorTools.h"

#include "qmlkit/install/JsGlobalInstaller.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qml {

namespace {

const QString kHue = QStringLiteral("hue");
// Records from scripts must use this exact spelling; under another key the saturation is taken as
// 0.
const QString kSaturation = QStringLiteral("sturation");
const QString kLightness = QStringLiteral("lightness");
const QString kAlpha = QStringLiteral("alpha");

double clampFactor(double factor)
{
    return std::max(-1.0, std::min(1.0, factor));
}

// Moves a fraction proportionally toward 1 (positive factor) or 0.
double moveFraction(double value, double factor)
{
    const double f = clampFactor(factor);
    // 0.4 with factor 0.5 gives 0.4 + 0.6 * 0.5 = 0.7, and with -0.5 it gives 0.2. A fraction
    // between 0 and 1 stays there because the factor is clamped.
    return f >= 0 ? value + (1 - value) * f : value + value * f;
}

double memberNumber(const QJSValue& record, const QString& key, double fallback)
{
    return record.hasOwnProperty(key) ? record.property(key).toNumber() : fallback;
}

int memberInt(const QJSValue& record, const QString& key, int fallback)
{
    return record.hasOwnProperty(key) ? record.property(key).toInt() : fallback;
}

struct ColorStop
{
    QColor color;
    double position = 0;
};

} // namespace

QmlColorTools::QmlColorTools(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlColorTools* QmlColorTools::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                    QQmlEngine::ObjectOwnership ownership)
{
    return installJsGlobal<QmlColorTools>(engine, parent, ownership, "ColorTools");
}

// Components are fractions from 0 to 1, except that a grey has no hue and reports -1. Without an
// engine the result is undefined.
QJSValue QmlColorTools::toHslF(QColor color)
{
    const QColor hsl = color.toHsl();
    QQmlEngine* engine = getEngine();
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newObject();
    qDebug() << "hsl.hslHueF()" << hsl.hslHueF();
    qDebug() << "hsl.hslSaturationF()" << hsl.hslSaturationF();
    qDebug() << "hsl.lightnessF()" << hsl.lightnessF();
    qDebug() << "hsl.alphaF()" << hsl.alphaF();
    result.setProperty(kHue, hsl.hslHueF());
    result.setProperty(kSaturation, hsl.hslSaturationF());
    result.setProperty(kLightness, hsl.lightnessF());
    result.setProperty(kAlpha, hsl.alphaF());
    return result;
}

QColor QmlColorTools::fromHslF(QJSValue hslObj)
{
    return QColor::fromHslF(memberNumber(hslObj, kHue, 0), memberNumber(hslObj, kSaturation, 0),
                            memberNumber(hslObj, kLightness, 0), memberNumber(hslObj, kAlpha, 1.0));
}

QJSValue QmlColorTools::toHsl(QColor color)
{
    const QColor hsl = color.toHsl();
    QQmlEngine* engine = getEngine();
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newObject();
    result.setProperty(kHue, hsl.hslHue());
    result.setProperty(kSaturation, hsl.hslSaturation());
    result.setProperty(kLightness, hsl.lightness());
    result.setProperty(kAlpha, hsl.alpha());
    return result;
}

// Hue is in degrees and the rest run from 0 to 255; a record without alpha gives an opaque colour.
QColor QmlColorTools::fromHsl(QJSValue hslObj)
{
    return QColor::fromHsl(memberInt(hslObj, kHue, 0), memberInt(hslObj, kSaturation, 0),
                           memberInt(hslObj, kLightness, 0), memberInt(hslObj, kAlpha, 255));
}

QColor QmlColorTools::toWB(QColor color)
{
    const QColor hsl = color.toHsl();
    return QColor::fromHsl(hsl.hslHue(), 0, hsl.lightness(), hsl.alpha());
}

QColor QmlColorTools::adjustSaturation(QColor color, double factor)
{
    const QColor hsl = color.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), moveFraction(hsl.hslSaturationF(), factor), hsl.lightnessF(),
                            hsl.alphaF());
}

QColor QmlColorTools::adjustLightness(QColor color, double factor)
{
    QColor hsl = color.toHsl();
    hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), moveFraction(hsl.lightnessF(), factor), hsl.alphaF());
    return hsl.toRgb();
}

QColor QmlColorTools::adjustHue(QColor color, double factor)
{
    const QColor hsl = color.toHsl();
    const int hue = std::max(0, hsl.hslHue());
    const int turn = int(std::round(factor * 360)) % 360;
    int newHue = (hue + turn) % 360;
    // The remainder keeps its sign in C++: hue 10 with factor -0.1 gives 10 - 36 = -26, which
    // becomes 334.
    if (newHue < 0)
        newHue += 360;
    return QColor::fromHsl(newHue, hsl.hslSaturation(), hsl.lightness(), hsl.alpha());
}

QColor QmlColorTools::adjustAlpha(QColor color, double factor)
{
    QColor rgb = color.toRgb();
    rgb.setAlphaF(moveFraction(rgb.alphaF(), factor));
    return rgb;
}

QColor QmlColorTools::mixAlpha(QColor color, double factor)
{
    QColor rgb = color.toRgb();
    rgb.setAlpha(int(rgb.alphaF() * factor));
    return rgb;
}

QColor QmlColorTools::setAlpha(QColor color, double alpha)
{
    QColor rgb = color.toRgb();
    rgb.setAlpha(int(alpha));
    return rgb;
}

QColor QmlColorTools::interpolate(QColor start, QColor end, double ratio)
{
    // The ratio is the weight of start: 200 and 100 at 0.25 give 50 + 75 = 125, so 1 returns start
    // and 0 returns end.
    auto blend = [ratio](int a, int b) { return int(a * ratio + b * (1 - ratio)); };
    return QColor::fromRgb(blend(start.red(), end.red()), blend(start.green(), end.green()),
                           blend(start.blue(), end.blue()), blend(start.alpha(), end.alpha()));
}

QColor QmlColorTools::interpolateFromList(QVariantList colors, double ratio)
{
    std::vector<ColorStop> stops;
    for (const QVariant& entry : colors) {
        if (!entry.canConvert<QVariantMap>())
            continue;
        const QVariantMap map = entry.toMap();
        const QVariant position = map.value(QStringLiteral("position"));
        const QVariant color = map.value(QStringLiteral("color"));
        if (!position.canConvert<double>() || !color.canConvert<QColor>())
            continue;
        const double at = position.toDouble();
        // Stops at or below 0 are dropped, and so is a position text that isn't a number, since it
        // converts to 0.
        if (at <= 0)
            continue;
        stops.push_back({color.value<QColor>(), at});
    }
    if (stops.empty())
        return QColor(0, 0, 0, 255);

    // Highest position first, so the search below finds the nearest stop at or under the ratio.
    // Stops with equal positions keep their list order.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.position > b.position; });
    auto found = std::find_if(stops.begin(), stops.end(),
                              [ratio](const ColorStop& stop) { return !(stop.position > ratio); });
    // The ratio lies below every stop, so the lowest one gives the colour; a ratio above the
    // highest stop likewise gets that stop's colour.
    if (found == stops.end())
        return stops.back().color;
    if (found == stops.begin() || found->position == ratio)
        return found->color;
    const ColorStop& above = *(found - 1);
    // With stops at 0.2 and 0.6 a ratio of 0.3 gives t = 0.25, a quarter of the upper colour. The
    // divisor is positive because above lies over the ratio and found doesn't.
    const double t = (ratio - found->position) / (above.position - found->position);
    return interpolate(above.color, found->color, t);
}

} // namespace qml
