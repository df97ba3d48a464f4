// kv_fake_systemctl: a stand-in for systemctl in tests. It serves the unit
// table of a JSON file and keeps the state changes of start, stop and
// restart there, so that a started unit goes through "activating" to
// "active" after its "startDelayMs" (never when it is negative). It appends
// every call, its arguments, environment and process id, as one JSON line to
// a record file, and fails, hangs or floods its output for the verbs the
// table's "faults" name. The two files are named by KV_FAKE_SYSTEMCTL_UNITS
// and KV_FAKE_SYSTEMCTL_CALLS; the service backend runs its program with a
// bare environment, so without them the fake takes "units.json" and
// "calls.jsonl" beside the path it was started as (a link to it in a test's
// folder).
//
// The table: {"units": [{"name", "description", "load", "active", "sub",
// "fileState", "pid", "canStop", "startDelayMs", "stopDelayMs", "refuse"}],
// "faults": {"<verb>": "fail" | "hang" | "flood"}}.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>


extern char** environ;

// The sanitizer build runs this child with a bare environment too.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

const char kUnitsVariable[] = "KV_FAKE_SYSTEMCTL_UNITS";
const char kCallsVariable[] = "KV_FAKE_SYSTEMCTL_CALLS";

enum Exit { Ok = 0, Failed = 1, NoPermission = 4, NotInstalled = 5 };

// The file a variable names, or `fallback` beside the started path.
QString fileOf(const char* variable, const char* fallback)
{
    const QByteArray named = qgetenv(variable);
    if (!named.isEmpty())
        return QFile::decodeName(named);
    const QString started = QCoreApplication::arguments().value(0);
    return QFileInfo(started).absoluteDir().filePath(QString::fromLatin1(fallback));
}

void print(FILE* stream, const QByteArray& text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fflush(stream);
}

void record(const QStringList& arguments)
{
    const QString path = fileOf(kCallsVariable, "calls.jsonl");
    QJsonObject environment;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const int equals = text.indexOf('=');
        environment.insert(QString::fromLocal8Bit(text.left(equals)), QString::fromLocal8Bit(text.mid(equals + 1)));
    }
    const QJsonObject call{{"args", QJsonArray::fromStringList(arguments)},
                           {"env", environment},
                           {"pid", QCoreApplication::applicationPid()}};
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
}

class Table
{
public:
    explicit Table(QString path) : m_path(std::move(path))
    {
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly))
            m_json = QJsonDocument::fromJson(file.readAll()).object();
        m_units = m_json.value("units").toArray();
    }

    QString fault(const QString& verb) const { return m_json.value("faults").toObject().value(verb).toString(); }

    int count() const { return m_units.size(); }
    int find(const QString& name) const
    {
        for (int i = 0; i < m_units.size(); ++i) {
            if (m_units.at(i).toObject().value("name").toString() == name)
                return i;
        }
        return -1;
    }

    // The unit as it stands now: a transition that is due has happened.
    QJsonObject unit(int index) const
    {
        QJsonObject unit = m_units.at(index).toObject();
        const QJsonObject pending = unit.value("pending").toObject();
        if (!pending.isEmpty() && pending.value("atMs").toDouble() <= double(QDateTime::currentMSecsSinceEpoch())) {
            for (auto field = pending.constBegin(); field != pending.constEnd(); ++field)
                unit.insert(field.key(), field.value());
            unit.remove("pending");
        }
        return unit;
    }

    void setUnit(int index, const QJsonObject& unit) { m_units.replace(index, unit); }

    bool save()
    {
        m_json.insert("units", m_units);
        QSaveFile file(m_path);
        return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(m_json).toJson()) >= 0 && file.commit();
    }

private:
    QString m_path;
    QJsonObject m_json;
    QJsonArray m_units;
};

QByteArray unitLine(const QJsonObject& unit)
{
    return QStringLiteral("%1 %2 %3 %4 %5\n")
        .arg(unit.value("name").toString(), unit.value("load").toString("loaded"),
             unit.value("active").toString("inactive"), unit.value("sub").toString("dead"),
             unit.value("description").toString())
        .toUtf8();
}

