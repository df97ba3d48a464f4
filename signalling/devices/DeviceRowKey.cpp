/*
 * Builds the key a filter pass reads for one row, folding the user name here but taking the
 * display name already folded.
 */
#include "signalling/devices/DeviceRowKey.h"

#include "signalling/devices/CaseFolding.h"

DeviceRowKey DeviceRowKey::fromDevice(const DeviceInfo& device, const QString& foldedDisplayName)
{
    DeviceRowKey key;
    key.foldedDisplayName = foldedDisplayName;
    key.foldedLoggedInUser = caseFolded(device.loggedInUser);
    key.companyId = device.companyId;
    key.known = device.id != -1;
    key.setStatus(device.status);
    return key;
}
