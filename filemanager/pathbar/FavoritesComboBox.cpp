/*
 * Turns three kinds of user action into pathFinished: confirming the typed text with Return,
 * choosing a completion, and clicking a row of the drop-down. The last two also emit selected with
 * an index of the row. The edit text and the current row are kept apart on purpose, so opening the
 * list or removing a row leaves what the user typed in place. Pencil clicks take a separate way
 * through onButtonActivated and do not touch the path.
 */
#include "filemanager/pathbar/FavoritesComboBox.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

FavoritesComboBox::FavoritesComboBox(QWidget* parent, bool init) : GroupedComboBox(parent, false)
{
    // Without init the box has no completer, event filters or button connection, so rows cannot be
    // chosen in the way described above.
    if (init)
        this->init();
}

void FavoritesComboBox::init()
{
    setSeparatorColor(QColor(QStringLiteral("#D5E8FD")));
    GroupedComboBox::init();
    view()->installEventFilter(this);
    // Mouse events of an item view arrive at its viewport, so filtering the view alone would miss
    // the clicks on rows.
    view()->viewport()->installEventFilter(this);
    setAutoCorrectIndexOnRemove(false);
    if (auto* grouped = qobject_cast<GroupListModel*>(model())) {
        // A removed row must not take the typed path with it.
        connect(grouped, &GroupListModel::rowsAboutToBeChanged, this,
                [this](GroupListModel::Operation operation, int, int, int) {
                    if (operation == GroupListModel::Remove && !currentText().isEmpty())
                        m_savedEditText = currentText();
                });
        connect(grouped, &GroupListModel::rowsChanged, this,
                [this](GroupListModel::Operation operation, int, int, int) {
                    if (operation == GroupListModel::Remove && !m_savedEditText.isEmpty())
                        setEditText(m_savedEditText);
                });
    }
    // Keeps QComboBox from adding the typed text to the model as a new row.
    setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(model(), this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // Typed text is matched against the display text, but the path reported later is taken from
    // the row's EditRole.
    completer->setCompletionRole(Qt::DisplayRole);
    completer->setFilterMode(Qt::MatchStartsWith);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
    connect(completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            &FavoritesComboBox::onCompleterActivated);
    setIconSize(QSize(20, 20));
    setStyleSheet(QStringLiteral("color: #04284F;font-size: 10pt"));
    view()->setStyleSheet(QStringLiteral("selection-color: #04284F;selection-background-color: #F5F8FE;"));
    view()->setTextElideMode(Qt::ElideMiddle);
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(false);
        list->setLayoutMode(QListView::SinglePass);
        list->setWordWrap(false);
    }
    setFont(font());
    connect(this, &ComboBoxWithButtons::buttonActivated, this, &FavoritesComboBox::onButtonActivated);
}

void FavoritesComboBox::onCompleterActivated(const QModelIndex& index)
{
    // The completer shows its own proxy over the box's model.
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model());
    // Listeners of selected get an index of the box's own model; the completer's proxy index would
    // point to another row once the list is filtered.
    const QModelIndex row = proxy ? proxy->mapToSource(index) : index;
    emit pathFinished(row.data(Qt::EditRole).toString());
    emit selected(row);
}

void FavoritesComboBox::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    if (completer())
        completer()->setCaseSensitivity(sensitivity);
}

// Without a completer this falls back to case-insensitive, which showPopup then uses for its
// search.
Qt::CaseSensitivity FavoritesComboBox::caseSensitivity() const
{
    return completer() ? completer()->caseSensitivity() : Qt::CaseInsensitive;
}

void FavoritesComboBox::setEditButtonIcon(const QIcon& icon)
{
    m_editButtonIcon = icon;
    emit editButtonIconChanged();
}

void FavoritesComboBox::setDiscIcon(const QIcon& icon)
{
    m_discIcon = icon;
    emit discIconChanged();
}

void FavoritesComboBox::setFavoritesIcon(const QIcon& icon)
{
    m_favoritesIcon = icon;
    emit favoritesIconChanged();
}

// The index is persistent, so it turns invalid if its row is removed before the click is handled,
// and the click is then dropped. A row that maps to no group model is dropped too.
void FavoritesComboBox::onButtonActivated(QPersistentModelIndex index)
{
    const auto* grouped = qobject_cast<GroupListModel*>(model());
    if (!grouped || !index.isValid())
        return;
    const QModelIndex source = grouped->mapToGroup(index);
    if (source.isValid())
        emit editButtonActivated(source);
}

void FavoritesComboBox::showPopup()
{
    const QString typed = currentText();
    Qt::MatchFlags flags = Qt::MatchFixedString;
    if (caseSensitivity() == Qt::CaseSensitive)
        flags |= Qt::MatchCaseSensitive;
    // Finds the row of the typed path so that the list opens on it. MatchFixedString ignores case
    // unless MatchCaseSensitive is added.
    const int row = findText(typed, flags);
    if (row >= 0) {
        setCurrentIndex(row);
        // setCurrentIndex replaces the edit text with the row's own. If "/HOME" was typed and the
        // row found is "/home", this puts "/HOME" back.
        setEditText(typed);
    }
    GroupedComboBox::showPopup();
}

void FavoritesComboBox::keyPressEvent(QKeyEvent* event)
{
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier; without masking it out, that key would
    // count as modified and not confirm.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (confirm && modifiers == Qt::NoModifier) {
        emit pathFinished(currentText());
        event->accept();
        return;
    }
    GroupedComboBox::keyPressEvent(event);
}

bool FavoritesComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && isVisible()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QAbstractItemView* list = view();
        const QPoint at = list->mapFromGlobal(mouse->globalPos());
        const QModelIndex current = list->currentIndex();
        // Rows that are disabled or not selectable fall through to the base class, so a click on
        // them neither closes the popup here nor reports a path.
        if (list->rect().contains(at) && current.isValid() && (current.flags() & Qt::ItemIsEnabled)
            && (current.flags() & Qt::ItemIsSelectable)) {
            // The popup is closed and the text set before the signals go out, so listeners already
            // see the chosen path in the box. Returning true keeps the view from handling the same
            // release again.
            hidePopup();
            setEditText(current.data(Qt::EditRole).toString());
            emit selected(current);
            emit pathFinished(currentText());
            return true;
        }
    }
    return GroupedComboBox::eventFilter(watched, event);
}
