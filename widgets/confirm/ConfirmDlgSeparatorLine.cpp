/*
 * Takes its whole look from the generated form and adds no state or behaviour.
 */
#include "widgets/confirm/ConfirmDlgSeparatorLine.h"

#include "ui_ConfirmDlgSeparatorLine.h"

ConfirmDlgSeparatorLine::ConfirmDlgSeparatorLine(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::ConfirmDlgSeparatorLine>())
{
    ui->setupUi(this);
}

ConfirmDlgSeparatorLine::~ConfirmDlgSeparatorLine() = default;
