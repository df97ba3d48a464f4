import QtQuick 2.12
import QtTest 1.2
import Qml.Settings 1.0
import "qrc:/pages/settings"

// From the proxy page to the QML engine's requests: a saved local proxy
// carries the next request, and a proxy that stops answering is passed by.
SettingsShell {
    id: shell

    SettingsDriver {
        name: "SettingsNetwork"
        shell: shell

        // GET of the origin's address through the engine; the status.
        function fetch(path) {
            var result = { status: -1, text: "" };
            var request = new XMLHttpRequest();
            request.onreadystatechange = function () {
                if (request.readyState === XMLHttpRequest.DONE) {
                    result.text = request.responseText;
                    result.status = request.status;
                }
            };
            request.open("GET", settingsTest.originUrl(path));
            request.send();
            tryVerify(function () { return result.status !== -1; }, 20000);
            return result;
        }

        function test_savedProxyCarriesTheNextRequest() {
            verify(settingsTest.startServers());
            open();
            proxyPage();
            mouseClick(part("rb_useLocalProxy"));
            typeInto("host", "127.0.0.1");
            typeInto("port", String(settingsTest.proxyPort()));
            mouseClick(part("chb_fallback"));
            verify(proxyModel().fallback);
            save();
            tryCompare(dialog, "isOpened", false);

            var stored = settingsTest.storedProxy();
            verify(stored.enabled);
            compare(stored.host, "127.0.0.1");
            compare(stored.port, settingsTest.proxyPort());
            verify(stored.fallback);

            var answer = fetch("/api/first");
            compare(answer.status, 200);
            compare(answer.text, "{\"ok\":true}");
            compare(settingsTest.proxyRequestCount(), 1);
            verify(!settingsTest.cameDirectly(0));

            settingsTest.refuseProxyConnections();
            answer = fetch("/api/second");
            compare(answer.status, 200);
            compare(settingsTest.originRequestCount(), 2);
            verify(settingsTest.cameDirectly(1));
        }

        function test_wrongPortPicture() {
            open();
            proxyPage();
            mouseClick(part("rb_useLocalProxy"));
            typeInto("host", "proxy.example");
            typeInto("port", "0");
            mouseClick(part("chb_useAuthentication"));
            typeInto("user", "tech");
            save();
            tryVerify(function () { return errorShown("port"); });
            compare(part("port_inputField_error").text, "Wrong port");
            verify(!errorShown("host"));
            // Away from the field, as a user who looks at the message.
            part("rb_doNotUseProxy").forceActiveFocus();
            waitForRendering(shell);
            verify(settingsTest.makeScreenshotFolder());
            grabImage(shell).save(settingsTest.screenshotPath);
        }
    }
}
