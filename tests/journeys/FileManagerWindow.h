#pragma once

// The file manager window on the journeys' screen: opened from the demo
// device's row, read and driven in its own coordinates (1024 x 646).

#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"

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

class FileManagerWindow
{
public:
    explicit FileManagerWindow(QString id) : m_id(std::move(id)) {}

    // Opens the window from the demo device's row (the first of the list)
    // and places it; an empty id when it did not come.
    static FileManagerWindow openFromFirstRow(const Journey& journey);

    bool place() const;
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

private:
    QString m_id;
};

} // namespace journeys
