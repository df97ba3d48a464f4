#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class RenameRequestDlg;
}

// A small stand-alone dialog asking for a name; the field refuses "/".
// OK accepts, Cancel rejects. GUI thread only.
class RenameRequestDlg : public QDialog
{
    Q_OBJECT
public:
    RenameRequestDlg(const QString& title, const QString& text, QWidget* parent = nullptr);
    ~RenameRequestDlg() override;

    QString text() const;

private slots:
    void on_applyButton_clicked();
    void on_cancelButton_clicked();

private:
    std::unique_ptr<Ui::RenameRequestDlg> ui;
};
