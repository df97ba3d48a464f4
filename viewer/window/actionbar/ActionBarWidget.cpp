/*
 * Builds the floating tool bar and connects its buttons, menus and volume slider to the signals
 * the window listens to. Menu choices are mostly re-emitted as the bar's own signals, and calls
 * from the window are handed down to the menu concerned. In full screen a timer polls the cursor
 * and asks PositionController to show or hide the bar; mPinned, mMenuShown and a running drag hold
 * hiding back. Whatever opens a menu or the slider must therefore set mMenuShown, and closing it
 * must clear it. Collapsing is animated by a Transformer made for each run.
 */
#include "viewer/window/actionbar/ActionBarWidget.h"

#include "viewer/window/ViewerTelemetry.h"
#include "viewer/window/actionbar/ActionsMenu.h"
#include "viewer/window/actionbar/BarShadowEffect.h"
#include "viewer/window/actionbar/MultiScreenMenu.h"
#include "viewer/window/actionbar/OptionsDialog.h"
#include "viewer/window/actionbar/OptionsMenu.h"
#include "viewer/window/actionbar/PositionController.h"
#include "viewer/window/actionbar/Resources.h"
#include "viewer/window/actionbar/ViewMenu.h"
#include "viewer/window/actionbar/VolumeLevelWidget.h"
#include "viewer/window/images/ViewerImages.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// Set on the bar and inherited by its buttons and menus; a button with its own sheet overrides it.
// The menu indicator is removed because buttons with an attached menu would otherwise draw an
// arrow over the icon.
const char* const kBarStyle =
    "QToolButton { background-color: #4b5158; border: none; }"
    "QToolButton:pressed { background-color: #3c4147; }"
    "QToolButton::menu-indicator { image: none; }"
    "QMenu { background-color: #3c4147; color: #bab9ba; }"
    "QMenu::item:selected { color: #ffffff; }"
    "QMenu::item:disabled { color: #808080; }"
    "QMenu::separator { height: 16px; margin-left: 10px; margin-right: 5px; }"
    "QMenu::item { height: 32px; border: none; padding-left: 32px; padding-right: 16px; }"
    "QMenu::item:checked { background-image: url(:/viewer/action_bar/icon-current-selected.png);"
    " background-repeat: no-repeat; background-position: right; }";

QToolButton* makeButton(QWidget* parent, const char* name, const QString& icon, const QString& style = QString())
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(32, 32));
    button->setIcon(QIcon(icon));
    // Without a style of its own the button keeps the look from kBarStyle.
    if (!style.isEmpty())
        button->setStyleSheet(style);
    return button;
}

} // namespace

