// Device information of the demo device, which is this machine: the window
// opened from the row's menu shows this machine's memory and CPU in its
// gauges, and the next metrics poll stamps a new last-update time.
//
// There is no reading of text from the screen, so the gauges are read two
// ways. Their arcs are measured in pixels along the arc's middle line. Their
// texts are compared with pictures of the same gauge component rendered in
// this process by the same Qt on the same X server, one picture for each text
// the gauge could show (the memory model of the window formats them); the
// text whose picture matches is what the window shows.

#include "deviceinfo/models/QmlMemoryUsageModel.h"
#include "deviceinfo/qml/DeviceInfoResources.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "remote/services/platform/ProcParsers.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace journeys {

namespace {

const QString DEVICE_DETAILS_TITLE = QStringLiteral("Device Details");
const QString DEBUG_TITLE_MARK = QStringLiteral("(UI Debug)");
// The developers' switch of the row's menu; it works outside production.
const QStringList DEBUG_SWITCH = {QStringLiteral("ctrl+d"), QStringLiteral("ctrl+m"), QStringLiteral("ctrl+u")};

// The row's menu: entries 32 high in a panel with a 1 pixel border, "Device
// details" the one before the last ("Remote file").
constexpr int MENU_ENTRY = 32;
const QRgb MENU_BORDER = qRgb(0xD8, 0xD8, 0xD8);

// The window's page: the tab strip (48), the device preview (136), 16 apart
// the metrics panel's title bar (48), then its three columns of a third of
// the panel each, 1 pixel lines between, the gauges 16 inside theirs.
constexpr int TAB_STRIP = 48, PREVIEW = 136, GAP = 16, TITLE_BAR = 48, METRICS = 264, DELIMITER = 1;
constexpr int METRICS_TOP = TAB_STRIP + PREVIEW + GAP + TITLE_BAR;
// The middle of the metrics panel's title bar, with the title and right of
// it the status marker, whose tooltip tells the last update.
constexpr int METRICS_TITLE_Y = TAB_STRIP + PREVIEW + GAP + TITLE_BAR / 2;

// A gauge's arc: 190 square, 10 thick, from 210 degrees clockwise over 240.
constexpr int CHART = 190, ARC_THICKNESS = 10, ARC_START = 210, ARC_SPAN = 240;
constexpr double ARC_RADIUS = (CHART - ARC_THICKNESS) / 2.0;
const QRgb ARC_BACKGROUND = qRgb(0xEF, 0xEF, 0xEF);

enum Gauge { MEMORY = 0, CPU = 1 };

// The place of a gauge in the window, as the rows and columns lay it out
// (fractions of pixels included).
QRectF gaugeArea(int windowWidth, Gauge gauge)
{
    const double third = (windowWidth - 2 * GAP - 4 * DELIMITER) / 3.0;
    return QRectF(GAP + gauge * (third + DELIMITER) + GAP, METRICS_TOP + GAP, third - 2 * GAP, METRICS - 2 * GAP);
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The filled part of an arc is in a colour between green and red.
bool isArcColour(QRgb pixel)
{
    return qMax(qMax(qRed(pixel), qGreen(pixel)), qBlue(pixel)) - qMin(qMin(qRed(pixel), qGreen(pixel)), qBlue(pixel))
           >= 50;
}

struct Arc
{
    bool found = false;
    QPoint centre;
    // The filled share of the arc, 0 to 1.
    double fraction = 0;
};

// The arc of a gauge whose chart is centred across `area`: its middle line,
// one point a degree, all on the arc's grey or colour; the colour's length,
// less the round caps, is the fraction. The chart's height under the
// gauge's title is searched for.
Arc readArc(const QImage& image, const QRectF& area)
{
    const int samples = ARC_SPAN + 1;
    const double capDegrees = ARC_THICKNESS / 2.0 / ARC_RADIUS * 180 / M_PI;
    const QPoint guess(int(std::floor(area.center().x())), int(area.top() + 30 + CHART / 2));
    Arc best;
    int bestHits = 0;
    for (int dy = -24; dy <= 24; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint centre = guess + QPoint(dx, dy);
            int hits = 0, coloured = 0;
            for (int i = 0; i < samples; ++i) {
                const double angle = (ARC_START - i) * M_PI / 180;
                const QPoint point(qRound(centre.x() + ARC_RADIUS * std::cos(angle)),
                                   qRound(centre.y() - ARC_RADIUS * std::sin(angle)));
                if (!image.valid(point))
                    continue;
                const QRgb pixel = image.pixel(point);
                if (isArcColour(pixel)) {
                    ++hits;
                    ++coloured;
                } else if (near(pixel, ARC_BACKGROUND, 10)) {
                    ++hits;
                }
            }
            if (hits > bestHits) {
                bestHits = hits;
                best.centre = centre;
                best.fraction = coloured == 0 ? 0 : qBound(0.0, (coloured - 1 - capDegrees) / ARC_SPAN, 1.0);
            }
        }
    }
    best.found = bestHits == samples;
    return best;
}

// How far apart two pictures of a band are: the summed colour differences
// at the best of a few small shifts of `theirs`.
qint64 difference(const QImage& ours, const QRect& band, const QImage& theirs, const QPoint& offset)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            qint64 sum = 0;
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x) {
                    const QPoint there = QPoint(x, y) + offset + QPoint(dx, dy);
                    const QRgb a = ours.valid(x, y) ? ours.pixel(x, y) : 0;
                    const QRgb b = theirs.valid(there) ? theirs.pixel(there) : 0;
                    sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            }
            best = qMin(best, sum);
        }
    }
    return best;
}

