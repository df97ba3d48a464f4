/*
 * Turns a transfer question into a dialog on the stack, blocks in its exec loop and returns the
 * chosen action with the remember flag. While that loop runs, m_open points at the dialog so that
 * terminate can reach it.
 */
#include "filemanager/window/FileManagerQuestionAsker.h"

#include "filemanager/dialogs/FileManagerConfirmDlg.h"

TransferQuestionAsker::Answer FileManagerQuestionAsker::ask(const TransferQuestion& question)
{
    FileManagerConfirmDlg dialog(question.title, m_window);
    dialog.setHeader(question.header, question.headerStyle);
    if (!question.description.isEmpty())
        dialog.setDescription(question.description);
    if (!question.fromPath.isEmpty())
        dialog.setFromToPaths(question.fromPath, question.toPath);
    if (question.rememberBox)
        dialog.setRememberBox();
    dialog.setButtons(question.buttons);

    m_open = &dialog;
    Answer answer;
    answer.action = dialog.exec();
    // Read while the dialog still exists; a question without the box yields false.
    answer.remember = question.rememberBox && dialog.isRememberBoxChecked();
    m_open = nullptr;
    return answer;
}

void FileManagerQuestionAsker::terminate()
{
    // Queued: the pane may terminate from inside a handler that the open
    // dialog's own loop is running.
    if (m_open)
        QMetaObject::invokeMethod(m_open.data(), &FileManagerConfirmDlg::terminate, Qt::QueuedConnection);
}
