#pragma once

#include <QString>
#include <QStringList>

namespace testsupport::hostpeer {

// What the transfer engine of an earlier run of the host program left in
// its shared folder when that run was killed mid-transfer: a file being
// received, "<target>.XXXXXX" beside its target, and a folder being
// unpacked, ".kv-unpack-XXXXXX". Only what is surely such a file goes: a
// regular file of this user with mode 0600 (the engine sets the target's
// mode only as it puts the file in place), one name, a random suffix, and
// no lock (a transfer that runs holds one on its file); a link is never
// followed or removed. A folder moved aside while it was replaced
// (".kv-parked-XXXXXX") holds the user's own data and stays.
//
// Returns the paths removed below `root`.
QStringList removeStaleTransferFiles(const QString& root);

} // namespace testsupport::hostpeer
