import QtQuick 2.12

// The signed-in user of the shell. Until the sign-in pages come, nobody signs
// in here: the user stays signed out, and each call only does what the shell
// relies on.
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

    signal logedIn(var jsonUser)
    signal logedOut(var jsonUser)

    function _json() {
        return { "isLoggedIn": isLogined, "accountName": accountName, "companySubDomain": companySubDomain };
    }

    function onLoggedIn(userData) {
        console.log("User: no sign-in in this build");
    }
    function updateConfiguration(identityData) {}
    function getDisplayName() { return accountName; }
    function getAuthType() { return authMode === 2 ? 1 : 2; }
    function prolongSession() {}
    // The session is never valid (status 0, not valid).
    function _validateToken(callback) {
        if (typeof callback === "function")
            callback(0, {});
    }
    function logout(clearAuth) {
        var wasSignedIn = isLogined;
        isLogined = false;
        if (wasSignedIn)
            logedOut(_json());
    }
}
