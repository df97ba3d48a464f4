#pragma once

#include "foundation/common/Callback.h"
#include "remote/base/Result.h"

#include <QJsonObject>
#include <QJsonValue>

#include <functional>
#include <memory>
#include <utility>

// The envelope every data service shares: a command {"cmd", "query"}, its
// answer {"reply", "error"} and the "error" of a pushed notification.
// Readers never fail: a missing "reply" is empty and a missing "error" is OK.
namespace remote::handler {

// {"cmd", "query"}.
QJsonObject command(const QString& name, const QJsonObject& query);
// The command's "query" as an object; anything else reads as empty.
QJsonObject queryOf(const QJsonObject& message);
// A result answer {"reply", "error"}.
QJsonObject resultAnswer(const QJsonObject& reply, const base::Error& error);
// The "reply" object (empty when missing) and the "error" (OK when missing).
std::pair<QJsonObject, base::Error> readAnswer(const QJsonObject& answer);
// The top-level "error" of a notification.
base::Error readNotificationError(const QJsonObject& message);

QJsonObject writeError(const base::Error& error);
base::Error readError(const QJsonValue& value);

// A result callback that answers a served command once per run with the
// reply members `write` makes of the record.
template <typename Result, typename Write>
std::shared_ptr<common::Callback<Result>> answering(std::function<void(const QJsonObject&)> reply, Write write)
{
    return common::makeCallback<Result>([reply = std::move(reply), write = std::move(write)](const Result& result) {
        reply(resultAnswer(write(result.first), result.second));
    });
}

// The reply function of a sent command: reads the peer's "reply" with `read`
// and hands it with the answer's error to the callback it owns.
template <typename Callback, typename Read>
std::function<void(const QJsonObject&)> answerTo(Callback cb, Read read)
{
    return [cb = std::move(cb), read = std::move(read)](const QJsonObject& answer) {
        const auto [reply, error] = readAnswer(answer);
        if (cb)
            (*cb)(base::make_result(read(reply), error));
    };
}

} // namespace remote::handler
