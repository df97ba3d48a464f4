/*
 * Runs the path bar's drop-down: favourites, recents and roots live in three models shown as
 * groups of one combo box. The constructor loads the stored favourites; setCurDirCaption then
 * follows the panel's directory and records recents. Adding and editing a favourite meet in
 * showFavoriteDialog, which writes through setOrAppendFavorite and stores the list after a change.
 * Age is a counter, not a clock: nextCounter deals out values for favourites and recents
 * separately, and a full list gives up its lowest.
 */
#include "filemanager/pathbar/CmbController.h"

#include "filemanager/controller/ItemNames.h"
#include "filemanager/dialogs/FileManagerConfirmDlg.h"
#include "filemanager/model/FileListNames.h"
#include "filemanager/pathbar/FavoriteDlg.h"
#include "filemanager/pathbar/FavoriteValidators.h"
#include "filemanager/pathbar/FavoritesComboBox.h"
#include "foundation/settings/DeviceData.h"
#include "remote/filesys/PathRules.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

#include <set>

namespace {

// The favourites document: {"favorites": [{"alias", "path", "timestamp"}]}.
const QString KEY_FAVORITES = QStringLiteral("favorites");
const QString KEY_ALIAS = QStringLiteral("alias");
const QString KEY_PATH = QStringLiteral("path");
// Written from the access counter and kept as a string: a JSON number is a double, exact only up
// to 2^53, while the counter is a quint64.
const QString KEY_TIMESTAMP = QStringLiteral("timestamp");

const QVariant GROUP_FAVORITES = QStringLiteral("favorites");
const QVariant GROUP_RECENTS = QStringLiteral("recents");
const QVariant GROUP_ROOT_DIRS = QStringLiteral("rootDirs");

} // namespace

CmbController::CmbController(FavoritesComboBox* box, const QString& deviceId, bool local)
    : m_box(box)
    , m_deviceId(deviceId)
    , m_local(local)
{
    if (auto* grouped = qobject_cast<GroupListModel*>(m_box->model())) {
        m_box->insertGroup(grouped->groupCounter(), &m_favorites, GROUP_FAVORITES);
        m_box->insertGroup(grouped->groupCounter(), &m_recents, GROUP_RECENTS);
        m_box->insertGroup(grouped->groupCounter(), &m_rootDirs, GROUP_ROOT_DIRS);
    }
    deserializeAndSetFavorites(getFavorites());
    for (int row = 0; row < m_favorites.rowCount(); ++row) {
        const quint64 value = m_favorites.lastAccessValue(m_favorites[row]);
        // ~quint64(0) marks a counter without a value, so the first row replaces it. From there
        // rows 4, 9 and 2 leave 9, and the next save gets 10.
        if (m_favoriteCounter == ~quint64(0) || value > m_favoriteCounter)
            m_favoriteCounter = value;
    }
    m_favorites.sort(0, Qt::AscendingOrder);
    connect(m_box, &FavoritesComboBox::editButtonActivated, this, &CmbController::onEditFavorites);
    m_box->setCurrentIndex(-1);
}

// The body runs before the member models are destroyed, so the groups leave the box while their
// models still exist.
CmbController::~CmbController()
{
    // The box may outlive the models it shows.
    if (m_box)
        m_box->removeAllGroups();
}

// ---- Showing paths and recents ----------------------------------------------------

void CmbController::setCurDirCaption(const QString& path, int rootIndex, bool noRecent)
{
    m_currentDir = path;
    QString rootPath;
    if (rootIndex >= 0 && rootIndex < m_rootDirs.rowCount()) {
        const QModelIndex root = m_rootDirs[rootIndex];
        m_box->setCurrentIndexByGroupIndex(root);
        rootPath = m_rootDirs.path(root);
    }
    // Set after the root is selected, since a change of the current index puts the root's own text
    // into the edit field.
    m_box->setEditText(path);
    if (noRecent)
        return;
    // With the root C:/ selected, C:/Users is recorded but C:/ is not, as the roots group lists it
    // already.
    if (path != rootPath)
        recordRecent(path);
    emit sigFavorite(pathAmongFavorite(m_currentDir));
}

