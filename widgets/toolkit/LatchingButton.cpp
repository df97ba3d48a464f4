/*
 * Draws a two-state button by swapping the frame's style sheet, with a child label carrying the
 * text. Mouse, keyboard and property changes alter the latched flag, emit the signal and then
 * restyle; focus, hover and enabled changes only restyle. Restyling picks one sheet by priority,
 * applies it if it differs and lays the label out again. Setters compare with the stored value
 * first, so setting the same value again causes no signal, restyling or layout.
 */
#include "widgets/toolkit/LatchingButton.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>

namespace {

// Style sheets set on the frame cascade to its children. The label's own sheet takes precedence,
// so a state's background and border are not drawn a second time around the text.
const char* const kLabelQss = "QLabel{\n"
                              "background-color: #00000000;\n"
                              "border-style: none;\n"
                              "border-width: 0px;\n"
                              "border-color: #00000000;\n"
                              "}\n"
                              "QToolTip{font-size: 13px;}";

// The same value as Qt's QWIDGETSIZE_MAX, the default limit, so setting it lifts a fixed size
// given earlier.
const int kMaximumSize = 16777215;

} // namespace

LatchingButton::LatchingButton(QWidget* parent) : LatchingButton(QString(), parent) {}

LatchingButton::LatchingButton(const QString& text, QWidget* parent)
    : QFrame(parent), m_label(new QLabel(text, this))
{
    // Lets presses and releases over the text arrive at the frame, which holds the press state.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAttribute(Qt::WA_OpaquePaintEvent);
    m_label->setMouseTracking(false);
    m_label->setStyleSheet(QString::fromLatin1(kLabelQss));
    _resize();
}

// ---- Text, palette, font ------------------------------------------------------------

QString LatchingButton::text() const
{
    return m_label->text();
}

void LatchingButton::setText(const QString& text)
{
    if (m_label->text() == text)
        return;
    m_label->setText(text);
    _resize();
}

Qt::TextFormat LatchingButton::textFormat() const
{
    return m_label->textFormat();
}

void LatchingButton::setTextFormat(Qt::TextFormat format)
{
    m_label->setTextFormat(format);
}

void LatchingButton::setPalette(const QPalette& palette)
{
    // QWidget::setPalette is not virtual, so a call through a QWidget pointer goes past this
    // method and its explicit update of the label; the same holds for setFont.
    QFrame::setPalette(palette);
    m_label->setPalette(palette);
}

void LatchingButton::setFont(const QFont& font)
{
    QFrame::setFont(font);
    m_label->setFont(font);
}

// ---- Latched state ------------------------------------------------------------------

void LatchingButton::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    // The flag is stored before the signal, so a slot that asks getChecked() sees the new state.
    // Restyling comes last and reads the flag again, which also covers a slot that changed it
    // back.
    m_checked = checked;
    emit switched(m_checked);
    restyle();
}

// Mouse release and Space both end here, while setChecked() does not, so an override sees user
// input but not programmatic changes.
void LatchingButton::doSwitch()
{
    m_checked = !m_checked;
    emit switched(m_checked);
    restyle();
}

// ---- Style sheets -------------------------------------------------------------------

void LatchingButton::setStateQss(QString& field, const QString& qss)
{
    if (field == qss)
        return;
    field = qss;
    // Run whichever state the field belongs to: if that state is not showing, the chosen sheet is
    // unchanged and is not applied again.
    restyle();
}

void LatchingButton::setOnStateQss(const QString& qss)
{
    setStateQss(m_onStateQss, qss);
}

void LatchingButton::setOffStateQss(const QString& qss)
{
    setStateQss(m_offStateQss, qss);
}

void LatchingButton::setOnHoveredStateQss(const QString& qss)
{
    setStateQss(m_onHoveredStateQss, qss);
}

void LatchingButton::setOffHoveredStateQss(const QString& qss)
{
    setStateQss(m_offHoveredStateQss, qss);
}

void LatchingButton::setHasFocusStateQss(const QString& qss)
{
    setStateQss(m_hasFocusStateQss, qss);
}

void LatchingButton::setDisabledStateQss(const QString& qss)
{
    setStateQss(m_disabledStateQss, qss);
}

bool LatchingButton::_setStyleSheet(const QString& qss)
{
    // Qt parses the sheet and polishes the widget again on each setStyleSheet(), which the
    // comparison avoids for repeated events.
    if (styleSheet() == qss)
        return false;
    setStyleSheet(qss);
    return true;
}

