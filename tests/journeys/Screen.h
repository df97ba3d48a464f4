#pragma once

// What the journeys see and do on their X server: xdotool for keys, clicks
// and windows, xwd for pictures of the whole screen, and the colours the
// console's windows are told apart by.

#include "testsupport/XDesktop.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace journeys {

// How long any one thing a user waits for may take.
constexpr int WAIT_MS = 60000;

// xdotool on this test's X server: false when it failed; what it printed
// goes to `output`.
bool xdotool(const QStringList& arguments, QString* output = nullptr);

// The visible windows of that title, newest last.
QStringList windowsNamed(const QString& title);

// A window's place on the screen; empty when it is gone.
QRect windowGeometry(const QString& window);

// The X server's whole screen, as xwd dumps its root window: what the
// server shows, whoever drew it. Null when xwd failed.
QImage screenImage();
// One window's own picture, in its coordinates: what it drew even where the
// whole screen's picture does not show it (the console's modal questions).
QImage windowImage(const QString& window);

bool type(const QString& text);
bool key(const QString& name);

// --- colours ---
bool isGrey(QRgb pixel);
// The cover's blue.
bool isBlue(QRgb pixel);
bool isLight(QRgb pixel);
// The menu's panel, apart from the main window's lavender page.
bool isWhite(QRgb pixel);
// The status icon of a device row: green on line, grey off line.
bool isOnlineGreen(QRgb pixel);
bool isOfflineGrey(QRgb pixel);
// A row's status dot: red for a failed session.
bool isFailedRed(QRgb pixel);

// Asks a window to close, as a window manager's close button does: this X
// server runs no window manager.
using testsupport::closeWindow;
using testsupport::describeWindow;

} // namespace journeys
