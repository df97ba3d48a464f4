import QtQuick 2.12
import "qrc:/components"
import "../../services/QtCommunicationService"
import "../../services/UserAuthenticationService"

// The verification step of a sign-in: the code (digits only) with Submit,
// or, for an account that has not set the step up yet, a notice with the
// link to do so. Back returns to the form, which keeps the account.
Item {
    id: page
    objectName: "VerificationPage"

    readonly property bool notice: UserAuthenticationService.configurationRequired
    readonly property bool canSubmit: codeField.text.length > 0 && !UserAuthenticationService.pending

    function submit() {
        if (!canSubmit)
            return;
        errorBlock.clearErrors();
        UserAuthenticationService.submitCode(codeField.text);
    }

    function back() {
        codeField.text = "";
        errorBlock.clearErrors();
        UserAuthenticationService.backToForm();
    }

    onVisibleChanged: {
        if (!visible)
            return;
        codeField.text = "";
        errorBlock.clearErrors();
        if (!notice)
            codeField.forceActiveFocus();
    }

    Connections {
        target: UserAuthenticationService
        function onVerificationError(text) {
            errorBlock.errors = errorBlock.errors.concat([text]);
        }
        function onCodeCleared() {
            codeField.text = "";
        }
    }

    Column {
        width: Math.min(360, page.width - 48)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 32
        spacing: 14

        Text {
            objectName: "VerificationPage_Title"
            width: parent.width
            text: page.notice ? qsTr("Set up two-factor authentication") : qsTr("Verification code")
            color: "#ffffff"
            font.family: "Segoe UI, Arial, Verdana"
            font.pixelSize: 20
        }

        Text {
            objectName: "VerificationPage_Description"
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.notice
                  ? qsTr("The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.")
                        .arg(UserAuthenticationService.verificationAccount)
                  : qsTr("Enter the verification code of %1 from your authenticator app.")
                        .arg(UserAuthenticationService.verificationAccount)
            color: "#e0ffffff"
            font.family: "Segoe UI, Arial, Verdana"
            font.pixelSize: 15
        }

        InputTextField {
            id: codeField
            objectName: "VerificationPage_Code"
            width: parent.width
            visible: !page.notice
            textSize: 18
            placeholder: qsTr("Verification code")
            maximumLength: 10
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegExpValidator { regExp: /[0-9]*/ }
            onAccepted: page.submit()
        }

        OrvaneButton {
            objectName: "VerificationPage_Submit"
            width: parent.width
            height: 44
            visible: !page.notice
            textSize: 16
            text: qsTr("Submit")
            enabled: page.canSubmit
            onClicked: page.submit()
        }

        LinkText {
            objectName: "VerificationPage_Configure2FA"
            visible: page.notice
            text: qsTr("Set up two-factor authentication")
            font.pixelSize: 15
            onClicked: QtCommunicationService.openUrlExternally(UserAuthenticationService.configureUrl())
        }

        LinkText {
            objectName: "VerificationPage_Back"
            text: qsTr("Back")
            enabled: !UserAuthenticationService.pending
            onClicked: page.back()
        }

        ErrorBlock {
            id: errorBlock
            objectName: "VerificationPage_Errors"
            width: parent.width
        }
    }

    WaiterBlock {
        objectName: "VerificationPage_Waiter"
        anchors.fill: parent
        visible: UserAuthenticationService.pending && page.visible
    }
}
