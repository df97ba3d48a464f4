/*
 * Loads the form of the frame that content items can derive from, adding no behaviour.
 */
#include "widgets/confirm/ConfirmDlgContentItem.h"

#include "ui_ConfirmDlgContentItem.h"

ConfirmDlgContentItem::ConfirmDlgContentItem(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::ConfirmDlgContentItem>())
{
    ui->setupUi(this);
}

ConfirmDlgContentItem::~ConfirmDlgContentItem() = default;
