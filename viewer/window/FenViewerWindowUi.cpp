/*
 * Builds the main window's widget tree, actions and status bar and sets their texts. setupUi
 * creates one QAction per kActions row, then nests a scroll area around the FenViewWidget, which
 * itself carries a column of loading picture, status icon and status line. retranslateUi walks
 * actions and kActions with one index, so both must keep the same length and order. setupUi
 * therefore runs once per object, as it appends to actions without clearing it, and it must come
 * before retranslateUi. Object names matter too, because setupUi ends by letting Qt connect slots
 * by name.
 */
#include "viewer/window/FenViewerWindow.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/images/ViewerImages.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
struct ActionEntry {
    // Becomes the object name, so it is part of the slot wiring: actionStop is matched with a
    // window slot called on_actionStop_triggered. Renaming a row silently cuts such a slot off.
    const char* name;
    const char* text;
    // Null where the action has no tooltip of its own; Qt then shows the action's text instead.
    const char* toolTip;
    // Starting state only: six rows begin enabled and the other ten wait for code elsewhere to
    // enable them.
    bool enabled;
};
// Texts of the form, translated by retranslateUi.
constexpr ActionEntry kActions[] = {
    {"actionConnect", QT_TRANSLATE_NOOP("FenViewerWindow", "Connect"), nullptr, true},
    {"actionStop", QT_TRANSLATE_NOOP("FenViewerWindow", "Stop"), nullptr, false},
    {"actionExit", QT_TRANSLATE_NOOP("FenViewerWindow", "Exit"), nullptr, true},
    {"actionAbout", QT_TRANSLATE_NOOP("FenViewerWindow", "About"), nullptr, true},
    {"actionHelp", QT_TRANSLATE_NOOP("FenViewerWindow", "Help"), nullptr, true},
    {"actionOptions", QT_TRANSLATE_NOOP("FenViewerWindow", "Options"), nullptr, true},
    {"actionShowFullScreen", QT_TRANSLATE_NOOP("FenViewerWindow", "Full Screen"),
     QT_TRANSLATE_NOOP("FenViewerWindow", "Show Full Screen Window, Closed with F11 key"), true},
    {"actionPause", QT_TRANSLATE_NOOP("FenViewerWindow", "Pause"), nullptr, false},
    {"actionSendCtrl", QT_TRANSLATE_NOOP("FenViewerWindow", "Send Ctrl"), nullptr, false},
    {"actionSendAlt", QT_TRANSLATE_NOOP("FenViewerWindow", "Send Alt"), nullptr, false},
    {"actionSend_Ctrl_Alt_Del", QT_TRANSLATE_NOOP("FenViewerWindow", "Send Ctrl+Alt+Del"), nullptr, false},
    {"actionSend_Ctrl_Esc", QT_TRANSLATE_NOOP("FenViewerWindow", "Send Ctrl+Esc"), nullptr, false},
    {"actionSend_Clipboard_As_Text", QT_TRANSLATE_NOOP("FenViewerWindow", "Send Clipboard As Text"), nullptr, false},
    {"actionFitWidth", QT_TRANSLATE_NOOP("FenViewerWindow", "Fit To Width"),
     QT_TRANSLATE_NOOP("FenViewerWindow", "Fit image to Window Width"), false},
    {"actionFitHeight", QT_TRANSLATE_NOOP("FenViewerWindow", "Fit To Height"), nullptr, false},
    {"actionFitOrigin", QT_TRANSLATE_NOOP("FenViewerWindow", "Fit To Origin"),
     QT_TRANSLATE_NOOP("FenViewerWindow", "Keep Target Size"), false},
};
} // namespace

