/*
 * Tests visual items and property helpers directly in C++, without a window or a QML engine. The
 * painted items draw into an image whose pixels are then counted, which shows whether an arc
 * appeared without fixing its exact shape. Signal spies count change notifications, and expected
 * warnings are announced to the test framework ahead of the calls that cause them. The helper
 * classes at the top supply signals for the aggregator and properties for the bridge to work on.
 */
#include "testsupport/TestMain.h"

#include "qmlkit/core/QmlSignalAgregator.h"
#include "qmlkit/items/QmlArcPieChart.h"
#include "qmlkit/items/QmlCircleProgress.h"
#include "qmlkit/items/QmlQImageView.h"
#include "qmlkit/properties/QmlPropertyBridge.h"
#include "qmlkit/properties/QmlValueStorage.h"

#include <QPainter>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

// Supplies signals with and without an argument. The aggregator emits them through member
// pointers, so one instance can also queue signals of another.
class Burst : public qml::QmlSignalAgregator
{
    Q_OBJECT

public:
    using QmlSignalAgregator::QmlSignalAgregator;

signals:
    void a();
    void b();
    void valued(int value);
};

// The pixels of each of two colours in an item painted on a white image.
std::pair<int, int> paintedPixels(QQuickPaintedItem& item, QColor first, QColor second)
{
    // Calling paint() directly bypasses the scene graph, so the item needs just a size, which is
    // cut to whole pixels here.
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter);
    // The painter must finish before the image is read.
    painter.end();
    int a = 0;
    int b = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Adds 1 on an exact match. Blended edge pixels match neither colour, so the counts
            // serve as "some or none" and not as an area.
            a += pixel == first;
            b += pixel == second;
        }
    }
    return {a, b};
}

// The two properties differ in their notify signal: live has one, plain has none. Writing a member
// directly emits nothing in either case; a change through the property system emits liveChanged
// for live.
class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int plain MEMBER m_plain)
    Q_PROPERTY(int live MEMBER m_live NOTIFY liveChanged)

public:
    int m_plain = 0;
    int m_live = 0;

signals:
    void liveChanged();
};

} // namespace

class TestQmlItems : public QObject
{
    Q_OBJECT

private slots:
    void aggregatorQueuesLatestEmission()
    {
        Burst one;
        Burst two;
        QStringList order;
        connect(&one, &Burst::a, [&] { order << "1a"; });
        connect(&one, &Burst::b, [&] { order << "1b"; });
        connect(&two, &Burst::a, [&] { order << "2a"; });
        connect(&one, &Burst::valued, [&](int v) { order << QString("v%1").arg(v); });
        QSignalSpy enabledChanged(&one, &qml::QmlSignalAgregator::notificationEnabledChanged);

        // While notification is enabled, the signal is delivered inside the call.
        one.emitSignal(&one, &Burst::a);
        QCOMPARE(order, QStringList{"1a"});
        order.clear();
        // From here emissions are queued, one entry per sender and signal, and a repeat moves to
        // the end with its newest arguments. The queue 1a, 1b, 2a, v1 becomes 1b, 2a, v1, 1a after
        // the second a, and 1b, 2a, 1a, v2 after the second valued.
        one.setNotificationEnabled(false);
        one.emitSignal(&one, &Burst::a);
        one.emitSignal(&one, &Burst::b);
        one.emitSignal(&two, &Burst::a);
        one.emitSignal(&one, &Burst::valued, 1);
        one.emitSignal(&one, &Burst::a);
        one.emitSignal(&one, &Burst::valued, 2);
        QVERIFY(order.isEmpty());
        // Already disabled, so this neither delivers the queue nor signals a change; the two
        // counted changes are off and on.
        one.setNotificationEnabled(false);
        one.setNotificationEnabled(true);
        QCOMPARE(order, (QStringList{"1b", "2a", "1a", "v2"}));
        QCOMPARE(enabledChanged.count(), 2);
        order.clear();
        // Enabling has emptied the queue, so a further notify() delivers nothing.
        one.notify();
        QVERIFY(order.isEmpty());
    }

    void arcSetters()
    {
        qml::QmlArcPieChart arc;
        QCOMPARE(arc.thickness(), 1.0);
        QCOMPARE(arc.color(), QColor(Qt::black));
        QSignalSpy thickness(&arc, &qml::QmlArcPieChart::thicknessChanged);
        // Equal to the default thickness, so no signal is expected. The two calls with 2.4 below
        // are both expected to signal.
        arc.setThickness(1);
        QCOMPARE(thickness.count(), 0);
        arc.setThickness(2.4);
        arc.setThickness(2.4);
        QCOMPARE(thickness.count(), 2);
        QSignalSpy percentage(&arc, &qml::QmlArcPieChart::percentageChanged);
        // A fill above 1 is kept as given and not cut to 1; the repeated value does not signal.
        arc.setSercentage(1.5);
        arc.setSercentage(1.5);
        QCOMPARE(percentage.count(), 1);
        QCOMPARE(arc.percentage(), 1.5);
    }

