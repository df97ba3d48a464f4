#pragma once

#include "filemanager/pathbar/BaseFavoritesModel.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

class FavoritesComboBox;

// Drives a panel's path bar: shows the path being listed, keeps the recents
// (five, in memory) and the favourites (five, stored per remote device, or
// once for the local panel, in the ciphered settings), and runs the favourite
// dialog. Every saved or deleted favourite is announced by sigAliasChanged.
// GUI thread only; the settings are read and written synchronously.
class CmbController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxFavorites = 5;
    static constexpr int kMaxRecents = 5;

    CmbController(FavoritesComboBox* box, const QString& deviceId, bool local);
    ~CmbController() override;

    // Shows the path; with `noRecent` false also records it among the
    // recents (unless it is the root at `rootIndex`) and reports sigFavorite.
    void setCurDirCaption(const QString& path, int rootIndex, bool noRecent);
    void setRootDirs(const QStringList& paths);
    void clearRootDirs();
    // The favourite button: the add dialog, or the edit dialog of the
    // favourite that has this path.
    void addFavorite(const QString& path);
    void editFavorite(const BaseFavoritesModel::ConstIterator& favorite);
    void setSeparator(const QString& separator);
    QString separator() const { return m_separator; }
    QString currentText() const;

    bool pathAmongFavorite(const QString& path) const;
    QString prepareUniqueFavoriteSuggestion(const QString& name) const;
    // `row` -1 adds, otherwise edits that favourite.
    void showFavoriteDialog(const QString& alias, const QString& path, int row);
    // Stores a favourite; false when nothing was stored (the limit question
    // declined, a row that is gone, or more favourites than the limit).
    bool setOrAppendFavorite(const QString& alias, const QString& path, int row);
    static bool isAskUserAboutRemove(const QString& alias);

    void deserializeAndSetFavorites(const QJsonObject& document);
    QJsonObject serializeFaforites() const;
    QJsonObject getFavorites() const;
    void saveFavorites(const QJsonObject& document) const;

    const FavoritesModel& favorites() const { return m_favorites; }
    const RecentsModel& recents() const { return m_recents; }
    const RootDirsModel& rootDirs() const { return m_rootDirs; }

signals:
    void sigFavorite(bool favorite);
    void sigAliasChanged(QString path, QString oldAlias, QString newAlias);

public slots:
    void onEditFavorites(const QModelIndex& index);

private:
    void recordRecent(const QString& path);
    quint64 nextCounter(quint64& counter, BaseFavoritesModel& model);
    void sortAll();

    quint64 m_recentCounter = ~quint64(0);
    quint64 m_favoriteCounter = ~quint64(0);
    QString m_currentDir;
    QPointer<FavoritesComboBox> m_box;
    FavoritesModel m_favorites;
    RecentsModel m_recents;
    RootDirsModel m_rootDirs;
    QString m_deviceId;
    QString m_separator = QStringLiteral("/");
    bool m_local;
};
