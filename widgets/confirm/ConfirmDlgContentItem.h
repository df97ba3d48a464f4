#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ConfirmDlgContentItem;
}

// Base of the confirmation dialog's content items: an empty frame.
class ConfirmDlgContentItem : public QFrame
{
    Q_OBJECT

public:
    explicit ConfirmDlgContentItem(QWidget* parent = nullptr);
    ~ConfirmDlgContentItem() override;

private:
    std::unique_ptr<Ui::ConfirmDlgContentItem> ui;
};
