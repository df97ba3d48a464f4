import QtQuick 2.12
import QtQuick.Controls 1.4 as C1

// The header's logo, with a menu that switches the shown online state.
Item {
    id: headerLogo
    property bool onlineFeatureEnabled: false
    property int onlineStatus: 0
    property int miniIconSize: 22

    signal setManualOnlineStatus(int status)

    function onlineStatusIcon(status) {
        if (status === 1)
            return "qrc:/img/hux-online-user.png";
        if (status === 2)
            return "qrc:/img/hux-connecting.png";
        return "qrc:/img/hux-offline-user.png";
    }

    implicitWidth: 48
    implicitHeight: 48

    Image {
        anchors.centerIn: parent
        width: 48
        height: 48
        source: "qrc:/img/ui2/logo-48.png"
    }

    C1.Menu {
        id: statusMenu
        C1.MenuItem {
            text: qsTr("Online")
            enabled: headerLogo.onlineStatus === 0
            onTriggered: headerLogo.setManualOnlineStatus(1)
        }
        C1.MenuItem {
            text: qsTr("Offline")
            enabled: headerLogo.onlineStatus === 1
            onTriggered: headerLogo.setManualOnlineStatus(0)
        }
    }
}