QString property(const QJsonObject& unit, bool known, const QString& name)
{
    if (name == "Id")
        return unit.value("name").toString();
    if (name == "Description")
        return unit.value("description").toString();
    if (name == "LoadState")
        return known ? unit.value("load").toString("loaded") : QStringLiteral("not-found");
    if (name == "ActiveState")
        return unit.value("active").toString("inactive");
    if (name == "SubState")
        return unit.value("sub").toString("dead");
    if (name == "UnitFileState")
        return unit.value("fileState").toString();
    if (name == "MainPID")
        return QString::number(unit.value("pid").toInt());
    if (name == "CanStop")
        return unit.value("canStop").toBool(true) ? QStringLiteral("yes") : QStringLiteral("no");
    return QString();
}

int show(const Table& table, const QStringList& properties, const QStringList& units)
{
    QByteArray out;
    for (const QString& name : units) {
        if (!out.isEmpty())
            out += '\n';
        const int index = table.find(name);
        const QJsonObject unit = index >= 0 ? table.unit(index) : QJsonObject{{"name", name}};
        for (const QString& key : properties)
            out += (key + '=' + property(unit, index >= 0, key) + '\n').toUtf8();
    }
    print(stdout, out);
    return Ok;
}

// Start, stop and restart of one unit: the state it moves to now and the
// one it reaches after its delay.
int change(Table& table, const QString& verb, const QString& name)
{
    const int index = table.find(name);
    if (index < 0) {
        print(stderr, QStringLiteral("Failed to %1 %2: Unit %2 not found.\n").arg(verb, name).toUtf8());
        return NotInstalled;
    }
    QJsonObject unit = table.unit(index);
    if (unit.value("refuse").toBool()) {
        print(stderr, QStringLiteral("Failed to %1 %2: Access denied\nSee system logs for details.\n")
                          .arg(verb, name)
                          .toUtf8());
        return NoPermission;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool starting = verb != "stop";
    const int delay = unit.value(starting ? "startDelayMs" : "stopDelayMs").toInt(0);
    unit.insert("active", starting ? "activating" : "deactivating");
    unit.insert("sub", starting ? "start" : "stop");
    QJsonObject pending{{"active", starting ? "active" : "inactive"},
                        {"sub", starting ? "running" : "dead"},
                        {"pid", starting ? unit.value("runPid").toInt(4242) : 0},
                        {"atMs", delay < 0 ? 1e300 : double(now + delay)}};
    unit.insert("pending", pending);
    table.setUnit(index, unit);
    return table.save() ? Ok : Failed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    record(arguments);

    QString verb;
    QStringList properties;
    QStringList units;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && argument.startsWith("--")) {
            if (argument.startsWith("--property="))
                properties = argument.mid(int(qstrlen("--property="))).split(',');
        } else if (verb.isEmpty()) {
            verb = argument;
        } else {
            units.append(argument);
        }
    }

    const QString path = fileOf(kUnitsVariable, "units.json");
    QLockFile lock(path + ".lock");
    lock.lock();
    Table table(path);

    const QString fault = table.fault(verb);
    if (fault == "fail") {
        print(stderr, "Failed to connect to bus: No such file or directory\n");
        return Failed;
    }
    if (fault == "hang") {
        lock.unlock();
        for (;;)
            QThread::sleep(1);
    }
    if (fault == "flood") {
        lock.unlock();
        const QByteArray line(4096, 'x');
        for (;;)
            print(stdout, line + '\n');
    }

    if (verb == "list-units") {
        for (int i = 0; i < table.count(); ++i)
            print(stdout, unitLine(table.unit(i)));
        return Ok;
    }
    if (verb == "show")
        return show(table, properties, units);
    if (verb == "start" || verb == "stop" || verb == "restart") {
        int exit = Ok;
        for (const QString& unit : units)
            exit = std::max(exit, change(table, verb, unit));
        return exit;
    }
    print(stderr, QStringLiteral("Unknown command verb %1.\n").arg(verb).toUtf8());
    return Failed;
}
