pragma Singleton
import QtQuick 2.12
import "../../js/app.js" as App
import "../AppEventManager"
import "../LogService"

// The sign-in of the shell: the pages' entry points on the script library's
// routines, the verification step, the automatic sign-in of a remembered
// record and the session check. The library announces an accepted sign-in
// through userAuthenticated; the shell's user completes it, and
// AppEventManager.userLogined ends the wait here.
//
// A verification code goes only to the portal (or suite) that asked for it.
// The typed password is kept only while the verification step needs it;
// nothing here logs a password, a token or a code.
QtObject {
    id: service
    objectName: "UserAuthenticationService"

    // 1 suite, 2 portal: the form the pages show.
    property int authMode: 0
    property var userIdentity: ({ "identityData": ({}) })

    // --- what the pages show ---
    // "form" or "verification".
    property string step: "form"
    // A request (or a sign-in's completion) runs.
    property bool pending: false
    // The verification step is a notice: the account must set it up first.
    property bool configurationRequired: false
    // The account the verification step is for.
    property string verificationAccount: ""
    // The record of the last run or of the last sign-out, for the form.
    property var restoredAuthData: null

    signal userAuthenticated(var UserData)
    signal formError(string text)
    signal verificationError(string text)
    signal passwordCleared()
    signal codeCleared()

    // {mode, account, password, remember, company, host, autologin}
    property var _attempt: null

    function init() {}

    function getUserIdentity() {
        return userIdentity;
    }

    function restoreAuthData(record) {
        restoredAuthData = record !== null && typeof record === "object" ? record : null;
        if (restoredAuthData && (restoredAuthData.authMode === App.AuthMode.Q8
                                 || restoredAuthData.authMode === App.AuthMode.VESK))
            authMode = restoredAuthData.authMode;
    }

    // --- entry points of the pages ---

    function _begin(attempt) {
        if (pending)
            return false;
        _attempt = attempt;
        pending = true;
        return true;
    }

    function signInPortal(domain, account, password, remember) {
        var target = App.portalTarget(domain);
        if (!_begin({ "mode": App.AuthMode.VESK, "account": account, "password": password, "remember": !!remember,
                      "company": target ? target.company : "" }))
            return;
        App.User.veskLogin(domain, account, password, remember, _answered);
        _noteHost();
    }

    function signInSuite(email, password, remember) {
        if (!_begin({ "mode": App.AuthMode.Q8, "account": email, "password": password, "remember": !!remember }))
            return;
        App.User.login(email, password, remember, _answered);
        _noteHost();
    }

    // The routine has chosen the location and sent the request: a code may
    // go only where this one went. An attempt answered at once is gone.
    function _noteHost() {
        if (_attempt)
            _attempt.host = _currentHost();
    }

    // The host that a code would go to now.
    function _currentHost() {
        if (_attempt.mode === App.AuthMode.Q8)
            return App.ENV.getQ8Domain();
        return _attempt.company + "." + App.ENV.getVeskDomain();
    }

    function submitCode(code) {
        var text = String(code === undefined || code === null ? "" : code);
        if (pending || step !== "verification" || configurationRequired || !_attempt || !/^[0-9]+$/.test(text))
            return;
        if (_currentHost() !== _attempt.host) {
            // The location changed under the step: the code stays here.
            backToForm();
            formError(App.loginErrorText({ "code": App.ERROR_RESPONSE.INVALID_ARGS }));
            return;
        }
        pending = true;
        if (_attempt.autologin)
            App.User.autoLogin(_answered, text);
        else if (_attempt.mode === App.AuthMode.Q8)
            App.User.loginTryQ8(_attempt.account, _attempt.password, _attempt.remember, _answered, undefined, text);
        else
            App.User.loginTryVESK(_attempt.company, _attempt.account, _attempt.password, _attempt.remember, _answered,
                                  text);
    }

    // Where the account sets its verification step up (https, or nothing).
    function configureUrl() {
        if (!_attempt)
            return "";
        return _attempt.mode === App.AuthMode.Q8 ? App.URLHelper.configure2FA()
                                                 : App.URLHelper.veskConfigure2FA(_attempt.company);
    }

    // Back keeps what the form holds; only the attempt is forgotten.
    function backToForm() {
        _attempt = null;
        pending = false;
        configurationRequired = false;
        verificationAccount = "";
        step = "form";
    }

    // The shell's user could not complete an accepted sign-in.
    function signInFailed(text) {
        backToForm();
        passwordCleared();
        if (text)
            formError(text);
    }

    // A remembered record of this environment signs in without input.
    function autologin() {
        var record = restoredAuthData;
        if (!record || record.isLoggedIn !== true || record.autoLoginEnabled !== true
                || record.lastLogged === null || typeof record.lastLogged !== "object") {
            LogService.log("UserAuthenticationService: no remembered sign-in");
            return;
        }
        if (!_begin({ "mode": record.authMode, "account": record.accountName, "autologin": true,
                      "company": record.companySubDomain }))
            return;
        LogService.log("UserAuthenticationService: automatic sign-in");
        App.setAuthRecord(record);
        App.User.autoLogin(_answered);
        _noteHost();
    }

    // The answer of a routine. A success waits for the shell's user; the
    // verification family moves through the steps; anything else is the
    // form's error.
    function _answered(result) {
        var E = App.ERROR_RESPONSE;
        if (result.status === App.RESULT.SUCCESS) {
            if (_attempt)
                _attempt.password = "";
            return;
        }
        pending = false;
        switch (result.code) {
        case E.OTP_REQUIRED:
        case E.OTP_CONF_REQUIRED:
            configurationRequired = result.code === E.OTP_CONF_REQUIRED;
            verificationAccount = _attempt ? String(_attempt.account || "") : "";
            step = "verification";
            return;
        case E.OTP_ERROR_OTP_KEY_INVALID:
        case E.OTP_ERROR:
            codeCleared();
            verificationError(App.loginErrorText(result));
            return;
        case E.OTP_ERROR_VERIFICATION_CODE_FREQUENT_ATTEMPTS:
            verificationError(App.loginErrorText(result));
            return;
        case E.OTP_ERROR_VERIFICATION_CODE_ATTEMPT_LIMIT_REACHED:
            backToForm();
            passwordCleared();
            formError(App.loginErrorText(result));
            return;
        }
        if (step === "verification") {
            verificationError(App.loginErrorText(result));
            return;
        }
        _attempt = null;
        formError(App.loginErrorText(result));
    }

    // The portal's verdict on the signed-in session; a session it ended
    // signs the user out.
    function validateSession(callback) {
        var user = App.UserNew;
        if (!user || !user.isLogined) {
            if (typeof callback === "function")
                callback(App.VALIDATE_STATUS.UNDEFINED, {});
            return;
        }
        user._validateToken(function (status, data) {
            if (status === App.VALIDATE_STATUS.NOT_VALID && user.isLogined) {
                LogService.log("UserAuthenticationService: the portal ended the session");
                App.signOutEndedSession();
            }
            if (typeof callback === "function")
                callback(status, data);
        });
    }

    onUserAuthenticated: userIdentity = { "identityData": UserData }

    property Connections _signedIn: Connections {
        target: AppEventManager
        function onUserLogined(jsonUser) {
            service.backToForm();
            service.passwordCleared();
        }
    }
}
