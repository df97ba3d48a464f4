/*
 * Builds a question dialog from parts and reports the answer as an Action code. The setters create
 * item widgets inside the content and footer containers, which only collect them; exec then has
 * finalizeDialogCreation show the filled areas and lay the items out, and starts the modal loop.
 * Buttons, countdown, reject and terminate all end that loop through done, whose argument becomes
 * the result of exec. Configure the dialog before exec, since items added later are not laid out
 * by themselves.
 */
#include "widgets/confirm/ConfirmDlg.h"

#include "widgets/confirm/ConfirmDlgContent.h"
#include "widgets/confirm/ConfirmDlgDescriptionItem.h"
#include "widgets/confirm/ConfirmDlgDownCounter.h"
#include "widgets/confirm/ConfirmDlgRememberItem.h"

#include "ui_ConfirmDlg.h"

#include <QCoreApplication>

namespace {
QString headerStyle(const char* background)
{
    // The background must be a complete declaration with its semicolon, because further ones are
    // appended to it.
    return QString::fromLatin1(background) + QStringLiteral("\nborder: none;\ncolor: #fefcfd;\nfont-size:22px;");
}
} // namespace

const ConfirmDlg::Style ConfirmDlg::styleSuccess = headerStyle("background-color: #67D59C;");
const ConfirmDlg::Style ConfirmDlg::styleInfo = headerStyle("background-color: #4A90E2;");
const ConfirmDlg::Style ConfirmDlg::styleWarning = headerStyle("background-color: #FBB147;");
const ConfirmDlg::Style ConfirmDlg::styleError = headerStyle("background-color: #EE475C;");

// QT_TRANSLATE_NOOP only marks the texts for extraction; setButtons translates them, so the
// language active at that call decides.
const char* const ConfirmDlg::btnTextOk = QT_TRANSLATE_NOOP("ConfirmDlg", "Ok");
const char* const ConfirmDlg::btnTextCancel = QT_TRANSLATE_NOOP("ConfirmDlg", "Cancel");
const char* const ConfirmDlg::btnTextSkip = QT_TRANSLATE_NOOP("ConfirmDlg", "Skip");
const char* const ConfirmDlg::btnTextSkipAll = QT_TRANSLATE_NOOP("ConfirmDlg", "Skip All");
const char* const ConfirmDlg::btnTextRetry = QT_TRANSLATE_NOOP("ConfirmDlg", "Retry");
const char* const ConfirmDlg::btnTextProceed = QT_TRANSLATE_NOOP("ConfirmDlg", "Proceed");

namespace {
// Has to stay above the button sets: they copy it during static initialization, which follows the
// order of definition within a file.
const ConfirmDlg::ButtonInfo kEmptySlot{ConfirmDlg::ActionNone, QString()};
ConfirmDlg::ButtonInfo button(ConfirmDlg::Action action, const char* text)
{
    return {action, QString::fromLatin1(text)};
}
} // namespace

// Slots run from right to left, so the user reads Retry, Skip, Skip All, Cancel.
const ConfirmDlg::Buttons ConfirmDlg::buttonsRetrySkipSkipallCancel{
    {button(ActionCancel, btnTextCancel), button(ActionSkipAll, btnTextSkipAll), button(ActionSkip, btnTextSkip),
     button(ActionRetry, btnTextRetry)},
    ActionCancel};
const ConfirmDlg::Buttons ConfirmDlg::buttonsOkCancel{
    {button(ActionCancel, btnTextCancel), button(ActionPrimary, btnTextOk), kEmptySlot, kEmptySlot}, ActionCancel};
// Retry reports ActionPrimary here, not ActionRetry as in the four-button set.
const ConfirmDlg::Buttons ConfirmDlg::buttonsRetryCancel{
    {button(ActionCancel, btnTextCancel), button(ActionPrimary, btnTextRetry), kEmptySlot, kEmptySlot},
    ActionCancel};
const ConfirmDlg::Buttons ConfirmDlg::buttonsProceedCancel{
    {button(ActionCancel, btnTextCancel), button(ActionPrimary, btnTextProceed), kEmptySlot, kEmptySlot},
    ActionCancel};
const ConfirmDlg::Buttons ConfirmDlg::buttonsOk{
    {button(ActionPrimary, btnTextOk), kEmptySlot, kEmptySlot, kEmptySlot}, ActionPrimary};

