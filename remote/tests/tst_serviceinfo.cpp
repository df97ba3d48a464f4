// Service control: the record's JSON rules and command tables, the
// "remote-service" handler, transmitter and remote provider, the local
// provider's tasks over a scripted backend, the systemd backend over
// kv_fake_systemctl, and the real systemctl's list where systemd runs.
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/services/ClientHandlers.h"
#include "remote/services/service/LocalServiceInfoProvider.h"
#include "remote/services/service/RemoteServiceInfoProvider.h"
#include "remote/services/service/ServiceInfoHandler.h"
#include "remote/services/service/ServiceInfoTransmitter.h"
#include "remote/services/service/ServiceJson.h"
#include "remote/services/service/ServiceTask.h"
#include "remote/services/service/ServiceTaskController.h"
#include "remote/services/service/SystemctlOutput.h"
#include "remote/services/service/SystemdServiceBackend.h"
#include "remote/tests/support/DataLoopback.h"
#include "remote/tests/support/FakeSystemctl.h"
#include "remote/tests/support/HostFileService.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedServiceBackend.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QtTest>

#include <csignal>

using namespace remote;
using namespace remote::service;
using handler::ServiceInfoHandler;
using handler::ServiceInfoTransmitter;
using testsupport::DataLoopback;
using testsupport::FakeSystemctl;
using testsupport::QueryWire;
using testsupport::ResultRecorder;
using testsupport::ScriptedServiceBackend;
using testsupport::ServedHandler;

namespace {

// Upper bound for the waiting macros. They return as soon as their condition holds, so the size of
// this number costs time just when a test fails. Several tests also hand it to the task or process
// limits so that those limits do not fire first.
const int kWaitMs = 20000;
// KV_REMOTE_TEST_DATA has to be a string literal macro, because it is joined to the path by
// literal concatenation at compile time.
const QString kUnits = QStringLiteral(KV_REMOTE_TEST_DATA "/services/units.json");

// Text that is not valid JSON, or whose top level is not an object, gives an empty object here.
// Expected literals in the tables must therefore be well formed, or they would compare equal to
// any other empty object.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Serializing returns a pair. Only the JSON in its first half is compared by the tests, and the
// second half is dropped here.
QJsonObject written(const Service& service)
{
    return base::serialize<QJsonObject>(service).first;
}

// Counterpart of written(): it parses the text and keeps the record half of the pair that
// deserializing returns.
Service read(const QByteArray& json)
{
    return base::deserialize<Service>(parse(json)).first;
}

// Units the fake systemctl starts from. When the data file cannot be opened, the result is an
// empty object rather than an error.
QJsonObject fixtureUnits()
{
    QFile file(kUnits);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The returned pointer points into the list, so it is valid only while that list lives unchanged.
// With duplicate names the first one wins, and null means that the name is absent.
const Service* find(const ServiceList& list, const QString& name)
{
    for (const Service& service : list) {
        if (service.name == name)
            return &service;
    }
    return nullptr;
}

// A record in which each field that the JSON rules cover differs from its default. The "every
// field" row of writeService_data spells out the same values, so a change here has to be made
// there too. The accept value 1 fits in the two bits that are written, so it survives a round
// trip.
Service full()
{
    Service service;
    service.token = "t";
    service.stage = 3;
    service.name = "demo.service";
    service.display = "Demo";
    service.group = "g";
    service.accept = 1;
    service.type = 16;
    service.pid = 42;
    service.startType = 2;
    service.state = 4;
    service.dependents = std::make_shared<QStringList>(QStringList{"a", "b"});
    return service;
}

// Rights a case grants.
enum Granted { ListOnly, ControlOnly, Both };

// Wraps a provider in a handler and serves it under the chosen rights. The initializer_list types
// are written out because make_unique cannot deduce a braced list through its forwarded arguments.
std::unique_ptr<ServedHandler> serve(const std::shared_ptr<ServiceInfoProvider>& provider, Granted granted)
{
    auto handler = std::make_shared<ServiceInfoHandler>(provider, proto::CLIENT_KORVINAL);
    switch (granted) {
    case ListOnly:
        return std::make_unique<ServedHandler>(handler, std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST});
    case ControlOnly:
        return std::make_unique<ServedHandler>(handler,
                                               std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_CONTROL});
    // Leaves the switch for the return below, which also gives the function a return on every
    // path.
    case Both:
        break;
    }
    return std::make_unique<ServedHandler>(
        handler, std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});
}

// A console asking a host through an in-process session: the asking side's
// remote provider, and the host's local provider over `backend`.
struct ServiceSession
{
    // Builds both ends over one loopback. A request goes from the remote provider through the
    // asking handler to the serving handler and the local provider, and answers and pushes come
    // back the same way. The backend is moved on to the local provider, so the session keeps no
    // copy of its own.
    explicit ServiceSession(std::shared_ptr<const ServiceBackend> backend)
        : remote(std::make_shared<RemoteServiceInfoProvider>())
        , local(std::make_shared<LocalServiceInfoProvider>(std::move(backend)))
    {
        auto asking = std::make_shared<ServiceInfoHandler>(remote, proto::CLIENT_KORVINAL);
        // The asking handler is told its rights directly, while the serving one gets the same two
        // through addServing. Both sides need them: the host to accept commands, the console to
        // accept the host's pushes, as commandsNeedTheirRights shows.
        asking->setContentDescription(
            testsupport::HostFileService::rights({proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL}));
        loopback.addAsking(asking);
        loopback.addServing(std::make_shared<ServiceInfoHandler>(local, proto::CLIENT_KORVINAL),
                            {proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});
    }

    // The "serv-progress" pushes the host sent.
    QList<QJsonObject> pushes() const
    {
        // The host's answers are in the same record as its pushes, so the command name separates
        // them. A body without "cmd" yields an undefined value, which does not equal the text and
        // is skipped.
        QList<QJsonObject> pushes;
        for (const QJsonObject& body : loopback.servingSent) {
            if (body.value("cmd") == QJsonValue("serv-progress"))
                pushes.append(body);
        }
        return pushes;
    }

    // Members are destroyed in reverse order, so the loopback goes first and the two providers go
    // after it. The providers are kept here as well because the tests call them directly.
    std::shared_ptr<RemoteServiceInfoProvider> remote;
    std::shared_ptr<LocalServiceInfoProvider> local;
    DataLoopback loopback;
};

using Responses = ResultRecorder<ServiceResponse>;

// One scripted reading of the state of demo.service. Left out, the error is the default one, which
// counts as OK.
ServiceResponse responseOf(qint32 state, const base::Error& error = base::Error())
{
    Service service;
    service.name = "demo.service";
    service.state = state;
    return {service, error};
}

} // namespace

// QTest::addColumn and QFETCH need these types known to the meta-type system. The macro
// specializes a Qt template, so it has to stand at global scope, after the unnamed namespace
// closes and before the first use.
Q_DECLARE_METATYPE(Service)
Q_DECLARE_METATYPE(Granted)

class TestServiceInfo : public QObject
{
    Q_OBJECT

private slots:
    // ---- the record -----------------------------------------------------------

    void writeService_data()
    {
        // The rows set out the writing rules: a field at its default is left out, and a value that
        // merely looks empty, such as 0, is written.
        QTest::addColumn<Service>("service");
        QTest::addColumn<QByteArray>("json");
        Service token;
        token.token = "t";
        Service accept;
        // Only the two low bits of accept are written: 6 is binary 110, its low bits are 10, so
        // the JSON holds 2. Reading does not mask, as readService_data shows.
        accept.accept = 6;
        Service zeroes;
        // Zero is a real start type and a real pid here. Treating 0 as "not set" would lose both
        // members.
        zeroes.startType = 0;
        zeroes.pid = 0;
        // Sets the markers for "not set" explicitly. They must give the same empty object as an
        // untouched record.
        Service absent;
        absent.startType = Service::kNoStartType;
        absent.pid = -1;
        absent.accept = -1;
        // An empty list differs from no list: a null pointer leaves "dep" out, while a pointer to
        // an empty list writes an empty array.
        Service noDependents;
        noDependents.dependents = std::make_shared<QStringList>();
        QTest::newRow("a default record") << Service() << QByteArray("{}");
        QTest::newRow("only a token") << token << QByteArray(R"({"token":"t"})");
        QTest::newRow("accept keeps its two bits") << accept << QByteArray(R"({"accept":2})");
        QTest::newRow("start type 0 and pid 0 are values") << zeroes << QByteArray(R"({"starttype":0,"pid":0})");
        QTest::newRow("the absent values") << absent << QByteArray("{}");
        QTest::newRow("an empty list of dependents") << noDependents << QByteArray(R"({"dep":[]})");
        QTest::newRow("every field") << full()
                                     << QByteArray(R"({"token":"t","progress-stage":3,"name":"demo.service",)"
                                                   R"("display":"Demo","group":"g","accept":1,"type":16,"pid":42,)"
                                                   R"("starttype":2,"state":4,"dep":["a","b"]})");
    }

    void writeService()
    {
        QFETCH(Service, service);
        QFETCH(QByteArray, json);
        // Objects are compared rather than text, so the order of members plays no part.
        QCOMPARE(written(service), parse(json));
        // What was written reads back to the same object.
        QCOMPARE(written(base::deserialize<Service>(parse(json)).first), parse(json));
    }

