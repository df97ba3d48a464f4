pragma Singleton
import QtQuick 2.12

// The sign-in service of the shell. Until the sign-in pages come it signs
// nobody in: the automatic log-in finds nothing to do.
QtObject {
    property int authMode: 0
    property var userIdentity: ({ "identityData": ({}) })

    signal userAuthenticated(var UserData)

    function init() {}
    function getUserIdentity() { return userIdentity; }
    function restoreAuthData(record) {}
    function autologin() {
        console.log("UserAuthenticationService: no automatic log-in in this build");
    }
}