// The colour a band's text puts on its background, summed: what a wrong
// text's picture is measured against.
qint64 ink(const QImage& image, const QRect& band, QRgb background)
{
    qint64 sum = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QRgb a = image.pixel(x, y);
            sum += qAbs(qRed(a) - qRed(background)) + qAbs(qGreen(a) - qGreen(background))
                   + qAbs(qBlue(a) - qBlue(background));
        }
    }
    return sum;
}

// Pictures of the window's own gauge component with chosen texts, rendered
// by this process as the console renders it.
class GaugePictures
{
public:
    bool start(QString* error)
    {
        deviceinfo::initDeviceInfoResources();
        qml::installComponentLibrary(m_engine);
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick 2.12
            import QtQuick.Window 2.12
            import "qrc:/device_info_window"
            Window {
                property alias gauge: gauge
                ArcPieChartView { id: gauge }
            })",
                          QUrl(QStringLiteral("qrc:/journeys/GaugePicture.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!m_window) {
            *error = component.errorString();
            return false;
        }
        m_gauge = m_window->property("gauge").value<QQuickItem*>();
        return m_gauge != nullptr;
    }

    // The gauge laid out as `area` in a window of `background`, with the
    // same share of a pixel left of it.
    QImage picture(const QRectF& area, QRgb background, const QString& title, double percentage, const QString& usage)
    {
        const double left = area.left() - std::floor(area.left());
        m_window->setColor(QColor(background));
        m_window->resize(int(std::ceil(left + area.width())) + 1, int(std::ceil(area.height())));
        m_gauge->setX(left);
        m_gauge->setWidth(area.width());
        m_gauge->setHeight(area.height());
        m_gauge->setProperty("title", title);
        m_gauge->setProperty("percentage", percentage);
        m_gauge->setProperty("usage", usage);
        m_window->create();
        return m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_gauge = nullptr;
};

// Which of `texts` a band of the window shows: the one whose rendered band
// differs least, and how much that is of its own ink.
struct Reading
{
    int index = -1;
    double mismatch = 1;
    double runnerUp = 1;
};

struct Band
{
    QRect onScreen;
    // Where the same band lies in a picture, from its top left.
    QPoint inPicture;
};

Reading readText(const QImage& screen, const Band& band, const std::function<QImage(int)>& pictureOf, int count,
                 QRgb background)
{
    Reading reading;
    qint64 best = std::numeric_limits<qint64>::max(), second = best, bestInk = 1;
    for (int i = 0; i < count; ++i) {
        const QImage picture = pictureOf(i);
        const qint64 apart = difference(screen, band.onScreen, picture, band.inPicture - band.onScreen.topLeft());
        if (apart < best) {
            second = best;
            best = apart;
            reading.index = i;
            bestInk = qMax<qint64>(1, ink(picture, band.onScreen.translated(band.inPicture - band.onScreen.topLeft()),
                                            background));
        } else if (apart < second) {
            second = apart;
        }
    }
    reading.mismatch = double(best) / bestInk;
    reading.runnerUp = double(second) / bestInk;
    return reading;
}

remote::procfs::MemInfo memInfo()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    remote::procfs::MemInfo info;
    if (!file.open(QIODevice::ReadOnly) || !remote::procfs::parseMemInfo(file.readAll(), info))
        return {};
    return info;
}