void Ui_FenViewerWindow::setupUi(QMainWindow* window)
{
    // Comes before the first pixmap or icon is loaded from a :/viewer/ path below.
    initViewerImages();
    // A name the caller has already given is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("FenViewerWindow"));
    window->resize(1024, 839);
    // A minimum height of 0 counts as not set in Qt, so the lower bound for the height comes from
    // the layout, where centralWidget asks for 600.
    window->setMinimumSize(900, 0);
    // The window, centralWidget, the scroll area and its contents all refuse focus, so that
    // keyboard input stays with fenWidget, which takes it by Tab or click.
    window->setFocusPolicy(Qt::NoFocus);
    for (const ActionEntry& entry : kActions) {
        // The window owns the action as its child, which is also what lets connectSlotsByName find
        // it.
        auto* action = new QAction(window);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setEnabled(entry.enabled);
        // Appended in table order; retranslateUi relies on actions[i] belonging to kActions[i].
        actions.append(action);
    }

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setMinimumSize(800, 600);
    centralWidget->setFocusPolicy(Qt::NoFocus);
    // Style sheets cascade to child widgets, so this removes the borders of the nested widgets as
    // well.
    centralWidget->setStyleSheet(QStringLiteral("border:none;"));
    auto* grid = new QGridLayout(centralWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Ignored makes the layout disregard the width hint: the area takes whatever width the window
    // gives it.
    scrollArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setLineWidth(0);
    // The contents follow the viewport's size, so the geometry set on them below is only a
    // starting size.
    scrollArea->setWidgetResizable(true);
    // Created without a parent, because scrollArea->setWidget below takes ownership.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1024, 818));
    scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollAreaWidgetContents->setFocusPolicy(Qt::NoFocus);
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    auto* contentsGrid = new QGridLayout(scrollAreaWidgetContents);
    contentsGrid->setObjectName(QStringLiteral("gridLayout_2"));
    contentsGrid->setSpacing(6);
    contentsGrid->setContentsMargins(0, 0, 0, 0);

    fenWidget = new FenViewWidget(scrollAreaWidgetContents);
    fenWidget->setObjectName(QStringLiteral("fenWidget"));
    fenWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fenWidget->setFocusPolicy(Qt::StrongFocus);
    fenWidget->setStyleSheet(QString());
    auto* column = new QVBoxLayout(fenWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    loadingLabel = new QLabel(fenWidget);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    // A QPixmap holds a single still picture, so the label shows one frame of the gif.
    loadingLabel->setPixmap(QPixmap(QStringLiteral(":/viewer/loading.gif")));
    loadingLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(loadingLabel);
    // Keeps at least 20 pixels between the loading picture and the status icon, and the column at
    // least 200 pixels wide.
    column->addItem(new QSpacerItem(200, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    buttonStatus = new QPushButton(fenWidget);
    buttonStatus->setObjectName(QStringLiteral("buttonStatus"));
    // The button serves as an indicator, not a control. Being disabled it is drawn in
    // QIcon::Disabled mode, which is why both pictures are registered for that mode.
    buttonStatus->setEnabled(false);
    buttonStatus->setStyleSheet(QStringLiteral("border:0px;"));
    QIcon statusIcon;
    statusIcon.addFile(QStringLiteral(":/viewer/remote_accessible.png"), QSize(), QIcon::Disabled, QIcon::Off);
    statusIcon.addFile(QStringLiteral(":/viewer/remote_not_accessible.png"), QSize(), QIcon::Disabled, QIcon::On);
    buttonStatus->setIcon(statusIcon);
    buttonStatus->setCheckable(true);
    // The checked state selects the picture: On shows remote_not_accessible, the state at start,
    // and setChecked(false) switches to remote_accessible.
    buttonStatus->setChecked(true);
    buttonStatus->setFlat(true);
    column->addWidget(buttonStatus);
    statusText = new QLabel(fenWidget);
    statusText->setObjectName(QStringLiteral("statusText"));
    statusText->setStyleSheet(QStringLiteral("font: bold 15px; color: gray; background: transparent;"));
    statusText->setLineWidth(0);
    statusText->setTextFormat(Qt::AutoText);
    statusText->setAlignment(Qt::AlignCenter);
    statusText->setWordWrap(true);
    column->addWidget(statusText);
    contentsGrid->addWidget(fenWidget, 0, 0);
    scrollArea->setWidget(scrollAreaWidgetContents);
    grid->addWidget(scrollArea, 0, 0);
    window->setCentralWidget(centralWidget);

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    QFont font = statusBar->font();
    font.setWeight(50);
    statusBar->setFont(font);
    statusBar->setSizeGripEnabled(true);
    window->setStatusBar(statusBar);

    // Needs the actions and statusText to exist, so it follows all the construction above.
    retranslateUi(window);
    // Must stay last: it matches the window's slots against the names of children that exist at
    // this moment, so a child added or named later is not connected.
    QMetaObject::connectSlotsByName(window);
}

// Can be called again after a language change. The context string must equal the one in the
// QT_TRANSLATE_NOOP marks, or the lookup falls back to the source text.
void Ui_FenViewerWindow::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QString());
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setText(QCoreApplication::translate("FenViewerWindow", kActions[i].text));
        if (kActions[i].toolTip)
            actions[i]->setToolTip(QCoreApplication::translate("FenViewerWindow", kActions[i].toolTip));
    }
    // Every call puts the waiting text back, whatever the label showed before.
    statusText->setText(QCoreApplication::translate("FenViewerWindow", "Wait for Connection"));
}
