/*
 * Lays out and paints a rounded, half-transparent box with a message and a close button.
 * setMessage replaces the text and refits the height, but does not show the box; clicking the
 * button only hides it, so the same object can be reused.
 */
#include "viewer/window/HalfTransparentNotificationBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

HalfTransparentNotificationBox::HalfTransparentNotificationBox(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    mLabel = new QLabel(this);
    // The text is read as HTML, so a caller passing plain text has to escape characters such as <
    // and &.
    mLabel->setTextFormat(Qt::RichText);
    mLabel->setWordWrap(true);
    mLabel->setOpenExternalLinks(true);
    mLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(mLabel, 1);
    mClose = new QToolButton(this);
    mClose->setText(QStringLiteral("\u00D7"));
    mClose->setAutoRaise(true);
    row->addWidget(mClose, 0, Qt::AlignTop);
    connect(mClose, &QToolButton::clicked, this, &QWidget::hide);
    // With the width fixed, adjustSize in setMessage changes the height alone, following the
    // wrapped text.
    setFixedWidth(420);
}

void HalfTransparentNotificationBox::setMessage(const QString& text)
{
    mLabel->setText(text);
    adjustSize();
}

// Returns the markup as it was set, not the text as displayed.
QString HalfTransparentNotificationBox::message() const
{
    return mLabel->text();
}

void HalfTransparentNotificationBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Alpha 160 of 255 leaves about 37 percent of what lies behind visible.
    painter.setBrush(QColor(0, 0, 0, 160));
    painter.drawRoundedRect(rect(), 6, 6);
}
