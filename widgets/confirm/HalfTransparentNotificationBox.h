#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class HalfTransparentNotificationBox;
}

// A dark, half-transparent panel over the top-left part of its parent with a
// rich-text message and a close button that hides it. The owner places,
// sizes and shows it; by default it asks for the Input Monitoring permission.
class HalfTransparentNotificationBox : public QWidget
{
    Q_OBJECT

public:
    explicit HalfTransparentNotificationBox(QWidget* parent);
    ~HalfTransparentNotificationBox() override;

    void setMessage(const QString& text);
    QString message() const;

private slots:
    void on_toolButton_clicked();

private:
    std::unique_ptr<Ui::HalfTransparentNotificationBox> ui;
};