void Ui_ActionBarWidget::setupUi(QWidget* bar)
{
    bar->setObjectName(QStringLiteral("ActionBarWidget"));
    bar->resize(325, 32);
    bar->setMinimumHeight(32);
    bar->setMaximumHeight(32);
    bar->setWindowTitle(QString());
    bar->setAutoFillBackground(false);
    auto* outer = new QHBoxLayout(bar);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // Ties the bar to its layout's size hint, so it shrinks and grows as buttons are hidden or
    // shown. With everything visible that is 16 + 32 + 6 * 32 + 2 * 32 = 304 pixels, and 272
    // without the volume button; the resize above is only a starting value.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The drag handle: mousePressEvent starts a drag only when the press lands on this label.
    leftSide = new QLabel(bar);
    leftSide->setObjectName(QStringLiteral("leftSide"));
    leftSide->setFixedSize(16, 32);
    leftSide->setStyleSheet(QStringLiteral("background-color: rgb(75, 81, 88);"));
    leftSide->setPixmap(QPixmap(QStringLiteral(":/viewer/action_bar/icon-draggable-dots.png")));
    outer->addWidget(leftSide);

    const QString pressable = QStringLiteral(
        "QToolButton { background-color: #616870; } QToolButton:pressed { background-color: #3c4147; }");
    fullScreenButton = makeButton(bar, "fullScreenButton", QStringLiteral(":/viewer/action_bar/icon-full-screen.png"),
                                  pressable);
    outer->addWidget(fullScreenButton);

    background = new QFrame(bar);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedHeight(32);
    background->setLineWidth(0);
    background->setStyleSheet(QStringLiteral("#background { background-color: #616870; border: none; margin: 0px; }"));
    auto* inner = new QHBoxLayout(background);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    actionsButton = makeButton(background, "actionsButton", QStringLiteral(":/viewer/action_bar/icon-actions.png"));
    viewButton = makeButton(background, "viewButton", QStringLiteral(":/viewer/action_bar/icon-view.png"));
    multiScreenButton = makeButton(background, "multiScreenButton",
                                   QStringLiteral(":/viewer/action_bar/icon-multimonitor.png"));
    volumeButton = makeButton(background, "volumeButton", QStringLiteral(":/viewer/action_bar/icon-volume.png"));
    optionsButton = makeButton(background, "optionsButton", QStringLiteral(":/viewer/action_bar/icon-setting.png"));
    helpButton = makeButton(background, "helpButton", QStringLiteral(":/viewer/action_bar/icon-help.png"));
    for (QToolButton* button : {actionsButton, viewButton, multiScreenButton, volumeButton, optionsButton, helpButton})
        inner->addWidget(button);
    outer->addWidget(background);

    pinButton = makeButton(bar, "pinButton", QString(), QStringLiteral("background-color: #616870;"));
    QIcon pin;
    pin.addFile(QStringLiteral(":/viewer/action_bar/icon-unpin-panel.png"), QSize(), QIcon::Normal, QIcon::Off);
    pin.addFile(QStringLiteral(":/viewer/action_bar/icon-pin-panel.png"), QSize(), QIcon::Normal, QIcon::On);
    pinButton->setIcon(pin);
    outer->addWidget(pinButton);
    collapseButton = makeButton(bar, "collapseButton", QStringLiteral(":/viewer/action_bar/icon-collapse-panel.png"),
                                pressable);
    outer->addWidget(collapseButton);
}

// The order matters: connectMenu needs both the menus and the buttons from setupUi, and
// setupVolumeWidget reads the height and the volume button that setupUi creates.
ActionBarWidget::ActionBarWidget(QWidget* parent) : QWidget(parent)
{
    initViewerImages();
    mActionsMenu = new ActionsMenu(this);
    mViewMenu = new ViewMenu(this);
    mMultiScreenMenu = new MultiScreenMenu(this);
    mOptionsMenu = new OptionsMenu(this);
    mHideTimer.setParent(this);
    mVolumeWidget = new VolumeLevelWidget(parent);
    ui.setupUi(this);
    mPositionController = new PositionController(this);
    setStyleSheet(QString::fromLatin1(kBarStyle));
    ui.volumeButton->setEnabled(false);
    // Takes the button out of the layout. enableAudioAction later changes only whether it is
    // enabled, not whether it is visible.
    ui.volumeButton->setVisible(false);
    setupVolumeWidget();
    connectMenu();
    setAcceptDrops(true);
    auto* shadow = new BarShadowEffect(this);
    shadow->setBlurRadius(3.8);
    shadow->setColor(QColor(0, 0, 0, 160));
    shadow->setOffset(0, 0.6);
    // The widget takes ownership of the effect.
    setGraphicsEffect(shadow);
    setupHidingBehavior();

    // The slots carry the names connectSlotsByName looks for, but setupUi does not call it. Adding
    // that call would run each slot twice per click.
    connect(ui.actionsButton, &QToolButton::clicked, this, &ActionBarWidget::on_actionsButton_clicked);
    connect(ui.viewButton, &QToolButton::clicked, this, &ActionBarWidget::on_viewButton_clicked);
    connect(ui.optionsButton, &QToolButton::clicked, this, &ActionBarWidget::on_optionsButton_clicked);
    connect(ui.multiScreenButton, &QToolButton::clicked, this, &ActionBarWidget::on_multiScreenButton_clicked);
    connect(ui.helpButton, &QToolButton::clicked, this, &ActionBarWidget::on_helpButton_clicked);
    connect(ui.fullScreenButton, &QToolButton::clicked, this, &ActionBarWidget::on_fullScreenButton_clicked);
    connect(ui.collapseButton, &QToolButton::clicked, this, &ActionBarWidget::on_collapseButton_clicked);
    connect(ui.pinButton, &QToolButton::clicked, this, &ActionBarWidget::on_pinButton_clicked);
    connect(ui.volumeButton, &QToolButton::clicked, this, &ActionBarWidget::on_volumeButton_clicked);
}