    // The reading rules: a missing member or one of the wrong type leaves the field at its default
    // and does not spoil the rest of the record. The defaults expected are -1 for pid and accept,
    // kNoStartType, state 0, no list and an empty name.
    void readService_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("pid");
        QTest::addColumn<int>("accept");
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("dependents"); // -1: no list
        QTest::addColumn<QString>("name");
        const int noStart = Service::kNoStartType;
        QTest::newRow("nothing") << QByteArray("{}") << -1 << -1 << noStart << 0 << -1 << "";
        // No conversion from text to number takes place: "12" leaves the pid at -1.
        QTest::newRow("a pid in a text") << QByteArray(R"({"pid":"12"})") << -1 << -1 << noStart << 0 << -1 << "";
        // JSON has a single number type, so 4.0 is the whole number 4 and is accepted.
        QTest::newRow("a whole number in floating form") << QByteArray(R"({"state":4.0})") << -1 << -1 << noStart
                                                         << 4 << -1 << "";
        // Reading keeps the value 6 as it stands. The cut to two bits belongs to writing alone, so
        // a record read with 6 would be written with 2.
        QTest::newRow("accept read whole") << QByteArray(R"({"accept":6})") << -1 << 6 << noStart << 0 << -1 << "";
        QTest::newRow("zeroes") << QByteArray(R"({"starttype":0,"pid":0})") << 0 << -1 << 0 << 0 << -1 << "";
        // Three rejections in one row: 2.5 is not whole, true is not a number, and 3000000000 is
        // above 2147483647, the largest signed 32-bit value. The last must give state 0, not a
        // wrapped negative number.
        QTest::newRow("a fraction, a flag and a number beyond 32 bits")
            << QByteArray(R"({"pid":2.5,"accept":true,"state":3000000000})") << -1 << -1 << noStart << 0 << -1 << "";
        // A list that is present but empty gives 0 entries, as opposed to -1 for no list.
        QTest::newRow("an empty list") << QByteArray(R"({"dep":[]})") << -1 << -1 << noStart << 0 << 0 << "";
        QTest::newRow("a text is no list") << QByteArray(R"({"dep":"x"})") << -1 << -1 << noStart << 0 << -1 << "";
        // An entry that is not text becomes an empty string and keeps its place, so the list still
        // has 2 entries.
        QTest::newRow("a list with a number") << QByteArray(R"({"dep":["a",1]})") << -1 << -1 << noStart << 0 << 2
                                              << "";
        QTest::newRow("a name that is no text") << QByteArray(R"({"name":7})") << -1 << -1 << noStart << 0 << -1
                                                << "";
    }

    void readService()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, pid);
        QFETCH(int, accept);
        QFETCH(int, startType);
        QFETCH(int, state);
        QFETCH(int, dependents);
        QFETCH(QString, name);
        const Service service = read(json);
        QCOMPARE(service.pid, pid);
        QCOMPARE(service.accept, accept);
        QCOMPARE(service.startType, startType);
        QCOMPARE(service.state, state);
        // Maps a null list to -1 so that one integer column can tell "no list" from "empty list".
        // The pointer has to be tested first, since most rows leave it null.
        QCOMPARE(service.dependents ? service.dependents->size() : -1, dependents);
        QCOMPARE(service.name, name);
        // Only the row with a number in its list has 2 entries, so this is where the contents, "a"
        // and an empty text, are checked.
        if (dependents == 2)
            QCOMPARE(*service.dependents, (QStringList{"a", ""}));
    }

    // An array element that is not an object turns into a default record instead of being dropped,
    // so positions and the count stay the same as on the wire.
    void readList()
    {
        const ServiceList list =
            base::deserialize<ServiceList>(QJsonDocument::fromJson(R"([1,{"name":"a"}])").array()).first;
        QCOMPARE(int(list.size()), 2);
        QCOMPARE(written(list[0]), QJsonObject());
        QCOMPARE(list[1].name, QString("a"));
        // Writing the list back shows the replacement: the stray 1 comes out as an empty object,
        // and "a" is unchanged.
        QCOMPARE(base::serialize<QJsonArray>(list).first, QJsonDocument::fromJson(R"([{},{"name":"a"}])").array());
    }

    // Rules for update(): a field that is unset in the other record keeps the old value, and a set
    // one replaces it. Unset means the same as in writing, so 0 in startType, pid or accept does
    // replace.
    void merge_data()
    {
        QTest::addColumn<Service>("base");
        QTest::addColumn<Service>("other");
        QTest::addColumn<QByteArray>("merged");
        Service named;
        named.name = "a";
        named.state = 2;
        // Carries a state and no name. Merged into the named record it changes state 2 to 4 and
        // must leave the name "a" alone.
        Service running;
        running.state = 4;
        Service zeroes;
        zeroes.startType = 0;
        zeroes.pid = 0;
        zeroes.accept = 0;
        // Expected results travel as text because the column is a byte array. merge() parses them
        // again before comparing.
        const QByteArray fullJson = QJsonDocument(written(full())).toJson();
        QTest::newRow("a default record changes nothing") << full() << Service() << fullJson;
        QTest::newRow("an empty name keeps the old one") << named << running << QByteArray(R"({"name":"a","state":4})");
        QTest::newRow("zeroes are values") << full() << zeroes
                                           << QJsonDocument([&] {
                                                  // Starts from the full record and overwrites the
                                                  // three members, so the row also proves that the
                                                  // other members survive the merge.
                                                  QJsonObject json = written(full());
                                                  json.insert("starttype", 0);
                                                  json.insert("pid", 0);
                                                  json.insert("accept", 0);
                                                  return json;
                                              }())
                                                  .toJson();
        QTest::newRow("every field of a full record") << named << full() << fullJson;
    }

    void merge()
    {
        QFETCH(Service, base);
        QFETCH(Service, other);
        QFETCH(QByteArray, merged);
        // Changes the record in place, which is why the local copy fetched from the row is not
        // const.
        base.update(other);
        QCOMPARE(written(base), parse(merged));
        // Compares the two shared pointers themselves, not the lists behind them. After a merge
        // both records refer to one list, so changing it through one record would show in the
        // other.
        if (other.dependents)
            QCOMPARE(base.dependents, other.dependents); // shared, not copied
    }

    // Ties each command number to its wire name and to the state a service is assumed to be in
    // while the command takes effect. The numbers are the ones that handlerPassesRequests_data
    // expects.
    void commandTables_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pending");
        QTest::newRow("start") << 0 << "serv-start" << 2;
        QTest::newRow("resume") << 1 << "serv-resume" << 5;
        QTest::newRow("stop") << 2 << "serv-stop" << 3;
        QTest::newRow("pause") << 3 << "serv-pause" << 6;
        // The two queries change nothing, so they have no pending state and give 0.
        QTest::newRow("query") << 4 << "serv-query" << 0;
        QTest::newRow("second query") << 5 << "serv-query2" << 0;
        // A restart begins by stopping the service, so it shares pending state 3 with stop.
        QTest::newRow("restart") << 6 << "serv-restart" << 3;
        // Numbers on both sides of the table give an empty name and state 0 instead of reading
        // past its ends. transmitterSends relies on this when it sends command 9.
        QTest::newRow("beyond the table") << 7 << "" << 0;
        QTest::newRow("negative") << -1 << "" << 0;
    }

    void commandTables()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        QFETCH(int, pending);
        QCOMPARE(Service::commandText(Service::Command(command)), text);
        QCOMPARE(Service::commandPendingState(Service::Command(command)), pending);
    }

    // ServiceTask::reported carries its progress as a QVariant, so a response must survive the
    // trip through one with both its record and its error.
    void responseTravelsInAVariant()
    {
        // Registration has to come first: looking a type up by name finds just those names that
        // were registered. The returned id must be the one the variant itself uses.
        const int id = registerServiceResponseType();
        QCOMPARE(QMetaType::type("remote::service::ServiceResponse"), id);
        const QVariant variant = QVariant::fromValue(ServiceResponse(full(), base::Error(base::FAIL, "x")));
        QCOMPARE(variant.userType(), id);
        QCOMPARE(variant.value<ServiceResponse>().first.name, QString("demo.service"));
        QCOMPARE(variant.value<ServiceResponse>().second.text(), QString("x"));
    }

    // ---- handler, transmitter and remote provider -----------------------------

    void handlerPassesRequests_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("stop by name") << QByteArray(R"({"cmd":"serv-stop","query":{"servname":"x"}})") << "" << "x"
                                      << 2;
        // The handler passes an empty name on unchanged. Refusing it is left to the provider, as
        // namesAndTheAllowList shows.
        QTest::newRow("stop with an empty query") << QByteArray(R"({"cmd":"serv-stop","query":{}})") << "" << "" << 2;
        QTest::newRow("start with a token") << QByteArray(R"({"cmd":"serv-start","query":{"token":"t","servname":"a"}})")
                                            << "t" << "a" << 0;
        QTest::newRow("resume") << QByteArray(R"({"cmd":"serv-resume","query":{"servname":"a"}})") << "" << "a" << 1;
        QTest::newRow("pause") << QByteArray(R"({"cmd":"serv-pause","query":{"servname":"a"}})") << "" << "a" << 3;
        QTest::newRow("query") << QByteArray(R"({"cmd":"serv-query","query":{"servname":"a"}})") << "" << "a" << 4;
        QTest::newRow("second query") << QByteArray(R"({"cmd":"serv-query2","query":{"servname":"a"}})") << "" << "a"
                                      << 5;
        // A token that is a number and a name that is an array both read as empty text. The
        // command still goes through.
        QTest::newRow("restart, mistyped members") << QByteArray(R"({"cmd":"serv-restart","query":{"token":5,"servname":[]}})")
                                                   << "" << "" << 6;
    }

    void handlerPassesRequests()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, token);
        QFETCH(QString, name);
        QFETCH(int, code);
        auto provider = std::make_shared<testsupport::ScriptedServiceInfoProvider>();
        // A record together with an error: the answer must carry both, so a failed command can
        // still tell the state of the service.
        provider->response = {full(), base::Error(base::SERVICE_NOT_ACTIVE, "Not active")};
        auto served = serve(provider, Both);
        served->send(parse(command));
        QTRY_COMPARE_WITH_TIMEOUT(served->answers.size(), 1, kWaitMs);
        // The handler has to use the overload that takes a whole request. The overload by name has
        // no place for the token.
        QCOMPARE(provider->byNameCalls, 0);
        QCOMPARE(provider->changes.size(), 1);
        QCOMPARE(provider->changes[0].token, token);
        QCOMPARE(provider->changes[0].name, name);
        // The wire name was turned back into the command number, the reverse of commandTables.
        QCOMPARE(int(provider->changes[0].command), code);
        QCOMPARE(served->answers[0].value("reply").toObject(), written(full()));
        // The answer's "error" object names the base error code in "error" and the text beside it.
        // SERVICE_NOT_ACTIVE goes out as 4010.
        QCOMPARE(served->answers[0].value("error").toObject(),
                 parse(R"({"error":4010,"text":"Not active","code":0})"));
    }

    void listAndStatusAnswers()
    {
        auto provider = std::make_shared<testsupport::ScriptedServiceInfoProvider>();
        Service token;
        token.token = "t";
        // The default record in the list checks that an empty entry is sent as an empty object and
        // not left out.
        provider->list = {ServiceList{full(), Service()}, base::Error()};
        provider->response = {token, base::Error()};
        auto served = serve(provider, Both);
        // Members that the list command does not know are ignored; the request is answered all the
        // same.
        served->send(parse(R"({"cmd":"serv-list","query":{"ignored":1}})"));
        served->send(parse(R"({"cmd":"serv-command-status","query":{"token":"t"}})"));
        QTRY_COMPARE_WITH_TIMEOUT(served->answers.size(), 2, kWaitMs);
        QCOMPARE(served->answers[0].value("reply").toObject().value("list").toArray(),
                 (QJsonArray{written(full()), QJsonObject()}));
        QCOMPARE(served->answers[0].value("error").toObject().value("text"), QJsonValue("OK"));
        // For a status request just the token counts, and it reaches the provider as it was sent.
        QCOMPARE(provider->statuses, QStringList{"t"});
        QCOMPARE(served->answers[1].value("reply").toObject(), parse(R"({"token":"t"})"));
    }

    // Which right each command needs on which side. A row with code 0 is let through, the others
    // have to be answered with the given code and text.
    void commandsNeedTheirRights_data()
    {
        QTest::addColumn<bool>("asking");
        QTest::addColumn<Granted>("granted");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QString refused = "Data request is not permitted";
        // Reading the state of a service is covered by the list right alone, while commands that
        // change it need control.
        QTest::newRow("second query with list") << false << ListOnly << "serv-query2" << 0 << "";
        QTest::newRow("restart needs control") << false << ListOnly << "serv-restart" << 3006 << refused;
        QTest::newRow("status needs control") << false << ListOnly << "serv-command-status" << 3006 << refused;
        QTest::newRow("a push needs control") << false << ListOnly << "serv-progress" << 3006 << refused;
        QTest::newRow("the list needs list") << false << ControlOnly << "serv-list" << 3006 << refused;
        // This one is refused with both rights granted: its code and text say that the command is
        // not supported, not that a right is missing.
        QTest::newRow("configuring is not served") << false << Both << "serv-config" << 6
                                                   << "Data request is not supported";
        // With a remote provider behind it the handler is the console's end. There it refuses
        // requests even with both rights, and takes the host's pushes.
        QTest::newRow("the asking side refuses a list") << true << Both << "serv-list" << 3006 << refused;
        QTest::newRow("the asking side refuses a start") << true << Both << "serv-start" << 3006 << refused;
        QTest::newRow("the asking side takes a push") << true << ControlOnly << "serv-progress" << 0 << "";
    }

    void commandsNeedTheirRights()
    {
        QFETCH(bool, asking);
        QFETCH(Granted, granted);
        QFETCH(QString, command);
        QFETCH(int, code);
        QFETCH(QString, text);
        auto scripted = std::make_shared<testsupport::ScriptedServiceInfoProvider>();
        // In the asking rows a remote provider takes the place of the scripted one, and this
        // choice is what makes the handler act as the console's end.
        std::shared_ptr<ServiceInfoProvider> provider = scripted;
        if (asking)
            provider = std::make_shared<RemoteServiceInfoProvider>();
        auto served = serve(provider, granted);
        // One query body serves every row: it has a name for the commands and a start type for the
        // configuring one.
        served->send(QJsonObject{{"cmd", command}, {"query", parse(R"({"servname":"x","starttype":2})")}});
        QTRY_COMPARE_WITH_TIMEOUT(served->answers.size(), 1, kWaitMs);
        const QJsonObject error = served->answers[0].value("error").toObject();
        // An answer without an "error" object gives 0 here, since toInt() on a missing member
        // returns 0. The accepted push relies on it, because its answer holds nothing but the
        // command name.
        QCOMPARE(error.value("error").toInt(), code);
        if (code != 0) {
            QCOMPARE(error.value("text").toString(), text);
            // A refusal comes before the provider is touched: no change, no list request and no
            // push may have been recorded.
            QCOMPARE(scripted->changes.size() + scripted->listCalls + scripted->pushes.size(), 0);
        }
    }

    // A push is a notice from the other side. The handler acknowledges it inside the call and
    // hands the record and the error to the provider.
    void progressIsAnsweredAtOnce()
    {
        auto provider = std::make_shared<testsupport::ScriptedServiceInfoProvider>();
        auto served = serve(provider, Both);
        served->send(parse(R"({"cmd":"serv-progress","query":{"token":"t","progress-stage":7,"state":1},)"
                           R"("error":{"error":4009,"text":"Late","code":0}})"));
        // Within the call: the handler does not wait for the provider.
        QCOMPARE(served->answers.size(), 1);
        // The acknowledgement has neither "reply" nor "error".
        QCOMPARE(served->answers[0], parse(R"({"cmd":"serv-progress"})"));
        QCOMPARE(provider->pushes.size(), 1);
        QCOMPARE(provider->pushes[0].first.token, QString("t"));
        QCOMPARE(provider->pushes[0].first.stage, 7);
        // The number 4009 on the wire becomes SERVICE_REQUEST_TIMEOUT, so the error of a push is
        // decoded like the error of an answer.
        QCOMPARE(provider->pushes[0].second.errorCode(), base::SERVICE_REQUEST_TIMEOUT);
        // Without "error" the push counts as OK.
        served->send(parse(R"({"cmd":"serv-progress","query":{"token":"u"}})"));
        QCOMPARE(provider->pushes.size(), 2);
        QCOMPARE(provider->pushes[1].second.errorCode(), base::OK);
    }

    // Checks the transmitter in two halves: first the exact bodies that its calls send, in order,
    // then how answers are decoded and matched to the callbacks that wait for them.
    void transmitterSends()
    {
        ServiceInfoTransmitter transmitter;
        QueryWire wire(transmitter);
        auto responses = Responses::make();
        auto lists = ResultRecorder<ServiceListResult>::make();
        Service settings;
        settings.startType = 2;
        // The overload by name sends no token member at all, not an empty one.
        transmitter.changeServiceState("n", Service::PAUSE, responses->callback());
        transmitter.changeServiceState(ServiceRequest{"t", "n", Service::RESTART}, responses->callback());
        transmitter.configService(ConfigServiceRequest{"x", settings}, responses->callback());
        transmitter.commandStatus("t", responses->callback());
        transmitter.fetchServiceList(lists->callback());
        // Command 9 lies beyond the command table, so its name is empty. The request is still
        // sent, with "cmd" as an empty text, and its callback still waits for an answer.
        transmitter.changeServiceState("n", Service::Command(9), responses->callback());
        Service pushed;
        pushed.token = "t";
        pushed.stage = 6;
        // A push has no callback. Its error travels beside "query", where a request has none.
        transmitter.commandProgress({pushed, base::Error(base::FAIL, "x")});
        // Subscribing succeeds but sends nothing: eight calls were made up to here, and seven
        // bodies are expected below.
        QVERIFY(transmitter.subscribeOnProgress("t", responses->callback()));

        const QList<QJsonObject> expected{
            parse(R"({"cmd":"serv-pause","query":{"servname":"n"}})"),
            parse(R"({"cmd":"serv-restart","query":{"token":"t","servname":"n"}})"),
            parse(R"({"cmd":"serv-config","query":{"starttype":2,"servname":"x"}})"),
            parse(R"({"cmd":"serv-command-status","query":{"token":"t"}})"),
            parse(R"({"cmd":"serv-list","query":{}})"),
            parse(R"({"cmd":"","query":{"servname":"n"}})"),
            parse(R"({"cmd":"serv-progress","query":{"token":"t","progress-stage":6},)"
                  R"("error":{"error":1,"text":"x","code":0}})"),
        };
        QCOMPARE(wire.sent, expected);

        // Answers are given in the order in which the queries were sent: pause, restart,
        // configure, status and list.
        wire.answer(parse(R"({"reply":{"name":"n","state":6},"error":{"error":0,"text":"OK","code":0}})"));
        // An error without a "reply" gives a default record next to the error, so callers must
        // check the error before they read the record.
        wire.answer(parse(R"({"error":{"error":4000,"text":"Gone","code":0}})"));
        // An answer without "error" counts as OK.
        wire.answer(parse(R"({"reply":{"token":"t"}})"));
        // A reply that is not an object is read as a default record. The callback is still called,
        // so the caller is not left waiting.
        wire.answer(parse(R"({"reply":"x"})"));
        wire.answer(parse(R"({"reply":{"list":[{"name":"a"},2]}})"));
        // Four of the five answers belong to service requests; the fifth went to the list
        // recorder.
        QCOMPARE(responses->count(), 4);
        QCOMPARE(responses->results[0].first.state, 6);
        QCOMPARE(written(responses->results[1].first), QJsonObject());
        QCOMPARE(responses->results[1].second.errorCode(), base::SERVICE_NOT_FOUND);
        QCOMPARE(responses->results[2].first.token, QString("t"));
        QCOMPARE(responses->results[2].second.errorCode(), base::OK);
        QCOMPARE(written(responses->results[3].first), QJsonObject());
        // The entry 2 in the list is not an object and is kept as a default record, so the size is
        // 2.
        QCOMPARE(int(lists->last().first.size()), 2);
        // The push's answer is not waited for.
        wire.answer(parse(R"({"reply":{}})"));
        // One callback was still open, that of the nameless command, and the first of these two
        // answers serves it. The total is therefore 4 + 1 = 5, and the second answer adds nothing.
        wire.answer(parse(R"({"reply":{}})"));
        QCOMPARE(responses->count(), 5);
    }

    // Subscriptions are kept by token, and the first for a token stays. Later ones are told that
    // it worked, but their callbacks are not called.
    void remoteProviderKeepsTheFirstSubscription()
    {
        RemoteServiceInfoProvider provider;
        auto first = Responses::make();
        auto second = Responses::make();
        QVERIFY(provider.subscribeOnProgress("t", first->callback()));
        QVERIFY(provider.subscribeOnProgress("t", second->callback()));
        Service pushed;
        pushed.token = "t";
        pushed.stage = 6;
        provider.commandProgress({pushed, base::Error()});
        // A push that carries an error reaches the subscriber too, and an earlier push does not
        // end the subscription.
        provider.commandProgress({pushed, base::Error(base::FAIL)});
        // A push under a token without a subscriber goes nowhere, so the counts below stay at 2
        // and 0.
        pushed.token = "other";
        provider.commandProgress({pushed, base::Error()});
        QCOMPARE(first->count(), 2);
        QCOMPARE(first->results[1].second.errorCode(), base::FAIL);
        QCOMPARE(second->count(), 0);
        // A use count of one means that no callback holding this recorder was kept. The refused
        // subscription must not keep its captures alive.
        QCOMPARE(second.use_count(), 1L);

        // Without a transmitter every call is dropped.
        auto responses = Responses::make();
        provider.changeServiceState("a", Service::START, responses->callback());
        provider.commandStatus("t", responses->callback());
        // Gives the event loop a chance to deliver an answer that came late, so the zero below is
        // not just a matter of looking too early.
        QTest::qWait(20);
        QCOMPARE(responses->count(), 0);
        QCOMPARE(responses.use_count(), 1L);
    }

    // Creating a handler makes its transmitter the delegate of the provider it is given. The
    // remote provider forwards its calls to it, and the local one needs it to push results.
    void handlerAlwaysLinksItsTransmitter()
    {
        auto remoteProvider = std::make_shared<RemoteServiceInfoProvider>();
        auto asking = std::make_shared<ServiceInfoHandler>(remoteProvider, proto::CLIENT_KORVINAL);
        // The cast brings both pointers to the same base type, as QCOMPARE needs, and the
        // comparison is by identity.
        QCOMPARE(remoteProvider->delegate(), std::static_pointer_cast<ServiceInfoProvider>(asking->transmitter()));
        QCOMPARE(asking->dataType(), proto::DATA_SERVICE_VIEW);
        QCOMPARE(asking->content(), proto::REMOTE_SERVICE);
        auto localProvider = std::make_shared<LocalServiceInfoProvider>();
        auto serving = std::make_shared<ServiceInfoHandler>(localProvider, proto::CLIENT_KORVINAL);
        QVERIFY(serving->transmitter());
        QCOMPARE(localProvider->delegate(), std::static_pointer_cast<ServiceInfoProvider>(serving->transmitter()));
        // Impersonation set on the handler is passed on to the local provider, where it can be
        // read back.
        serving->setImpersonation(proto::IMPERSONATION_USER);
        QCOMPARE(localProvider->impersonation(), proto::IMPERSONATION_USER);

        // Once the handler is gone the remote provider drops its calls.
        auto lists = ResultRecorder<ServiceListResult>::make();
        asking.reset();
        // The provider outlives the handler here. The call must neither crash nor answer, so a
        // caller cannot count on its callback once the connection is gone.
        remoteProvider->fetchServiceList(lists->callback());
        QTest::qWait(20);
        QCOMPARE(lists->count(), 0);
    }

    // Goes through the dispatcher that a console connection uses and checks that the service row
    // of the configuration yields a handler with a remote provider.
    void consoleRowsMakeRemoteHandlers()
    {
        // Runs before the dispatcher is set up, so that the service handler is registered when the
        // configuration is read.
        services::registerClientHandlers();
        auto config = std::make_shared<proto::RemoteConfig>();
        proto::RemoteContent content(proto::REMOTE_SERVICE);
        content.description = testsupport::HostFileService::rights({proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});
        config->insert(proto::REMOTE_SERVICE, content);
        client::RemoteConnectionToHost::RemoteDispatcher dispatcher;
        dispatcher.init(config, proto::CLIENT_KORVINAL);
        // The dispatcher wants somewhere to send its messages. This test is not interested in
        // them, so the callback drops them.
        dispatcher.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
        const auto handler = std::dynamic_pointer_cast<ServiceInfoHandler>(dispatcher.handlerOf(proto::DATA_SERVICE_VIEW));
        // A null handler ends the test here, before the next lines use it.
        QVERIFY(handler);
        QVERIFY(std::dynamic_pointer_cast<RemoteServiceInfoProvider>(handler->provider()));
        // The two rights from the configuration row have arrived in the handler's own description.
        QCOMPARE(handler->contentDescription().items.keys().size(), 2);
    }

    // ---- the task -------------------------------------------------------------

    void taskUpdates_data()
    {
        // The stage handed in, the error beside it, the stage the task reports and whether the
        // task ends. Stage 3 is running, 6 is done and 7 is failed.
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("reported");
        QTest::addColumn<bool>("ends");
        QTest::newRow("running") << 3 << 0 << 3 << false;
        QTest::newRow("done") << 6 << 0 << 6 << true;
        // An error overrides the stage: a response that claims stage 3 but carries an error is
        // reported as 7 and ends the task.
        QTest::newRow("running with an error fails") << 3 << 1 << 7 << true;
        QTest::newRow("failed") << 7 << 4013 << 7 << true;
    }

    void taskUpdates()
    {
        QFETCH(int, stage);
        QFETCH(int, error);
        QFETCH(int, reported);
        QFETCH(bool, ends);
        // The task has no parent and removes itself when it ends. The QPointer turns null at that
        // moment, which is how the test can see it.
        QPointer<ServiceTask> task = new ServiceTask(ServiceRequest{"t", "demo.service", Service::START});
        QList<QPair<int, ServiceResponse>> reports;
        // Sender and receiver live in one thread, so the lambda runs inside updateResponse() and
        // the report can be checked straight after the call.
        connect(task.data(), &ServiceTask::reported, this,
                [&reports](base::RunnableTask::Stage at, const QVariant& progress) {
                    reports.append({int(at), progress.value<ServiceResponse>()});
                });
        Service service;
        service.token = "t";
        service.stage = stage;
        service.state = 4;
        task->updateResponse({service, base::Error(base::ErrorCode(error))});
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].first, reported);
        // The stage is reported twice, as the signal's argument and inside the record, and the two
        // must agree.
        QCOMPARE(reports[0].second.first.stage, reported);
        QCOMPARE(reports[0].second.first.state, 4);
        QCOMPARE(int(reports[0].second.second.errorCode()), error);
        // Deletion is deferred, so it happens when its event is processed. No event loop runs
        // here, and without this line the pointer would still be set for the tasks that ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(task.isNull(), ends);
        // Only the task that is still running gets here. A new response replaces the stored one as
        // a whole instead of merging with it, and the test then has to delete the task itself.
        if (task) {
            // Fields absent in the new response are absent afterwards.
            task->updateResponse({Service(), base::Error()});
            QCOMPARE(written(task->response().first), QJsonObject());
            delete task.data();
        }
    }

    // ---- the local provider over a scripted backend ---------------------------

    void withoutABackendNothingRuns_data()
    {
        // A provider without a backend must answer every command, since silence would leave the
        // console waiting.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QString text = "Service control is not available on this host";
        for (const char* command : {"serv-list", "serv-start", "serv-stop", "serv-pause", "serv-resume", "serv-query",
                                    "serv-query2", "serv-restart", "serv-command-status"})
            QTest::newRow(command) << command << 6 << text;
        // These two rows do not depend on the backend: the handler turns the first away itself,
        // and a push is acknowledged at once.
        QTest::newRow("serv-config") << "serv-config" << 6 << "Data request is not supported";
        QTest::newRow("serv-progress") << "serv-progress" << 0 << "";
    }

    void withoutABackendNothingRuns()
    {
        QFETCH(QString, command);
        QFETCH(int, code);
        QFETCH(QString, text);
        auto provider = std::make_shared<LocalServiceInfoProvider>();
        auto served = serve(provider, Both);
        served->send(QJsonObject{{"cmd", command}, {"query", parse(R"({"token":"t","servname":"demo"})")}});
        QTRY_COMPARE_WITH_TIMEOUT(served->answers.size(), 1, kWaitMs);
        const QJsonObject error = served->answers[0].value("error").toObject();
        QCOMPARE(error.value("error").toInt(), code);
        QCOMPARE(error.value("text").toString(), text);
        // The refusal leaves no task behind, so the token "t" is not taken either.
        QCOMPARE(provider->taskRunner()->taskCount(), 0);
    }

    // Calls the provider directly, without a handler. Answers arrive from the event loop and not
    // inside the call, so a caller need not expect its callback to run before the call returns.
    void withoutABackendTheCallsAnswerLater()
    {
        auto provider = std::make_shared<LocalServiceInfoProvider>();
        auto responses = Responses::make();
        auto lists = ResultRecorder<ServiceListResult>::make();
        provider->fetchServiceList(lists->callback());
        provider->changeServiceState("demo", Service::START, responses->callback());
        provider->configService(ConfigServiceRequest{"demo", Service()}, responses->callback());
        // Checked before the event loop has run: none of the three calls may have answered yet.
        QCOMPARE(responses->count() + lists->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(responses->count() + lists->count(), 3, kWaitMs);
        QCOMPARE(lists->last().second.errorCode(), base::NOT_SUPPORTED);
        for (const ServiceResponse& response : qAsConst(responses->results))
            QCOMPARE(response.second.errorCode(), base::NOT_SUPPORTED);
        // Gone before its turn, the provider answers nothing.
        provider->fetchServiceList(lists->callback());
        // The request is still waiting for its turn when its provider goes. The count stays at 1,
        // the answer from before.
        provider.reset();
        QTest::qWait(20);
        QCOMPARE(lists->count(), 1);
    }

    // The name is checked first, then the allow-list, and the allow-list only for commands that
    // change something. The last column is the unit name that must reach the backend.
    void namesAndTheAllowList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        const QString invalid = "Invalid service name";
        const QString notListed = "Service is not in the host's allow-list";
        // A name without a suffix gets ".service". The allow-list entry "demo" is completed in the
        // same way, so the two meet as "demo.service".
        QTest::newRow("a listed name gets its suffix") << "demo" << 0 << 0 << "" << "demo.service";
        QTest::newRow("with its suffix") << "demo.service" << 2 << 0 << "" << "demo.service";
        // An instance name contains "@" and still counts as valid, so the name check must let that
        // character through.
        QTest::newRow("an instance") << "getty@tty1" << 6 << 0 << "" << "getty@tty1.service";
        QTest::newRow("not listed") << "other" << 0 << 3006 << notListed << "";
        // The suffix ".socket" does not match the listed service: an entry for "demo" covers
        // demo.service alone.
        QTest::newRow("another unit type") << "demo.socket" << 0 << 3006 << notListed << "";
        QTest::newRow("pause is a change") << "other" << 3 << 3006 << notListed << "";
        // Queries change nothing, so units outside the list may be read, though their names are
        // checked like any others.
        QTest::newRow("a query needs no listing") << "other" << 4 << 0 << "" << "other.service";
        // A leading hyphen could be taken for an option on systemctl's command line. The list
        // below contains "-x", and the name is refused all the same.
        QTest::newRow("an option") << "-x" << 0 << 3 << invalid << "";
        QTest::newRow("an option in a query") << "--all" << 5 << 3 << invalid << "";
        QTest::newRow("a command separator") << "a;b" << 0 << 3 << invalid << "";
        QTest::newRow("a space") << "a b" << 4 << 3 << invalid << "";
        QTest::newRow("a path") << "../demo" << 4 << 3 << invalid << "";
        // A letter outside ASCII is refused, though it would count as a letter in Unicode.
        QTest::newRow("not ASCII") << QString::fromUtf8("d\xc3\xa9mo") << 4 << 3 << invalid << "";
        QTest::newRow("empty") << "" << 4 << 3 << invalid << "";
        // The length limit applies to the completed name: 248 characters plus the 8 of ".service"
        // make 256, which is still accepted. In the next row 249 + 8 = 257 is one too many.
        QTest::newRow("256 characters with the suffix") << QString(248, 'a') << 4 << 0 << "" << QString(248, 'a') + ".service";
        QTest::newRow("257 with the suffix") << QString(249, 'a') << 4 << 3 << invalid << "";
        // The name is valid and listed, so the refusal can come from the command number alone, and
        // it has its own text.
        QTest::newRow("an unknown command") << "demo" << 7 << 3 << "Invalid service command" << "";
    }

    void namesAndTheAllowList()
    {
        QFETCH(QString, name);
        QFETCH(int, command);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        auto backend = std::make_shared<ScriptedServiceBackend>(QStringList{"demo", "getty@tty1.service", "a;b", "-x"});
        // Entries with an invalid name are dropped when the list is built, and the others are
        // stored with their suffix. Four entries go in and two units come out.
        QCOMPARE(backend->allowList().units(), (QSet<QString>{"demo.service", "getty@tty1.service"}));
        auto provider = std::make_shared<LocalServiceInfoProvider>(backend);
        auto responses = Responses::make();
        provider->changeServiceState(ServiceRequest{"t", name, Service::Command(command)}, responses->callback());
        QTRY_COMPARE_WITH_TIMEOUT(responses->count(), 1, kWaitMs);
        QCOMPARE(int(responses->last().second.errorCode()), code);
        if (code != 0) {
            QCOMPARE(responses->last().second.text(), text);
            QCOMPARE(written(responses->last().first), QJsonObject());
            QCOMPARE(provider->taskRunner()->taskCount(), 0);
            // A refused request must leave no trace: no record in the answer, no task, and no call
            // to the backend of either kind.
            QVERIFY(backend->commands().isEmpty() && backend->queries().isEmpty());
            return;
        }
        QCOMPARE(responses->last().first.name, unit);
        // The backend's call may be recorded a little after the answer, so it is waited for.
        // Queries show up in one list and changes in the other, hence the test of both.
        QTRY_VERIFY_WITH_TIMEOUT(!backend->commands().isEmpty() || !backend->queries().isEmpty(), kWaitMs);
        QCOMPARE(backend->commands().isEmpty() ? backend->queries().first() : backend->commands().first().first, unit);
    }

    // A request without a token gets a generated one. The token then names the task: it cannot be
    // used for a second one while the task runs, and the status is looked up by it.
    void tokensOfRequests()
    {
        auto backend = std::make_shared<ScriptedServiceBackend>(QStringList{"demo"});
        // The backend holds each command until release(), so the test decides when the task gets
        // past this step.
        backend->holdCommands(true);
        auto provider = std::make_shared<LocalServiceInfoProvider>(backend);
        auto first = Responses::make();
        provider->changeServiceState("demo", Service::START, first->callback());
        // The task exists as soon as the call returns, which is what makes an immediate duplicate
        // detectable.
        QCOMPARE(provider->taskRunner()->taskCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(backend->commands().size(), 1, kWaitMs);
        backend->release(1);
        QTRY_COMPARE_WITH_TIMEOUT(first->count(), 1, kWaitMs);
        // The generated token: 17 characters without hyphens.
        const QString generated = first->last().first.token;
        QCOMPARE(generated.size(), 17);
        QVERIFY(!generated.contains('-'));
        // The first answer comes once the command was accepted. It has stage 3 and the pending
        // state of the command, START_PENDING for a start.
        QCOMPARE(first->last().first.stage, 3);
        QCOMPARE(first->last().first.state, int(Service::START_PENDING));

        // A second request under a running task's token.
        auto duplicate = Responses::make();
        provider->changeServiceState(ServiceRequest{generated, "demo", Service::STOP}, duplicate->callback());
        QCOMPARE(duplicate->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(duplicate->count(), 1, kWaitMs);
        QCOMPARE(duplicate->last().second.errorCode(), base::INVALID_ARG);
        QCOMPARE(duplicate->last().second.text(), QString("Duplicate token"));
        QCOMPARE(written(duplicate->last().first), QJsonObject());
        // The duplicate was refused before the backend: the one command there is still the first
        // start.
        QCOMPARE(backend->commands().size(), 1);

        // Status of the task, and of a token nobody used.
        auto statuses = Responses::make();
        provider->commandStatus(generated, statuses->callback());
        provider->commandStatus("nobody", statuses->callback());
        QTRY_COMPARE_WITH_TIMEOUT(statuses->count(), 2, kWaitMs);
        QCOMPARE(statuses->results[0].first.token, generated);
        QCOMPARE(statuses->results[0].second.errorCode(), base::OK);
        // The answer for an unknown token repeats that token and nothing else, so the caller can
        // tell which question it belongs to.
        QCOMPARE(written(statuses->results[1].first), parse(R"({"token":"nobody"})"));
        QCOMPARE(statuses->results[1].second.errorCode(), base::NOT_FOUND);
        QCOMPARE(statuses->results[1].second.text(), QString("NOT_FOUND"));
    }

    // The limit of ten covers tasks that have not yet reported stage 3. Tasks beyond that point no
    // longer count, so more than ten may exist in all.
    void tenCommandsMayWaitAtOnce()
    {
        auto backend = std::make_shared<ScriptedServiceBackend>(QStringList{"demo"});
        backend->holdCommands(true);
        auto provider = std::make_shared<LocalServiceInfoProvider>(backend);
        auto responses = Responses::make();
        // Ten distinct tokens, because a repeated one would be refused as a duplicate and would
        // not use up a place.
        for (int i = 0; i < 10; ++i)
            provider->changeServiceState(ServiceRequest{QString::number(i), "demo", Service::START},
                                         responses->callback());
        auto refused = Responses::make();
        provider->changeServiceState(ServiceRequest{"10", "demo", Service::START}, refused->callback());
        QTRY_COMPARE_WITH_TIMEOUT(refused->count(), 1, kWaitMs);
        QCOMPARE(refused->last().second.errorCode(), base::FAIL);
        QCOMPARE(refused->last().second.text(), QString("No more simultaneous service tasks can be run"));
        // The eleventh request was turned away without being added.
        QCOMPARE(provider->taskRunner()->taskCount(), 10);

        // One reports stage 3: room for one more.
        backend->release(1);
        QTRY_COMPARE_WITH_TIMEOUT(responses->count(), 1, kWaitMs);
        // The released task has moved on from preparing to running, which leaves 9 of the 10
        // places taken. Without this wait the next request could come too early and be refused.
        QTRY_COMPARE_WITH_TIMEOUT(provider->taskRunner()->getPreparingTaskCount(ServiceTaskController::className()), 9,
                                  kWaitMs);
        auto accepted = Responses::make();
        provider->changeServiceState(ServiceRequest{"11", "demo", Service::START}, accepted->callback());
        QCOMPARE(provider->taskRunner()->taskCount(), 11);
        // All eleven commands have reached the backend, so held ones do not queue behind one
        // another.
        QTRY_COMPARE_WITH_TIMEOUT(backend->commands().size(), 11, kWaitMs);
        QCOMPARE(accepted->count(), 0);
        // Going with its provider, each held task ends without waiting.
        QElapsedTimer clock;
        clock.start();
        // One command was released and ten are still held. Destroying the provider has to wake
        // them; the bound of five seconds is well below the general waiting time.
        provider.reset();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // The console sees the first answer and the final state, while a subscriber on the host sees
    // each report in between. Sending one push per command is the rule that keeps polling off the
    // connection.
    void onlyFinalStatesArePushed()
    {
        auto backend = std::make_shared<ScriptedServiceBackend>(QStringList{"demo"});
        // The script for the readings of the state: pending twice, then running. The second
        // RUNNING reading is not needed, since that state ends the task.
        backend->setQueries({responseOf(Service::START_PENDING), responseOf(Service::START_PENDING),
                             responseOf(Service::RUNNING)});
        backend->holdCommands(true);
        ServiceSession session(backend);
        // The first number limits how long a command may take to settle and the second is the
        // pause between two readings, both in milliseconds.
        session.local->setTaskTiming({kWaitMs, 20});
        auto answers = Responses::make();
        auto pushed = Responses::make();
        auto local = Responses::make();
        QVERIFY(session.remote->subscribeOnProgress("job", pushed->callback()));
        session.remote->changeServiceState(ServiceRequest{"job", "demo", Service::START}, answers->callback());
        // A subscriber on the host sees every state from then on.
        QVERIFY(!session.local->subscribeOnProgress("job", local->callback()));
        // Tried again until the task exists. The command is still held, so no report can be missed
        // before the subscription is in place.
        QVERIFY(QTest::qWaitFor([&] { return session.local->subscribeOnProgress("job", local->callback()); }, kWaitMs));
        backend->release(1);
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 1, kWaitMs);
        // The answer to the request is the first report, not the final one. The end of the command
        // arrives as a push.
        QCOMPARE(answers->last().first.stage, 3);
        QCOMPARE(answers->last().first.token, QString("job"));
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        QCOMPARE(pushed->last().first.stage, 6);
        QCOMPARE(pushed->last().first.state, 4);
        QCOMPARE(pushed->last().first.token, QString("job"));
        QCOMPARE(session.pushes().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(local->count(), 4, kWaitMs);
        QList<int> stages;
        for (const ServiceResponse& response : qAsConst(local->results))
            stages.append(response.first.stage);
        // Four reports: 3 when the command was accepted, 3 and 3 for the two pending readings, and
        // 6 for RUNNING.
        QCOMPARE(stages, (QList<int>{3, 3, 3, 6}));
        // The command was given once, with the completed unit name. Polling must not repeat it.
        QCOMPARE(backend->commands(), (QList<QPair<QString, Service::Command>>{{"demo.service", Service::START}}));

        // The finished task still answers its status.
        auto statuses = Responses::make();
        session.remote->commandStatus("job", statuses->callback());
        QTRY_COMPARE_WITH_TIMEOUT(statuses->count(), 1, kWaitMs);
        QCOMPARE(statuses->last().first.stage, 6);
        QCOMPARE(statuses->last().first.state, 4);
        // Leaves time for a push too many. Five pauses of 20 ms fit into this wait, so continued
        // polling would have had its chance to show.
        QTest::qWait(100);
        QCOMPARE(session.pushes().size(), 1);
    }

    void failuresEndTheCommand_data()
    {
        QTest::addColumn<bool>("commandFails");
        QTest::addColumn<int>("code");
        // In the first case the command itself fails, so nothing was started. In the second it is
        // accepted and the first reading of the state goes wrong.
        QTest::newRow("the manager refuses the command") << true << int(base::ACCESS_DENIED);
        QTest::newRow("reading the state fails") << false << int(base::FAIL);
    }

    void failuresEndTheCommand()
    {
        QFETCH(bool, commandFails);
        QFETCH(int, code);
        auto backend = std::make_shared<ScriptedServiceBackend>(QStringList{"demo"});
        // Only one of the two faults is scripted per row, so the code in the result shows which
        // step ended the task.
        if (commandFails)
            backend->setCommandError(base::Error(base::ErrorCode(code), "refused"));
        else
            backend->setQueries({responseOf(0, base::Error(base::ErrorCode(code), "unreadable"))});
        ServiceSession session(backend);
        session.local->setTaskTiming({kWaitMs, 20});
        auto answers = Responses::make();
        auto pushed = Responses::make();
        session.remote->subscribeOnProgress("job", pushed->callback());
        session.remote->changeServiceState(ServiceRequest{"job", "demo", Service::STOP}, answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        QCOMPARE(pushed->last().first.stage, 7);
        QCOMPARE(int(pushed->last().second.errorCode()), code);
        // The answer has arrived by the time the push does, and the failure does not add a second
        // answer.
        QCOMPARE(answers->count(), 1);
        // A refused command never gets to stage 3, so its first answer already reports the
        // failure. When just the reading fails, the answer was sent before, with stage 3.
        QCOMPARE(answers->last().first.stage, commandFails ? 7 : 3);
    }

    void anUnsettledCommandTimesOut()
    {
        auto backend = std::make_shared<ScriptedServiceBackend>(QStringList{"demo"});
        // The scripted state is pending, so no reading settles the command and the time limit has
        // to end it.
        backend->setQueries({responseOf(Service::STOP_PENDING)});
        ServiceSession session(backend);
        // At most 300 ms with 20 ms between readings: short enough for a quick test, and long
        // enough for several readings.
        session.local->setTaskTiming({300, 20});
        auto pushed = Responses::make();
        session.remote->subscribeOnProgress("job", pushed->callback());
        session.remote->changeServiceState(ServiceRequest{"job", "demo", Service::STOP}, Responses::make()->callback());
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        QCOMPARE(pushed->last().first.stage, 7);
        // The last state that was read stays in the record, so the console learns that the service
        // was still stopping.
        QCOMPARE(pushed->last().first.state, 3);
        QCOMPARE(pushed->last().second.errorCode(), base::SERVICE_REQUEST_TIMEOUT);
        QCOMPARE(session.pushes().size(), 1);
        // The same error as a number in the body that was sent: SERVICE_REQUEST_TIMEOUT is 4009.
        QCOMPARE(session.pushes()[0].value("error").toObject().value("error"), QJsonValue(4009));
    }

    // ---- systemctl's output ---------------------------------------------------

    void parseListUnits()
    {
        // Columns are separated by any run of spaces, and the rest of the line is the description.
        // The two spaces inside it are kept, and the one at the end is trimmed. The second line
        // starts with the bullet that systemctl puts before some units, which must not be taken
        // for the name.
        const auto rows = systemctl::parseListUnits("demo.service loaded active running Demo  daemon \n"
                                                    "\xe2\x97\x8f gone.service not-found inactive dead gone.service\n"
                                                    "  spaced.service   loaded inactive dead\n"
                                                    "short line\n\n");
        // Five lines give three rows: "short line" has too few columns, and the blank line is
        // skipped.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].name, QString("demo.service"));
        QCOMPARE(rows[0].active, QString("active"));
        QCOMPARE(rows[0].description, QString("Demo  daemon"));
        QCOMPARE(rows[1].name, QString("gone.service"));
        QCOMPARE(rows[1].load, QString("not-found"));
        QCOMPARE(rows[2].sub, QString("dead"));
        // A line that ends after the fourth column is still a row, with an empty description.
        QCOMPARE(rows[2].description, QString());
    }

    void parseShow()
    {
        // A blank line separates units, and several in a row count as one boundary. The first "="
        // splits a line, so a value may itself contain "=", and a carriage return at the end is
        // dropped.
        const auto blocks = systemctl::parseShow("Id=a.service\nMainPID=7\nDescription=x=y\r\n\n\n"
                                                 "Id=b.service\nnonsense\n=empty key\n");
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks[0].value("MainPID"), QString("7"));
        QCOMPARE(blocks[0].value("Description"), QString("x=y"));
        // A line without "=" and one with an empty key are both ignored, which leaves the Id alone
        // in the second block.
        QCOMPARE(blocks[1].size(), 1);
    }

    // How systemd's words become the record's numbers. A word that is not known gives the unset
    // value, not a guess.
    void systemdWords_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("fileState");
        QTest::addColumn<QString>("canStop");
        QTest::addColumn<QString>("mainPid");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("accept");
        QTest::addColumn<int>("pid");
        const int none = Service::kNoStartType;
        QTest::newRow("running") << "active" << "enabled" << "yes" << "12" << 4 << 2 << 1 << 12;
        // A pid is taken over only for a service in state 4. While starting or stopping, the same
        // "12" is reported as -1.
        QTest::newRow("starting") << "activating" << "static" << "yes" << "12" << 2 << 3 << 1 << -1;
        QTest::newRow("stopping") << "deactivating" << "indirect" << "no" << "12" << 3 << 3 << 0 << -1;
        QTest::newRow("stopped") << "inactive" << "disabled" << "yes" << "0" << 1 << 4 << 1 << -1;
        QTest::newRow("failed") << "failed" << "masked" << "yes" << "" << 1 << 4 << 1 << -1;
        // A reloading unit still runs, so it has state 4 and keeps its pid, and "enabled-runtime"
        // counts the same as "enabled".
        QTest::newRow("reloading") << "reloading" << "enabled-runtime" << "yes" << "9" << 4 << 2 << 1 << 9;
        // An empty third column stands for a missing CanStop property, and then accept stays unset
        // at -1 instead of becoming 0.
        QTest::newRow("unknown words") << "maintenance" << "generated" << "" << "x" << 0 << none << -1 << -1;
        // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become 0, so it must be
        // rejected as a whole.
        QTest::newRow("a pid beyond 32 bits") << "active" << "" << "yes" << "4294967296" << 4 << none << 1 << -1;
    }

    void systemdWords()
    {
        QFETCH(QString, active);
        QFETCH(QString, fileState);
        QFETCH(QString, canStop);
        QFETCH(QString, mainPid);
        QFETCH(int, state);
        QFETCH(int, startType);
        QFETCH(int, accept);
        QFETCH(int, pid);
        systemctl::Properties properties{{"Id", "a.service"}, {"ActiveState", active}, {"UnitFileState", fileState},
                                         {"MainPID", mainPid}};
        // Leaves the property out altogether for an empty column. The other columns are put in
        // even when they are empty.
        if (!canStop.isEmpty())
            properties.insert("CanStop", canStop);
        const Service service = systemctl::serviceOf(properties);
        QCOMPARE(service.name, QString("a.service"));
        QCOMPARE(service.state, state);
        QCOMPARE(service.startType, startType);
        QCOMPARE(service.accept, accept);
        QCOMPARE(service.pid, pid);
    }

    // The error code comes from the exit code and the message together, and the text is the first
    // line that is not empty, trimmed.
    void systemctlErrors_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown unit") << 5 << QByteArray("Failed to start x.service: Unit x.service not found.\n")
                                      << 4000 << "Failed to start x.service: Unit x.service not found.";
        // The blank first line, the indentation and the second line all have to go; what is left
        // is the one line that names the cause.
        QTest::newRow("refused") << 4 << QByteArray("\n  Failed to stop a.service: Access denied\nSee logs\n") << 1001
                                 << "Failed to stop a.service: Access denied";
        // Exit code 1 is shared with the bus failure in the next row, so the wording decides here:
        // a request for authentication gives the same code as "Access denied".
        QTest::newRow("asks for a password") << 1
                                             << QByteArray("Failed to start a.service: Interactive authentication "
                                                           "required.\n")
                                             << 1001 << "Failed to start a.service: Interactive authentication required.";
        QTest::newRow("no bus") << 1 << QByteArray("Failed to connect to bus: No such file or directory\n") << 1
                                << "Failed to connect to bus: No such file or directory";
        // Without any output the text is made from the exit code, so an error is not left without
        // an explanation.
        QTest::newRow("silent") << 3 << QByteArray() << 1 << "systemctl failed with exit code 3";
    }

    void systemctlErrors()
    {
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        QFETCH(int, code);
        QFETCH(QString, text);
        const base::Error error = systemctl::errorOf(exitCode, err);
        QCOMPARE(int(error.errorCode()), code);
        QCOMPARE(error.text(), text);
        // A long first line is cut.
        QCOMPARE(systemctl::errorOf(1, QByteArray(10000, 'x')).text().size(), 300);
    }

    // ---- the systemd backend over the fake systemctl --------------------------

    void listOfTheFake()
    {
        FakeSystemctl fake(fixtureUnits());
        QVERIFY(fake.isValid());
        // The allow-list is empty, yet all units are listed: the list restricts changes, not
        // reading.
        const SystemdServiceBackend backend(fake.program(), ServiceAllowList());
        const auto [list, error] = backend.listServices();
        QCOMPARE(error.errorCode(), base::OK);
        // The fixture has seven units. Five of them are compared field by field below.
        QCOMPARE(int(list.size()), 7);
        struct Expected
        {
            const char* name;
            const char* display;
            int state;
            int startType;
            int accept;
            int pid;
        };
        const Expected expected[] = {
            {"demo.service", "Demo daemon", 1, 2, 1, -1},
            {"web.service", "Web server for the lab", 4, 3, 1, 321},
            {"old.service", "Retired job", 1, 4, 1, -1},
            {"gen.service", "Generated unit", 2, 3, 1, -1},
            {"quiet.service", "", 3, 4, 0, -1},
        };
        for (const Expected& unit : expected) {
            const Service* service = find(list, unit.name);
            // The null check ends the test with the unit's name before the pointer is used.
            QVERIFY2(service, unit.name);
            QCOMPARE(service->display, QString(unit.display));
            QCOMPARE(service->state, unit.state);
            QCOMPARE(service->startType, unit.startType);
            QCOMPARE(service->accept, unit.accept);
            QCOMPARE(service->pid, unit.pid);
            // The record's type has no counterpart in this output and stays at its default, so it
            // is not sent to the console.
            QCOMPARE(service->type, 0);
        }
        const QList<QStringList> calls = fake.calls();
        // A listing takes two runs however many units there are: the first finds the names and
        // states, the second asks for the remaining properties of all of them at once.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0], (QStringList{"list-units", "--type=service", "--all", "--plain", "--no-legend", "--no-pager"}));
        QCOMPARE(calls[1].mid(0, 3), (QStringList{"show", "--property=Id,UnitFileState,MainPID,CanStop", "--"}));
        // Three fixed arguments and then the seven names. The "--" ends the options, so nothing
        // after it is read as one.
        QCOMPARE(calls[1].size(), 3 + 7);
        // Its environment is PATH and LANG=C alone.
        const QJsonObject environment = fake.records().first().value("env").toObject();
        // The keys come back sorted. LANG=C keeps the messages in English, which matters because
        // errorOf() goes by their wording.
        QCOMPARE(environment.keys(), (QStringList{"LANG", "PATH"}));
        QCOMPARE(environment.value("LANG"), QJsonValue("C"));
    }

    // The whole path of a start: the request crosses the session, the backend runs the fake
    // program, the task reads the state until it settles, and the end comes back as a push.
    void startThroughASession()
    {
        FakeSystemctl fake(fixtureUnits());
        QVERIFY(fake.isValid());
        ServiceSession session(
            std::make_shared<SystemdServiceBackend>(fake.program(), ServiceAllowList({"demo"})));
        auto answers = Responses::make();
        auto pushed = Responses::make();
        session.remote->subscribeOnProgress("start-1", pushed->callback());
        session.remote->changeServiceState(ServiceRequest{"start-1", "demo", Service::START}, answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 1, kWaitMs);
        QCOMPARE(answers->last().second.errorCode(), base::OK);
        QCOMPARE(answers->last().first.stage, 3);
        // The state right after the command is the pending one. A reading that settles the matter,
        // state 4 with its pid, follows in the push.
        QCOMPARE(answers->last().first.state, 2);
        QCOMPARE(answers->last().first.name, QString("demo.service"));
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        QCOMPARE(pushed->last().second.errorCode(), base::OK);
        QCOMPARE(pushed->last().first.stage, 6);
        QCOMPARE(pushed->last().first.state, 4);
        QCOMPARE(pushed->last().first.pid, 4321);
        QCOMPARE(pushed->last().first.token, QString("start-1"));
        const QList<QStringList> calls = fake.calls();
        // With --no-block systemctl returns without waiting for the unit's job, so the command
        // itself ends quickly. The task then follows the unit through separate "show" calls.
        QCOMPARE(calls.first(), (QStringList{"--no-block", "start", "--", "demo.service"}));
        for (const QStringList& call : calls.mid(1))
            QCOMPARE(call.first(), QString("show"));

        // A query of any unit, and of one the manager does not know.
        session.remote->changeServiceState(ServiceRequest{"q-1", "web", Service::QUERY2}, answers->callback());
        session.remote->changeServiceState(ServiceRequest{"q-2", "ghost", Service::QUERY}, answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 3, kWaitMs);
        // The two queries may be answered in either order, so each answer is recognized by its
        // token and not by its position.
        for (const ServiceResponse& answer : answers->results.mid(1)) {
            if (answer.first.token == "q-1") {
                // A query has nothing to wait for: its first report is also its last, with stage 6
                // if it worked and 7 if it did not.
                QCOMPARE(answer.first.stage, 6);
                QCOMPARE(answer.first.state, 4);
                QCOMPARE(answer.first.pid, 321);
            } else {
                QCOMPARE(answer.first.stage, 7);
                QCOMPARE(answer.second.errorCode(), base::SERVICE_NOT_FOUND);
            }
        }
        // One push for the start and one for each query. The end of a query is pushed too,
        // although its answer already said the same.
        QTRY_COMPARE_WITH_TIMEOUT(session.pushes().size(), 3, kWaitMs);
    }

    // The same refusals as in namesAndTheAllowList, now with a real program behind the backend:
    // the point is that no process is started.
    void refusedBeforeSystemctlRuns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("code");
        QTest::newRow("not listed") << "web" << 2 << 3006;
        QTest::newRow("an option") << "-x" << 0 << 3;
        QTest::newRow("a command separator") << "a;b" << 0 << 3;
        QTest::newRow("an option in a query") << "--version" << 4 << 3;
    }

    void refusedBeforeSystemctlRuns()
    {
        QFETCH(QString, name);
        QFETCH(int, command);
        QFETCH(int, code);
        FakeSystemctl fake(fixtureUnits());
        // "-x" and "a;b" are entered in the list on purpose. Listing an invalid name does not make
        // it usable.
        ServiceSession session(
            std::make_shared<SystemdServiceBackend>(fake.program(), ServiceAllowList({"demo", "-x", "a;b"})));
        auto answers = Responses::make();
        session.remote->changeServiceState(ServiceRequest{"t", name, Service::Command(command)}, answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 1, kWaitMs);
        QCOMPARE(int(answers->last().second.errorCode()), code);
        // A process or a push that came late would show up in this time, so the two checks below
        // do not pass just by being early.
        QTest::qWait(50);
        QVERIFY(fake.records().isEmpty());
        QVERIFY(session.pushes().isEmpty());
    }

    // The last column counts the runs of systemctl. systemd has no pausing of services, so pause
    // and resume fail without one, and a refused command must not be followed by a reading of the
    // state.
    void commandsThatEndInFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("calls");
        QTest::newRow("pause") << "demo" << 3 << 4013 << "The service cannot be paused" << 0;
        QTest::newRow("resume") << "demo" << 1 << 4013 << "The service cannot be paused" << 0;
        QTest::newRow("the manager refuses") << "locked" << 0 << 1001 << "Failed to start locked.service: Access denied"
                                             << 1;
        // The row uses restart to show that the verb in the message follows the command.
        QTest::newRow("a unit the manager does not know")
            << "ghost" << 6 << 4000 << "Failed to restart ghost.service: Unit ghost.service not found." << 1;
    }

    void commandsThatEndInFailure()
    {
        QFETCH(QString, name);
        QFETCH(int, command);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, calls);
        FakeSystemctl fake(fixtureUnits());
        ServiceSession session(std::make_shared<SystemdServiceBackend>(fake.program(),
                                                                       ServiceAllowList({"demo", "locked", "ghost"})));
        auto answers = Responses::make();
        auto pushed = Responses::make();
        session.remote->subscribeOnProgress("t", pushed->callback());
        session.remote->changeServiceState(ServiceRequest{"t", name, Service::Command(command)}, answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        // The failure is the first report and the last one at once, so the answer and the push
        // have to agree in stage, code and text.
        for (const ServiceResponse& response : {answers->last(), pushed->last()}) {
            QCOMPARE(response.first.stage, 7);
            QCOMPARE(int(response.second.errorCode()), code);
            QCOMPARE(response.second.text(), text);
        }
        QCOMPARE(fake.calls().size(), calls);
    }

    void aStartThatNeverSettlesTimesOut()
    {
        FakeSystemctl fake(fixtureUnits());
        ServiceSession session(
            std::make_shared<SystemdServiceBackend>(fake.program(), ServiceAllowList({"stuck"})));
        // Each reading starts a process, so both numbers are larger here than in the scripted
        // cases: 2500 ms in all and 100 ms between readings.
        session.local->setTaskTiming({2500, 100});
        auto pushed = Responses::make();
        session.remote->subscribeOnProgress("t", pushed->callback());
        session.remote->changeServiceState(ServiceRequest{"t", "stuck", Service::START}, Responses::make()->callback());
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        QCOMPARE(pushed->last().first.stage, 7);
        QCOMPARE(pushed->last().first.state, 2);
        QCOMPARE(pushed->last().second.errorCode(), base::SERVICE_REQUEST_TIMEOUT);
        // The start itself and at least one "show". The exact number depends on how fast processes
        // start.
        QVERIFY(fake.calls().size() >= 2);
    }

    // The verb that is to misbehave, the way it does so, the time limit for one run and the error
    // expected. An empty verb stands for a program that does not exist.
    void misbehavingSystemctl_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("it fails") << "list-units" << "fail" << kWaitMs << 1
                                  << "Failed to connect to bus: No such file or directory";
        // The limit is short because this row has to wait for it to pass, and the number appears
        // again in the text.
        QTest::newRow("it hangs") << "list-units" << "hang" << 1500 << 4 << "systemctl did not answer within 1500 ms";
        // The first run works and the second one floods. The limit is 1024 * 1024 = 1048576 bytes,
        // the value given to the backend below.
        QTest::newRow("it floods its output") << "show" << "flood" << kWaitMs << 1
                                              << "systemctl wrote more than 1048576 bytes";
        QTest::newRow("it is not there") << "" << "" << kWaitMs << 1 << "";
    }

    void misbehavingSystemctl()
    {
        QFETCH(QString, verb);
        QFETCH(QString, fault);
        QFETCH(int, limitMs);
        QFETCH(int, code);
        QFETCH(QString, text);
        QJsonObject table = fixtureUnits();
        table.insert("faults", QJsonObject{{verb, fault}});
        FakeSystemctl fake(table);
        // The suffix gives a path beside the fake where no program exists, so starting it has to
        // fail.
        const QString program = verb.isEmpty() ? fake.program() + ".missing" : fake.program();
        const SystemdServiceBackend backend(program, ServiceAllowList(), ProcessLimits{limitMs, 1024 * 1024});
        QElapsedTimer clock;
        clock.start();
        const auto [list, error] = backend.listServices();
        // A loose bound of 40 seconds. It is there to catch a call that waits for a hanging
        // program, not to measure speed.
        QVERIFY2(clock.elapsed() < 2 * kWaitMs, qPrintable(QString::number(clock.elapsed())));
        // A listing is complete or empty. In the flooding row the names were already known from
        // the first run, and they are still not returned.
        QVERIFY(list.empty());
        QCOMPARE(int(error.errorCode()), code);
        // For the missing program just the beginning is compared, because the text may go on with
        // a reason. The message has the file name without its directory.
        if (text.isEmpty())
            QVERIFY2(error.text().startsWith("systemctl.missing could not be started"), qPrintable(error.text()));
        else
            QCOMPARE(error.text(), text);
        // What ran was killed, not left behind.
        for (const QJsonObject& record : fake.records()) {
            const pid_t pid = pid_t(record.value("pid").toInt());
            // A pid of 0 would make kill() look at the test's own process group, and the check
            // below would then mean nothing.
            QVERIFY(pid > 0);
            // Signal 0 sends nothing and only asks whether the process exists. One that ended but
            // was not yet waited for still exists, so this also demands that it was reaped.
            QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, kWaitMs);
        }
    }

    // ---- the real systemctl ---------------------------------------------------

    void realSystemctlLists()
    {
        // Both are needed: systemd as the running manager and the program at its default path.
        // Otherwise the test is skipped and does not count as a failure.
        if (!SystemdServiceBackend::isSystemdRunning() || !QFile::exists(SystemdServiceBackend::kDefaultSystemctl))
            QSKIP("this machine does not run systemd");
        const SystemdServiceBackend backend(SystemdServiceBackend::kDefaultSystemctl, ServiceAllowList());
        const auto [list, error] = backend.listServices();
        QCOMPARE(error.errorCode(), base::OK);
        QVERIFY(!list.empty());
        for (const Service& service : list) {
            QVERIFY2(service.name.endsWith(".service"), qPrintable(service.name));
            // The units differ from machine to machine, so just the range is checked: 0 for an
            // unknown word, up to PAUSED as the highest state.
            QVERIFY(service.state >= 0 && service.state <= Service::PAUSED);
        }
    }
};

// The test class is declared in a source file and not in a header, so the moc output has to be
// included after it, as the next line does.
KV_TEST_MAIN_CORE(TestServiceInfo)
#include "tst_serviceinfo.moc"
