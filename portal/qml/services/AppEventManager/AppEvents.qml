import QtQuick 2.12

// The application's events, as the shell and the portal pages hear them.
Item {
    visible: false

    signal appFullLoaded()
    signal userLogined(var jsonUser)
    signal userLogout()
    signal userStateChanged(bool loginState)
    signal newVersion(string version, string url)
    signal historyChanged()
    // Portal change events: the server function's name and its argument.
    signal portalEvent(string type, var data)
    signal usersChanges(var users)
    signal devicesChanges(var tokens)
    signal groupsLinksChanged(var ids)
    signal loginHistoryMenuCommand(var command, var data)
}
