/*
 * Passes the description text to and from the label of its own form, which is set up on top of the
 * frame from the base class.
 */
#include "widgets/confirm/ConfirmDlgDescriptionItem.h"

#include "ui_ConfirmDlgDescriptionItem.h"

ConfirmDlgDescriptionItem::ConfirmDlgDescriptionItem(QWidget* parent)
    : ConfirmDlgContentItem(parent)
    , ui(std::make_unique<Ui::ConfirmDlgDescriptionItem>())
{
    ui->setupUi(this);
}

ConfirmDlgDescriptionItem::~ConfirmDlgDescriptionItem() = default;

void ConfirmDlgDescriptionItem::setText(const QString& text)
{
    ui->detailedDescriptionLabel->setText(text);
}

QString ConfirmDlgDescriptionItem::text() const
{
    return ui->detailedDescriptionLabel->text();
}
