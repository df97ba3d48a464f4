#pragma once

// The journeys after sign-in, one file each. Every step starts with the
// device list searched for the demo device (its row first, on line) and
// leaves the console so again; a failure is recorded with the QTest macros.

#include <QString>

namespace journeys {

class Journey;

// Vistrel from the demo device's row: the demo desktop, a typed line, and
// the same over coturn alone.
void takeoverOfTheDemoDevice(Journey& journey);
// A takeover of the demo device left running: Vistrel's process id once its
// window shows the session connected, empty when it did not.
QString connectedViewerOfTheDemoDevice(Journey& journey);
// The file manager from the row: 20 MiB up into the shared folder and back,
// and a path outside the folder refused.
void fileTransferInTheSharedFolder(Journey& journey);
// The file manager's transfer pane on the demo device: a transfer paused
// while it moves and resumed, a name clash kept both, a file deleted there.
void fileManagerPausesKeepsBothAndDeletes(Journey& journey);
// The file manager while the demo device's host program is killed and
// started again: the session ends with it, and the same window lists the
// device's folder again once it is back.
void fileManagerRecoversWhenTheDeviceComesBack(Journey& journey);
// The device information window from the row: this machine's memory and
// CPU, refreshed by the next poll.
void deviceInformationOfThisMachine(Journey& journey);
// The demo device's host program stopped and started again: its row goes
// off line and back on line.
void demoDeviceGoesOfflineAndBack(Journey& journey);
// The company tree's drawer beside the list: the demo's companies, the demo
// device on line, and the list searched for it again once it closes.
void deviceTreeShowsTheCompanies(Journey& journey);
// The XMPP server stopped and started again while a takeover runs: Vistrel
// connects again by itself and tells the console, whose row follows.
void takeoverComesBackAfterTheXmppServerRestarts(Journey& journey);
// The XMPP server stopped and started again: the console goes off line, then
// signs in again by itself, and the demo device's row is on line again.
void consoleComesBackAfterTheXmppServerRestarts(Journey& journey);

} // namespace journeys
