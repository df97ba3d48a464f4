/*
 * Joins the popup menus of the viewer's button bar to the window behind them. The menus look up
 * the bar as their QObject parent: they report triggered entries to logQAction, and the display
 * menu climbs one step further, to the bar's own parent, to find the window. Requests for keys,
 * scaling, displays and audio leave as signals, while setters and public slots bring the current
 * state back in. Pointers to menus and buttons start as null, so they have to be filled before the
 * getters are of use.
 */
#pragma once

#include "foundation/takeover/RemoteOsType.h"
#include "viewer/window/FenViewerTypes.h"
#include "viewer/window/actionbar/Transformer.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

// Forward declarations are enough for types held only by pointer. Transformer.h has to be included
// instead, because the nested enum eTransformDirection can't be named without its class.
class ActionsMenu;
class MultiScreenMenu;
class OptionsMenu;
class PositionController;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class ViewMenu;
class VolumeLevelWidget;

// The widgets of the action bar, left to right.
struct Ui_ActionBarWidget {
    // The pointers start as null, and the struct declares no destructor, so it never deletes the
    // widgets it points to.
    QLabel* leftSide = nullptr;
    QToolButton* fullScreenButton = nullptr;
    QFrame* background = nullptr;
    QToolButton* actionsButton = nullptr;
    QToolButton* viewButton = nullptr;
    QToolButton* multiScreenButton = nullptr;
    QToolButton* volumeButton = nullptr;
    QToolButton* optionsButton = nullptr;
    QToolButton* helpButton = nullptr;
    QToolButton* pinButton = nullptr;
    QToolButton* collapseButton = nullptr;
    void setupUi(QWidget* bar);
};

// The strip of buttons floating over the top edge of the viewer window.
class ActionBarWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHideTick = 500;

    explicit ActionBarWidget(QWidget* parent = nullptr);
    ~ActionBarWidget() override;

    void updatePosition();
    // MultiScreenMenu calls this on its parent bar: false while the window reports fewer than two
    // displays, true from two up.
    void displayMultiScreenButton(bool show);
    void showDisplaysMenu();
    void showMenu(QMenu* menu, QToolButton* button);
    void enableActionMenu(bool enable);
    void enableButtons(bool enable);
    void updateFullScreenState(bool fullScreen);
    void removeCtrAltDel();
    bool useSpecialKeys() const;
    bool specialKeysIsAllowed() const;
    void setUseSpecialKeys(bool on);
    void setSpecialKeysIsAllowed(bool allowed);
    void setSendClipboardAsKeysEnabled(bool enabled);
    void setRemoteOsType(RemoteOsType type);
    RemoteOsType remoteOsType() const { return mRemoteOsType; }
    void setVolumeLevel(int level);
    void enableAudioAction(bool enable);
    void setMenuPosition(QWidget* popup);
    void transform(Transformer::eTransformDirection direction);
    bool isCursorOnTop() const;

    // The reference is const but the widgets behind the pointers are not, so a caller can still
    // change a button through it.
    const Ui_ActionBarWidget& form() const { return ui; }
    ActionsMenu* actionsMenu() const { return mActionsMenu; }
    ViewMenu* viewMenu() const { return mViewMenu; }
    MultiScreenMenu* multiScreenMenu() const { return mMultiScreenMenu; }
    PositionController* positionController() const { return mPositionController; }
    VolumeLevelWidget* volumeWidget() const { return mVolumeWidget; }
    // Points at a member, so it is valid only as long as the bar lives and must not be deleted by
    // the caller.
    QTimer* hideTimer() { return &mHideTimer; }
    bool isPinned() const { return mPinned; }
    bool isMenuShown() const { return mMenuShown; }
    QList<QWidget*> collapsedBar() const;
    // A click on the collapse button, as the user makes it.
    void clickCollapse() { on_collapseButton_clicked(); }
    // Runs the slot directly. The button emits no clicked signal, so other receivers of that
    // signal hear nothing.
    void clickPin() { on_pinButton_clicked(); }
    void clickHelp() { on_helpButton_clicked(); }

public slots:
    // connectActionLog ties this to the triggered signal of menu entries. It takes no argument, so
    // the checked flag of that signal is dropped.
    void logQAction();
    void slotViewPortStateChanged();
    void slotFitTypeChanged(FenViewer::FenViewerFitType currentFit, FenViewer::FenViewerFitType oldFit,
                            bool isBestFit);
    // Fixes the argument, so that a signal carrying no bool can switch the audio action.
    void slotEnableAudioAction() { enableAudioAction(true); }
    void slotDisableAudioAction() { enableAudioAction(false); }

signals:
    void sigCtrlAltDel();
    void sigCtrlEsc();
    void sigWinLock();
    void sigClipboardAsKeys();
    void sigSpecialKeys(bool checked);
    void sigScale();
    void sigFitToOrign();
    void sigFullScreen();
    void sigBestFit();
    void sigSwitchScreen();
    // Has the same signature as the signal of MultiScreenMenu, where 0 stands for all displays and
    // 1 upwards for a single one.
    void signalSetViewPortToDisplay(int displayNumber);
    void sigOptionFinished(int result);
    void sigEnableAudio(bool enable);
    void sigShowAboutDialog();
    void sigVolumeChanged(int volume);
    void sigMute(bool isMute);
    void sigEmitKey(int scanCode, bool keyDown);

private slots:
    // The on_object_signal names follow the pattern that QMetaObject::connectSlotsByName looks
    // for, so renaming such a slot also changes what that lookup finds.
    void on_actionsButton_clicked();
    void on_viewButton_clicked();
    void on_optionsButton_clicked();
    void on_multiScreenButton_clicked();
    void on_helpButton_clicked();
    void grayBestFitAction(bool gray);
    void on_fullScreenButton_clicked();
    void on_collapseButton_clicked();
    void on_pinButton_clicked();
    void on_volumeButton_clicked();
    void onMute(bool isMute);
    void onAboutToHideMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setupVolumeWidget();
    void connectMenu();
    void setupHidingBehavior();
    void hideTick();
    void writeUiRecord(const QString& name, const QString& type);

    Ui_ActionBarWidget ui;
    // A menu's QObject parent must be this bar, or its entries go unlogged and the display menu
    // finds neither the bar nor the window.
    ActionsMenu* mActionsMenu = nullptr;
    ViewMenu* mViewMenu = nullptr;
    MultiScreenMenu* mMultiScreenMenu = nullptr;
    OptionsMenu* mOptionsMenu = nullptr;
    PositionController* mPositionController = nullptr;
    QTimer mHideTimer;
    VolumeLevelWidget* mVolumeWidget = nullptr;
    RemoteOsType mRemoteOsType = Windows;
    bool mMenuShown = false;
    bool mPinned = false;

    // Captured at first use.
    QIcon mDefaultCollapseButtonIcon;
    // Kept apart from the icon, since a null QIcon can't tell "not captured yet" from "captured as
    // null".
    bool mCollapseCaptured = false;
    QList<QWidget*> mCollapsedBar;
    Transformer::eTransformDirection mDirectionTrigger = Transformer::Expand;
    QIcon mDefaultPinIcon;
    bool mPinCaptured = false;
    QIcon mDefaultVolumeIcon;
    bool mVolumeCaptured = false;
    QString mDefaultButtonStyle;
};