ActionBarWidget::~ActionBarWidget() = default;

void ActionBarWidget::setupVolumeWidget()
{
    mVolumeWidget->resize(192, height());
    mDefaultButtonStyle = ui.volumeButton->styleSheet();
    // Reverses what on_volumeButton_clicked did, so the bar may hide again and the button loses
    // its active look.
    connect(mVolumeWidget, &VolumeLevelWidget::aboutToHide, this, [this] {
        mMenuShown = false;
        ui.volumeButton->setStyleSheet(mDefaultButtonStyle);
    });
    connect(mVolumeWidget, &VolumeLevelWidget::mute, this, &ActionBarWidget::onMute);
    connect(mVolumeWidget, &VolumeLevelWidget::volumeChanged, this, &ActionBarWidget::sigVolumeChanged);
}

void ActionBarWidget::connectMenu()
{
    connect(mActionsMenu, &ActionsMenu::sigCtrlAltDel, this, &ActionBarWidget::sigCtrlAltDel);
    connect(mActionsMenu, &ActionsMenu::sigCtrlEsc, this, &ActionBarWidget::sigCtrlEsc);
    connect(mActionsMenu, &ActionsMenu::sigWinLock, this, &ActionBarWidget::sigWinLock);
    connect(mActionsMenu, &ActionsMenu::sigClipboardAsKeys, this, &ActionBarWidget::sigClipboardAsKeys);
    connect(mActionsMenu, &ActionsMenu::sigSpecialKeys, this, &ActionBarWidget::sigSpecialKeys);
    connect(mViewMenu, &ViewMenu::sigScale, this, &ActionBarWidget::sigScale);
    connect(mViewMenu, &ViewMenu::sigFitToOrign, this, &ActionBarWidget::sigFitToOrign);
    // The menu's flag is dropped: sigFullScreen only asks for a switch, and the outcome comes back
    // through updateFullScreenState.
    connect(mViewMenu, &ViewMenu::sigFullScreen, this, [this](bool) { emit sigFullScreen(); });
    connect(mViewMenu, &ViewMenu::sigBestFit, this, &ActionBarWidget::sigBestFit);
    connect(mMultiScreenMenu, &MultiScreenMenu::sigSwitchScreen, this, &ActionBarWidget::sigSwitchScreen);
    connect(mMultiScreenMenu, &MultiScreenMenu::signalSetViewPortToDisplay, this,
            &ActionBarWidget::signalSetViewPortToDisplay);
    const QList<QPair<QMenu*, QToolButton*>> attached = {
        {mActionsMenu, ui.actionsButton}, {mViewMenu, ui.viewButton}, {mMultiScreenMenu, ui.multiScreenButton}};
    for (const auto& pair : attached) {
        // Clears mMenuShown however the menu closes, whether by a choice, Escape or a click
        // elsewhere.
        connect(pair.first, &QMenu::aboutToHide, this, &ActionBarWidget::onAboutToHideMenu);
        // Attaching the menu is what makes button->showMenu work. The popup mode stays at its
        // default, so a click still reaches the slot; with InstantPopup a press would open the
        // menu without it, and the display list would not be rebuilt.
        pair.second->setMenu(pair.first);
        pair.first->setMinimumWidth(192);
        pair.first->setMaximumWidth(384);
        auto* style = new MenuIconProxyStyle(static_cast<QStyle*>(nullptr));
        // QWidget::setStyle does not take ownership, so the bar is made the parent to have the
        // style deleted with it.
        style->setParent(this);
        pair.first->setStyle(style);
    }
}

void ActionBarWidget::setupHidingBehavior()
{
    mHideTimer.setInterval(kHideTick);
    connect(&mHideTimer, &QTimer::timeout, this, &ActionBarWidget::hideTick);
}

