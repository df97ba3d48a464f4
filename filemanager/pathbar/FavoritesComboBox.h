#pragma once

#include "widgets/toolkit/GroupedComboBox.h"

#include <QIcon>

// The editable path bar of a panel: its drop-down shows the favourites,
// recents and root directories as groups, completes typed paths, and reports
// a chosen or confirmed path as pathFinished. Return (without Shift or
// another modifier) confirms the typed text. GUI thread only.
class FavoritesComboBox : public GroupedComboBox
{
    Q_OBJECT
    Q_PROPERTY(QIcon editButtonIcon READ editButtonIcon WRITE setEditButtonIcon NOTIFY editButtonIconChanged)
    Q_PROPERTY(QIcon discIcon READ discIcon WRITE setDiscIcon NOTIFY discIconChanged)
    Q_PROPERTY(QIcon favoritesIcon READ favoritesIcon WRITE setFavoritesIcon NOTIFY favoritesIconChanged)
public:
    explicit FavoritesComboBox(QWidget* parent = nullptr, bool init = true);

    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    Qt::CaseSensitivity caseSensitivity() const;

    QIcon editButtonIcon() const { return m_editButtonIcon; }
    void setEditButtonIcon(const QIcon& icon);
    QIcon discIcon() const { return m_discIcon; }
    void setDiscIcon(const QIcon& icon);
    QIcon favoritesIcon() const { return m_favoritesIcon; }
    void setFavoritesIcon(const QIcon& icon);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPopup() override;

signals:
    void pathFinished(QString path);
    void selected(QModelIndex index);
    // The pencil button of a row, as an index of the row's own group model.
    void editButtonActivated(QModelIndex index);
    void editButtonIconChanged();
    void discIconChanged();
    void favoritesIconChanged();

public slots:
    void onButtonActivated(QPersistentModelIndex index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void init();
    void onCompleterActivated(const QModelIndex& index);

    QString m_savedEditText;
    QIcon m_editButtonIcon;
    QIcon m_discIcon;
    QIcon m_favoritesIcon;
};
