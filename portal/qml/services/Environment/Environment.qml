pragma Singleton
import QtQuick 2.12

// Where the console is deployed, as the native side exports it into the
// context property "Environments" ({name, default_location, locations:
// {EUC1: {veskDomain, q8Domain, locationName}, ...}}), and the location the
// user signs in to now. The environment's name of the last run is kept, so
// that a login record of another environment is not replayed.
//
// Test accounts come only from the ciphered value store under
// testCredentialsKey ({q8Email, q8Password, veskDomain, veskLogin,
// veskPassword}; nothing by default) and only while useTestCredentials(true)
// is on. They are never logged.
QtObject {
    id: env

    readonly property string onPremise: "ONPREMISE"
    readonly property string production: "PRODUCTION"
    readonly property string nameKey: "Environment/lastName"
    readonly property string testCredentialsKey: "Environment/testCredentials"

    property bool enabledTestCredentials: false
    property var testCredentials: ({})

    property bool _read: false
    property string _name: ""
    property string _previousName: ""
    property string _defaultLocation: ""
    property var _locations: ({})
    property string _locationName: ""
    property string _veskDomain: ""
    property string _q8Domain: ""

    // The exported text, a byte array (an ArrayBuffer here) or a string.
    function _exported() {
        var value;
        try {
            value = Environments;
        } catch (e) {
            return {};
        }
        var text = value;
        if (value instanceof ArrayBuffer) {
            var bytes = new Uint8Array(value);
            var escaped = "";
            for (var i = 0; i < bytes.length; ++i)
                escaped += "%" + ("0" + bytes[i].toString(16)).slice(-2);
            try {
                text = decodeURIComponent(escaped);
            } catch (e) {
                return {};
            }
        }
        if (typeof text !== "string")
            return text !== null && typeof text === "object" ? text : {};
        try {
            var parsed = JSON.parse(text);
            return parsed !== null && typeof parsed === "object" ? parsed : {};
        } catch (e) {
            return {};
        }
    }

    function _ensure() {
        if (_read)
            return;
        _read = true;
        var exported = _exported();
        _name = typeof exported.name === "string" ? exported.name : "";
        _defaultLocation = typeof exported.default_location === "string" ? exported.default_location : "";
        var locations = {};
        for (var name in exported.locations) {
            var entry = exported.locations[name];
            if (entry !== null && typeof entry === "object" && typeof entry.veskDomain === "string")
                locations[name] = entry;
        }
        _locations = locations;
        setCurrentLocation(_defaultLocation);
    }

    // Reads the export and remembers this run's name for the next one.
    function init() {
        _read = false;
        _ensure();
        _previousName = Transport.getValue(nameKey);
        Transport.setValue(nameKey, _name);
    }

    function useTestCredentials(flag) {
        var credentials = {};
        if (flag) {
            try {
                var stored = JSON.parse(Transport.getValue(testCredentialsKey) || "{}");
                if (stored !== null && typeof stored === "object")
                    credentials = stored;
            } catch (e) {
                credentials = {};
            }
        }
        var any = false;
        for (var key in credentials)
            any = any || (typeof credentials[key] === "string" && credentials[key].length > 0);
        testCredentials = any ? credentials : {};
        enabledTestCredentials = any;
    }

    function isProduction() { _ensure(); return _name === production; }
    function getName() { _ensure(); return _name; }
    function getPreviousName() { return _previousName; }
    // Only a name stored by an earlier run can differ.
    function isNameChanged() { _ensure(); return _previousName !== "" && _previousName !== _name; }
    function getLocations() { _ensure(); return _locations; }
    function getLocationName() { _ensure(); return _locationName; }
    function isRigthLocationName(name) { _ensure(); return _locations.hasOwnProperty(name); }
    function isLocationPresent(name) { return isRigthLocationName(name); }
    function isDefaultLocationOnPremise() { _ensure(); return _defaultLocation === onPremise; }

    // A location of the environment takes its domains; on-premise keeps no
    // domain of another location until setVeskDomain names its own.
    function setCurrentLocation(name) {
        _ensure();
        if (_locations.hasOwnProperty(name)) {
            _locationName = name;
            _veskDomain = _locations[name].veskDomain || "";
            _q8Domain = _locations[name].q8Domain || "";
        } else if (name === onPremise) {
            _locationName = name;
            _veskDomain = "";
            _q8Domain = "";
        }
    }

    function getVeskDomain() { _ensure(); return _veskDomain; }
    function setVeskDomain(domain) { _ensure(); _veskDomain = domain ? String(domain) : ""; }
    function getQ8Domain() { _ensure(); return _q8Domain; }

    function getPosibleDomains() {
        _ensure();
        var vesk = [];
        for (var name in _locations)
            vesk.push(_locations[name].veskDomain);
        return { "vesk": vesk };
    }
}
