#pragma once

#include "widgets/about/IAboutDialog.h"
#include "widgets/base/BaseDialog.h"

#include <memory>

namespace Ui {
class AboutScreenDialog;
}

// The console's About window: logo, installed version, whether a newer one
// is available (with a link to it), the portal server outside production and
// the copyright lines. Closing only hides it; it never ends the application.
class AboutDialog : public BaseDialog, public IAboutDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    void done(int result) override;
    void setProductVersion(const QString& version) override;
    // Turns the version line into a link to the installer once a newer
    // version is known.
    void checkUpdateNotify();

public slots:
    void show() override;

signals:
    void dialogEvent(IAboutDialog* pSender, IAboutDialog::TEvent eventType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::AboutScreenDialog> ui;
    QPoint mLastGlobalPosition;
};
