#pragma once

#include "widgets/confirm/ConfirmDlg.h"

#include <QString>

// One question about a transfer that stopped in Conflict, as a value: the
// window shows it in its file manager confirmation dialog. Every text is
// plain text (paths show literally).
struct TransferQuestion
{
    QString title;
    QString header;
    ConfirmDlg::Style headerStyle;
    QString description; // empty: none
    ConfirmDlg::Buttons buttons;
    QString fromPath;
    QString toPath;
    bool rememberBox = false;
};

// Shows one question at a time, modally, for the transfer pane's controller.
// The window implements it over its confirmation dialog.
class TransferQuestionAsker
{
public:
    struct Answer
    {
        int action = ConfirmDlg::ActionCancel; // ConfirmDlg::Action; ActionTerminated when ended by terminate
        bool remember = false;                 // the remember box, when the question had one
    };

    virtual ~TransferQuestionAsker() = default;
    // Returns when the user answered or terminate ended it; the event loop
    // runs meanwhile.
    virtual Answer ask(const TransferQuestion& question) = 0;
    // Ends the open question, if any, with ActionTerminated once control is
    // back in the event loop.
    virtual void terminate() = 0;
};
