#pragma once

#include "widgets/base/IBaseDialog.h"

#include <QDialog>
#include <QPoint>

class QLabel;

// Base of the console's own widget windows: dragged by any point of their
// surface, centred on the primary screen at construction, scaled with
// everything in them by a display ratio, titled after the product, and
// closed with result 1 by Return or Enter (Escape does nothing).
// A window closed with done is hidden, not destroyed. GUI thread only.
class BaseDialog : public QDialog, public virtual IBaseDialog
{
    Q_OBJECT

public:
    explicit BaseDialog(QWidget* parent = nullptr);
    ~BaseDialog() override;

    int exec() override;
    void done(int result) override;

    void setModality(const bool& modal) override;
    void show() override;
    void hide() override;
    // Restores a minimized window and brings it to the front.
    virtual void raise();
    // Grows the window about its centre and scales every widget in it.
    void changeRatio(float ratio) override;
    virtual void doSetupView();
    virtual void doCenterOnScreen();
    virtual void setAppName(QLabel& appNameLabel, QLabel* titleLabel, const QString& title);
    // Window title and tool tip: the product name, a blank and title.
    virtual void setTitle(const QString& title);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The grabbed point in window coordinates; (0, 0) while no drag runs.
    QPoint mDragPosition;
};
