#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

#include <unordered_set>

// The vocabulary of the transfer queue: what a queued item is doing, which
// way it goes, on which side a failure happened and what the user decided.

// The state of one queued transfer. The numbers are kept by the table, the
// records and the questions; 5 and 6 show the same text.
enum class TransferState : qint32 {
    Pending = 0,        // queued, never started (or reset for a restart)
    Preparing = 1,      // relay address, tokens, folder listing
    InProgress = 2,     // bytes are moving
    Pausing = 3,        // pause asked for, not confirmed yet
    Paused = 4,         // stopped, resumable
    Resuming = 5,       // resuming its own paused transfer
    ResumingQueued = 6, // waiting in the queue for a slot to resume
    Conflict = 7,       // stopped on a failure the user decides on
    Finishing = 8,      // all bytes moved, the receiver confirms
    Completed = 9,
    Canceled = 10,
    Error = 11, // failed for good
};

using TransferStates = std::unordered_set<TransferState>;

inline uint qHash(TransferState state, uint seed = 0)
{
    return ::qHash(int(state), seed);
}

namespace transferstates {
inline const TransferStates finished{TransferState::Completed, TransferState::Canceled, TransferState::Error};
inline const TransferStates active{TransferState::Pending,  TransferState::Preparing, TransferState::InProgress,
                                   TransferState::Pausing,  TransferState::Paused,    TransferState::Resuming,
                                   TransferState::Finishing};
} // namespace transferstates

inline bool isFinished(TransferState state)
{
    return transferstates::finished.count(state) != 0;
}

// The translated text the table shows ("QueuedTabModel" context), "Unknown"
// for a value outside the enumeration.
QString transferStateText(TransferState state);

// 0: from the device to this computer; 1: from this computer to the device.
enum class TransferType : qint32 {
    Download = 0,
    Upload = 1,
};

// Where something happens: 0 only as "no failure yet".
enum class TransferSide : qint32 {
    None = 0,
    Local = 1,
    Remote = 2,
};

inline TransferSide sourceSide(TransferType type)
{
    return type == TransferType::Download ? TransferSide::Remote : TransferSide::Local;
}

inline TransferSide destinationSide(TransferType type)
{
    return type == TransferType::Download ? TransferSide::Local : TransferSide::Remote;
}

// The user's answer to a transfer in Conflict.
enum class TransferFailDecision : qint32 {
    Skip = 0,
    SkipAll = 1, // this and every later failing item
    Retry = 2,
    Overwrite = 3,
    KeepBoth = 4, // write under a new versioned name
};

// How a download treats an existing destination; it travels down to the
// file-download request as its conflict resolution.
namespace conflictresolution {
constexpr qint32 None = 0;      // fail with code 9
constexpr qint32 Overwrite = 1; // replace it, with the overwrite flag
constexpr qint32 KeepBoth = 2;  // write under the next free versioned name
} // namespace conflictresolution

// Registers "TransferState" and "TransferSide"; safe to call often.
void registerTransferMetaTypes();

Q_DECLARE_METATYPE(TransferState)
Q_DECLARE_METATYPE(TransferSide)