    void ringPensFollowColourAndOpacity()
    {
        qml::QmlCircleProgress ring;
        QCOMPARE(ring.backgroundColor(), QColor(128, 128, 128));
        QSignalSpy color(&ring, &qml::QmlCircleProgress::colorChanged);
        ring.setColor(Qt::red);
        ring.setColor(Qt::red);
        QCOMPARE(color.count(), 1);
        // The opacity is kept apart from the colour: color() still reports opaque red afterwards.
        ring.setForegroundOpacity(0.5);
        QCOMPARE(ring.color(), QColor(Qt::red));
        QSignalSpy visible(&ring, &qml::QmlCircleProgress::backgroundVisibleChanged);
        ring.setBackgroundVisible(false);
        ring.setBackgroundVisible(false);
        QCOMPARE(visible.count(), 1);
    }

    // Angles or a fill that are no finite number draw no arc: the ring
    // without a start or a span draws nothing, one without a fill only its
    // background.
    void ringWithoutAFiniteAngleDrawsNoArc_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("foreground");
        QTest::newRow("plain half") << 90.0 << 360.0 << 0.5 << true << true;
        QTest::newRow("infinite span") << 90.0 << inf << 0.5 << false << false;
        QTest::newRow("minus infinite start") << -inf << 360.0 << 0.5 << false << false;
        QTest::newRow("not a number start") << std::nan("") << 360.0 << 0.5 << false << false;
        // Finite, yet treated like infinity. QPainter takes arc angles as int sixteenths of a
        // degree, and converting a double outside the int range is undefined in C++.
        QTest::newRow("span beyond any int") << 90.0 << 1e12 << 0.5 << false << false;
        // A bad fill affects just the foreground, since the background arc depends on start and
        // span alone. The next row repeats it with a negative span, so both directions are
        // covered.
        QTest::newRow("infinite fill") << 90.0 << 360.0 << inf << true << false;
        QTest::newRow("minus infinite fill") << 90.0 << -360.0 << inf << true << false;
        QTest::newRow("fill not a number") << 90.0 << 360.0 << std::nan("") << true << false;
    }

    void ringWithoutAFiniteAngleDrawsNoArc()
    {
        QFETCH(double, start);
        QFETCH(double, span);
        QFETCH(double, fill);
        QFETCH(bool, background);
        QFETCH(bool, foreground);
        qml::QmlCircleProgress ring;
        ring.setSize(QSizeF(40, 40));
        ring.setThickness(4);
        ring.setColor(QColor(255, 0, 0));
        ring.setBackgroundColor(QColor(0, 0, 255));
        // Full opacity keeps the painted colours exact; a translucent pen would blend with the
        // white image and the pixel comparison would miss it.
        ring.setForegroundOpacity(1);
        ring.setBackgroundOpacity(1);
        ring.setStartAngle(start);
        ring.setSpanAngle(span);
        ring.setSercentage(fill);
        const auto [red, blue] = paintedPixels(ring, QColor(255, 0, 0), QColor(0, 0, 255));
        QCOMPARE(blue > 0, background);
        QCOMPARE(red > 0, foreground);
    }

    void gaugeWithoutAFiniteFillDrawsOnlyItsBackground_data()
    {
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("foreground");
        QTest::newRow("half") << 0.5 << true;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << false;
        // As with the ring, a finite number too large for an int angle counts as no usable fill.
        QTest::newRow("beyond any int") << 1e12 << false;
        QTest::newRow("not a number") << std::nan("") << false;
    }

    void gaugeWithoutAFiniteFillDrawsOnlyItsBackground()
    {
        QFETCH(double, fill);
        QFETCH(bool, foreground);
        qml::QmlArcPieChart arc;
        arc.setSize(QSizeF(40, 40));
        arc.setThickness(4);
        // The colours are set by property name through the meta-object system, the way QML reaches
        // them.
        arc.setProperty("color", QColor(255, 0, 0));
        arc.setProperty("backgroundColor", QColor(0, 0, 255));
        arc.setSercentage(fill);
        const auto [red, blue] = paintedPixels(arc, QColor(255, 0, 0), QColor(0, 0, 255));
        QVERIFY(blue > 0);
        QCOMPARE(red > 0, foreground);
    }

    void imageViewFit_data()
    {
        QTest::addColumn<bool>("fitIn");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("source");
        // The image is 200 by 100 and the view 100 by 100. Fitting scales by 0.5 to 100 by 50, and
        // centring leaves (100 - 50) / 2 = 25 above it.
        QTest::newRow("defaults") << true << true << true << QRectF(0, 25, 100, 50) << QRectF(0, 0, 200, 100);
        // Cropping fills the view, so a square of 100 by 100 is cut from the source. Centred, it
        // starts at (200 - 100) / 2 = 50; otherwise at 0.
        QTest::newRow("cropped centred") << false << true << true << QRectF(0, 0, 100, 100) << QRectF(50, 0, 100, 100);
        QTest::newRow("cropped corner") << false << false << true << QRectF(0, 0, 100, 100) << QRectF(0, 0, 100, 100);
        QTest::newRow("stretched") << true << true << false << QRectF(0, 0, 100, 100) << QRectF(0, 0, 200, 100);
    }

    void imageViewFit()
    {
        QFETCH(bool, fitIn);
        QFETCH(bool, centred);
        QFETCH(bool, preserve);
        QFETCH(QRectF, target);
        QFETCH(QRectF, source);
        qml::QmlQImageView view;
        view.setSize(QSizeF(100, 100));
        view.setFitIn(fitIn);
        view.setCentred(centred);
        view.setPreserveAspectRatio(preserve);
        QRectF t;
        QRectF s;
        view.fit(t, s, QImage(200, 100, QImage::Format_ARGB32));
        QCOMPARE(t, target);
        QCOMPARE(s, source);
        QRectF empty;
        QRectF emptySource;
        // A null image has no size to scale by, so the target must stay a null rectangle.
        view.fit(empty, emptySource, QImage());
        QVERIFY(empty.isNull());
    }

    void imageModelAndViewFollowing()
    {
        qml::QmlQImageView view;
        auto model = qml::QmlQImageModel::create();
        view.setModel(model.get());
        QSignalSpy update(model.get(), &qml::QmlQImageModel::update);
        auto image = std::make_shared<QImage>(4, 4, QImage::Format_ARGB32);
        model->setImage(image);
        // The same shared image again is no change, so update fires once for both calls.
        model->setImage(image);
        QCOMPARE(update.count(), 1);
        QCOMPARE(model->image().get(), image.get());
        {
            auto other = std::unique_ptr<qml::QmlQImageModel>(new qml::QmlQImageModel);
            // The view does not own this model, which dies at the end of the block. The view must
            // then report null instead of a dangling pointer.
            view.setModel(other.get());
        }
        QCOMPARE(view.model(), nullptr);
        // Nothing but the destruction of the locals follows, so the message has to come from
        // there. An announced message that never arrives fails the test.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("marked to be deleted later$"));
    }

    void bridgeWarnings()
    {
        Holder one;
        Holder two;
        qml::QmlPropertyBridge bridge;
        bridge.setObjectName("b");
        bridge.setProperty1("live");
        // With target1 set below, both ends are the live property of one object, so the bridge
        // would link a property to itself.
        QTest::ignoreMessage(QtWarningMsg, "[b] target1 and property1 are equal to target2 and property2");
        bridge.setProperty2("live");
        bridge.setTarget2(QVariant::fromValue<QObject*>(&one));
        bridge.setTarget1(QVariant::fromValue<QObject*>(&one));
        QTest::ignoreMessage(QtWarningMsg, "[b] property1 of target1 is not notifiable");
        bridge.setProperty1("plain");
        // Without a notify signal the bridge cannot see this write. Switching it off and on makes
        // it read property1 again and copy the 4 to live.
        one.m_plain = 4;
        bridge.setEnabled(false);
        bridge.setEnabled(true);
        QCOMPARE(one.m_live, 4);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Property \"nope\" of object .* is not found$"));
        bridge.setProperty1("nope");
        QTest::ignoreMessage(QtWarningMsg, "[b] target2 is null");
        // The number 5 holds no QObject, so the target counts as null.
        bridge.setTarget2(QVariant(5));
        QTest::ignoreMessage(QtWarningMsg, "[b] property2 is empty");
        bridge.setProperty2(QString());
        Q_UNUSED(two);
    }

    void valueStorage()
    {
        qml::QmlValueStorage storage;
        // A missing key gives an invalid QVariant, which differs from a stored value that happens
        // to be 0 or empty.
        QVERIFY(!storage.get("k").isValid());
        storage.set("k", 1);
        // A second set under the same key replaces the first value.
        storage.set("k", 2);
        QCOMPARE(storage.get("k").toInt(), 2);
        QVERIFY(storage.isExists("k"));
        storage.clear();
        QVERIFY(!storage.isExists("k"));
    }
};

KV_TEST_MAIN_GUI(TestQmlItems)
#include "tst_qmlitems.moc"
