#pragma once

#include <QString>

// What the remote panel's overlay says of a connection state of the window
// (FileManagerController::ConnectionState) when it has no text of its own;
// empty for a connected session. Translated in the overlay's context.
QString sessionStateText(int state);
