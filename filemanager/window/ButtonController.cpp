/*
 * Puts one button's signals and properties behind a QPointer. The constructor ties the button's
 * four signals directly to the controller's own, so no slot runs in between. The getters and
 * setters test the pointer first, because Qt clears it when the button is destroyed.
 */
#include "filemanager/window/ButtonController.h"

#include <QAbstractButton>

// m_button is set only here, so a controller made with a null button stays inert for good.
ButtonController::ButtonController(QAbstractButton* button) : m_button(button)
{
    if (!button)
        return;
    connect(button, &QAbstractButton::clicked, this, &ButtonController::clicked);
    connect(button, &QAbstractButton::toggled, this, &ButtonController::toggled);
    connect(button, &QAbstractButton::pressed, this, &ButtonController::pressed);
    connect(button, &QAbstractButton::released, this, &ButtonController::released);
}

bool ButtonController::isEnabled() const { return m_button && m_button->isEnabled(); }

void ButtonController::setEnabled(bool enabled)
{
    if (m_button)
        m_button->setEnabled(enabled);
}

// Also false while a parent of the button is hidden, so setVisible(true) need not read back as
// true.
bool ButtonController::isVisible() const { return m_button && m_button->isVisible(); }

void ButtonController::setVisible(bool visible)
{
    if (m_button)
        m_button->setVisible(visible);
}

QString ButtonController::text() const { return m_button ? m_button->text() : QString(); }

void ButtonController::setText(const QString& text)
{
    if (m_button)
        m_button->setText(text);
}

QString ButtonController::toolTip() const { return m_button ? m_button->toolTip() : QString(); }

void ButtonController::setToolTip(const QString& text)
{
    if (m_button)
        m_button->setToolTip(text);
}

QIcon ButtonController::icon() const { return m_button ? m_button->icon() : QIcon(); }

void ButtonController::setIcon(const QIcon& icon)
{
    if (m_button)
        m_button->setIcon(icon);
}
