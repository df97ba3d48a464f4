#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;

// A guarded handle on one button: it forwards the button's state and
// re-emits its signals, and does nothing once the button is gone.
class ButtonController : public QObject
{
    Q_OBJECT
public:
    explicit ButtonController(QAbstractButton* button);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);
    QString text() const;
    void setText(const QString& text);
    QString toolTip() const;
    void setToolTip(const QString& text);
    QIcon icon() const;
    void setIcon(const QIcon& icon);

signals:
    void clicked(bool checked);
    void toggled(bool checked);
    void pressed();
    void released();

private:
    QPointer<QAbstractButton> m_button;
};