// Runs on each timer tick, in full screen only. The cursor at the top edge brings the bar back;
// elsewhere the bar hides unless it is pinned, being dragged or has a menu open.
void ActionBarWidget::hideTick()
{
    if (isCursorOnTop())
        mPositionController->show();
    else if (!mPinned && !mMenuShown && !mPositionController->isDragging())
        mPositionController->hide();
}

bool ActionBarWidget::isCursorOnTop() const
{
    // Global coordinates, with no look at the horizontal position: for a bar 32 pixels high, y =
    // 32 still counts and y = 33 does not.
    return QCursor::pos().y() <= height();
}

void ActionBarWidget::updatePosition()
{
    mPositionController->updatePosition();
}

void ActionBarWidget::updateFullScreenState(bool fullScreen)
{
    if (fullScreen) {
        mHideTimer.start();
        ui.fullScreenButton->setIcon(QIcon(Resources::OPTIMAL_FIT_COLLAPSE));
        return;
    }
    mHideTimer.stop();
    // The bar may have been hidden when full screen ended, and with the timer stopped no tick
    // would bring it back. The state is checked when the delay is over, and with this as context
    // the call is dropped if the bar is destroyed first.
    QTimer::singleShot(100, this, [this] {
        if (mPositionController->isHidden())
            mPositionController->show();
    });
    ui.fullScreenButton->setIcon(QIcon(Resources::FULL_SCREEN_PIC));
}

void ActionBarWidget::displayMultiScreenButton(bool show)
{
    qDebug() << "displayMultiScreenButton set to: " << (show ? "Yes" : "No");
    ui.multiScreenButton->setEnabled(show);
    ui.multiScreenButton->setVisible(show);
    // An open menu would otherwise stay on screen without its button.
    if (!show && mMultiScreenMenu->isVisible())
        mMultiScreenMenu->hide();
    // Hiding or showing the button changes the bar's width only once the layout has run, so
    // repositioning waits for the event loop.
    QTimer::singleShot(0, this, [this] { updatePosition(); });
}

void ActionBarWidget::showMenu(QMenu*, QToolButton* button)
{
    // Set before the call because QToolButton::showMenu returns only when the menu has closed, by
    // which time onAboutToHideMenu has cleared the flag. Setting it afterwards would leave it on
    // and keep the bar from hiding.
    mMenuShown = true;
    button->showMenu();
}

void ActionBarWidget::showDisplaysMenu()
{
    on_multiScreenButton_clicked();
}

// Hides the button as well as disabling it, unlike enableButtons.
void ActionBarWidget::enableActionMenu(bool enable)
{
    ui.actionsButton->setEnabled(enable);
    ui.actionsButton->setVisible(enable);
}

// Changes the enabled state alone, so a hidden button stays hidden. Volume, help, full screen, pin
// and collapse are left as they are.
void ActionBarWidget::enableButtons(bool enable)
{
    for (QToolButton* button : {ui.actionsButton, ui.viewButton, ui.multiScreenButton, ui.optionsButton})
        button->setEnabled(enable);
}

void ActionBarWidget::removeCtrAltDel()
{
    mActionsMenu->removeCtrAltDel();
}

bool ActionBarWidget::useSpecialKeys() const
{
    return mActionsMenu->useSpecialKeys();
}

bool ActionBarWidget::specialKeysIsAllowed() const
{
    return mActionsMenu->specialKeysIsAllowed();
}

void ActionBarWidget::setUseSpecialKeys(bool on)
{
    mActionsMenu->setUseSpecialKeys(on);
}

void ActionBarWidget::setSpecialKeysIsAllowed(bool allowed)
{
    mActionsMenu->setSpecialKeysIsAllowed(allowed);
}

void ActionBarWidget::setSendClipboardAsKeysEnabled(bool enabled)
{
    mActionsMenu->setSendClipboardAsKeysEnabled(enabled);
}

