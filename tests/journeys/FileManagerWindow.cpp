/*
 * Steers a file manager window from outside, as a user would, and judges it by its pixels.
 * openFromFirstRow() yields an object holding the window's id, and place() moves that window to
 * WINDOW_PLACE; the pixel readers depend on this, since pixel() adds that offset to find a window
 * point in the screen's picture. Actions go out as clicks and keys, and their success means little
 * more than that the input was sent. The effect is read afterwards by polling fresh pictures until
 * a colour count or row count fits or the time runs out. Questions are separate windows, found by
 * title and read from their own picture.
 */
#include "tests/journeys/FileManagerWindow.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

namespace journeys {

namespace {

// Sums the three channel distances, so faint shading does not count as drawing: white against
// (215, 215, 215) gives exactly 120 and is still the same.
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

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 24;
}

// The pane's status icons, in their own colours (a blue dot, two orange
// bars, a green dot), or tinted with the selection's blue on the selected
// row.
bool isMarked(QRgb pixel, TransferMark mark)
{
    // Indexed by the mark's integer value, so the order here has to follow TransferMark's.
    static const QRgb colours[] = {qRgb(78, 157, 244), qRgb(251, 177, 71), qRgb(46, 125, 50)};
    static const QRgb selection = qRgb(48, 140, 198);
    const QRgb colour = colours[int(mark)];
    // Mixes 70 % of the icon's colour with 30 % of the selection's: the orange (251, 177, 71)
    // becomes (190, 165, 109). The fraction is cut off, which near() tolerates.
    const auto tinted = [&](int own, int blue) { return int(own * 0.7 + blue * 0.3); };
    return near(pixel, colour)
           || near(pixel, qRgb(tinted(qRed(colour), qRed(selection)), tinted(qGreen(colour), qGreen(selection)),
                               tinted(qBlue(colour), qBlue(selection))));
}

// A question's buttons stand in a strip along its bottom, 64 high, on its
// own light blue, 16 from its right edge; a line 4 under their top edge
// crosses them above their text. The whole screen's picture shows the
// question black: it is read from its own.
constexpr QRgb QUESTION_STRIP = qRgb(0xf5, 0xf8, 0xff);
constexpr int BUTTONS_LINE = 44, BUTTONS_MIDDLE = 32, STRIP_MARGIN = 16, BUTTON_MIN_WIDTH = 100;

bool isStrip(const QImage& dialog, int x, int y)
{
    // Rebuilding the colour with qRgb() makes it opaque, so the picture's alpha has no part in the
    // comparison.
    return dialog.valid(x, y)
           && qRgb(qRed(dialog.pixel(x, y)), qGreen(dialog.pixel(x, y)), qBlue(dialog.pixel(x, y))) == QUESTION_STRIP;
}

// The middles of a question's buttons, from the right, in its picture; none
// while it is not painted yet.
QList<int> questionButtons(const QImage& dialog)
{
    QList<int> middles;
    const int y = dialog.height() - BUTTONS_LINE;
    const int right = dialog.width() - 1;
    // Samples the margin right of the last button, 8 pixels from the edge. If the strip's colour
    // is not there yet, the caller gets an empty list and can try again.
    if (dialog.isNull() || !isStrip(dialog, right - STRIP_MARGIN / 2, y))
        return middles;
    int end = -1;
    for (int x = right; x >= 0; --x) {
        const bool strip = isStrip(dialog, x, y);
        if (!strip && end < 0) {
            end = x;
        } else if (strip && end >= 0) {
            // The run covers x + 1 to end, so end - x is its width. With end 380 and x 280 it is
            // 100 wide, just enough, and its middle is 330. Narrower runs are dropped.
            if (end - x >= BUTTON_MIN_WIDTH)
                middles << (x + 1 + end) / 2;
            end = -1;
        }
    }
    return middles;
}

} // namespace

// Counts buttons from 0 at the right, so 1 is the second from the right; the number must not be
// negative. Returns true once the answered window has gone from the list of questions, so a caller
// can go straight on to look for the effect.
bool answerQuestion(int fromRight)
{
    QString dialog;
    const bool shown = QTest::qWaitFor([&] {
        const QStringList found = windowsNamed(QUESTION_TITLE);
        dialog = found.isEmpty() ? QString() : found.constLast();
        return !dialog.isEmpty();
    }, WAIT_MS);
    int middle = -1, height = 0;
    if (!shown || !QTest::qWaitFor([&] {
            const QImage picture = windowImage(dialog);
            const QList<int> buttons = questionButtons(picture);
            // -1 keeps the wait going while the question is unpainted or shows too few buttons.
            // The height comes from the same picture as the middle, so the click position is
            // consistent.
            middle = fromRight < buttons.size() ? buttons.at(fromRight) : -1;
            height = picture.height();
            return middle >= 0;
        }, WAIT_MS))
        return false;
    return Journey::clickIn(dialog, middle, height - BUTTONS_MIDDLE)
           && QTest::qWaitFor([&] { return !windowsNamed(QUESTION_TITLE).contains(dialog); }, WAIT_MS);
}

// Gives an empty array when the file cannot be opened or read. Callers can therefore poll for a
// file that has yet to appear: it simply does not match the expected hash.
QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// Writes whole blocks of 1 MiB, so other sizes are rounded up: 1.5 MiB gives a file of 2 MiB.
bool writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (file.write(block) != block.size())
            return false;
    }
    // Flushing here lets a failure to write out buffered data reach the caller, which the
    // destructor could not report.
    return file.flush();
}