// The memory in use over a stretch of time, in bytes.
struct UsedMemory
{
    quint64 total = 0;
    quint64 least = std::numeric_limits<quint64>::max();
    quint64 most = 0;

    void sample()
    {
        const remote::procfs::MemInfo info = memInfo();
        total = info.totalKb * 1024;
        const quint64 used = (info.totalKb - qMin(info.availableKb, info.totalKb)) * 1024;
        least = qMin(least, used);
        most = qMax(most, used);
    }
};

// What the window's memory gauge says for `used` of `total`.
QString memoryUsage(quint64 used, quint64 total)
{
    qml::device_info::QmlMemoryUsageModel model;
    model.setAll(used, total);
    return model.usage();
}

// The part of a memory text before or after " used of ".
QString usagePart(const QString& usage, int part)
{
    return usage.section(QStringLiteral(" used of "), part, part);
}

bool rightClickIn(const QString& window, int x, int y)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                    QString::number(y), QStringLiteral("click"), QStringLiteral("3")});
}

bool moveInto(const QString& window, const QPoint& point)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
                    QString::number(point.y())});
}

bool switchDebugMarks()
{
    return xdotool(QStringList{QStringLiteral("key")} + DEBUG_SWITCH);
}

// The device information window as the screen shows it.
struct DeviceWindow
{
    QString id;
    QRect geometry;
    QRectF memoryArea;
    QRectF cpuArea;

    QPoint origin() const { return geometry.topLeft(); }
};

// The gauges once they are at rest (they move to new figures smoothly),
// with the memory in use sampled while the screen was read (and before,
// from when the figures shown may have been taken).
struct Gauges
{
    Arc memory, cpu;
    UsedMemory used;
    QImage screen;
};

bool waitForGauges(const DeviceWindow& window, Gauges& gauges)
{
    gauges.memory = gauges.cpu = Arc();
    return Journey::waitForScreen([&](const QImage& now) {
        gauges.used.sample();
        const Arc memory = readArc(now, window.memoryArea), cpu = readArc(now, window.cpuArea);
        const bool still = memory.found && cpu.found && gauges.memory.found && gauges.cpu.found
                           && qAbs(memory.fraction - gauges.memory.fraction) < 0.005
                           && qAbs(cpu.fraction - gauges.cpu.fraction) < 0.005 && memory.fraction > 0;
        gauges.memory = memory;
        gauges.cpu = cpu;
        gauges.screen = now;
        if (still)
            gauges.used.sample();
        return still;
    }, 2 * WAIT_MS);
}

// The memory arc stands for the share in use while the window was read,
// give or take what a poll's moment and the round caps make.
void checkMemoryArc(const Gauges& gauges)
{
    const double least = double(gauges.used.least) / gauges.used.total,
                 most = double(gauges.used.most) / gauges.used.total;
    qInfo("memory arc %.3f (in use %.3f to %.3f of %llu bytes), CPU arc %.3f", gauges.memory.fraction, least, most,
          gauges.used.total, gauges.cpu.fraction);
    QVERIFY2(gauges.memory.fraction >= least - 0.03 && gauges.memory.fraction <= most + 0.03,
             qPrintable(QString::number(gauges.memory.fraction)));
    // The console, the demo and this test keep some CPU busy.
    QVERIFY(gauges.cpu.fraction > 0 && gauges.cpu.fraction <= 1);
}