// For a Mac the Ctrl+Alt+Del entry is removed, and setting another type later does not put it back
// here.
void ActionBarWidget::setRemoteOsType(RemoteOsType type)
{
    mRemoteOsType = type;
    if (type == MacOs)
        mActionsMenu->removeCtrAltDel();
}

void ActionBarWidget::setVolumeLevel(int level)
{
    mVolumeWidget->setVolumeLevel(level);
}

void ActionBarWidget::enableAudioAction(bool enable)
{
    ui.volumeButton->setEnabled(enable);
}

// Places the popup below the actions button. With the handle at x = 0 the local point is (16 + 32,
// 32), so a bar at global (100, 0) gives (148, 32). The position is global, as move expects for a
// top-level window.
void ActionBarWidget::setMenuPosition(QWidget* popup)
{
    const QPoint local(ui.leftSide->x() + ui.leftSide->width() + ui.fullScreenButton->width(),
                       ui.actionsButton->height());
    popup->move(mapToGlobal(local));
}

// The buttons that fold away; the handle and the full screen, pin and collapse buttons stay, so a
// collapsed bar can still be moved and expanded.
QList<QWidget*> ActionBarWidget::collapsedBar() const
{
    return {ui.actionsButton, ui.viewButton, ui.multiScreenButton, ui.volumeButton, ui.optionsButton, ui.helpButton};
}

void ActionBarWidget::transform(Transformer::eTransformDirection direction)
{
    // Stays disabled until transformationDone, so that a second animation cannot start over a
    // running one.
    ui.collapseButton->setEnabled(false);
    // The default icon has to be taken before the first run replaces it, so it is captured once
    // and reused for every later expansion.
    if (!mCollapseCaptured) {
        mDefaultCollapseButtonIcon = ui.collapseButton->icon();
        mCollapsedBar = collapsedBar();
        mCollapseCaptured = true;
    }
    auto* transformer = new Transformer;
    // Each step changes the bar's width, so the position is recalculated along the way. Both
    // connections are made before transform starts, so no signal is missed.
    connect(transformer, &Transformer::beforeNextIteration, mPositionController, &PositionController::updatePosition);
    connect(transformer, &Transformer::transformationDone, this, [this, transformer, direction] {
        ui.collapseButton->setIcon(direction == Transformer::Collapse ? QIcon(Resources::COLLAPSED_STATE_BUTTON_PIC)
                                                                      : mDefaultCollapseButtonIcon);
        // Deferred, because this code runs inside a signal of the object being deleted.
        transformer->deleteLater();
        ui.collapseButton->setEnabled(true);
    });
    transformer->transform(mCollapsedBar, direction);
}

void ActionBarWidget::on_collapseButton_clicked()
{
    // Guards against calls made while an animation runs; a disabled button sends no clicks of its
    // own.
    if (!ui.collapseButton->isEnabled())
        return;
    mDirectionTrigger = mDirectionTrigger == Transformer::Expand ? Transformer::Collapse : Transformer::Expand;
    transform(mDirectionTrigger);
}

void ActionBarWidget::on_pinButton_clicked()
{
    // The original icon is kept at the first click, before it is replaced, so that unpinning can
    // restore it.
    if (!mPinCaptured) {
        mDefaultPinIcon = ui.pinButton->icon();
        mPinCaptured = true;
    }
    mPinned = !mPinned;
    ui.pinButton->setIcon(mPinned ? QIcon(Resources::PIN_ENABLED_BUTTON_PIC) : mDefaultPinIcon);
}

void ActionBarWidget::on_actionsButton_clicked()
{
    showMenu(mActionsMenu, ui.actionsButton);
}

void ActionBarWidget::on_viewButton_clicked()
{
    showMenu(mViewMenu, ui.viewButton);
}

void ActionBarWidget::on_multiScreenButton_clicked()
{
    // Rebuilt at each opening, so the menu reflects the displays known at that moment.
    mMultiScreenMenu->buildDisplaysItems();
    showMenu(mMultiScreenMenu, ui.multiScreenButton);
}