// The first match wins: disabled, then focus, then hover, then the plain latched or released look.
// A latched button with focus and the mouse over it therefore takes the focus sheet. The layout is
// redone even when the sheet stays, since the text or its size may have changed.
bool LatchingButton::_unpdateStyleSheet()
{
    const QString* chosen = nullptr;
    if (!isEnabled())
        chosen = &m_disabledStateQss;
    else if (hasFocus())
        chosen = &m_hasFocusStateQss;
    else if (underMouse())
        chosen = m_checked ? &m_onHoveredStateQss : &m_offHoveredStateQss;
    else
        chosen = m_checked ? &m_onStateQss : &m_offStateQss;
    const bool changed = _setStyleSheet(*chosen);
    _resize();
    return changed;
}

void LatchingButton::restyle()
{
    if (_unpdateStyleSheet())
        update();
}

// ---- Geometry -----------------------------------------------------------------------

void LatchingButton::setGeometryFlag(bool& field, bool on)
{
    if (field == on)
        return;
    field = on;
    _resize();
    update();
}

void LatchingButton::setGeometryValue(int& field, int value)
{
    if (field == value)
        return;
    field = value;
    _resize();
    update();
}

void LatchingButton::setHorisontalResizeByContent(bool on)
{
    setGeometryFlag(m_horisontalResizeByContent, on);
}

void LatchingButton::setVerticalResizeByContent(bool on)
{
    setGeometryFlag(m_verticalResizeByContent, on);
}

void LatchingButton::setLeftTextMargin(int margin)
{
    setGeometryValue(m_leftTextMargin, margin);
}

void LatchingButton::setRightTextMargin(int margin)
{
    setGeometryValue(m_rightTextMargin, margin);
}

// Each direction either follows the text or keeps the frame's size. With margins 4 and 6 and a
// text 50 wide, following gives a label of 50 at x 4 in a frame fixed at 60; not following, a
// frame of 100 leaves the label 90. The margins act on the width only.
void LatchingButton::_resize()
{
    const int margins = m_leftTextMargin + m_rightTextMargin;
    // The content size is read once, before the label is given the frame's
    // size in the direction that does not follow it.
    QSize content = m_label->size();
    if (m_horisontalResizeByContent || m_verticalResizeByContent) {
        m_label->adjustSize();
        content = m_label->size();
    }
    int newWidth = width();
    int labelWidth = newWidth - margins;
    if (m_horisontalResizeByContent) {
        labelWidth = content.width();
        newWidth = labelWidth + margins;
        // Equal minimum and maximum keep a layout from stretching the frame away from its text;
        // the other branch undoes this when the flag is turned off.
        setMinimumWidth(newWidth);
        setMaximumWidth(newWidth);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(kMaximumSize);
    }
    int newHeight = height();
    if (m_verticalResizeByContent) {
        newHeight = content.height();
        setMinimumHeight(newHeight);
        setMaximumHeight(newHeight);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(kMaximumSize);
    }
    m_label->resize(labelWidth, newHeight);
    resize(newWidth, newHeight);
    m_label->move(m_leftTextMargin, 0);
}

// ---- Input --------------------------------------------------------------------------

bool LatchingButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip());
        event->accept();
        return true;
    }
    if (event->type() == QEvent::EnabledChange) {
        // The base handles the event first. isEnabled() already gives the new value here, and no
        // other handler in the class restyles on this change.
        const bool handled = QFrame::event(event);
        restyle();
        return handled;
    }
    return QFrame::event(event);
}

// Any mouse button counts. The base is not called, as its default would ignore the event and pass
// it on to the parent.
void LatchingButton::mousePressEvent(QMouseEvent*)
{
    m_pressed = true;
}

void LatchingButton::mouseReleaseEvent(QMouseEvent*)
{
    // The release position is not checked: press here, release anywhere.
    if (m_pressed)
        doSwitch();
    m_pressed = false;
}

void LatchingButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        doSwitch();
        return;
    }
    // Other keys go to the base, which by default leaves them for the parent widget.
    QFrame::keyPressEvent(event);
}

void LatchingButton::focusInEvent(QFocusEvent* event)
{
    // Qt updates hasFocus() before it delivers the focus events, and underMouse() before enter and
    // leave, so restyling ahead of the base call already sees the new state.
    restyle();
    QFrame::focusInEvent(event);
}

void LatchingButton::focusOutEvent(QFocusEvent* event)
{
    restyle();
    QFrame::focusOutEvent(event);
}

void LatchingButton::enterEvent(QEvent* event)
{
    restyle();
    QFrame::enterEvent(event);
}

void LatchingButton::leaveEvent(QEvent* event)
{
    restyle();
    QFrame::leaveEvent(event);
}
