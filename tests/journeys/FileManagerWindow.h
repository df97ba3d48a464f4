#pragma once

// The file manager window on the journeys' screen: opened from the demo
// device's row, read and driven in its own coordinates (1024 x 646).

#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace journeys {

inline const QString FILE_MANAGER_TITLE = MAIN_WINDOW_TITLE + QStringLiteral(" - BETA");
// Every remote step is a round trip through the demo's XMPP server, which is
// busy for minutes after sign-in with the console's presence subscriptions to
// the 10,000 devices of the benchmark company.
constexpr int REMOTE_WAIT_MS = 3 * WAIT_MS;

// Where the window is put on the screen: beside the main window's list,
// whole on the 1280 x 1024 screen.
inline const QPoint WINDOW_PLACE(256, 200);
// The path bars' text fields.
inline const QPoint LOCAL_PATH(300, 100), REMOTE_PATH(830, 100);
// The file lists: rows of 21 under the header, from y 180; a row's own
// colour (white, or blue when selected) shows at the left edge of its name
// cell, its icon and name to the right of it.
constexpr int LIST_TOP = 180, LIST_ROW = 21, LIST_ROWS = 12, LOCAL_LIST_X = 17, REMOTE_LIST_X = 549;
// Between the panels: Send (to the device) above Receive.
inline const QPoint UPLOAD_BUTTON(512, 194), DOWNLOAD_BUTTON(512, 245);
// An empty part of each list, under the few rows the steps list.
inline const QPoint LOCAL_LIST_SPACE(200, 380), REMOTE_LIST_SPACE(730, 400);
// The remote panel's delete button, over its list's right end.
inline const QPoint REMOTE_DELETE_BUTTON(993, 146);
// The transfer pane: its tool buttons (white when enabled, pale blue when
// not), and rows of 31 (the first centred at y 543, oldest first) with a
// check box and a status icon: blue while the transfer runs, orange when it
// is paused, green when it is done.
inline const QPoint START_BUTTON(310, 488), PAUSE_BUTTON(398, 488);
constexpr int TRANSFER_ROW_Y = 543, TRANSFER_ROW = 31, TRANSFER_CHECK_X = 25, TRANSFER_STATUS_X = 83;
// The title of the window's questions (confirmations, conflicts, errors).
inline const QString QUESTION_TITLE = QStringLiteral("File Transfer");

enum class TransferMark { Running, Paused, Done };

class FileManagerWindow
{
public:
    explicit FileManagerWindow(QString id) : m_id(std::move(id)) {}

    // Opens the window from the demo device's row (the first of the list)
    // and places it; an empty id when it did not come.
    static FileManagerWindow openFromFirstRow(const Journey& journey);

    bool place() const;
    // Closes it as a window manager's close button does, and waits until
    // the session has ended and the device's row is on line again.
    bool close(const Journey& journey) const;
    QRgb pixel(const QImage& screen, QPoint point) const;
    const QString& id() const { return m_id; }
    bool isValid() const { return !m_id.isEmpty(); }
    bool click(QPoint point) const;

    // Types a path into a path bar, as a user replaces what it shows.
    bool goTo(QPoint pathBar, const QString& path) const;
    // Selects the row whose name starts with `name` by typing it into the
    // list, after a click into its empty part.
    bool select(QPoint listSpace, const QString& name) const;

    // The rows a list shows, counted from the top: a row shows when
    // something is drawn in its name cell.
    int rows(const QImage& screen, int listX) const;
    // The remote path bar takes input once the panel has its listing.
    bool remoteReady(const QImage& screen) const;
    bool showsRows(int listX, int count) const;
    // The remote list is covered by a message: no rows, text in its middle.
    bool remoteShowsMessage(const QImage& screen) const;
    // The status bar's session status: its word is green only for
    // "Connected".
    bool statusSaysConnected(const QImage& screen) const;

    // Whether a row of the transfer pane shows that mark.
    bool transferShows(const QImage& screen, int row, TransferMark mark) const;
    bool waitForTransfer(int row, TransferMark mark) const;
    // Ticks a row's check box: the pane's buttons act on the ticked rows.
    bool tickTransfer(int row) const;
    // Waits until a pane's button is enabled.
    bool waitUntilEnabled(QPoint button) const;
    bool clickWhenEnabled(QPoint button) const { return waitUntilEnabled(button) && click(button); }

private:
    QString m_id;
};

// Answers the question the window shows by its button `fromRight` (0 the
// rightmost, accent-coloured one), found on the screen, and waits until the
// question is gone.
bool answerQuestion(int fromRight);

// --- files on either side ---
QByteArray sha256Of(const QString& path);
// Random bytes, so that no part of one file matches another.
bool writeRandomFile(const QString& path, qint64 size);

} // namespace journeys