// At the top value with rows present the rows are renumbered, so three rows become 0, 1, 2 and the
// new value is 3. With no rows the increment wraps ~quint64(0) to 0, which makes that value a
// usable start.
quint64 CmbController::nextCounter(quint64& counter, BaseFavoritesModel& model)
{
    if (counter == ~quint64(0) && model.rowCount() > 0)
        counter = model.eliminateOverflow();
    else
        ++counter;
    return counter;
}

void CmbController::recordRecent(const QString& path)
{
    m_recents.sort(0, Qt::AscendingOrder);
    const quint64 value = nextCounter(m_recentCounter, m_recents);
    int row = m_recents.rowOfPath(path);
    // A path already listed keeps its row and only gets a new value. In a full list the row with
    // the lowest value is overwritten, so the count stays at kMaxRecents; the first such row wins
    // a tie.
    if (row < 0 && m_recents.rowCount() >= kMaxRecents) {
        row = 0;
        for (int candidate = 1; candidate < m_recents.rowCount(); ++candidate)
            if (m_recents.lastAccessValue(m_recents[candidate]) < m_recents.lastAccessValue(m_recents[row]))
                row = candidate;
        m_recents.setPath(m_recents[row], path);
    } else if (row < 0) {
        row = m_recents.insertItem(m_recents.rowCount()).row;
        m_recents.setPath(m_recents[row], path);
    }
    m_recents.setLastAccessValue(m_recents[row], value);
    m_recents.sort(0, Qt::AscendingOrder);
}

// Row i holds paths[i] even after the sort, because rows without type or access value tie;
// setCurDirCaption relies on this when it takes rootIndex as a row.
void CmbController::setRootDirs(const QStringList& paths)
{
    m_rootDirs.clearItems();
    for (const QString& path : paths) {
        const int row = m_rootDirs.insertItem(m_rootDirs.rowCount()).row;
        m_rootDirs.setPath(m_rootDirs[row], path);
    }
    m_rootDirs.sort(0, Qt::AscendingOrder);
}

void CmbController::clearRootDirs()
{
    m_rootDirs.clearItems();
}

void CmbController::setSeparator(const QString& separator)
{
    m_separator = separator;
}

QString CmbController::currentText() const
{
    return m_box->currentText();
}

// ---- Favourites -------------------------------------------------------------------

bool CmbController::pathAmongFavorite(const QString& path) const
{
    // The match is exact: /home/docs and /home/docs/ are two different paths here.
    return m_favorites.rowOfPath(path) >= 0;
}

// Returns the name itself if no favourite has it, otherwise the name with the lowest free number.
// With Docs, Docs_1, Docs_2 and Docs_4 the set is 1, 2, 4; the candidate climbs to 3, meets 4 and
// stops, giving Docs_3.
QString CmbController::prepareUniqueFavoriteSuggestion(const QString& name) const
{
    if (m_favorites.rowCount() == 0)
        return name;
    // The name is escaped: "(", "+" or "*" in a folder name are plain letters.
    const QRegularExpression numbered(QStringLiteral("^%1(_)?(\\d+)?").arg(QRegularExpression::escape(name)));
    bool taken = false;
    std::set<quint64> numbers;
    for (int row = 0; row < m_favorites.rowCount(); ++row) {
        const QString alias = m_favorites.alias(m_favorites[row]);
        const QRegularExpressionMatch match = numbered.match(alias);
        if (!match.hasMatch())
            continue;
        // The pattern starts with the whole name, so a match of equal length is the name itself.
        if (alias.size() == name.size()) {
            taken = true;
            continue;
        }
        bool ok = false;
        const quint64 number = match.captured(2).toULongLong(&ok, 10);
        // Docs2024 matches without an underscore and is left out; a bare Docs_ or a number beyond
        // 64 bits fails the conversion.
        if (ok && !match.captured(1).isEmpty())
            numbers.insert(number);
    }
    if (!taken)
        return name;
    quint64 candidate = 1;
    // Relies on std::set running in ascending order: the first gap ends the search.
    for (const quint64 number : numbers) {
        if (number < candidate) // Docs_0 does not hold Docs_1 back
            continue;
        if (number != candidate)
            break;
        ++candidate;
    }
    return QStringLiteral("%1_%2").arg(name).arg(candidate);
}

