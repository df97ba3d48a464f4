#pragma once

#include "widgets/confirm/ConfirmDlgContentItem.h"

namespace Ui {
class ConfirmDlgDescriptionItem;
}

// The question's description: one word-wrapped line of plain text (it shows
// peer and file names, so markup in them is shown as typed).
class ConfirmDlgDescriptionItem : public ConfirmDlgContentItem
{
    Q_OBJECT

public:
    explicit ConfirmDlgDescriptionItem(QWidget* parent = nullptr);
    ~ConfirmDlgDescriptionItem() override;

    void setText(const QString& text);
    QString text() const;

private:
    std::unique_ptr<Ui::ConfirmDlgDescriptionItem> ui;
};
