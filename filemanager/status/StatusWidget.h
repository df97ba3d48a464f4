#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ConnectionState;
}

// The overlay a panel lays over its file list while the remote side cannot
// be used: an image, a text and, while a connection is set up, approved or
// resumed, a Cancel button. A null text argument selects the state's default
// text; any other one (an empty one too) is shown as it is. GUI thread only.
class StatusWidget : public QFrame
{
    Q_OBJECT
public:
    StatusWidget();
    ~StatusWidget() override;

    void setToInitializing();
    void setToApproving();
    void setToSuspending(const QString& text);
    void setToSuspended(const QString& text);
    void setToResuming();
    void setToClosed(const QString& text);
    void setToError(const QString& text);
    // Only the text: no image, no Cancel.
    void setToErrorMessage(const QString& text);

signals:
    void cancel();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_cancelButton_clicked();

private:
    void setState(const QPixmap& image, const QString& text, bool cancellable);

    std::unique_ptr<Ui::ConnectionState> ui;
};
