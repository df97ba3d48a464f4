// How the portal services read one finished portal request: a result
// {status, code} of the shell's tables (App.RESULT, App.ERROR_RESPONSE)
// and, on success, the parsed answer object.
.pragma library
.import "app.js" as App

// Status 0 is no connection, 401 and 403 are refusals; any other status is
// the code named "CODE" and the status when there is one, else the status.
function failure(status) {
    var R = App.RESULT, E = App.ERROR_RESPONSE;
    switch (status) {
    case 0:
        return { "status": R.ERROR, "code": E.NO_CONNECTION };
    case 401:
        return { "status": R.BAD, "code": E.NOT_AUTHORIZED };
    case 403:
        return { "status": R.BAD, "code": E.FORBIDDEN };
    default:
        var named = E["CODE_" + status];
        return { "status": R.ERROR, "code": named !== undefined ? named : status };
    }
}

// {result, data, text}: an empty body is EMPTY, a body that is no JSON object
// BAD_DATA; text is the body as received, for callers that hand it on.
// readBody(text), when given, reads the body in place of JSON.parse: the
// answer as an object, or null for a body that is no answer.
function read(xhr, readBody) {
    var body = xhr.responseText;
    if (!body)
        return emptyAnswer();
    var data = null;
    try {
        data = typeof readBody === "function" ? readBody(body) : JSON.parse(body);
    } catch (e) {
        data = null;
    }
    return answerOf(data, body);
}

function emptyAnswer() {
    return { "result": { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.EMPTY } };
}

// read() of a body already read into data.
function answerOf(data, body) {
    var R = App.RESULT, E = App.ERROR_RESPONSE;
    if (data === null || typeof data !== "object" || Array.isArray(data))
        return { "result": { "status": R.ERROR, "code": E.BAD_DATA } };
    return { "result": { "status": R.SUCCESS, "code": E.DEFAULT }, "data": data, "text": body };
}

// The options of a request of the signed-in account.
function accountOptions() {
    var user = App.UserNew;
    return { "auth": { "ssoToken": user ? user.token : undefined,
                       "type": user && typeof user.getAuthType === "function" ? user.getAuthType() : undefined } };
}

// A portal request whose outcome comes back as one call of
// done(result, data, text); an address that is empty sends nothing.
// readBody as read() takes it.
function post(url, body, done, readBody) {
    send(url, body, done, function (xhr) {
        var answer = read(xhr, readBody);
        done(answer.result, answer.data, answer.text);
    });
}

// post() that hands the body to read(text) as it arrives; a failure, an
// empty body included, goes to failed(result).
function postReadLater(url, body, failed, read) {
    send(url, body, failed, function (xhr) {
        var text = xhr.responseText;
        if (!text)
            failed(emptyAnswer().result);
        else
            read(text);
    });
}

function send(url, body, done, onSuccess) {
    if (!url) {
        done({ "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.INVALID_ARGS });
        return;
    }
    App.Http.vesk("POST", url, body, accountOptions(), onSuccess, function (xhr) {
        done(failure(xhr.status));
    });
}
