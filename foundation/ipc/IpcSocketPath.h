#pragma once

#include <QString>

namespace remote::ipc {

// Full path of the local socket of a name. A plain name lives in the user's
// own runtime folder (owner-only), so other users can neither connect nor
// put a socket of that name in our way; an absolute path is kept as given.
QString localSocketPath(const QString& name);

} // namespace remote::ipc