ConfirmDlg::ConfirmDlg(const QString& title, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ConfirmDlg>())
{
    ui->setupUi(this);
    // Index i is slot i of Buttons, so the form's buttons are listed in reverse, action4 first.
    mButtons = {ui->action4, ui->action3, ui->action2, ui->action1};
    setWindowTitle(title);
    ui->header->hide();
    ui->line->hide();
    ui->contentContainer->hide();
    ui->footerContainer->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ConfirmDlg::~ConfirmDlg() = default;

void ConfirmDlg::setHeader(const QString& text, const Style& style)
{
    ui->header->setText(text);
    ui->header->setVisible(!text.isEmpty());
    ui->header->setStyleSheet(style);
}

void ConfirmDlg::setDescription(const QString& text, ContentOrder order)
{
    auto* item = new ConfirmDlgDescriptionItem(ui->contentContainer);
    item->setText(text);
    ui->contentContainer->addUniqueItem(item, order, true);
}

void ConfirmDlg::setDownCounter(int seconds, Action action, ContentOrder order)
{
    auto* counter = new ConfirmDlgDownCounter(ui->contentContainer);
    counter->setTimeout(seconds);
    // Connected after setTimeout: with 0 seconds the timeout emitted in there finds no receiver,
    // and the timer started next ends the dialog about a second later. With 3 seconds, 00:03 shows
    // at once and the third timer tick calls done.
    connect(counter, &ConfirmDlgDownCounter::timeout, this, [this, action] { done(action); });
    counter->start();
    ui->contentContainer->addUniqueItem(counter, order, true);
}

void ConfirmDlg::setRememberBox(FooterOrder order)
{
    auto* item = new ConfirmDlgRememberItem(ui->footerContainer);
    ui->footerContainer->addUniqueItem(item, order, true);
}

bool ConfirmDlg::isRememberBoxChecked() const
{
    const auto items = ui->footerContainer->getItemsOfType<ConfirmDlgRememberItem>();
    // Without a remember box the answer is false.
    return !items.empty() && items.front()->isChecked();
}

void ConfirmDlg::setButtons(const Buttons& buttons)
{
    for (size_t i = 0; i < mButtons.size(); ++i) {
        QPushButton* target = mButtons[i];
        const ButtonInfo& info = buttons.buttons[i];
        // Without this a second call would leave the old handler connected, and one click would
        // call done twice. For a slot never connected it does nothing.
        disconnect(mClicks[i]);
        if (info.action == ActionNone) {
            target->setAutoDefault(false);
            target->hide();
            continue;
        }
        target->setText(QCoreApplication::translate("ConfirmDlg", info.text.toUtf8().constData()));
        // Copied for the lambda, because info refers to the caller's button set, which may be gone
        // by the time of the click.
        const Action action = info.action;
        mClicks[i] = connect(target, &QPushButton::clicked, this, [this, action] { done(action); });
        target->setAutoDefault(action == buttons.defaultAction);
        target->show();
    }
    // No visible slot matched in the loop, so the rightmost button takes the role.
    if (buttons.defaultAction == ActionNone)
        mButtons[0]->setAutoDefault(true);
}

ConfirmDlgContent* ConfirmDlg::contentContainer() const
{
    return ui->contentContainer;
}

ConfirmDlgContent* ConfirmDlg::footerContainer() const
{
    return ui->footerContainer;
}

int ConfirmDlg::exec()
{
    // Done as late as possible, so that items added up to this point are included.
    finalizeDialogCreation();
    return QDialog::exec();
}

void ConfirmDlg::finalizeDialogCreation()
{
    const bool contentHasItems = !ui->contentContainer->getAll().empty();
    const bool footerHasItems = !ui->footerContainer->getAll().empty();
    ui->contentContainer->setVisible(contentHasItems);
    // The separator needs items on both sides; the line under the header needs them in either
    // area.
    ui->footerSeparator->setVisible(contentHasItems && footerHasItems);
    ui->footerContainer->setVisible(footerHasItems);
    ui->line->setVisible(contentHasItems || footerHasItems);
    ui->contentContainer->putAllInPlace();
    ui->footerContainer->putAllInPlace();
}

void ConfirmDlg::reject()
{
    // QDialog's own reject would return 0, which is not an Action code.
    done(ActionCancel);
}

void ConfirmDlg::terminate()
{
    done(ActionTerminated);
}
