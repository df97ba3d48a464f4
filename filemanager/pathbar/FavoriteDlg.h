#pragma once

#include <QDialog>

#include <memory>

class QValidator;

namespace Ui {
class FavoriteDlg;
}

// The dialog that adds a favourite directory or edits or deletes one: an
// alias field (with the alias validator installed) and the path, which
// cannot be changed here. exec gives 11 for Delete, 12 for Save, 13 for
// Cancel and 0 when the window is closed. GUI thread only.
class FavoriteDlg : public QDialog
{
    Q_OBJECT
public:
    enum ViewType { Add = 0, Edit = 1 };
    enum Result { ResultDelete = 11, ResultSave = 12, ResultCancel = 13 };

    // The validators stay the caller's; the path validator is not installed.
    FavoriteDlg(ViewType type, QValidator* aliasValidator, QValidator* pathValidator, bool local,
                QWidget* parent = nullptr);
    ~FavoriteDlg() override;

    void setAlias(const QString& alias);
    QString alias() const;
    void setPath(const QString& path);
    QString path() const;
    void enableSaveButton(bool enabled);
    void setWrongAliasText(const QString& text);

private slots:
    void on_action1_clicked();
    void on_action2_clicked();
    void on_action3_clicked();

private:
    std::unique_ptr<Ui::FavoriteDlg> ui;
};
