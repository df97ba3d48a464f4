/*
 * Builds the rich text and the four state style sheets of a latching pill button. Caption and
 * count are kept apart from the markup, and every change of either rebuilds the whole label from
 * both. The sheets depend on the current height, so they are rebuilt on each resize as well.
 */
#include "transfer/pane/FilterButton.h"

#include <QResizeEvent>

namespace {

// One state's sheet: a pill of the colour, its corners `radius` round. The
// tool tip rule stands beside the frame's, where the style sheet parser
// accepts it.
QString pill(const char* background, const char* color, const QString& radius, int indent)
{
    // Only whitespace between the declarations; the indent does not affect the look.
    const QString gap = QStringLiteral("\n") + QString(indent, QLatin1Char(' '));
    return QStringLiteral("QFrame{background-color: %1;").arg(QLatin1String(background)) + gap
           + QStringLiteral("border-radius: %1px;").arg(radius) + gap + QStringLiteral("border-style: none;") + gap
           + QStringLiteral("border-width: 1px;") + gap + QStringLiteral("border-color: #00000000;") + gap
           + QStringLiteral("color: %1;").arg(QLatin1String(color)) + gap
           + QStringLiteral("font-size: 13px;} QToolTip{font-size: 13px;}");
}

} // namespace

FilterButton::FilterButton(QWidget* parent)
    : LatchingButton(parent)
{
    _init();
}

FilterButton::FilterButton(const QString& text, int count, QWidget* parent)
    : LatchingButton(parent)
    , m_text(text)
    , m_count(count)
{
    // The base setText takes the finished markup, while m_text keeps the plain caption that text()
    // returns.
    LatchingButton::setText(_makeText(m_text, m_count));
    _init();
}

// The caption is escaped because the label is rich text: "A&B" becomes "A&amp;B" and shows
// literally. "Queued" with 3 shows as "Queued: 3", the number in the heavier weight.
QString FilterButton::_makeText(const QString& text, int count)
{
    return QStringLiteral("<text style=\" font-size:13px; font-weight:400;\">") + text.toHtmlEscaped()
           + QStringLiteral(": </text> <text style=\" font-size:13px; font-weight:600;\">") + QString::number(count)
           + QStringLiteral("</text>");
}

void FilterButton::setText(const QString& text)
{
    m_text = text;
    LatchingButton::setText(_makeText(m_text, m_count));
    _updateStyles();
}

void FilterButton::setCount(int count)
{
    m_count = count;
    LatchingButton::setText(_makeText(m_text, m_count));
    _updateStyles();
}

void FilterButton::resizeEvent(QResizeEvent* event)
{
    _updateStyles();
    LatchingButton::resizeEvent(event);
}

void FilterButton::_init()
{
    setFrameStyle(QFrame::Panel | QFrame::Plain);
    setTextFormat(Qt::RichText);
    setLeftTextMargin(6);
    setRightTextMargin(6);
    setHorisontalResizeByContent(true);
    _updateStyles();
}

void FilterButton::_updateStyles()
{
    // Integer division rounds down: a height of 25 gives a radius of 12.
    const QString r = QString::number(height() / 2);
    setOnStateQss(pill("#0d61c3", "white", r, 24));
    // Qt reads eight-digit colours as alpha first, so the two off sheets, starting with 00, have a
    // fully transparent background and differ only in text colour.
    setOffStateQss(pill("#000d61c3", "white", r, 24));
    setOnHoveredStateQss(pill("#0d61c3", "#dfdfdf", r, 30));
    setOffHoveredStateQss(pill("#001178ee", "#dfdfdf", r, 31));
}
