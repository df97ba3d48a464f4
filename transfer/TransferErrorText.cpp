/*
 * Picks the user's sentence for a transfer's error code. Two ranges of codes are tried first and
 * give the general network texts; what is left goes through a switch on single codes, where a code
 * without a case of its own ends in the system error text. The function keeps nothing between
 * calls and has a text for every code.
 */
#include "transfer/TransferErrorText.h"

#include "remote/filesys/PathRules.h"

#include <QObject>

QString fileTransferErrorDescription(remote::base::ErrorCode code)
{
    using namespace remote::base;
    // As a plain number the code can be tested against ranges and against case labels that are
    // bare numbers or belong to remote::filesys.
    const int value = int(code);
    // Both ends count. The ranges are tested before the switch, so a case label that fell inside
    // one would never be reached.
    if (value >= CONNECTION_REFUSED && value <= NETWORK_NOT_PERMITTED)
        return QObject::tr("Network error");
    if (value >= TOO_MANY_REDIRECTS && value <= 3017)
        return QObject::tr("Network protocol error");
    switch (value) {
    case EXPIRED:
        // The session can no longer carry the transfer.
        return QObject::tr("The device is no longer reachable");
    case TIMEOUT:
        return QObject::tr("Operation failed due to timeout");
    case CANCELED:
        return QObject::tr("Requested operation has been canceled");
    case remote::filesys::kAlreadyExists:
        return QObject::tr("File with such name already exists at destination");
    case NOT_FOUND:
        return QObject::tr("Item doesn't exist");
    case ACCESS_DENIED:
        return QObject::tr("Item is in use or permissions are limited");
    case BUSY:
        return QObject::tr("File or folder is busy");
    case NAME_TOO_LONG:
        return QObject::tr("The path is too long. You can either shorten the names inside the path or try a "
                           "different location");
    case NO_SPACE:
        return QObject::tr("There is no free space on disk");
    case WRITE_PROTECTED:
        return QObject::tr("File could not be modified. Permissions are limited");
    case IO_FAILURE:
        return QObject::tr("Disk operation failure or permissions are limited");
    case FILE_TOO_LARGE:
        return QObject::tr("File size exceeds 50 MB");
    case INTEGRITY_ERROR:
        return QObject::tr("Integrity error");
    case 1011:
    case 1012:
        return QObject::tr("The requested drive is disconnected or not ready");
    case remote::filesys::kInvalidObjectName:
        return QObject::tr("Operation failed. Invalid object name or path");
    case remote::filesys::kNotAFolder:
        return QObject::tr("The path is invalid or doesn\u2019t lead to a directory");
    case 1015:
        return QObject::tr("The directory is not empty");
    default:
        return QObject::tr("Requested operation has failed due to system error");
    }
}
