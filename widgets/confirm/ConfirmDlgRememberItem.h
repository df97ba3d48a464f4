#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ConfirmDlgRememberItem;
}

// The "Remember choice" check box of the dialog's footer; unchecked at start.
class ConfirmDlgRememberItem : public QFrame
{
    Q_OBJECT

public:
    explicit ConfirmDlgRememberItem(QWidget* parent = nullptr);
    ~ConfirmDlgRememberItem() override;

    void setChecked(bool checked);
    bool isChecked() const;

private:
    std::unique_ptr<Ui::ConfirmDlgRememberItem> ui;
};