void CmbController::addFavorite(const QString& path)
{
    const int row = m_favorites.rowOfPath(path);
    if (row >= 0) {
        editFavorite({&m_favorites, row});
        return;
    }
    // The cleaned path serves only the suggested alias; the dialog gets the path as it came in.
    const QString native = remote::filesys::toPlatformSeparatorPath(QDir::cleanPath(path), m_separator,
                                                                    PATH_SEPARATOR)
                               .first;
    showFavoriteDialog(prepareUniqueFavoriteSuggestion(itemNameFromPath(native, m_separator)), path, -1);
    emit sigFavorite(pathAmongFavorite(m_currentDir));
}

void CmbController::editFavorite(const BaseFavoritesModel::ConstIterator& favorite)
{
    if (!favorite.isValid())
        return;
    const QModelIndex index = favorite.index();
    showFavoriteDialog(m_favorites.alias(index), m_favorites.path(index), favorite.row);
    emit sigFavorite(pathAmongFavorite(m_currentDir));
}

void CmbController::onEditFavorites(const QModelIndex& index)
{
    // A row number from another group would point at an unrelated favourite, so foreign indexes
    // are ignored.
    if (!index.isValid() || index.model() != &m_favorites)
        return;
    editFavorite({&m_favorites, index.row()});
    m_favorites.sort(0, Qt::AscendingOrder);
}

void CmbController::showFavoriteDialog(const QString& alias, const QString& path, int row)
{
    QStringList aliases;
    for (int i = 0; i < m_favorites.rowCount(); ++i)
        aliases << m_favorites.alias(m_favorites[i]);
    const bool editing = row >= 0;
    // Empty when adding, since alias is then only a suggestion. In sigAliasChanged an empty old
    // alias thus means an addition, an empty new one a deletion.
    const QString oldAlias = editing ? alias : QString();

    EmptyPathValidator pathValidator;
    AliasValidator aliasValidator(aliases, oldAlias);
    FavoriteDlg dialog(editing ? FavoriteDlg::Edit : FavoriteDlg::Add, &aliasValidator, &pathValidator, m_local);
    // Each validator reports on its own field alone, so both last results are kept and Save needs
    // both.
    bool aliasValid = true;
    bool pathValid = true;
    connect(&pathValidator, &EmptyPathValidator::validated, &dialog, [&](bool valid) {
        pathValid = valid;
        dialog.enableSaveButton(pathValid && aliasValid);
    });
    connect(&aliasValidator, &AliasValidator::validated, &dialog, [&](bool valid, bool empty) {
        aliasValid = valid;
        dialog.setWrongAliasText(valid   ? QString()
                                 : empty ? tr("Alias name cannot be empty, either cancel or choose a valid name")
                                         : tr("Alias name already exists"));
        dialog.enableSaveButton(pathValid && aliasValid);
    });
    // validate() takes its text by non-const reference, hence the copies. It is called by hand
    // after the connections are made, so the opening texts are checked too.
    QString aliasText = alias;
    int position = 0;
    dialog.setAlias(aliasText);
    aliasValidator.validate(aliasText, position);
    QString pathText = path;
    dialog.setPath(pathText);
    pathValidator.validate(pathText, position);

    const int result = dialog.exec();
    const QString newAlias = dialog.alias();
    const QString newPath = dialog.path();
    // exec() runs its own event loop, so the row is checked against the count again before it is
    // removed.
    if (result == FavoriteDlg::ResultDelete && editing && row < m_favorites.rowCount()) {
        m_favorites.removeRow(row);
        emit sigAliasChanged(newPath, oldAlias, QString());
    } else if (result == FavoriteDlg::ResultSave && setOrAppendFavorite(newAlias, newPath, row)) {
        emit sigAliasChanged(newPath, oldAlias, newAlias);
    } else {
        // Cancelling, or declining to give up a favourite, ends here with nothing stored and no
        // alias change signalled.
        return;
    }
    saveFavorites(serializeFaforites());
}

