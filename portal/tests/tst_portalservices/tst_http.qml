import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App

TestCase {
    id: testCase
    name: "Http"

    PortalSession { id: session }

    function init() {
        verify(fakePortalStarted);
        session.start();
    }

    function configurationUrl() {
        return fakePortal.portalOrigin("acme") + "/api/rest/v1/configuration/remote-control";
    }

    // Runs one helper call and waits for its callback: "success" or "failure".
    function outcome(call) {
        var seen = null;
        call(function (xhr) { seen = "success"; }, function (xhr) { seen = "failure:" + xhr.status; });
        tryVerify(function () { return seen !== null; }, 20000);
        return seen;
    }

    function test_veskCarriesThePortalHeaders() {
        fakePortal.answerNext(200, "{}");
        compare(outcome(function (ok, fail) {
            App.Http.vesk("GET", configurationUrl(), null,
                          { "auth": { "ssoToken": "S", "type": 1 }, "additionalHeaders": { "X-SCOPE": "acme" } },
                          ok, fail);
        }), "success");
        var request = fakePortal.requests("Configuration")[0];
        compare(request.method, "GET");
        compare(request.headers["x-auth-type"], "1");
        compare(request.headers["x-auth-token"], "S");
        compare(request.headers["x-scope"], "acme");
        compare(request.headers["x-requested-with"], "XMLHttpRequest");
        compare(request.headers["content-type"], "application/json");
        compare(request.headers["host"], "acme.test.veskportal.example");
    }

    function test_veskDefaults() {
        fakePortal.answerNext(200, "{}");
        outcome(function (ok, fail) { App.Http.vesk("POST", configurationUrl(), undefined, undefined, ok, fail); });
        var request = fakePortal.requests()[0];
        compare(request.headers["x-auth-type"], "2");
        verify(!request.headers.hasOwnProperty("x-auth-token"));
        compare(request.body, "{}");

        fakePortal.answerNext(200, "{}");
        outcome(function (ok, fail) {
            App.Http.vesk("POST", configurationUrl(), { "a": [1, "x"] },
                          { "additionalHeaders": { "Content-type": "text/plain" } }, ok, fail);
        });
        request = fakePortal.requests()[1];
        compare(request.body, "{\"a\":[1,\"x\"]}");
        verify(request.headers["content-type"].indexOf("text/plain") === 0);
    }

    function test_successRule_data() {
        return [
            { tag: "vesk 200", helper: "vesk", status: 200, outcome: "success" },
            { tag: "vesk 201", helper: "vesk", status: 201, outcome: "failure:201" },
            { tag: "vesk 400", helper: "vesk", status: 400, outcome: "failure:400" },
            { tag: "vesk 500", helper: "vesk", status: 500, outcome: "failure:500" },
            { tag: "sign-in 200", helper: "requestVesk", status: 200, outcome: "success" },
            { tag: "sign-in 400", helper: "requestVesk", status: 400, outcome: "success" },
            { tag: "sign-in 403", helper: "requestVesk", status: 403, outcome: "success" },
            { tag: "sign-in 401", helper: "requestVesk", status: 401, outcome: "failure:401" },
            { tag: "sign-in 500", helper: "requestVesk", status: 500, outcome: "failure:500" },
            { tag: "plain 200", helper: "request", status: 200, outcome: "success" },
            { tag: "plain 204", helper: "request", status: 204, outcome: "failure:204" }
        ];
    }

    function test_successRule(data) {
        fakePortal.answerNext(data.status, data.status === 204 ? "" : "{\"status\":\"ERROR\"}");
        compare(outcome(function (ok, fail) {
            if (data.helper === "request")
                App.Http.request("POST", configurationUrl(), "a=1", ok, fail);
            else if (data.helper === "requestVesk")
                App.Http.requestVesk("POST", configurationUrl(), { "username": "u" }, ok, fail);
            else
                App.Http.vesk("GET", configurationUrl(), null, {}, ok, fail);
        }), data.outcome);
    }

    function test_noConnectionIsStatusZero() {
        fakePortal.setFault("Configuration", "NoAnswer");
        compare(outcome(function (ok, fail) { App.Http.vesk("GET", configurationUrl(), null, {}, ok, fail); }),
                "failure:0");
    }

    function test_plainFormAndSignInBodies() {
        fakePortal.answerNext(200, "{}");
        outcome(function (ok, fail) {
            App.Http.request("POST", "https://test.q8suite.example/auth/", "email=a%2Bb%40x.example&password=p", ok, fail);
        });
        var form = fakePortal.requests("SuiteLogin")[0];
        verify(form.headers["content-type"].indexOf("application/x-www-form-urlencoded") === 0);
        compare(form.body, "email=a%2Bb%40x.example&password=p");
        verify(!form.headers.hasOwnProperty("x-auth-token"));

        fakePortal.answerNext(200, "{}");
        outcome(function (ok, fail) {
            App.Http.requestVesk("POST", fakePortal.portalOrigin("acme") + "/api/rest/v1/auth/authenticate",
                                 { "username": "u", "password": "p", "rememberMe": true }, ok, fail);
        });
        var signIn = fakePortal.requests("Authenticate")[0];
        compare(JSON.parse(signIn.body), { "username": "u", "password": "p", "rememberMe": true });
        verify(signIn.headers["content-type"].indexOf("application/json") === 0);
        verify(!signIn.headers.hasOwnProperty("x-auth-type"));
    }
}
