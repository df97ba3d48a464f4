#pragma once

#include "transfer/TransferState.h"
#include "transfer/controller/TransferQuestionAsker.h"
#include "transfer/queue/TransferInfo.h"
#include "transfer/tasks/TransferTask.h"

// The questions about a transfer in Conflict and what their answers tell
// the queue. The kind follows from the task: a file that exists at the
// destination, a folder's own folder or a sub-folder that could not be
// made, an entry of a folder that exists, or any other failed entry.
namespace transferquestions {

enum class Kind {
    FileExists,      // a file task meets an existing item
    TopFolderFailed, // a folder task could not make its folder
    SubFolderFailed, // a folder task could not make a sub-folder
    EntryExists,     // an entry of a folder task exists (remember box)
    EntryFailed,     // an entry of a folder task failed otherwise
};

// The button sets of the exists questions; slot 0 is the rightmost button.
extern const ConfirmDlg::Buttons buttonsOverwriteKeepBothCancel;
extern const ConfirmDlg::Buttons buttonsOverwriteCancel;
extern const ConfirmDlg::Buttons buttonsOverwriteKeepBothSkipCancel;
extern const ConfirmDlg::Buttons buttonsOverwriteSkipCancel;

Kind kindOf(const TransferTask& task, remote::base::ErrorCode code);

// `keepBoth`: the device can write beside an existing item.
TransferQuestion build(Kind kind, const TransferTask& task, remote::base::ErrorCode code, const TransferInfo& row,
                       bool keepBoth);

// What an answer asks of the queue: proceed with a decision, or cancel.
struct Decision
{
    bool proceed = false;
    TransferFailDecision decision = TransferFailDecision::Skip;
    bool applyToAll = false;
};

Decision decide(Kind kind, const TransferQuestionAsker::Answer& answer);

} // namespace transferquestions