// A row of 0 or more is overwritten, -1 asks for a new one. When the list is at its limit the user
// must agree to lose the favourite with the lowest access value, whose row is then reused; a
// refusal returns false.
bool CmbController::setOrAppendFavorite(const QString& alias, const QString& path, int row)
{
    const quint64 value = nextCounter(m_favoriteCounter, m_favorites);
    int written = -1;
    if (row >= 0) {
        if (row < m_favorites.rowCount())
            written = row;
    } else if (m_favorites.rowCount() < kMaxFavorites) {
        written = m_favorites.insertItem(m_favorites.rowCount()).row;
    } else if (m_favorites.rowCount() == kMaxFavorites) {
        int oldest = 0;
        for (int candidate = 1; candidate < m_favorites.rowCount(); ++candidate)
            if (m_favorites.lastAccessValue(m_favorites[candidate]) < m_favorites.lastAccessValue(m_favorites[oldest]))
                oldest = candidate;
        if (isAskUserAboutRemove(m_favorites.alias(m_favorites[oldest])))
            written = oldest;
    }
    if (written >= 0) {
        const QModelIndex index = m_favorites[written];
        m_favorites.setPath(index, path);
        m_favorites.setAlias(index, alias);
        m_favorites.setLastAccessValue(index, value);
    }
    // Sorting waits for all three writes, because index would not follow the row to its new place.
    m_favorites.sort(0, Qt::AscendingOrder);
    return written >= 0;
}

bool CmbController::isAskUserAboutRemove(const QString& alias)
{
    FileManagerConfirmDlg question(tr("File Transfer"));
    question.setHeader(tr("Favorites limit exceeded"), ConfirmDlg::styleError);
    // The alias goes in last, so a percent sign and digit inside it are not taken for a marker.
    question.setDescription(tr("You are trying to save a new favorite directory. As only %1 directories can be kept, "
                               "the directory \"%2\" will be removed from the favorites. Do you want to proceed?")
                                .arg(kMaxFavorites)
                                .arg(alias),
                            ConfirmDlg::descriptionOrder);
    question.setButtons(ConfirmDlg::buttonsOkCancel);
    return question.exec() == ConfirmDlg::ActionPrimary;
}

// ---- The stored document ----------------------------------------------------------

void CmbController::deserializeAndSetFavorites(const QJsonObject& document)
{
    const QJsonArray list = document.value(KEY_FAVORITES).toArray();
    for (const QJsonValue& element : list) {
        const QJsonObject favorite = element.toObject();
        const QJsonValue alias = favorite.value(KEY_ALIAS);
        const QJsonValue path = favorite.value(KEY_PATH);
        const QJsonValue timestamp = favorite.value(KEY_TIMESTAMP);
        // A broken entry is skipped on its own and the rest still load; an element that is no
        // object reads as an empty one and fails here too.
        if (!alias.isString() || !path.isString() || !timestamp.isString())
            continue;
        bool ok = false;
        const quint64 value = timestamp.toString().toULongLong(&ok, 10);
        if (!ok || alias.toString().isEmpty() || path.toString().isEmpty())
            continue;
        const QModelIndex index = m_favorites[m_favorites.insertItem(m_favorites.rowCount()).row];
        m_favorites.setPath(index, path.toString());
        m_favorites.setAlias(index, alias.toString());
        m_favorites.setLastAccessValue(index, value);
    }
}

QJsonObject CmbController::serializeFaforites() const
{
    QJsonArray list;
    for (int row = 0; row < m_favorites.rowCount(); ++row) {
        const QModelIndex index = m_favorites[row];
        // Only these three values are stored; type, button and icons are set anew by initItem on
        // loading.
        list.append(QJsonObject{{KEY_ALIAS, m_favorites.alias(index)},
                                {KEY_PATH, m_favorites.path(index)},
                                {KEY_TIMESTAMP, QString::number(m_favorites.lastAccessValue(index))}});
    }
    return QJsonObject{{KEY_FAVORITES, list}};
}

QJsonObject CmbController::getFavorites() const
{
    const settings::DeviceData store;
    return m_local ? store.getLocalFavouritesPaths() : store.getFavouritesPaths(m_deviceId);
}

void CmbController::saveFavorites(const QJsonObject& document) const
{
    settings::DeviceData store;
    if (m_local)
        store.setLocalFavouritesPaths(document);
    else
        store.setFavouritesPaths(m_deviceId, document);
}
