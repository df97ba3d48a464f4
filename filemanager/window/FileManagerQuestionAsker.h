#pragma once

#include "transfer/controller/TransferQuestionAsker.h"

#include <QPointer>

class FileManagerConfirmDlg;
class QWidget;

// Shows the transfer pane's questions as the file manager window's own
// confirmation dialogs, one at a time, modal to the window.
class FileManagerQuestionAsker : public TransferQuestionAsker
{
public:
    explicit FileManagerQuestionAsker(QWidget* window) : m_window(window) {}

    Answer ask(const TransferQuestion& question) override;
    void terminate() override;

private:
    QPointer<QWidget> m_window;
    QPointer<FileManagerConfirmDlg> m_open;
};
