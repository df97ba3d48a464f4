#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class MultipleItemsDeletionDlg;
}

// The busy dialog shown while a multi-item deletion runs. Its Cancel button,
// the title bar's close button and Escape all end it with 0. GUI thread only.
class MultipleItemsDeletionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MultipleItemsDeletionDlg(QWidget* parent = nullptr);
    ~MultipleItemsDeletionDlg() override;

public slots:
    void on_action1_clicked();

private:
    std::unique_ptr<Ui::MultipleItemsDeletionDlg> ui;
};
