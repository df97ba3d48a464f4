/*
 * Fixes the strings under which audit data is filed: plain names for top-level members and old or
 * new values, and key-and-label pairs for the extra entries. LogRecordData::setExtra takes such a
 * pair, uses the key as the JSON member and stores the label inside the entry.
 */
#pragma once

#include <QLatin1String>

// Member names of the audit record JSON and the extra entries of the record
// family, each with the label the audit portal shows.
namespace app::audit::keys {

inline const QLatin1String ObjectType("objectType");
inline const QLatin1String ObjectName("objectName");
inline const QLatin1String ObjectId("objectId");
inline const QLatin1String ActionType("actionType");

// Keys of "oldValue" and "newValue".
inline const QLatin1String Name("name");
inline const QLatin1String TransferStatus("transferStatus");

// Key and label travel as one argument, so a caller cannot mix up the two halves. QLatin1String
// only points at its characters, so both must be literals or outlive the entry.
struct Extra
{
    QLatin1String key;
    QLatin1String label;
};

inline const Extra SessionId{QLatin1String("ftSessionId"), QLatin1String("File transfer session id")};
inline const Extra Type{QLatin1String("ftType"), QLatin1String("Type")};
inline const Extra StartedAt{QLatin1String("ftStartedAt"), QLatin1String("Started at")};
inline const Extra EndedAt{QLatin1String("ftEndedAt"), QLatin1String("Ended at")};
inline const Extra Duration{QLatin1String("ftDuration"), QLatin1String("Transfer duration")};
inline const Extra SourceName{QLatin1String("ftSourceName"), QLatin1String("Source name")};
inline const Extra DestName{QLatin1String("ftDestName"), QLatin1String("Destination name")};
inline const Extra RemotePath{QLatin1String("ftRemotePath"), QLatin1String("Remote path")};
inline const Extra LocalPath{QLatin1String("ftLocalPath"), QLatin1String("Local path")};
inline const Extra Status{QLatin1String("ftStatus"), QLatin1String("Status")};
inline const Extra ErrorCode{QLatin1String("ftErrorCode"), QLatin1String("Error code")};
inline const Extra ErrorText{QLatin1String("ftErrorText"), QLatin1String("Error")};

// Values of the "ftType" entry, not keys.
inline const QLatin1String TypeFolder("Folder");
inline const QLatin1String TypeFile("File");

} // namespace app::audit::keys
