/*
 * Wraps a generated form with one check box and passes its checked state straight through, so the
 * box itself is the only store.
 */
#include "widgets/confirm/ConfirmDlgRememberItem.h"

#include "ui_ConfirmDlgRememberItem.h"

ConfirmDlgRememberItem::ConfirmDlgRememberItem(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::ConfirmDlgRememberItem>())
{
    ui->setupUi(this);
}

ConfirmDlgRememberItem::~ConfirmDlgRememberItem() = default;

void ConfirmDlgRememberItem::setChecked(bool checked)
{
    ui->remember->setChecked(checked);
}

bool ConfirmDlgRememberItem::isChecked() const
{
    return ui->remember->isChecked();
}
