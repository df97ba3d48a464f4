#include "tests/journeys/FileManagerWindow.h"

#include <QTest>

namespace journeys {

namespace {

bool differs(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 120;
}

// The status word's colours: "green" for Connected, "red" for Disconnected
// and Suspended, orange for the states between.
bool isStatusGreen(QRgb pixel)
{
    return qGreen(pixel) > 90 && qRed(pixel) < 70 && qBlue(pixel) < 70;
}

} // namespace

FileManagerWindow FileManagerWindow::openFromFirstRow(const Journey& journey)
{
    // The row's tools show under the mouse: file transfer, then takeover,
    // 48 square, 8 apart, 16 from the row's right end.
    const QRect row = journey.firstRow();
    const QPoint fileTransfer(row.width() - 16 - 120 + 24, row.center().y());
    const QRect takeover(fileTransfer.x() + 56 - 24, row.top() + 8, 48, 48);
    const int before = windowsNamed(FILE_MANAGER_TITLE).size();
    if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), journey.mainWindow(),
                  QString::number(fileTransfer.x()), QString::number(fileTransfer.y())})
        || !Journey::waitForScreen(
            [&](const QImage& screen) { return journey.countInWindow(screen, takeover, isBlue) > 200; }, WAIT_MS)
        || !journey.clickAt(fileTransfer.x(), fileTransfer.y())
        || !QTest::qWaitFor([&] { return windowsNamed(FILE_MANAGER_TITLE).size() > before; }, WAIT_MS))
        return FileManagerWindow(QString());
    FileManagerWindow window(windowsNamed(FILE_MANAGER_TITLE).constLast());
    return window.place() ? window : FileManagerWindow(QString());
}

bool FileManagerWindow::place() const
{
    return xdotool({QStringLiteral("windowmove"), m_id, QString::number(WINDOW_PLACE.x()),
                    QString::number(WINDOW_PLACE.y())})
           && QTest::qWaitFor([&] { return windowGeometry(m_id).topLeft() == WINDOW_PLACE; }, WAIT_MS);
}

QRgb FileManagerWindow::pixel(const QImage& screen, QPoint point) const
{
    point += WINDOW_PLACE;
    return screen.valid(point) ? screen.pixel(point) : 0;
}

bool FileManagerWindow::click(QPoint point) const
{
    return Journey::clickIn(m_id, point.x(), point.y());
}

bool FileManagerWindow::goTo(QPoint pathBar, const QString& path) const
{
    return click(pathBar) && key(QStringLiteral("ctrl+a")) && type(path) && key(QStringLiteral("Return"));
}

bool FileManagerWindow::select(QPoint listSpace, const QString& name) const
{
    return click(listSpace) && type(name);
}

int FileManagerWindow::rows(const QImage& screen, int listX) const
{
    int count = 0;
    for (; count < LIST_ROWS; ++count) {
        const int top = LIST_TOP + count * LIST_ROW;
        const QRgb background = pixel(screen, {listX, top + LIST_ROW / 2});
        bool drawn = false;
        for (int y = top + 2; y < top + LIST_ROW - 2 && !drawn; ++y)
            for (int x = listX + 6; x < listX + 200 && !drawn; ++x)
                drawn = differs(pixel(screen, {x, y}), background);
        if (!drawn)
            break;
    }
    return count;
}

bool FileManagerWindow::remoteReady(const QImage& screen) const
{
    return isWhite(pixel(screen, REMOTE_PATH - QPoint(100, 12)));
}

bool FileManagerWindow::showsRows(int listX, int count) const
{
    return Journey::waitForScreen([&](const QImage& screen) { return rows(screen, listX) == count; }, REMOTE_WAIT_MS);
}

bool FileManagerWindow::remoteShowsMessage(const QImage& screen) const
{
    int dark = 0;
    for (int y = 260; y < 360; ++y)
        for (int x = REMOTE_LIST_X + 20; x < REMOTE_LIST_X + 440; ++x)
            dark += qGray(pixel(screen, {x, y})) < 100 ? 1 : 0;
    return rows(screen, REMOTE_LIST_X) == 0 && dark > 50;
}

bool FileManagerWindow::statusSaysConnected(const QImage& screen) const
{
    // The status bar's label, at the window's bottom left.
    const QRect window = windowGeometry(m_id);
    int green = 0;
    for (int y = window.height() - 22; y < window.height(); ++y)
        for (int x = 0; x < 320; ++x)
            green += isStatusGreen(pixel(screen, {x, y})) ? 1 : 0;
    return green > 15;
}

} // namespace journeys
