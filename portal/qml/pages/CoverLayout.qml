import QtQuick 2.12
import "login"
import "../services/UserAuthenticationService"

// Covers the signed-in page while nobody is signed in and holds the sign-in
// form and the verification step. On sign-in it fades out in 300 ms and then
// reports isVisible false; on sign-out it is back at once.
Rectangle {
    id: cover
    objectName: "CoverLayout"

    // Bound by the page to whether a user is signed in.
    property bool signedIn: false
    property bool isVisible: true
    readonly property int fadeMs: 300

    color: "#327fea"
    visible: isVisible

    onSignedInChanged: {
        if (signedIn) {
            fadeOut.restart();
        } else {
            fadeOut.stop();
            opacity = 1;
            isVisible = true;
        }
    }

    NumberAnimation {
        id: fadeOut
        target: cover
        property: "opacity"
        to: 0
        duration: cover.fadeMs
        onFinished: {
            if (cover.signedIn)
                cover.isVisible = false;
        }
    }

    // Nothing below the cover takes the mouse or the wheel.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    LoginPage {
        id: loginPage
        anchors.fill: parent
        visible: UserAuthenticationService.step !== "verification"
    }

    VerificationPage {
        id: verificationPage
        anchors.fill: parent
        visible: UserAuthenticationService.step === "verification"
    }
}
