/*
 * Turns the text and exit codes of systemctl into unit rows, property tables, service records and
 * errors. Output is cut into lines first; parseListUnits then reads words by position, while
 * parseShow reads keys and groups them into blocks. serviceOf builds a record from one such block,
 * using the two word tables for the state and the start type. The functions share no changing
 * state, so they may be called in any order.
 */
#include "remote/services/service/SystemctlOutput.h"

#include "remote/base/KeyValue.h"

#include <QStringList>

#include <utility>

namespace remote::service::systemctl {

namespace {

// systemctl's own exit codes for a refusal and an unknown unit.
constexpr int kExitNoPermission = 4;
constexpr int kExitNotInstalled = 5;
// Counted in characters of the decoded text, not in bytes of stderr.
constexpr int kMaxErrorLine = 300;

// Several words may share a code: "reloading" counts as RUNNING because the service goes on
// working meanwhile, and "failed" as STOPPED, so a record does not tell a crash from a normal
// stop.
const base::KeyValuePair<QLatin1String, qint32> kActiveStates[] = {
    {QLatin1String("active"), Service::RUNNING},        {QLatin1String("reloading"), Service::RUNNING},
    {QLatin1String("activating"), Service::START_PENDING}, {QLatin1String("deactivating"), Service::STOP_PENDING},
    {QLatin1String("inactive"), Service::STOPPED},      {QLatin1String("failed"), Service::STOPPED},
};

const base::KeyValuePair<QLatin1String, qint32> kUnitFileStates[] = {
    {QLatin1String("enabled"), Service::START_AUTO},      {QLatin1String("enabled-runtime"), Service::START_AUTO},
    {QLatin1String("static"), Service::START_DEMAND},     {QLatin1String("indirect"), Service::START_DEMAND},
    {QLatin1String("disabled"), Service::START_DISABLED}, {QLatin1String("masked"), Service::START_DISABLED},
    {QLatin1String("masked-runtime"), Service::START_DISABLED},
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The next whitespace-separated word of `line` from `pos`.
QByteArray nextWord(const QByteArray& line, int& pos)
{
    while (pos < line.size() && isSpace(line.at(pos)))
        ++pos;
    // At the end of the line start equals pos and the result is an empty word, which is how
    // callers notice a missing column.
    const int start = pos;
    while (pos < line.size() && !isSpace(line.at(pos)))
        ++pos;
    return line.mid(start, pos - start);
}

bool isStatusMark(const QByteArray& word)
{
    // The dot systemctl puts before failed or missing units.
    return word == "\xe2\x97\x8f" || word == "*";
}

} // namespace

QList<UnitRow> parseListUnits(const QByteArray& output)
{
    QList<UnitRow> rows;
    for (const QByteArray& line : output.split('\n')) {
        int pos = 0;
        QByteArray first = nextWord(line, pos);
        // The mark is a word of its own, so the unit name is the word after it. Without this step
        // each column would shift by one.
        if (isStatusMark(first))
            first = nextWord(line, pos);
        UnitRow row;
        row.name = QString::fromUtf8(first);
        row.load = QString::fromUtf8(nextWord(line, pos));
        row.active = QString::fromUtf8(nextWord(line, pos));
        row.sub = QString::fromUtf8(nextWord(line, pos));
        // Fewer than four words means this is no unit row; the empty piece after the last newline
        // ends here too. "a.service loaded active running My daemon" passes, with sub "running"
        // and description "My daemon".
        if (row.sub.isEmpty())
            continue;
        row.description = QString::fromUtf8(line.mid(pos)).trimmed();
        rows.append(row);
    }
    return rows;
}

QList<Properties> parseShow(const QByteArray& output)
{
    QList<Properties> blocks;
    Properties block;
    for (QByteArray line : output.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty()) {
            // The exchange stores the finished block and leaves an empty one, so several blank
            // lines in a row add nothing to the result.
            if (!block.isEmpty())
                blocks.append(std::exchange(block, Properties()));
            continue;
        }
        const int equals = line.indexOf('=');
        // Only the first "=" separates, so "Description=a=b" gives the value "a=b". A line without
        // a key is skipped, and a key repeated within a block keeps its last value.
        if (equals > 0)
            block.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    if (!block.isEmpty())
        blocks.append(block);
    return blocks;
}

qint32 stateOf(const QString& activeState)
{
    qint32 state = Service::STATE_NONE;
    base::keyToValue(activeState, kActiveStates, state);
    return state;
}

qint32 startTypeOf(const QString& unitFileState)
{
    qint32 startType = Service::kNoStartType;
    base::keyToValue(unitFileState, kUnitFileStates, startType);
    return startType;
}

Service serviceOf(const Properties& properties)
{
    Service service;
    service.name = properties.value(ID);
    service.display = properties.value(DESCRIPTION);
    service.state = stateOf(properties.value(ACTIVE_STATE));
    service.startType = startTypeOf(properties.value(UNIT_FILE_STATE));
    // Without the property, accept keeps the default of Service, so "not reported" stays apart
    // from "cannot be stopped".
    if (properties.contains(CAN_STOP))
        service.accept = properties.value(CAN_STOP) == QLatin1String("yes") ? Service::ACCEPT_STOP : 0;
    bool ok = false;
    const qint32 pid = properties.value(MAIN_PID).toInt(&ok);
    // systemd reports 0 when there is no main process, so "MainPID=0" leaves pid at its default,
    // as does a missing or unreadable number.
    if (ok && pid > 0 && service.state == Service::RUNNING)
        service.pid = pid;
    return service;
}

base::Error errorOf(int exitCode, const QByteArray& err)
{
    QString line;
    for (const QByteArray& candidate : err.split('\n')) {
        line = QString::fromUtf8(candidate).trimmed();
        if (!line.isEmpty())
            break;
    }
    // The cut comes before the searches below, so only words within the kept part can decide the
    // error code.
    line.truncate(kMaxErrorLine);
    if (line.isEmpty())
        line = QStringLiteral("systemctl failed with exit code %1").arg(exitCode);
    const auto says = [&line](const char* words) { return line.contains(QLatin1String(words), Qt::CaseInsensitive); };
    // Exit codes alone do not settle it, so the message is searched as well: exit code 1 with
    // "Unit x.service not found." gives SERVICE_NOT_FOUND. This test runs first and wins when both
    // would match.
    if (exitCode == kExitNotInstalled || says("not found") || says("not loaded"))
        return base::Error(base::SERVICE_NOT_FOUND, line);
    if (exitCode == kExitNoPermission || says("access denied") || says("authentication required"))
        return base::Error(base::ACCESS_DENIED, line);
    return base::Error(base::FAIL, line);
}

} // namespace remote::service::systemctl
