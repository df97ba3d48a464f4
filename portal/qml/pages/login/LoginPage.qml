import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "qrc:/components"
import "../../js/app.js" as App
import "../../services/AppEventManager"
import "../../services/Environment"
import "../../services/LogService"
import "../../services/QtCommunicationService"
import "../../services/UserAuthenticationService"

// The sign-in form: the portal or the suite, the location (on-premise takes
// the typed portal domain), the portal domain and the account with their
// recent values, the password and "Remember me". Registered as "loginPage";
// the script library calls refresh() after a sign-out.
Item {
    id: page
    objectName: "LoginPage"

    readonly property bool suiteMode: UserAuthenticationService.authMode === App.AuthMode.Q8
    // The location the form signs in to.
    property string location: ""
    readonly property bool onPremise: location === Environment.onPremise
    readonly property bool filled: accountBox.text.trim() !== "" && passwordField.text !== ""
                                   && (suiteMode || domainBox.text.trim() !== "")
    readonly property bool canSignIn: filled && !UserAuthenticationService.pending
    property var locationNames: []
    // The portal domain of the chosen cloud location.
    property string _locationDomain: ""
    onLocationChanged: {
        var entry = Environment.getLocations()[location];
        _locationDomain = entry && entry.veskDomain ? entry.veskDomain : "";
    }

    // Recent values behind the two lists, in their order.
    property var _domainEntries: []
    property var _accountEntries: []

    // --- what the form holds ---

    function _portalOf(entry) {
        return entry && entry.companySubDomain && entry.veskDomain ? entry.companySubDomain + "." + entry.veskDomain : "";
    }

    function _cloudLocations() {
        return Object.keys(Environment.getLocations());
    }

    function _useLocation(name) {
        Environment.setCurrentLocation(name);
        location = Environment.getLocationName();
    }

    function _fillLocations() {
        var names = _cloudLocations();
        if (!suiteMode)
            names.push(Environment.onPremise);
        locationNames = names;
        if (names.indexOf(location) < 0 && names.length > 0)
            _useLocation(names[0]);
    }

    // A company label alone signs in on the chosen location's portal.
    function _typedDomain() {
        var text = domainBox.text.trim();
        if (text.indexOf(".") >= 0 || onPremise)
            return text;
        return _locationDomain !== "" ? text + "." + _locationDomain : text;
    }

    // The location follows a typed or chosen portal domain.
    function _followDomain() {
        if (suiteMode || domainBox.text.trim().indexOf(".") < 0)
            return;
        var found = App.checkEnvDomain(domainBox.text.trim());
        location = found ? found : Environment.onPremise;
    }

    function _fillHistories() {
        domainModel.clear();
        accountModel.clear();
        var domains = [];
        var accounts = [];
        if (suiteMode) {
            App.historyGetQ8Json().forEach(function (entry) {
                if (!entry.accountName)
                    return;
                accounts.push(entry);
                accountModel.append({ "m_text": entry.accountName });
            });
        } else {
            var typed = _typedDomain().toLowerCase();
            var seen = {};
            App.historyGetVeskJson().forEach(function (entry) {
                var portal = _portalOf(entry);
                if (!portal)
                    return;
                if (!seen[portal]) {
                    seen[portal] = true;
                    domains.push(entry);
                    domainModel.append({ "m_text": portal });
                }
                if (!entry.accountName || (typed !== "" && portal.toLowerCase() !== typed))
                    return;
                accounts.push(entry);
                accountModel.append({ "m_text": typed !== "" ? entry.accountName : entry.accountName + " (" + portal + ")" });
            });
        }
        _domainEntries = domains;
        _accountEntries = accounts;
    }

    // Empty fields take the last account of this form's kind.
    function _prefill() {
        var record = UserAuthenticationService.restoredAuthData;
        var mode = suiteMode ? App.AuthMode.Q8 : App.AuthMode.VESK;
        var last = record && record.authMode === mode && record.accountName ? record : null;
        if (!last) {
            var recent = suiteMode ? App.historyGetQ8Json() : App.historyGetVeskJson();
            last = recent.length > 0 ? recent[0] : null;
        }
        if (!last)
            return;
        if (!suiteMode && domainBox.text === "" && _portalOf(last))
            domainBox.text = _portalOf(last);
        if (accountBox.text === "" && last.accountName)
            accountBox.text = String(last.accountName);
    }

    function refresh() {
        location = Environment.getLocationName();
        _fillLocations();
        _prefill();
        _followDomain();
        _fillHistories();
    }

    function setSuiteMode(suite) {
        var mode = suite ? App.AuthMode.Q8 : App.AuthMode.VESK;
        if (UserAuthenticationService.authMode === mode)
            return;
        UserAuthenticationService.authMode = mode;
        accountBox.clearText();
        domainBox.clearText();
        passwordField.text = "";
        errorBlock.clearErrors();
        refresh();
    }

    function showError(text) {
        errorBlock.errors = errorBlock.errors.concat([text]);
    }

    function signIn() {
        if (!canSignIn)
            return;
        errorBlock.clearErrors();
        if (suiteMode) {
            _useLocation(location);
            UserAuthenticationService.signInSuite(accountBox.text.trim(), passwordField.text, rememberBox.checked);
        } else {
            UserAuthenticationService.signInPortal(_typedDomain(), accountBox.text.trim(), passwordField.text,
                                                   rememberBox.checked);
        }
    }

    function openForgotPassword() {
        var url = "";
        if (suiteMode) {
            _useLocation(location);
            url = App.URLHelper.forgotQ8();
        } else {
            // The portal's own sign-in page offers the reset.
            var target = App.portalTarget(_typedDomain());
            if (!target) {
                showError(App.loginErrorText({ "code": App.ERROR_RESPONSE.INVALID_ARGS }));
                return;
            }
            url = "https://" + target.company + "." + target.veskDomain + "/";
        }
        QtCommunicationService.openUrlExternally(url);
    }

    Component.onCompleted: {
        App.registerComponent("loginPage", page);
        if (UserAuthenticationService.authMode !== App.AuthMode.Q8)
            UserAuthenticationService.authMode = App.AuthMode.VESK;
        refresh();
    }

    Connections {
        target: UserAuthenticationService
        function onFormError(text) {
            page.showError(text);
        }
        function onPasswordCleared() {
            passwordField.text = "";
        }
    }

    Connections {
        target: AppEventManager
        function onHistoryChanged() {
            page._fillHistories();
        }
        function onUserLogout() {
            page.refresh();
        }
    }

    ListModel { id: domainModel }
    ListModel { id: accountModel }

    Column {
        id: form
        width: Math.min(360, page.width - 48)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        spacing: 12

        Row {
            id: modeRow
            width: parent.width
            ChoiceChip {
                objectName: "LoginPage_PortalMode"
                width: modeRow.width / 2
                text: qsTr("Vesk portal")
                textSize: 17
                chosen: !page.suiteMode
                onClicked: page.setSuiteMode(false)
            }
            ChoiceChip {
                objectName: "LoginPage_SuiteMode"
                width: modeRow.width / 2
                text: qsTr("Q8 suite")
                textSize: 17
                chosen: page.suiteMode
                onClicked: page.setSuiteMode(true)
            }
        }

        Row {
            id: locationRow
            spacing: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Location:")
                color: "#c0ffffff"
                font.family: "Segoe UI, Arial, Verdana"
                font.pixelSize: 14
                rightPadding: 6
            }
            Repeater {
                model: page.locationNames
                delegate: ChoiceChip {
                    objectName: "LoginPage_Location_" + modelData
                    implicitHeight: 28
                    textSize: 14
                    text: modelData === Environment.onPremise ? qsTr("On-premise") : modelData
                    chosen: page.location === modelData
                    onClicked: {
                        page._useLocation(modelData);
                        page._fillHistories();
                    }
                }
            }
        }

        OrvaneDropDownEditBox {
            id: domainBox
            objectName: "LoginPage_Domain"
            width: parent.width
            visible: !page.suiteMode
            placeHolderText: page.onPremise || page._locationDomain === ""
                             ? qsTr("Portal domain, e.g. company.portal.example")
                             : qsTr("Portal domain, e.g. company.%1").arg(page._locationDomain)
            model: domainModel
            onItemSelected: {
                var entry = page._domainEntries[index];
                page._followDomain();
                page._fillHistories();
                if (entry && entry.accountName)
                    accountBox.text = String(entry.accountName);
            }
            onRemoveButtonClicked: {
                var entry = page._domainEntries[index];
                if (entry)
                    App.removeVESKDomainItem(entry);
            }
            onTextChanged: page._fillHistories()
            onTextReturnPresed: page.signIn()
            onTextEnterPressed: page.signIn()
        }

        OrvaneDropDownEditBox {
            id: accountBox
            objectName: "LoginPage_Account"
            width: parent.width
            placeHolderText: page.suiteMode ? qsTr("E-mail") : qsTr("Login")
            model: accountModel
            onItemSelected: {
                var entry = page._accountEntries[index];
                if (!entry)
                    return;
                accountBox.text = String(entry.accountName);
                if (!page.suiteMode) {
                    domainBox.text = page._portalOf(entry);
                    page._followDomain();
                }
            }
            onRemoveButtonClicked: {
                var entry = page._accountEntries[index];
                if (!entry)
                    return;
                if (page.suiteMode)
                    App.removeQ8Item(entry);
                else
                    App.removeVESKLoginItem(entry);
            }
            onTextReturnPresed: page.signIn()
            onTextEnterPressed: page.signIn()
        }

        InputTextField {
            id: passwordField
            objectName: "LoginPage_Password"
            width: parent.width
            textSize: 16
            echoMode: TextInput.Password
            placeholder: qsTr("Password")
            onAccepted: page.signIn()
        }

        Item {
            width: parent.width
            height: 28

            C2.CheckBox {
                id: rememberBox
                objectName: "LoginPage_RememberMe"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                padding: 0
                text: qsTr("Remember me")
                indicator: Rectangle {
                    implicitWidth: 18
                    implicitHeight: 18
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    border.color: "#ffffff"
                    border.width: 1
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        color: "#ffffff"
                        visible: rememberBox.checked
                    }
                }
                contentItem: Text {
                    leftPadding: rememberBox.indicator.width + 8
                    verticalAlignment: Text.AlignVCenter
                    text: rememberBox.text
                    color: "#ffffff"
                    font.family: "Segoe UI, Arial, Verdana"
                    font.pixelSize: 14
                }
            }

            LinkText {
                objectName: "LoginPage_ForgotPassword"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Forgot password?")
                onClicked: page.openForgotPassword()
            }
        }

        OrvaneButton {
            id: signInButton
            objectName: "LoginPage_SignIn"
            width: parent.width
            height: 44
            textSize: 16
            text: qsTr("Sign in")
            enabled: page.canSignIn
            onClicked: page.signIn()
        }

        ErrorBlock {
            id: errorBlock
            objectName: "LoginPage_Errors"
            width: parent.width
        }
    }

    WaiterBlock {
        objectName: "LoginPage_Waiter"
        anchors.fill: parent
        visible: UserAuthenticationService.pending
    }
}