// A reading is the window's text when its picture is the screen's, pixel
// for pixel but a little smoothing.
constexpr double MATCHES = 0.05;

// The memory gauge's text: what is in use, read among the texts of the
// sampled range, then the total, read among this machine's MemTotal and
// others near it or off by a unit.
void checkMemoryText(const DeviceWindow& window, const Gauges& gauges, GaugePictures& pictures, QRgb background)
{
    const quint64 total = gauges.used.total;
    const QString memTotal = usagePart(memoryUsage(0, total), 1);
    const quint64 step = quint64(16) << 20, slack = quint64(512) << 20;
    QStringList inUse;
    for (quint64 bytes = gauges.used.least > slack ? gauges.used.least - slack : 0;
         bytes <= gauges.used.most + slack; bytes += step) {
        const QString text = usagePart(memoryUsage(bytes, total), 0);
        if (!inUse.contains(text))
            inUse.append(text);
    }
    // The text's line at the gauge's bottom, 4 above its edge.
    const QRectF area = window.memoryArea;
    const QRect line = QRectF(area.left() + 2, area.bottom() - 22, area.width() - 4, 22).toAlignedRect();
    const Band band{line, line.topLeft() - QPoint(int(std::floor(area.left())), int(std::floor(area.top())))};
    const auto readAmong = [&](const QStringList& texts) {
        return readText(
            gauges.screen, band,
            [&](int i) { return pictures.picture(area, background, QStringLiteral("Memory"), 0, texts.at(i)); },
            texts.size(), background);
    };
    QStringList usages;
    for (const QString& used : inUse)
        usages.append(used + QStringLiteral(" used of ") + memTotal);
    const Reading used = readAmong(usages);
    QVERIFY(used.index >= 0);

    QStringList totals = {usages.at(used.index)};
    for (quint64 other : {total - (quint64(1) << 30), total + (quint64(1) << 30), total / 1024, total * 1024}) {
        const QString text = usagePart(usages.at(used.index), 0) + QStringLiteral(" used of ")
                             + usagePart(memoryUsage(0, other), 1);
        if (!totals.contains(text))
            totals.append(text);
    }
    const Reading shown = readAmong(totals);
    QVERIFY(shown.index >= 0);
    qInfo("memory text \"%s\" (apart %.3f, the next text %.3f; MemTotal %llu kB)", qPrintable(totals.at(shown.index)),
          shown.mismatch, shown.runnerUp, total / 1024);
    QCOMPARE(usagePart(totals.at(shown.index), 1), memTotal);
    QVERIFY2(shown.mismatch < MATCHES, qPrintable(QString::number(shown.mismatch)));
}

// The percentage in a gauge's middle, read among the whole numbers near
// its arc's: it says what the arc shows.
void checkPercentage(const QRectF& area, const Arc& arc, const QString& title, const Gauges& gauges,
                     GaugePictures& pictures, QRgb background)
{
    const int first = qMax(0, qRound(100 * arc.fraction) - 10), last = qMin(100, qRound(100 * arc.fraction) + 10);
    const QPoint middle = arc.centre + QPoint(0, -10);
    const QRect box(middle - QPoint(50, 17), QSize(100, 34));
    const Band band{box, box.topLeft() - QPoint(int(std::floor(area.left())), int(std::floor(area.top())))};
    const Reading reading = readText(
        gauges.screen, band,
        [&](int i) { return pictures.picture(area, background, title, first + i, QString()); }, last - first + 1,
        background);
    QVERIFY(reading.index >= 0);
    const int percent = first + reading.index;
    qInfo("%s shows %d%% (apart %.3f, the next %.3f)", qPrintable(title), percent, reading.mismatch,
          reading.runnerUp);
    QVERIFY2(reading.mismatch < MATCHES, qPrintable(QString::number(reading.mismatch)));
    QVERIFY2(qAbs(percent - 100 * arc.fraction) <= 3, qPrintable(QString::number(percent)));
}

