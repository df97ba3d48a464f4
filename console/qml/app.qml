import QtQuick 2.12
import "components"
import "pages"
import "pages/settings"
import "js/app.js" as App

// The page of the main window: a header with logo, user name, online state
// and user menu, the device page while someone is signed in and the cover
// while nobody is, and the new-version banner at the bottom. It keeps the
// session of a user who chose to stay signed in alive.
Item {
    id: win
    objectName: "MainAppWindow"

    property bool debugMode: DebugMode
    property bool debugModeUI: DebugMode
    property bool qmlLogEnabled: QmlLogEnabled

    signal resize()
    signal appSettingsChanged(var setting)

    visible: true
    width: 330
    height: 480
    clip: true

    onWidthChanged: resize()
    onHeightChanged: resize()
    onDebugModeUIChanged: App.DebugModeUI = debugModeUI

    Component.onCompleted: {
        SettingsPagePresentor.init(win);
        win.debugMode = App.DebugMode;
        win.debugModeUI = App.DebugModeUI;
        App.start({ "window": win });
    }

    Timer {
        id: timerProlongToken
        property int hours: 0
        property int minutes: 9
        interval: (hours * 60 + minutes) * 60 * 1000
        running: true
        repeat: true
        onTriggered: App.UserNew.prolongSession()
    }

    Connections {
        target: App.EventManager
        function onUserLogined(jsonUser) {
            timerProlongToken.restart();
        }
        function onNewVersion(version, url) {
            newVersionMessageBlock.version = version;
            newVersionMessageBlock.url = url;
            newVersionMessageBlock.visible = true;
        }
    }

    Item {
        id: mainLayout
        objectName: "DeviceListPage"
        anchors.top: topMenu.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        Component.onCompleted: App.log("QML: mainLayout completed")

        Rectangle {
            id: sideArea
            color: "#9f9fa0"
            anchors.top: headerArea.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
        }

        Rectangle {
            id: contentArea
            color: "#ededff"
            anchors.top: headerArea.bottom
            anchors.left: sideArea.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            Component.onCompleted: App.log("QML: contentArea compiled")

            Loader {
                id: contentAreaView
                objectName: "DeviceListLoader"
                anchors.fill: parent
                active: userNew.isLogined
                sourceComponent: DevicesPage {
                    objectName: "DeviceListSubPage"
                }
            }
        }

        Rectangle {
            id: headerArea
            objectName: "DeviceListPage_HeaderArea"
            height: 64
            color: "#327fea"
            anchors.left: parent.left
            anchors.right: parent.right

            QtObject {
                id: testAppStatusObject
                // 1: online.
                property int status: 0
            }

            HeaderLogo {
                id: onlineLogo
                width: 48
                height: 48
                anchors.top: parent.top
                anchors.topMargin: 16
                anchors.left: parent.left
                anchors.leftMargin: 16
                opacity: testAppStatusObject.status === 1 ? 1 : 0.5
                onlineStatus: testAppStatusObject.status
                onSetManualOnlineStatus: testAppStatusObject.status = status
            }

            Item {
                id: headerContentArea
                objectName: "DeviceListPage_HeaderContentArea"
                height: 48
                anchors.top: parent.top
                anchors.topMargin: 16
                anchors.left: onlineLogo.right
                anchors.leftMargin: 16
                anchors.right: parent.right

                Text {
                    id: userName
                    objectName: "HeaderContantArea_UserName"
                    height: 24
                    color: "#ffffff"
                    font.family: "Segoe UI, Arial, Verdana"
                    font.pixelSize: 15
                    text: userNew.getDisplayName()
                    textFormat: Text.PlainText
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: Qt.openUrlExternally(App.URLHelper.loginPage())
                    }
                }

                Text {
                    id: onlineStatusText
                    objectName: "HeaderContantArea_OnlineStatus"
                    anchors.top: userName.bottom
                    height: 20
                    font.family: "Segoe UI, Arial, Verdana"
                    font.pixelSize: 15
                    text: testAppStatusObject.status === 1 ? qsTr("Online") : qsTr("Offline")
                    color: testAppStatusObject.status === 1 ? "#66ff80" : "#80ffffff"
                }

                MainMenuButton {
                    id: userMenu
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    Connections {
                        target: App.EventManager
                        function onUserStateChanged(loginState) {
                            userMenu.menu.userStateChanged(loginState);
                            if (!loginState)
                                testAppStatusObject.status = 0;
                        }
                    }
                }
            }

            Text {
                id: isEntMspTmp
                color: "#35000000"
                font.pixelSize: 7
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: win.debugModeUI
                text: userNew.isLogined ? (userNew.isEnterprise ? "ENT" : "MSP") : ""
            }

            Connections {
                target: Transport
                function onXmppStatusChanged(xmppStatus) {
                    testAppStatusObject.status = xmppStatus;
                }
            }
        }

        CoverLayout {
            id: coverLayout
            objectName: "DeviceListCoveringWaiter"
            signedIn: userNew.isLogined
            anchors.top: headerArea.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            Component.onCompleted: App.log("QML: PAGES.COVERLAYOUT COMPLETED")
            // The cover reports itself gone once its fade has ended.
            onIsVisibleChanged: {
                if (opacity === 0 && !isVisible)
                    appShell.setWindowSizeList();
            }
        }
    }

    Item {
        id: topMenu
        height: 0
        clip: true
        enabled: false
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Item {
        id: newVersionMessageBlock
        objectName: "NewVersionMessageBlock"
        property string version: ""
        property string url: ""
        readonly property int outMargin: 0
        visible: false
        width: parent.width
        height: visible ? newVersionMessageTile.height : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: outMargin

        Rectangle {
            id: newVersionMessageTile
            color: "#ffdede"
            height: Math.max(48, newVersionMessageText.height + 14)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: newVersionMessageBlock.outMargin
            anchors.rightMargin: newVersionMessageBlock.outMargin

            Rectangle {
                height: 1
                color: "#19000000"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }

            MouseArea {
                anchors.fill: parent
                onDoubleClicked: newVersionMessageBlock.visible = false
            }

            Text {
                id: newVersionMessageText
                objectName: "NewVersionMessageText"
                text: qsTr("New version available %1").arg(newVersionMessageBlock.version)
                color: "#7f6e6e"
                font.family: "Segoe UI, Arial, Verdana"
                font.pixelSize: 15
                wrapMode: Text.WordWrap
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: newVersionMessageButton.left
                anchors.margins: 16
            }

            Rectangle {
                id: newVersionMessageButton
                objectName: "NewVersionMessageButton"
                width: 120
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                color: buttonArea.containsMouse ? "#54e798" : "#4bcf88"

                Text {
                    anchors.centerIn: parent
                    text: qsTr("Download")
                    color: "white"
                    font.family: "Segoe UI Semibold, Segoe UI, Arial, Verdana"
                    font.pixelSize: 15
                }

                MouseArea {
                    id: buttonArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Qt.openUrlExternally(newVersionMessageBlock.url)
                }
            }

            Image {
                id: closeIcon
                width: 16
                height: 16
                visible: false
                enabled: false
                opacity: closeArea.containsMouse ? 1 : 0.8
                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: newVersionMessageBlock.visible = false
                }
            }
        }
    }
}
