#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// A translucent message overlay over its parent widget: a rich-text label and
// a close button that hides it.
class HalfTransparentNotificationBox : public QWidget
{
    Q_OBJECT
public:
    explicit HalfTransparentNotificationBox(QWidget* parent);
    void setMessage(const QString& text);
    QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* mLabel;
    QToolButton* mClose;
};
