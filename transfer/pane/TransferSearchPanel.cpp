/*
 * Wraps a line edit as the search field: its text changes are forwarded as filterTextChanged, and
 * an event filter on it catches Escape before the edit does.
 */
#include "transfer/pane/TransferSearchPanel.h"

#include "ui_TransferSearchPanel.h"

#include <QFocusEvent>
#include <QKeyEvent>

TransferSearchPanel::TransferSearchPanel(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::TransferSearchPanel>())
{
    ui->setupUi(this);
    connect(ui->filterEdit, &QLineEdit::textChanged, this, &TransferSearchPanel::filterTextChanged);
    ui->filterEdit->installEventFilter(this);
}

TransferSearchPanel::~TransferSearchPanel() = default;

QString TransferSearchPanel::filterText() const
{
    return ui->filterEdit->text();
}

void TransferSearchPanel::setFilterText(const QString& text)
{
    if (text != ui->filterEdit->text())
        ui->filterEdit->setText(text);
}

void TransferSearchPanel::clear()
{
    setFilterText(QString());
}

// QWidget's show and hide come through here too, so visibleChanged is emitted on each such call,
// even when the visibility stays the same.
void TransferSearchPanel::setVisible(bool visible)
{
    QFrame::setVisible(visible);
    emit visibleChanged();
}

bool TransferSearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->filterEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit escapePressed();
        // Consumes the key, so the edit never handles it.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// The frame takes no input itself; the original focus reason is kept.
void TransferSearchPanel::focusInEvent(QFocusEvent* event)
{
    ui->filterEdit->setFocus(event->reason());
}
