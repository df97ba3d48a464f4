#include "transfer/pane/FilterButton.h"

#include <QResizeEvent>

namespace {

// The rest of each state's sheet after the corner radius. The tool tip rule
// stands beside the frame's, where the style sheet parser accepts it.
const char* const kRestOfPill = "px;\n                        border-style: none;\n"
                                "                        border-width: 1px;\n"
                                "                        border-color: #00000000;\n"
                                "                        color: white;\n"
                                "                        font-size: 13px;} QToolTip{font-size: 13px;}";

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
    LatchingButton::setText(_makeText(m_text, m_count));
    _init();
}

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
    const QString r = QString::number(height() / 2);
    setOnStateQss(QStringLiteral("QFrame{background-color: #0d61c3;\n                        border-radius: ") + r
                  + QLatin1String(kRestOfPill));
    setOffStateQss(QStringLiteral("QFrame{background-color: #000d61c3;\n                        border-radius: ") + r
                   + QLatin1String(kRestOfPill));
    setOnHoveredStateQss(QStringLiteral("QFrame{background-color: #0d61c3;\n"
                                        "                              border-radius: ")
                         + r
                         + QStringLiteral("px;\n                              border-style: none;\n"
                                          "                              border-width: 1px;\n"
                                          "                              border-color: #00000000;\n"
                                          "                              color: #dfdfdf;\n"
                                          "                              font-size: 13px;} QToolTip{font-size: 13px;}"));
    setOffHoveredStateQss(QStringLiteral("QFrame{background-color: #001178ee;\n"
                                         "                               border-radius: ")
                          + r
                          + QStringLiteral("px;\n                               border-style: none;\n"
                                           "                               border-width: 1px;\n"
                                           "                               border-color: #00000000;\n"
                                           "                               color: #dfdfdf;\n"
                                           "                               font-size: 13px;} QToolTip{font-size: 13px;}"));
}
