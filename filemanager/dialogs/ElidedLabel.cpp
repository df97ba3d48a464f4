/*
 * Shows a shortened copy of the text and recomputes it from the stored full text at each text or
 * width change.
 */
#include "filemanager/dialogs/ElidedLabel.h"

#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Keeps a name that looks like markup from being rendered as rich text.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setText(const QString& text)
{
    m_fullText = text;
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(m_fullText) + margins.left() + margins.right() + 2 * margin(),
                 QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    // Calls the base setText, as this class's own would overwrite m_fullText.
    QLabel::setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, width()));
}
