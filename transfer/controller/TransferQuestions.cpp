/*
 * Turns a stopped transfer into a question for the user and the user's answer into a queue
 * decision. kindOf sorts the stop into a Kind, build makes the dialog content for that Kind, and
 * decide reads the clicked action back. The same Kind must go to build and decide, because an
 * action has meaning only together with the button set that offered it. Nothing is stored between
 * the calls, so the caller carries the Kind across the modal question.
 */
#include "transfer/controller/TransferQuestions.h"

#include "remote/filesys/PathRules.h"
#include "transfer/TransferErrorText.h"
#include "transfer/tasks/DirTransferTask.h"

#include <QCoreApplication>

namespace transferquestions {

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP calls below: the marked texts are looked
// up under it at run time, and a mismatch would leave them in the source language.
const char* const kContext = "TransferManagerController";
// Marked under the ConfirmDlg context, unlike the headers, and never passed through translated():
// button() stores the source text as it is.
const char* const kOverwrite = QT_TRANSLATE_NOOP("ConfirmDlg", "Overwrite");
const char* const kKeepBoth = QT_TRANSLATE_NOOP("ConfirmDlg", "Keep both");

// Fills the slots a set does not use. It has to stay above the sets, since objects in one source
// file are initialized in the order of their definition and the sets copy it.
const ConfirmDlg::ButtonInfo kEmptySlot{ConfirmDlg::ActionNone, QString()};

ConfirmDlg::ButtonInfo button(ConfirmDlg::Action action, const char* text)
{
    return {action, QString::fromLatin1(text)};
}

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QString existsHeader(TransferSide side)
{
    return side == TransferSide::Local
               ? translated(QT_TRANSLATE_NOOP("TransferManagerController", "Already exists on local device"))
               : translated(QT_TRANSLATE_NOOP("TransferManagerController", "Already exists on remote device"));
}

QString failureHeader(TransferSide side)
{
    return side == TransferSide::Local
               ? translated(QT_TRANSLATE_NOOP("TransferManagerController", "Transfer failed on local device"))
               : translated(QT_TRANSLATE_NOOP("TransferManagerController", "Transfer failed on remote device"));
}

Decision proceed(TransferFailDecision decision, bool applyToAll)
{
    return {true, decision, applyToAll};
}

} // namespace

// In these four sets Overwrite is ActionPrimary and Keep both is ActionSecondary; decide() relies
// on that pairing, so change both together.
const ConfirmDlg::Buttons buttonsOverwriteKeepBothCancel{
    {button(ConfirmDlg::ActionCancel, ConfirmDlg::btnTextCancel), button(ConfirmDlg::ActionSecondary, kKeepBoth),
     button(ConfirmDlg::ActionPrimary, kOverwrite), kEmptySlot},
    ConfirmDlg::ActionCancel};
const ConfirmDlg::Buttons buttonsOverwriteCancel{
    {button(ConfirmDlg::ActionCancel, ConfirmDlg::btnTextCancel), button(ConfirmDlg::ActionPrimary, kOverwrite),
     kEmptySlot, kEmptySlot},
    ConfirmDlg::ActionCancel};
const ConfirmDlg::Buttons buttonsOverwriteKeepBothSkipCancel{
    {button(ConfirmDlg::ActionCancel, ConfirmDlg::btnTextCancel), button(ConfirmDlg::ActionSkip, ConfirmDlg::btnTextSkip),
     button(ConfirmDlg::ActionSecondary, kKeepBoth), button(ConfirmDlg::ActionPrimary, kOverwrite)},
    ConfirmDlg::ActionCancel};
const ConfirmDlg::Buttons buttonsOverwriteSkipCancel{
    {button(ConfirmDlg::ActionCancel, ConfirmDlg::btnTextCancel), button(ConfirmDlg::ActionSkip, ConfirmDlg::btnTextSkip),
     button(ConfirmDlg::ActionPrimary, kOverwrite), kEmptySlot},
    ConfirmDlg::ActionCancel};

