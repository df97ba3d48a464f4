#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace remote::ipc {

// Names one server-side connection: the platform descriptor of its socket at
// the moment the client connected.
using SocketDescriptor = qint64;

} // namespace remote::ipc