// The metrics panel's status marker, 8 across and green while the panel is
// up to date: the first run of green on its title's line, whose letters
// have coloured edges (in window coordinates; null when there is none).
QPoint metricsMarker(const DeviceWindow& window, const QImage& screen)
{
    int run = 0;
    for (int x = GAP; x < window.geometry.width() / 2; ++x) {
        run = isOnlineGreen(screen.pixel(window.origin() + QPoint(x, METRICS_TITLE_Y))) ? run + 1 : 0;
        if (run == 5)
            return QPoint(x - 1, METRICS_TITLE_Y);
    }
    return {};
}

// The text of the tooltip shown above the marker.
QImage markerTip(const DeviceWindow& window, const QPoint& marker, const QImage& screen)
{
    return screen.copy(QRect(window.origin() + marker - QPoint(76, 66), QSize(152, 42)));
}

// Closes the window by its tab's close button (the right-most white in the
// strip), then switches the menu's marks off again: the list as it was.
// Runs once, at the latest when the step ends.
struct Leaving
{
    const Journey& journey;
    QString window;
    bool done = false;

    bool run()
    {
        if (done)
            return true;
        done = true;
        const QRect geometry = windowGeometry(window);
        const QImage strip = screenImage();
        int closeRight = -1;
        for (int x = qMin(geometry.width() - 1, 400); x > 0 && closeRight < 0; --x) {
            if (isWhite(strip.pixel(geometry.topLeft() + QPoint(x, TAB_STRIP / 2))))
                closeRight = x;
        }
        const QRect main = journey.mainWindowGeometry();
        return closeRight > 0 && Journey::clickIn(window, closeRight - 6, TAB_STRIP / 2)
               && QTest::qWaitFor([] { return windowsNamed(DEVICE_DETAILS_TITLE).isEmpty(); }, WAIT_MS)
               && journey.clickAt(main.width() / 2, main.height() - 12) && switchDebugMarks()
               && QTest::qWaitFor([] { return windowsNamed(MAIN_WINDOW_TITLE + DEBUG_TITLE_MARK).isEmpty(); }, WAIT_MS)
               && Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowOnline(screen); }, WAIT_MS);
    }
    ~Leaving() { run(); }
};

} // namespace