// The code matters only for entries of a folder; for a folder that could not be made, the running
// operation alone picks the kind.
Kind kindOf(const TransferTask& task, remote::base::ErrorCode code)
{
    const auto* folder = qobject_cast<const DirTransferTask*>(&task);
    // Both tests must hold before the task is treated as a folder; anything else counts as
    // FileExists, whatever the error code.
    if (task.taskType() != 1 || !folder)
        return Kind::FileExists;
    switch (folder->currentOperation()) {
    case DirTransferTask::OperationTopLevelDir:
        return Kind::TopFolderFailed;
    case DirTransferTask::OperationSubDir:
        return Kind::SubFolderFailed;
    default:
        return code == remote::filesys::kAlreadyExists ? Kind::EntryExists : Kind::EntryFailed;
    }
}

// The paths shown come from the table row, the side named in the header from the task. keepBoth
// affects only the two exists kinds.
TransferQuestion build(Kind kind, const TransferTask& task, remote::base::ErrorCode code, const TransferInfo& row,
                       bool keepBoth)
{
    TransferQuestion question;
    question.title = translated(QT_TRANSLATE_NOOP("TransferManagerController", "File Transfer"));
    question.headerStyle = ConfirmDlg::styleError;
    question.fromPath = row.sourcePath;
    question.toPath = row.destinationPath;
    const TransferSide side = task.errorSide();
    switch (kind) {
    case Kind::FileExists:
        question.header = existsHeader(side);
        question.buttons = keepBoth ? buttonsOverwriteKeepBothCancel : buttonsOverwriteCancel;
        break;
    case Kind::TopFolderFailed:
        question.header = failureHeader(side);
        // The folder kinds describe the task's own error, while EntryFailed describes the code
        // passed in.
        question.description = fileTransferErrorDescription(task.error().errorCode());
        question.buttons = ConfirmDlg::buttonsRetryCancel;
        break;
    case Kind::SubFolderFailed:
        question.header = failureHeader(side);
        question.description = fileTransferErrorDescription(task.error().errorCode());
        question.buttons = ConfirmDlg::buttonsRetrySkipSkipallCancel;
        break;
    case Kind::EntryExists:
        question.header = existsHeader(side);
        question.rememberBox = true;
        question.buttons = keepBoth ? buttonsOverwriteKeepBothSkipCancel : buttonsOverwriteSkipCancel;
        break;
    case Kind::EntryFailed:
        question.header = failureHeader(side);
        question.description = fileTransferErrorDescription(code);
        question.buttons = ConfirmDlg::buttonsRetrySkipSkipallCancel;
        break;
    }
    return question;
}

// Any action not listed for the kind, ActionCancel and ActionTerminated included, gives a default
// Decision with proceed false, whose other fields mean nothing. Example: EntryExists answered with
// ActionSkip and the box ticked gives proceed true, Skip, applyToAll true.
Decision decide(Kind kind, const TransferQuestionAsker::Answer& answer)
{
    using D = TransferFailDecision;
    switch (kind) {
    case Kind::FileExists:
        if (answer.action == ConfirmDlg::ActionPrimary)
            return proceed(D::Overwrite, false);
        if (answer.action == ConfirmDlg::ActionSecondary)
            return proceed(D::KeepBoth, false);
        return {};
    case Kind::TopFolderFailed:
        // Retry is expected as ActionPrimary here but as ActionRetry for the two kinds below,
        // which use a different button set.
        return answer.action == ConfirmDlg::ActionPrimary ? proceed(D::Retry, false) : Decision{};
    case Kind::SubFolderFailed:
    case Kind::EntryFailed:
        if (answer.action == ConfirmDlg::ActionRetry)
            return proceed(D::Retry, false);
        if (answer.action == ConfirmDlg::ActionSkip)
            return proceed(D::Skip, false);
        // SkipAll is a decision of its own, so applyToAll stays false; that flag carries only the
        // remember box.
        if (answer.action == ConfirmDlg::ActionSkipAll)
            return proceed(D::SkipAll, false);
        return {};
    case Kind::EntryExists:
        if (answer.action == ConfirmDlg::ActionSecondary)
            return proceed(D::KeepBoth, answer.remember);
        if (answer.action == ConfirmDlg::ActionPrimary)
            return proceed(D::Overwrite, answer.remember);
        if (answer.action == ConfirmDlg::ActionSkip)
            return proceed(D::Skip, answer.remember);
        return {};
    }
    return {};
}

} // namespace transferquestions
