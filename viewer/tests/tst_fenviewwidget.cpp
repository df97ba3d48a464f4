// The screen widget: pointer and wheel mapping, colours, refresh and scaling.
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/tests/KeyEventSink.h"
#include "viewer/window/FenViewWidget.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cstring>

using namespace FenViewer;
Q_DECLARE_METATYPE(SentPointer)

namespace {
RfbServerSettings desktop(int w, int h, int bpp = 32)
{
    RfbServerSettings s;
    s.pixelFormat = bpp == 8 ? rfbPixelFormat8() : rfbPixelFormat32();
    s.width = uint16_t(w);
    s.height = uint16_t(h);
    return s;
}

// A shown widget over a store of 32-bit pixels of its own size.
bool showOverStore(FenViewWidget& widget, int width, int height)
{
    widget.pixelBuffer()->init(uint64_t(width), uint64_t(height), rfbPixelFormat32());
    widget.resize(width, height);
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// Records the region of every paint event of a widget.
class PaintRecorder : public QObject
{
public:
    PaintRecorder(QWidget* widget, QList<QRegion>* regions) : mRegions(regions) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            mRegions->append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    QList<QRegion>* mRegions;
};

struct Screen {
    FenViewWidget widget;
    QList<QByteArray> sent;
    Screen(int desktopW, int desktopH, int widgetW, int widgetH)
    {
        QObject::connect(&widget, &FenViewWidget::sendMessage, [this](const QByteArray& m) { sent.append(m); });
        widget.slotUpdateRfbData(desktop(desktopW, desktopH));
        widget.setFixedSize(widgetW, widgetH);
        widget.slotConnectionState(true);
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
    void wheel(QPointF at, QPoint delta, Qt::MouseButtons held = Qt::NoButton)
    {
        QWheelEvent event(at, at, QPoint(), delta, held, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &event);
    }
};
} // namespace

class TstFenViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void pointerMapping_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<SentPointer>("expected");
        QTest::newRow("same size rounds halves up") << QSize(800, 600) << QSize(800, 600) << QPointF(10.5, 20.4)
                                                    << int(Qt::LeftButton) << SentPointer {1, 11, 20};
        QTest::newRow("half size doubles") << QSize(1920, 1080) << QSize(960, 540) << QPointF(100, 50)
                                           << int(Qt::NoButton) << SentPointer {0, 200, 100};
        QTest::newRow("scaled 1920 into 1000") << QSize(1920, 1080) << QSize(1000, 562) << QPointF(999, 561)
                                               << int(Qt::NoButton) << SentPointer {0, 1918, 1078};
        QTest::newRow("left and right") << QSize(100, 100) << QSize(100, 100) << QPointF(1, 1)
                                        << int(Qt::LeftButton | Qt::RightButton) << SentPointer {5, 1, 1};
        QTest::newRow("middle") << QSize(100, 100) << QSize(100, 100) << QPointF(1, 1) << int(Qt::MiddleButton)
                                << SentPointer {2, 1, 1};
    }
    void pointerMapping()
    {
        QFETCH(QSize, desktop);
        QFETCH(QSize, widget);
        QFETCH(QPointF, local);
        QFETCH(int, buttons);
        QFETCH(SentPointer, expected);
        Screen s(desktop.width(), desktop.height(), widget.width(), widget.height());
        s.mouse(QEvent::MouseMove, local, Qt::NoButton, Qt::MouseButtons(buttons));
        QCOMPARE(pointersOf(s.sent), QList<SentPointer> {expected});
    }

    void wheelTruncatesAndSendsPressRelease()
    {
        Screen s(1920, 1080, 960, 540);
        s.wheel(QPointF(100.9, 50.9), QPoint(0, 120));
        s.wheel(QPointF(100.9, 50.9), QPoint(0, -480));
        s.wheel(QPointF(10, 10), QPoint(30, 0), Qt::LeftButton); // horizontal: by its sign
        const QList<SentPointer> expected {{8, 200, 100}, {0, 200, 100}, {16, 200, 100},
                                           {0, 200, 100}, {9, 20, 20},   {1, 20, 20}};
        QCOMPARE(pointersOf(s.sent), expected);
    }