void deviceInformationOfThisMachine(Journey& journey)
{
    QElapsedTimer took;
    took.start();
    // The row's menu is the developers' one: switched on by its keys, the
    // window's title says so. The keys go to the main window, focused by a
    // click on its footer (a window closed before may have held the focus).
    const QRect main = journey.mainWindowGeometry();
    QVERIFY(journey.clickAt(main.width() / 2, main.height() - 12));
    QVERIFY(switchDebugMarks());
    QVERIFY(QTest::qWaitFor([] { return !windowsNamed(MAIN_WINDOW_TITLE + DEBUG_TITLE_MARK).isEmpty(); }, WAIT_MS));
    const QPoint menuAt(200, journey.firstRow().center().y());
    QVERIFY(rightClickIn(journey.mainWindow(), menuAt.x(), menuAt.y()));
    // The menu opens at the mouse; found by its bottom border.
    int menuBottom = -1;
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        for (int y = menuAt.y() + MENU_ENTRY; y < menuAt.y() + 8 * MENU_ENTRY && menuBottom < 0; ++y) {
            if (near(journey.windowPixel(screen, menuAt.x() + 200, y), MENU_BORDER, 8)
                && isWhite(journey.windowPixel(screen, menuAt.x() + 200, y - 2)))
                menuBottom = y;
        }
        return menuBottom > 0;
    }, WAIT_MS));
    QVERIFY(journey.shoot(QStringLiteral("device-menu")));
    QVERIFY(journey.clickAt(menuAt.x() + 40, menuBottom - 1 - MENU_ENTRY - MENU_ENTRY / 2));

    // The data session comes first: slow on a loaded machine.
    QVERIFY(QTest::qWaitFor([] { return !windowsNamed(DEVICE_DETAILS_TITLE).isEmpty(); }, 2 * WAIT_MS));
    DeviceWindow window;
    window.id = windowsNamed(DEVICE_DETAILS_TITLE).constLast();
    window.geometry = windowGeometry(window.id);
    QVERIFY(!window.geometry.isEmpty());
    window.memoryArea = gaugeArea(window.geometry.width(), MEMORY).translated(window.origin());
    window.cpuArea = gaugeArea(window.geometry.width(), CPU).translated(window.origin());

    const qint64 opened = took.elapsed();
    // Whatever happens below, the list is left as the next step expects.
    Leaving leave{journey, window.id};
    // Away from the panels' markers and tooltips.
    QVERIFY(moveInto(window.id, QPoint(window.geometry.width() / 2, window.geometry.height() - 20)));
    Gauges gauges;
    QVERIFY2(waitForGauges(window, gauges), "the gauges did not show");
    const qint64 shown = took.elapsed();
    QVERIFY(journey.shoot(QStringLiteral("device-information")));
    QVERIFY(Journey::keepForReadme(window.id, QStringLiteral("device-information")));
    QVERIFY(gauges.used.total > 0);
    checkMemoryArc(gauges);
    if (QTest::currentTestFailed())
        return;

    GaugePictures pictures;
    QString error;
    QVERIFY2(pictures.start(&error), qPrintable(error));
    const QRgb background = gauges.screen.pixel(window.memoryArea.topLeft().toPoint() + QPoint(2, 2));
    checkMemoryText(window, gauges, pictures, background);
    if (QTest::currentTestFailed())
        return;
    checkPercentage(window.memoryArea, gauges.memory, QStringLiteral("Memory"), gauges, pictures, background);
    if (QTest::currentTestFailed())
        return;
    checkPercentage(window.cpuArea, gauges.cpu, QStringLiteral("CPU"), gauges, pictures, background);
    if (QTest::currentTestFailed())
        return;

    // The next poll: the panel's last-update tooltip shows a new time, and
    // the gauges this machine's figures of then.
    const QImage before = screenImage();
    const QPoint marker = metricsMarker(window, before);
    QVERIFY2(!marker.isNull(), "no status marker beside the metrics panel's title");
    const QImage bare = markerTip(window, marker, before);
    Gauges next;
    QVERIFY(moveInto(window.id, marker));
    QImage firstTip;
    QVERIFY2(Journey::waitForScreen([&](const QImage& screen) {
        const QImage tip = markerTip(window, marker, screen);
        const bool still = tip != bare && tip == firstTip;
        firstTip = tip;
        return still;
    }, WAIT_MS), "no last-update time over the metrics panel's marker");
    const qint64 firstUpdate = took.elapsed();
    QVERIFY2(Journey::waitForScreen([&](const QImage& screen) {
        next.used.sample();
        const QImage tip = markerTip(window, marker, screen);
        return tip != bare && tip != firstTip;
    }, 3 * WAIT_MS), "the last-update time stayed");
    const qint64 nextUpdate = took.elapsed();
    QVERIFY(journey.shoot(QStringLiteral("device-information-updated")));
    QVERIFY(moveInto(window.id, QPoint(window.geometry.width() / 2, window.geometry.height() - 20)));
    QVERIFY2(waitForGauges(window, next), "the gauges did not show after the poll");
    checkMemoryArc(next);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(leave.run());
    qInfo("device information: the window %lld ms after the menu's switch, its gauges at %lld ms, the last update "
          "seen at %lld ms, the next at %lld ms",
          opened, shown, firstUpdate, nextUpdate);
}

} // namespace journeys
