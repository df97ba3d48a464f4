/*
 * Fills the About form from the product constants and the build environment, then keeps its
 * version line current. Nothing signals a new check result to the dialog, so checkUpdateNotify
 * polls app::currentVersionInfo, once in the constructor and again in show. The two mouse handlers
 * share the last global position to drag the window.
 */
#include "widgets/about/AboutDialog.h"

#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "widgets/about/VersionInfo.h"

#include "ui_AboutScreenDialog.h"

#include <QMouseEvent>
#include <QUrl>

namespace {
// Only a web address becomes a link; anything else could start another
// program through the system's URL handlers.
bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : BaseDialog(parent)
    , ui(std::make_unique<Ui::AboutScreenDialog>())
{
    ui->setupUi(this);
    setWindowTitle(tr("About %1").arg(common::ver::PRODUCT_NAME));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Default text; it has to be set before checkUpdateNotify runs below, which may replace it.
    ui->versionInfoLabel->setText(tr("The latest version of %1 is installed.").arg(common::ver::PRODUCT_NAME));

    // The version line has its 10 points from the form.
    QFont small = ui->label->font();
    small.setPointSize(10);
    for (QLabel* label : {ui->versionInfoLabel, ui->copyRightLabel, ui->serverUrlLabel, ui->beforeServerUrlLabel})
        label->setFont(small);
    ui->copyRightLabel->setText(
        QStringLiteral("Copyright \u00A9 %1 %2").arg(common::ver::COPYRIGHT_YEAR, common::ver::COMPANY_NAME_FULL));

    const CEnvironment* environment = CEnvironment::instance();
    ui->serverUrlLabel->setText(environment->veskDomain);
    if (environment->environment == BUILD_ENVIRONMENT_PRODUCTION_ID) {
        ui->beforeServerUrlLabel->hide();
        ui->serverUrlLabel->hide();
    }
    checkUpdateNotify();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::done(int result)
{
    // Directly connected receivers run while the window is not yet hidden by the base call.
    emit dialogEvent(this, eClosed);
    BaseDialog::done(result);
}

void AboutDialog::setProductVersion(const QString& version)
{
    ui->labelVersion->setText(version);
}

void AboutDialog::checkUpdateNotify()
{
    const app::VersionInfo info = app::currentVersionInfo();
    // Levels na (-1) and actual (0) leave the line as it is; minor (1) and higher announce an
    // update.
    if (int(info.level) <= int(app::VersionMajorityLevel::actual))
        return;
    QLabel* line = ui->versionInfoLabel;
    if (!isWebAddress(info.downloadUrl)) {
        line->setTextFormat(Qt::PlainText);
        line->setText(tr("New version available"));
        return;
    }
    // The two-argument arg fills both places in one pass, so a %20 in the address is not taken for
    // a place marker. Escaping keeps a quote in the address from ending the href.
    line->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                      .arg(info.downloadUrl.toHtmlEscaped(), tr("New version available").toHtmlEscaped()));
    line->setTextFormat(Qt::RichText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                  Qt::LinksAccessibleByKeyboard);
    line->setOpenExternalLinks(true);
}

void AboutDialog::show()
{
    // A call through a QWidget pointer skips this refresh, since QWidget::show is not virtual.
    checkUpdateNotify();
    BaseDialog::show();
    QWidget::raise();
}

void AboutDialog::mousePressEvent(QMouseEvent* event)
{
    mLastGlobalPosition = event->screenPos().toPoint();
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint now = event->screenPos().toPoint();
    // Only the difference counts: from (500, 300) to (510, 295) the window shifts by (10, -5),
    // whatever the size of its frame.
    move(pos() + now - mLastGlobalPosition);
    mLastGlobalPosition = now;
}