    void focusAndConnectionGates()
    {
        Screen s(100, 100, 100, 100);
        s.widget.slotClearFocus();
        s.mouse(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(s.sent.isEmpty());
        s.wheel(QPointF(5, 5), QPoint(0, 120));
        QCOMPARE(s.sent.size(), 2); // the wheel is not gated by focus
        s.widget.slotActiveteFocus();
        s.widget.slotConnectionState(false);
        s.sent.clear();
        s.mouse(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
        s.wheel(QPointF(5, 5), QPoint(0, 120));
        s.widget.onRfbKeySymEvent(0x61, true);
        QVERIFY(s.sent.isEmpty());
    }

    void colourTables()
    {
        const QVector<QRgb> eight = FenViewWidget::generateColorTable(8);
        QCOMPARE(eight.size(), 256);
        QCOMPARE(eight[0xFF], qRgb(255, 255, 255));
        QCOMPARE(eight[0x07], qRgb(255, 0, 0));
        QCOMPARE(eight[0x38], qRgb(0, 255, 0));
        const QVector<QRgb> sixteen = FenViewWidget::generateColorTable(16);
        QCOMPARE(sixteen.size(), 65536);
        QCOMPARE(sixteen[0xF800], qRgb(255, 0, 0));
        QCOMPARE(sixteen[0x001F], qRgb(0, 0, 255));
        QVERIFY(FenViewWidget::generateColorTable(32).isEmpty());
    }

    void refreshTimerStartsOnlyWhenStopped()
    {
        FenViewWidget w;
        QVERIFY(!w.isRefreshRunning());
        int ticks = 0;
        QTimer counter;
        connect(&w, &FenViewWidget::signalFramePainted, [&] { ++ticks; });
        w.pixelBuffer()->init(64, 48, rfbPixelFormat32());
        w.slotUpdateRfbData(desktop(64, 48));
        w.resize(64, 48);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A resume per update arrives every 5 ms, faster than the 25 ms tick:
        // the picture must still be rebuilt.
        QTimer resumer;
        connect(&resumer, &QTimer::timeout, &w, [&w] {
            w.pixelBuffer()->damage().add({0, 0, 8, 8}); // what the update drew
            w.resumeDisplaying();
        });
        resumer.start(5);
        w.resumeDisplaying();
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 4, 2000);
        w.pauseDisplaying();
        QVERIFY(!w.isRefreshRunning());
        QVERIFY(w.image().isNull());
    }

    // A static screen paints its first picture and then nothing; a changed
    // area repaints that area alone, scaled or not, and a scaled picture
    // refreshed in parts is the one a whole refresh gives.
    void onlyWhatChangedIsPainted_data()
    {
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QRect>("repainted");
        QTest::newRow("one to one") << false << QRect(40, 30, 16, 8);
        // Half size: 20,15 8x4, each pixel the average of the two by two it covers.
        QTest::newRow("scaled") << true << QRect(20, 15, 8, 4);
    }
    void onlyWhatChangedIsPainted()
    {
        QFETCH(bool, scaled);
        QFETCH(QRect, repainted);
        FenViewWidget w;
        w.pixelBuffer()->init(128, 96, rfbPixelFormat32());
        w.slotUpdateRfbData(desktop(128, 96));
        auto* pixels = static_cast<uint32_t*>(w.pixelBuffer()->data);
        for (int i = 0; i < 128 * 96; ++i)
            pixels[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
        if (scaled)
            w.setFitMode(FitScale, QSize(64, 48));
        w.resize(scaled ? QSize(64, 48) : QSize(128, 96));
        QList<QRegion> painted;
        PaintRecorder recorder(&w, &painted);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy frames(&w, &FenViewWidget::signalFramePainted);
        w.resumeDisplaying();
        QTRY_VERIFY(!frames.isEmpty());
        painted.clear();
        QTest::qWait(10 * FenViewWidget::kRefreshInterval);
        QCOMPARE(painted.size(), 0);
        QVERIFY(!w.isRefreshRunning()); // nothing ticks for a still screen

        for (int y = 30; y < 38; ++y)
            for (int x = 40; x < 56; ++x)
                pixels[y * 128 + x] = 0x00FF00;
        w.pixelBuffer()->damage().add({40, 30, 16, 8});
        w.slotUpdateCompleted();
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(painted.constFirst(), QRegion(repainted));

        FenViewWidget whole;
        whole.pixelBuffer()->init(128, 96, rfbPixelFormat32());
        whole.slotUpdateRfbData(desktop(128, 96));
        std::memcpy(whole.pixelBuffer()->data, pixels, 128 * 96 * 4);
        if (scaled)
            whole.setFitMode(FitScale, QSize(64, 48));
        whole.slotRefreshBuffer();
        QCOMPARE(w.image().convertToFormat(QImage::Format_RGB32), whole.image().convertToFormat(QImage::Format_RGB32));
    }

    // A new fit, colours or the end of the connection change what the
    // picture shows with no update from the server: the next tick shows it.
    void pictureFollowsWithoutAnUpdate()
    {
        FenViewWidget w;
        w.pixelBuffer()->init(128, 96, rfbPixelFormat32());
        w.slotUpdateRfbData(desktop(128, 96));
        w.resize(128, 96);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resumeDisplaying();
        QTRY_COMPARE(w.image().size(), QSize(128, 96));
        w.setFitMode(FitScale, QSize(64, 48));
        QTRY_COMPARE(w.image().size(), QSize(64, 48));
        w.slotConnectionState(false);
        QTRY_COMPARE(w.image().size(), QSize(64, 48)); // the last picture stays
        w.pixelBuffer()->reAllocate(32, 32, rfbPixelFormat8());
        w.slotUpdateRfbData(desktop(32, 32, 8));
        QTRY_COMPARE(w.image().size(), QSize(48, 48));
        QTRY_VERIFY(!w.isRefreshRunning());
    }

    // The first picture of a connection, and the first after a quiet spell,
    // go to the screen with their update even while a tick waits for another
    // change of what the picture shows (the server's init, a new fit). Only
    // posted events run between the update and the count: no timer can fire.
    void pictureAfterQuietGoesOutWithItsUpdate_data()
    {
        QTest::addColumn<bool>("quietSpellFirst");
        QTest::newRow("first picture") << false;
        QTest::newRow("after a quiet spell") << true;
    }
    void pictureAfterQuietGoesOutWithItsUpdate()
    {
        QFETCH(bool, quietSpellFirst);
        FenViewWidget w;
        QVERIFY(showOverStore(w, 128, 96));
        QSignalSpy frames(&w, &FenViewWidget::signalFramePainted);
        w.slotUpdateRfbData(desktop(128, 96));
        if (quietSpellFirst) {
            QTRY_VERIFY(!frames.isEmpty());
            QTRY_VERIFY(!w.isRefreshRunning());
            QTest::qWait(2 * FenViewWidget::kRefreshInterval);
            w.setFitMode(FitOrigin, QSize(128, 96));
        }
        QVERIFY(w.isRefreshRunning()); // the tick of the init or the fit waits
        frames.clear();
        static_cast<uint32_t*>(w.pixelBuffer()->data)[0] = 0x00FF00;
        w.pixelBuffer()->damage().add({0, 0, 1, 1});
        w.slotUpdateCompleted();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(frames.count(), 1);
        QCOMPARE(w.image().pixel(0, 0), qRgb(0, 255, 0));
        QVERIFY(!w.isRefreshRunning());
    }

    // A stream of updates faster than the tick paints no more than once a
    // tick, whatever the load: the bound grows with the time it took.
    void fastUpdatesPaintOncePerTick()
    {
        FenViewWidget w;
        QVERIFY(showOverStore(w, 64, 48));
        w.slotUpdateRfbData(desktop(64, 48));
        int frames = 0;
        connect(&w, &FenViewWidget::signalFramePainted, [&frames] { ++frames; });
        QElapsedTimer elapsed;
        elapsed.start();
        for (int update = 0; update < 100; ++update) {
            w.pixelBuffer()->damage().add({update % 64, 0, 1, 1});
            w.slotUpdateCompleted();
            QTest::qWait(1);
        }
        QTRY_VERIFY(!w.isRefreshRunning());
        QCoreApplication::sendPostedEvents();
        const qint64 ticks = elapsed.elapsed() / FenViewWidget::kRefreshInterval;
        QVERIFY2(frames >= 2 && frames <= ticks + 2,
                 qPrintable(QStringLiteral("%1 frames in %2 ticks").arg(frames).arg(ticks)));
    }

    // A scaled picture shows the whole store as the toolkit's smooth scaling
    // does, thin lines and small text keeping their weight when shrunk, and
    // a picture rebuilt in parts is the one a whole refresh gives.
    void scalingLooksAsTheToolkitsSmoothOne_data()
    {
        QTest::addColumn<QSize>("store");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("1920 into 1000") << QSize(1920, 1080) << QSize(1000, 562);
        QTest::newRow("a third") << QSize(1920, 1080) << QSize(640, 360);
        QTest::newRow("grown") << QSize(320, 200) << QSize(500, 312);
    }
    void scalingLooksAsTheToolkitsSmoothOne()
    {
        QFETCH(QSize, store);
        QFETCH(QSize, shown);
        FenViewWidget w;
        w.pixelBuffer()->init(uint64_t(store.width()), uint64_t(store.height()), rfbPixelFormat32());
        w.slotUpdateRfbData(desktop(store.width(), store.height()));
        QImage picture(static_cast<uchar*>(w.pixelBuffer()->data), store.width(), store.height(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setPen(Qt::black);
            for (int y = 14; y < store.height(); y += 16)
                painter.drawText(4, y, QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ~$ ls -la"));
            for (int x = store.width() / 2; x < store.width(); x += 2)
                painter.drawLine(x, 0, x, store.height()); // every other column black
        }
        w.setFitMode(FitScale, shown);
        w.slotRefreshBuffer();
        const QImage toolkit = picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(w.image().size(), toolkit.size());
        long long sum = 0;
        int worst = 0;
        for (int y = 0; y < toolkit.height(); ++y)
            for (int x = 0; x < toolkit.width(); ++x) {
                const int ours = qGray(w.image().pixel(x, y));
                sum += std::abs(ours - qGray(toolkit.pixel(x, y)));
                worst = std::max(worst, std::abs(ours - qGray(toolkit.pixel(x, y))));
            }
        const double mean = double(sum) / (toolkit.width() * toolkit.height());
        QVERIFY2(mean < 1.0 && worst <= 8, qPrintable(QStringLiteral("mean %1, worst %2").arg(mean).arg(worst)));

        // A band of the store changes: rebuilt there, it is the whole refresh.
        {
            QPainter painter(&picture);
            painter.fillRect(QRect(store.width() / 3, store.height() / 3, 101, 37), Qt::darkRed);
        }
        w.pixelBuffer()->damage().add({store.width() / 3, store.height() / 3, 101, 37});
        w.slotRefreshBuffer();
        FenViewWidget whole;
        whole.pixelBuffer()->init(uint64_t(store.width()), uint64_t(store.height()), rfbPixelFormat32());
        whole.slotUpdateRfbData(desktop(store.width(), store.height()));
        std::memcpy(whole.pixelBuffer()->data, picture.constBits(), size_t(picture.sizeInBytes()));
        whole.setFitMode(FitScale, shown);
        whole.slotRefreshBuffer();
        QCOMPARE(w.image(), whole.image());
    }

    void indexedRowsArePadded()
    {
        FenViewWidget w;
        w.slotUpdateRfbData(desktop(1366, 4, 8));
        w.pixelBuffer()->init(1366, 4, rfbPixelFormat8());
        auto* bytes = static_cast<uint8_t*>(w.pixelBuffer()->data);
        memset(bytes, 0, 1366 * 4);
        bytes[1365] = 0xFF;           // last pixel of row 0: white
        bytes[1366 + 0] = 0x07;       // first pixel of row 1: red
        w.slotRefreshBuffer();
        QCOMPARE(w.image().size(), QSize(1366, 4));
        QCOMPARE(w.image().pixel(1365, 0), qRgb(255, 255, 255));
        QCOMPARE(w.image().pixel(0, 1), qRgb(255, 0, 0));
        // A narrower desktop: rows padded to the new width.
        w.slotUpdateRfbData(desktop(10, 2, 8));
        w.pixelBuffer()->init(10, 2, rfbPixelFormat8());
        bytes = static_cast<uint8_t*>(w.pixelBuffer()->data);
        memset(bytes, 0x07, 20);
        w.slotRefreshBuffer();
        QCOMPARE(w.image().size(), QSize(10, 2));
        QCOMPARE(w.image().pixel(9, 1), qRgb(255, 0, 0));
    }

    void fitScaleKeepsAspect()
    {
        FenViewWidget w;
        w.slotUpdateRfbData(desktop(1920, 1080));
        w.pixelBuffer()->init(1920, 1080, rfbPixelFormat32());
        QSignalSpy fit(&w, &FenViewWidget::signalFitTypeChanged);
        w.setFitMode(FitScale, QSize(960, 600));
        QCOMPARE(fit.count(), 1);
        QCOMPARE(fit.at(0).at(1).value<FenViewerFitType>(), FitOrigin);
        w.slotRefreshBuffer();
        QCOMPARE(w.image().size(), QSize(960, 540));
        w.setFitMode(FitOrigin, QSize(1920, 1080));
        w.slotRefreshBuffer();
        QCOMPARE(w.image().size(), QSize(1920, 1080));
    }

    void reallocatedStoreIsNotPainted()
    {
        FenViewWidget w;
        w.resize(32, 32);
        w.slotUpdateRfbData(desktop(32, 32));
        w.pixelBuffer()->init(32, 32, rfbPixelFormat32());
        w.slotRefreshBuffer();
        QVERIFY(!w.image().isNull());
        // The store moves (a new size) before the next refresh: painting the
        // old picture would read released memory.
        w.pixelBuffer()->reAllocate(64, 64, rfbPixelFormat32());
        int painted = 0;
        connect(&w, &FenViewWidget::signalFramePainted, [&] { ++painted; });
        w.grab();
        QCOMPARE(painted, 0);
    }
};

KV_TEST_MAIN(TstFenViewWidget)
#include "tst_fenviewwidget.moc"
