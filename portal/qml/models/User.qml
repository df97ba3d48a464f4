import QtQuick 2.12
import "../js/app.js" as App
import "../js/PortalAnswer.js" as PortalAnswer
import "../services/LogService"
import "../services/UserAuthenticationService"

// The signed-in user of the shell. A sign-in that the portal accepted
// (onLoggedIn) completes here: the portal's remote-control configuration is
// fetched and applied, the native account hears of it ("UserLoggedIn"), and
// only then is the user signed in (logedIn). A sign-out clears the stored
// record, announces logedOut and tells the native account ("UserLoggedOut").
// The session token lives in `token` and never reaches the log.
QtObject {
    id: user

    property bool isLogined: false
    property bool isEnterprise: false
    property int authMode: 0
    property string token: ""
    property string userId: ""
    property string accountName: ""
    property string companySubDomain: ""
    property string compareId: ""
    property string dureVezPortal: ""
    property string vuqaRelayPortal: ""

    property string _displayName: ""
    // The record of the sign-in, without secrets.
    property var _identity: ({})
    // The user chose to stay signed in.
    property bool _remember: false
    // A sign-in waits for the portal's configuration.
    property bool _signingIn: false
    // Answers of an earlier sign-in are not taken.
    property int _attempt: 0

    signal logedIn(var jsonUser)
    signal logedOut(var jsonUser)

    function _json() {
        var json = {};
        for (var key in _identity) {
            if (key !== "ssoToken")
                json[key] = _identity[key];
        }
        json.isLoggedIn = isLogined;
        return json;
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    function _clear() {
        isLogined = false;
        isEnterprise = false;
        authMode = 0;
        token = "";
        userId = "";
        accountName = "";
        companySubDomain = "";
        compareId = "";
        dureVezPortal = "";
        vuqaRelayPortal = "";
        _displayName = "";
        _remember = false;
        _identity = {};
    }

    function _take(userData) {
        var identity = {};
        for (var key in userData) {
            if (key !== "lastLogged")
                identity[key] = userData[key];
        }
        _identity = identity;
        isEnterprise = userData.isEnterprise === true;
        authMode = Number(userData.authMode) || 0;
        token = _text(userData.ssoToken);
        userId = _text(userData.userId);
        accountName = _text(userData.accountName);
        companySubDomain = _text(userData.companySubDomain);
        compareId = _text(userData.compareId);
        _displayName = _text(userData.displayName);
        _remember = userData.autoLoginEnabled === true;
    }

    // A sign-in that cannot complete ends the library's share of it too;
    // the sign-in form shows why.
    function _abandonSignIn(text) {
        _signingIn = false;
        ++_attempt;
        _clear();
        App.User.resetSignIn(true);
        UserAuthenticationService.signInFailed(text);
    }

    function onLoggedIn(userData) {
        if (userData === null || typeof userData !== "object" || !userData.ssoToken) {
            _abandonSignIn(App.loginErrorText({ "code": App.ERROR_RESPONSE.BAD_DATA }));
            return;
        }
        if (isLogined)
            logout(false);
        _take(userData);
        _signingIn = true;
        var attempt = ++_attempt;
        LogService.log("User: signing in, fetching the remote-control configuration");
        App.requestRemoteControlConfiguration(function (result) {
            if (attempt !== _attempt || !_signingIn)
                return;
            if (result.status !== App.RESULT.SUCCESS) {
                _abandonSignIn(qsTr("Can't load the account's configuration: %1").arg(App.loginErrorText(result)));
                return;
            }
            _signingIn = false;
            Transport.configureRemoteControl(result.configuration);
            Transport.jsEvent("UserLoggedIn", {
                "locationName": App.ENV.getLocationName(),
                "veskDomain": App.ENV.getVeskDomain(),
                "q8Domain": App.ENV.getQ8Domain(),
                "configuration": result.configuration
            });
            isLogined = true;
            logedIn(_json());
        });
    }

    // The portal's client settings changed: its configuration again.
    function updateConfiguration(identityData) {
        if (!isLogined)
            return;
        App.requestRemoteControlConfiguration(function (result) {
            if (isLogined && result.status === App.RESULT.SUCCESS)
                Transport.configureRemoteControl(result.configuration);
        });
    }

    function getDisplayName() {
        return _displayName !== "" ? _displayName : accountName;
    }

    function getAuthType() {
        return authMode === App.AuthMode.Q8 ? App.AuthTypes.SSO_TOKEN : App.AuthTypes.SESSION_ID;
    }

    // The session of a user who chose to stay signed in is checked now and
    // then; the check signs the user out when the portal ended it.
    function prolongSession() {
        if (isLogined && _remember) {
            UserAuthenticationService.validateSession();
            return;
        }
        LogService.log("User: prolongSession, nobody stays signed in");
    }

    // callback(status, data): VALID, NOT_VALID when the portal refuses the
    // session, UNDEFINED with data.error when it could not say. Answers
    // that come after a sign-out or another sign-in are dropped.
    function _validateToken(callback) {
        var done = function (status, data) {
            if (typeof callback === "function")
                callback(status, data || {});
        };
        var url = _getPortalUrl();
        if (!isLogined || !url) {
            done(App.VALIDATE_STATUS.UNDEFINED, { "error": { "text": qsTr("Nobody is signed in"),
                                                             "code": App.ERROR_RESPONSE.INVALID_ARGS } });
            return;
        }
        var options = { "auth": { "ssoToken": token, "type": getAuthType() } };
        if (authMode !== App.AuthMode.Q8)
            options.additionalHeaders = { "X-SCOPE": companySubDomain };
        var attempt = _attempt;
        App.Http.vesk("GET", url, null, options, function (xhr) {
            if (attempt !== _attempt)
                return;
            var answer = PortalAnswer.read(xhr);
            var data = answer.data ? answer.data.data : undefined;
            if (data === null || typeof data !== "object") {
                var bad = { "code": App.ERROR_RESPONSE.BAD_DATA };
                done(App.VALIDATE_STATUS.UNDEFINED, { "error": { "text": App.loginErrorText(bad), "code": bad.code } });
                return;
            }
            done(data.valid === false ? App.VALIDATE_STATUS.NOT_VALID : App.VALIDATE_STATUS.VALID, data);
        }, function (xhr) {
            if (attempt !== _attempt)
                return;
            if (xhr.status === 401) {
                done(App.VALIDATE_STATUS.NOT_VALID, {});
                return;
            }
            var failure = PortalAnswer.failure(xhr.status);
            done(App.VALIDATE_STATUS.UNDEFINED,
                 { "error": { "text": App.loginErrorText(failure), "code": failure.code } });
        });
    }

    // clearAuth false keeps the stored login record (a failed automatic
    // sign-in tries again at the next start).
    function logout(clearAuth) {
        var wasSignedIn = isLogined;
        var wasSigningIn = _signingIn;
        var json = _json();
        json.isLoggedIn = false;
        _signingIn = false;
        ++_attempt;
        _clear();
        App.User.resetSignIn(clearAuth !== false);
        if (wasSigningIn)
            UserAuthenticationService.signInFailed(qsTr("The sign-in was ended. Please sign in again."));
        if (!wasSignedIn)
            return;
        LogService.log("User: signed out");
        logedOut(json);
        Transport.jsEvent("UserLoggedOut", "");
    }

    // Where the session is validated.
    function _getPortalUrl() {
        return authMode === App.AuthMode.Q8 ? App.URLHelper.q8ValidateSession() : App.URLHelper.veskValidateSession();
    }
}
