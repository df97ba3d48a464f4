/*
 * Shows one connection state at a time: each public setter picks image, text and Cancel
 * visibility, and setState replaces all three together, so nothing of the former state remains.
 * Default texts come from sessionStateText. The overlay does not show or hide itself, and a click
 * on Cancel is only passed on as a signal.
 */
#include "filemanager/status/StatusWidget.h"

#include "filemanager/controller/FileManagerController.h"
#include "filemanager/images/FileManagerResources.h"
#include "filemanager/status/SessionStateText.h"
#include "ui_ConnectionState.h"

#include <QPainter>

namespace {

// Loaded once, on first use.
const QPixmap& stateImage(const char* path)
{
    // The key is the pointer, not the characters, so callers must pass string literals or other
    // storage that lives as long as the program. Map nodes do not move, which keeps the returned
    // references valid when more images are added.
    static std::map<const char*, QPixmap> images;
    auto found = images.find(path);
    if (found == images.end())
        found = images.emplace(path, QPixmap(QString::fromLatin1(path))).first;
    return found->second;
}

QString textOr(const QString& text, const QString& fallback)
{
    // Tests isNull and not isEmpty, so that a caller can blank the text on purpose with "".
    return text.isNull() ? fallback : text;
}

} // namespace

StatusWidget::StatusWidget() : ui(std::make_unique<Ui::ConnectionState>())
{
    // The state images are found by resource path, so the resources must be registered before a
    // setter loads one.
    initFileManagerResources();
    ui->setupUi(this);
}

StatusWidget::~StatusWidget() = default;

void StatusWidget::setState(const QPixmap& image, const QString& text, bool cancellable)
{
    ui->imageLabel->setPixmap(image);
    ui->text->setText(text);
    ui->cancelButton->setVisible(cancellable);
}

void StatusWidget::setToInitializing()
{
    setState(stateImage(":/initializing.png"), sessionStateText(FileManagerController::Initializing), true);
}

void StatusWidget::setToApproving()
{
    setState(stateImage(":/approving.png"), sessionStateText(FileManagerController::Approving), true);
}

void StatusWidget::setToSuspending(const QString& text)
{
    setState(stateImage(":/suspending.png"), textOr(text, sessionStateText(FileManagerController::Suspending)), false);
}

void StatusWidget::setToSuspended(const QString& text)
{
    setState(stateImage(":/suspended.png"), textOr(text, sessionStateText(FileManagerController::Suspended)), false);
}

void StatusWidget::setToResuming()
{
    setState(stateImage(":/resuming.png"), sessionStateText(FileManagerController::Resuming), true);
}

void StatusWidget::setToClosed(const QString& text)
{
    setState(stateImage(":/closed.png"), textOr(text, sessionStateText(FileManagerController::Closed)), false);
}

void StatusWidget::setToError(const QString& text)
{
    // There is no default text here: a null text leaves the label empty.
    setState(QPixmap(QStringLiteral(":/connection-error.png")), text, false);
}

void StatusWidget::setToErrorMessage(const QString& text)
{
    setState(QPixmap(), text, false);
}

void StatusWidget::paintEvent(QPaintEvent* event)
{
    QColor veil = palette().color(QPalette::Light);
    // 230 of 255 is about 90 percent opaque, so what lies behind the overlay shows through
    // faintly.
    veil.setAlpha(230);
    QPainter painter(this);
    painter.fillRect(rect(), veil);
    QFrame::paintEvent(event);
}

void StatusWidget::on_cancelButton_clicked()
{
    emit cancel();
}
