/*
 * Checks how CustomStyle recolours icons and where it places a combo box popup. The icon tests
 * send a plain colour through generatedIconPixmap by way of a small helper and compare the pixel
 * that comes back. The popup test asks the style for a rectangle and, for an ordinary box,
 * compares it with the base style's answer.
 */
#include "testsupport/TestMain.h"
#include "widgets/toolkit/CustomStyle.h"
#include "widgets/toolkit/GroupedComboBox.h"

#include <QStyleOptionComboBox>

namespace {

// Reads one pixel of a uniformly filled image. Converting back to ARGB32 gives colour values that
// are not premultiplied by alpha, so they compare directly with the input.
QColor through(QIcon::Mode mode, const QColor& colour)
{
    CustomStyle style;
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    const QPixmap result = style.generatedIconPixmap(mode, QPixmap::fromImage(image), nullptr);
    return result.toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(1, 1);
}

} // namespace

class TestCustomStyle : public QObject
{
    Q_OBJECT

private slots:
    void disabled_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << QColor::fromHslF(0.0, 1.0, 0.5, 1.0);
        QTest::newRow("pale green, half transparent") << QColor::fromHslF(0.33, 0.6, 0.8, 0.5);
        QTest::newRow("dark grey") << QColor::fromHslF(-1, 0, 0.25, 1.0);
        QTest::newRow("transparent") << QColor(0, 0, 0, 0);
    }
    // Same shapes and lightness, no colour, 70 % of the opacity.
    void disabled()
    {
        QFETCH(QColor, colour);
        const QColor out = through(QIcon::Disabled, colour);
        QCOMPARE(out.hslSaturation(), 0);
        QVERIFY(qAbs(out.lightnessF() - colour.lightnessF()) < 0.01);
        // Half transparent input at 0.5 must come out near 0.35. The tolerance covers rounding to
        // 8-bit channels.
        QVERIFY(qAbs(out.alphaF() - colour.alphaF() * 0.7) < 0.01);
        if (colour.alpha() == 0)
            QCOMPARE(out.alpha(), 0);
    }

    void active()
    {
        const QColor in = QColor::fromHslF(0.6, 0.8, 0.5, 1.0);
        const QColor out = through(QIcon::Active, in);
        // Lightness rises from 0.5 to 0.675 and saturation drops from 0.8 to 0.72, while hue and
        // opacity stay.
        QVERIFY(qAbs(out.lightnessF() - 0.675) < 0.01);
        QVERIFY(qAbs(out.hslSaturationF() - 0.72) < 0.02);
        QVERIFY(qAbs(out.hslHueF() - 0.6) < 0.01);
        QCOMPARE(out.alpha(), 255);
        // A grey stays without hue.
        const QColor grey = through(QIcon::Active, QColor(128, 128, 128));
        // Qt reports hue -1 for colours without one.
        QCOMPARE(grey.hslHue(), -1);
        QVERIFY(grey.lightnessF() > 0.5);
    }

    void normalIsTheSamePixmap()
    {
        CustomStyle style;
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        // Equal cache keys mean shared pixel data, not a redrawn copy.
        QCOMPARE(style.generatedIconPixmap(QIcon::Normal, pixmap, nullptr).cacheKey(), pixmap.cacheKey());
    }

    // A grouped combo box's popup opens over the box; others as the base style places them.
    void popupRectangle()
    {
        CustomStyle style;
        GroupedComboBox grouped;
        grouped.resize(180, 26);
        QComboBox plain;
        plain.resize(180, 26);
        QStyleOptionComboBox option;
        // initFrom copies the widget's rectangle into the option, so the box must be resized
        // first.
        option.initFrom(&grouped);
        QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &grouped),
                 QRect(0, 0, 180, 26));
        option.initFrom(&plain);
        QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &plain),
                 style.baseStyle()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup,
                                                   &plain));
    }
};

KV_TEST_MAIN(TestCustomStyle)
#include "tst_customstyle.moc"