FileManagerWindow FileManagerWindow::openFromFirstRow(const Journey& journey)
{
    // The row's tools show under the mouse: file transfer, then takeover,
    // 48 square, 8 apart, 16 from the row's right end.
    const QRect row = journey.firstRow();
    const QPoint fileTransfer(row.width() - 16 - 120 + 24, row.center().y());
    // From one tool's middle to the next is 56 (48 + 8), less 24 to the left edge. In a row 400
    // wide, file transfer is clicked at 288 and takeover starts at 320. Its blue shows that the
    // tools are up before the click.
    const QRect takeover(fileTransfer.x() + 56 - 24, row.top() + 8, 48, 48);
    // Counted before the click, so that a window already open under this title is not taken for
    // the new one.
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
    // The move request may return before the window has moved, hence the wait for its geometry to
    // agree.
    return xdotool({QStringLiteral("windowmove"), m_id, QString::number(WINDOW_PLACE.x()),
                    QString::number(WINDOW_PLACE.y())})
           && QTest::qWaitFor([&] { return windowGeometry(m_id).topLeft() == WINDOW_PLACE; }, WAIT_MS);
}

// Waits until no window with this title is left, so a second open file manager would make it fail.
// The first row must also show on line again in the main window.
bool FileManagerWindow::close(const Journey& journey) const
{
    return closeWindow(m_id)
           && QTest::qWaitFor([] { return windowsNamed(FILE_MANAGER_TITLE).isEmpty(); }, WAIT_MS)
           && Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowOnline(screen); },
                                     REMOTE_WAIT_MS);
}

// A point beyond the screen reads as 0, which the colour tests take for black. Whatever covers the
// window is read in its place.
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
    // The click gives the path bar the focus, and ctrl+a makes the typed path replace the old one.
    // Success does not mean the folder is listed; callers follow up with showsRows().
    return click(pathBar) && key(QStringLiteral("ctrl+a")) && type(path) && key(QStringLiteral("Return"));
}

// Typing the start of a name picks the entry, so it must be long enough to be unique:
// "journey-kept(" tells the kept copy from "journey-kept.bin".
bool FileManagerWindow::select(QPoint listSpace, const QString& name) const
{
    return click(listSpace) && type(name);
}

// Counts from the top down to the first blank row and stops at LIST_ROWS, so a longer list reports
// just that many.
int FileManagerWindow::rows(const QImage& screen, int listX) const
{
    int count = 0;
    for (; count < LIST_ROWS; ++count) {
        const int top = LIST_TOP + count * LIST_ROW;
        // Taken from the row itself, so a selected row is measured against its own tint.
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
    // A single pixel near the path bar, which says nothing about the list; callers also ask for
    // rows().
    return isWhite(pixel(screen, REMOTE_PATH - QPoint(100, 12)));
}

// Compares the number of rows, not their names. The count must not exceed LIST_ROWS, or the wait
// runs out.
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
    // Listed entries have dark text too, so dark pixels count as a message only while the list has
    // no rows.
    return rows(screen, REMOTE_LIST_X) == 0 && dark > 50;
}

bool FileManagerWindow::statusSaysConnected(const QImage& screen) const
{
    // The status bar's label, at the window's bottom left.
    const QRect window = windowGeometry(m_id);
    // Measured up from the window's current height. Orange and red words fail the green test, so
    // any state but Connected yields false.
    int green = 0;
    for (int y = window.height() - 22; y < window.height(); ++y)
        for (int x = 0; x < 320; ++x)
            green += isStatusGreen(pixel(screen, {x, y})) ? 1 : 0;
    return green > 15;
}

bool FileManagerWindow::transferShows(const QImage& screen, int row, TransferMark mark) const
{
    const QPoint icon(TRANSFER_STATUS_X, TRANSFER_ROW_Y + row * TRANSFER_ROW);
    int marked = 0;
    for (int y = -5; y <= 5; ++y)
        for (int x = -5; x <= 5; ++x)
            marked += isMarked(pixel(screen, icon + QPoint(x, y)), mark) ? 1 : 0;
    // At least 13 of the 121 pixels around the icon's middle must match, which leaves room for the
    // background between the two bars.
    return marked > 12;
}

bool FileManagerWindow::waitForTransfer(int row, TransferMark mark) const
{
    return Journey::waitForScreen([&](const QImage& screen) { return transferShows(screen, row, mark); },
                                  REMOTE_WAIT_MS);
}

// Sends the click without checking the tick; callers then wait for the button that the tick
// enables.
bool FileManagerWindow::tickTransfer(int row) const
{
    return click({TRANSFER_CHECK_X, TRANSFER_ROW_Y + row * TRANSFER_ROW});
}

bool FileManagerWindow::waitUntilEnabled(QPoint button) const
{
    return Journey::waitForScreen([&](const QImage& screen) {
        // An enabled button is told by the white in the 71 by 17 pixels around its click point.
        int white = 0;
        for (int y = -8; y <= 8; ++y)
            for (int x = -30; x <= 40; ++x)
                white += isWhite(pixel(screen, button + QPoint(x, y))) ? 1 : 0;
        return white > 20;
    }, WAIT_MS);
}

} // namespace journeys