void ActionBarWidget::on_volumeButton_clicked()
{
    // Holds hideTick back while the slider is open; the widget's aboutToHide signal clears it.
    mMenuShown = true;
    mVolumeWidget->show();
    ui.volumeButton->setStyleSheet(Resources::MENU_ACTIVE_STATE_STYLE);
    setMenuPosition(mVolumeWidget);
}

void ActionBarWidget::on_optionsButton_clicked()
{
    OptionsDialog dialog(this);
    // Blocks until the dialog closes. The result is emitted either way, so listeners must tell
    // accepted from rejected.
    const int result = dialog.exec();
    emit sigOptionFinished(result);
}

void ActionBarWidget::on_fullScreenButton_clicked()
{
    // Goes through the view menu's action instead of emitting sigFullScreen, so button and menu
    // share one path. The button's icon changes later, in updateFullScreenState.
    mViewMenu->triggerFullScreenActionState();
}

void ActionBarWidget::on_helpButton_clicked()
{
    writeUiRecord(QStringLiteral("show about"), QStringLiteral("execute"));
    emit sigShowAboutDialog();
}

void ActionBarWidget::grayBestFitAction(bool gray)
{
    mViewMenu->grayBestFitAction(gray);
}

// While the volume button is disabled the request is dropped: neither the icon changes nor sigMute
// is emitted.
void ActionBarWidget::onMute(bool isMute)
{
    if (!ui.volumeButton->isEnabled())
        return;
    if (!mVolumeCaptured) {
        mDefaultVolumeIcon = ui.volumeButton->icon();
        mVolumeCaptured = true;
    }
    ui.volumeButton->setIcon(isMute ? QIcon(Resources::VOLUME_MUTE_PIC) : mDefaultVolumeIcon);
    emit sigMute(isMute);
}

void ActionBarWidget::onAboutToHideMenu()
{
    mMenuShown = false;
}

void ActionBarWidget::slotViewPortStateChanged()
{
    mMultiScreenMenu->refreshSelectedDisplay();
}

void ActionBarWidget::slotFitTypeChanged(FenViewer::FenViewerFitType currentFit, FenViewer::FenViewerFitType oldFit,
                                         bool isBestFit)
{
    mViewMenu->slotFitTypeChanged(currentFit, oldFit, isBestFit);
}

// Builds one UI record and hands it to the telemetry hub, which logs it and announces it. Each
// record stands for a single use, hence the count of 1, and the name fills both name fields.
void ActionBarWidget::writeUiRecord(const QString& name, const QString& type)
{
    QJsonObject record;
    record.insert(QStringLiteral("category"), QStringLiteral("UI"));
    record.insert(QStringLiteral("type"), type);
    record.insert(QStringLiteral("name"), name);
    record.insert(QStringLiteral("rule_name"), name);
    record.insert(QStringLiteral("rule_hit_count"), 1);
    ViewerTelemetry::instance()->info(record);
}

void ActionBarWidget::logQAction()
{
    // sender() is set only while a signal is being delivered, so a direct call, or a sender that
    // is not a QAction, logs nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // A checkable action has already toggled when it emits triggered, so the record names the new
    // state: switching an option on logs check.
    const QString type = !action->isCheckable() ? QStringLiteral("execute")
                         : action->isChecked()  ? QStringLiteral("check")
                                                : QStringLiteral("uncheck");
    // Unless set separately, iconText is the action's text without the & shortcut marks, which
    // keeps them out of the record.
    writeUiRecord(action->iconText(), type);
}

void ActionBarWidget::mousePressEvent(QMouseEvent* event)
{
    qDebug() << "action bar press" << event->pos();
    // QLabel ignores mouse presses, so a press on the handle arrives here in the bar's
    // coordinates. Presses elsewhere on the bar start no drag.
    if (childAt(event->pos()) == ui.leftSide)
        mPositionController->dragBegin(event->pos());
}

void ActionBarWidget::mouseMoveEvent(QMouseEvent* event)
{
    qDebug() << "action bar move" << event->pos();
    // Passed on without checking that a drag has begun; that is left to PositionController, as is
    // a release without a drag.
    mPositionController->dragTo(event->pos());
}

void ActionBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    qDebug() << "action bar release" << event->pos();
    mPositionController->dragEnd();
}
