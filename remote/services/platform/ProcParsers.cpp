/*
 * Turns the text of kernel files into numbers and records, without opening any file itself. Most
 * parsers walk their text through forEachLine and pick lines by prefix; parseNumber and
 * parseProcessStat put one Cursor on a single value or record. A Cursor only moves forward and
 * stops at its end pointer, so the text needs no closing zero byte. The parsers share no state,
 * and names and mount fields are copied out, so a result stays valid after the text is gone.
 */
#include "remote/services/platform/ProcParsers.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace remote::procfs {

namespace {

// A cursor over one text; numbers saturate instead of overflowing.
class Cursor
{
public:
    // Both pointers are borrowed, so the text must outlive the cursor. `end` is one past the last
    // byte and is not read.
    Cursor(const char* begin, const char* end) : m_at(begin), m_end(end) {}

    bool atEnd() const { return m_at >= m_end; }
    void skipBlanks()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t'))
            ++m_at;
    }
    // An unsigned decimal after blanks; a leading "-" reads as 0.
    bool number(quint64& value)
    {
        skipBlanks();
        bool negative = false;
        if (m_at < m_end && *m_at == '-') {
            negative = true;
            ++m_at;
        }
        const char* first = m_at;
        quint64 result = 0;
        while (m_at < m_end && *m_at >= '0' && *m_at <= '9') {
            const unsigned digit = unsigned(*m_at - '0');
            // Tested before multiplying, since the product could wrap. The maximum is
            // 18446744073709551615: after 1844674407370955161 a digit 5 still fits exactly, while
            // a digit 6 saturates. Once at the maximum, further digits leave it there.
            result = result > (std::numeric_limits<quint64>::max() - digit) / 10 ? std::numeric_limits<quint64>::max()
                                                                                  : result * 10 + digit;
            ++m_at;
        }
        // Without a digit `value` keeps what the caller put there, but blanks and a sign are
        // already consumed.
        if (m_at == first)
            return false;
        // The digits behind a minus are consumed as well, so the fields after a value such as -1
        // keep their place.
        value = negative ? 0 : result;
        return true;
    }
    // A field up to the next blank.
    bool skipField()
    {
        skipBlanks();
        const char* first = m_at;
        // A newline ends a field but is not skipped as a blank, so a second call at the end of a
        // line returns false.
        while (m_at < m_end && *m_at != ' ' && *m_at != '\t' && *m_at != '\n')
            ++m_at;
        return m_at != first;
    }
    const char* position() const { return m_at; }

private:
    const char* m_at;
    const char* m_end;
};

// Calls `line` with the start and end of every line.
template <typename Line>
void forEachLine(const QByteArray& text, Line line)
{
    const char* at = text.constData();
    const char* const end = at + text.size();
    while (at < end) {
        const char* stop = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        // A last line without a newline runs to the end of the text. Setting `at` past it then
        // ends the loop, and a text that does end in a newline gives no extra empty line.
        if (!stop)
            stop = end;
        line(at, stop);
        at = stop + 1;
    }
}

bool startsWith(const char* begin, const char* end, const char* prefix)
{
    // The length is compared first, so that memcmp does not read beyond a line shorter than the
    // prefix.
    const size_t length = std::strlen(prefix);
    return size_t(end - begin) >= length && std::memcmp(begin, prefix, length) == 0;
}

// "Key:   1234 kB"
bool readKb(const char* begin, const char* end, const char* key, quint64& value)
{
    if (!startsWith(begin, end, key))
        return false;
    Cursor cursor(begin + std::strlen(key), end);
    return cursor.number(value);
}

// The kernel writes a blank inside a mount field as \040, because plain blanks separate the
// fields. Here that becomes (0 << 6) | (4 << 3) | 0 = 32. The first digit may be at most 3, which
// keeps the value within a byte: \377 gives 255. A backslash without three such digits is copied
// unchanged.
QByteArray unescapeMountField(const char* begin, const char* end)
{
    QByteArray field;
    field.reserve(int(end - begin));
    for (const char* at = begin; at < end; ++at) {
        if (*at == '\\' && end - at >= 4 && at[1] >= '0' && at[1] <= '3' && at[2] >= '0' && at[2] <= '7'
            && at[3] >= '0' && at[3] <= '7') {
            field.append(char(((at[1] - '0') << 6) | ((at[2] - '0') << 3) | (at[3] - '0')));
            // Skips the three digits; the loop's own step passes the fourth character.
            at += 3;
        } else {
            field.append(*at);
        }
    }
    return field;
}

} // namespace

bool parseMemInfo(const QByteArray& text, MemInfo& info)
{
    bool total = false;
    bool available = false;
    forEachLine(text, [&](const char* begin, const char* end) {
        // The first line that parses wins. When only one of the two is found, its value is already
        // in `info` although the result is false.
        if (!total)
            total = readKb(begin, end, "MemTotal:", info.totalKb);
        if (!available)
            available = readKb(begin, end, "MemAvailable:", info.availableKb);
    });
    return total && available;
}

bool parseCpuStat(const QByteArray& text, CpuStat& stat)
{
    bool found = false;
    stat.processors = 0;
    stat.bootTime = 0;
    forEachLine(text, [&](const char* begin, const char* end) {
        // The blank in the prefix tells the line of totals from "cpu0", "cpu1" and so on, which
        // the next branch counts.
        if (startsWith(begin, end, "cpu ") && !found) {
            Cursor cursor(begin + 3, end);
            quint64* const fields[] = {&stat.times.user,   &stat.times.nice,   &stat.times.system,
                                       &stat.times.idle,   &stat.times.iowait, &stat.times.irq,
                                       &stat.times.softirq, &stat.times.steal};
            // Clears values left by the caller or by an earlier line that was too short, so fields
            // this line lacks read as 0.
            stat.times = CpuTimes();
            int read = 0;
            for (quint64* field : fields) {
                if (!cursor.number(*field))
                    break;
                ++read;
            }
            // With "cpu 10 2 5 80" four numbers are read: idle becomes 80, iowait to steal stay 0,
            // and the line is accepted. After a shorter line a later "cpu " line is still tried.
            found = read >= 4;
        } else if (startsWith(begin, end, "cpu") && end - begin > 3 && begin[3] >= '0' && begin[3] <= '9') {
            ++stat.processors;
        } else if (startsWith(begin, end, "btime ")) {
            Cursor cursor(begin + 6, end);
            cursor.number(stat.bootTime);
        }
    });
    return found;
}

CpuClock parseCpuInfo(const QByteArray& text)
{
    CpuClock clock;
    double sum = 0;
    int count = 0;
    forEachLine(text, [&](const char* begin, const char* end) {
        if (!startsWith(begin, end, "cpu MHz"))
            return;
        // The key is padded before its colon, so the value is found from the colon and not from
        // the length of the key.
        const char* colon = static_cast<const char*>(std::memchr(begin, ':', size_t(end - begin)));
        if (!colon)
            return;
        Cursor cursor(colon + 1, end);
        quint64 whole = 0;
        if (!cursor.number(whole))
            return;
        // The fraction only rounds.
        const char* dot = cursor.position();
        // One digit decides the rounding: "2893.500" gives 2894 and "2893.437" gives 2893. The
        // test against `end` comes first, since the number may be the last thing on the line.
        const double mhz = double(whole) + (dot + 1 < end && *dot == '.' && dot[1] >= '5' ? 1.0 : 0.0);
        // A value that int cannot hold would make the conversion below undefined; such a line
        // counts in neither the mean nor the maximum.
        if (mhz > double(std::numeric_limits<int>::max()))
            return;
        sum += mhz;
        ++count;
        clock.maxMhz = std::max(clock.maxMhz, int(mhz));
    });
    // Guards the division. Two lines of 2894 and 800 give a mean of 1847 and a maximum of 2894.
    if (count > 0)
        clock.currentMhz = int(std::lround(sum / count));
    return clock;
}

bool parseNumber(const QByteArray& text, quint64& number)
{
    Cursor cursor(text.constData(), text.constData() + text.size());
    if (!cursor.number(number))
        return false;
    // Only white space may follow: "1800000\n" is accepted and "1800 MHz" is not. `number` has
    // been written even when the rest is refused.
    const QByteArray rest = QByteArray(cursor.position(), int(text.constData() + text.size() - cursor.position()));
    return rest.trimmed().isEmpty();
}

std::vector<MountEntry> parseMounts(const QByteArray& text)
{
    std::vector<MountEntry> mounts;
    forEachLine(text, [&](const char* begin, const char* end) {
        // Start and end of each field, pointing into the text. Decoding waits until all four are
        // found, since a decoded blank would look like a separator.
        const char* fields[4][2];
        Cursor cursor(begin, end);
        for (auto& field : fields) {
            cursor.skipBlanks();
            field[0] = cursor.position();
            if (!cursor.skipField())
                return;
            field[1] = cursor.position();
        }
        mounts.push_back(MountEntry{unescapeMountField(fields[0][0], fields[0][1]),
                                    unescapeMountField(fields[1][0], fields[1][1]),
                                    unescapeMountField(fields[2][0], fields[2][1]),
                                    unescapeMountField(fields[3][0], fields[3][1])});
    });
    return mounts;
}

bool parseProcessStat(const char* text, int size, ProcessStat& stat)
{
    if (!text || size <= 0)
        return false;
    const char* const end = text + size;
    const char* open = static_cast<const char*>(std::memchr(text, '(', size_t(size)));
    if (!open)
        return false;
    // Searches backwards for the last ")", with `close` one past the candidate. In "12 (a) (b) S
    // 1" this gives the name "a) (b"; stopping at the first ")" would shift every later field.
    const char* close = end;
    while (close > open + 1 && close[-1] != ')')
        --close;
    if (close <= open + 1 || close[-1] != ')')
        return false;
    --close; // at the last ")"
    stat.name = QByteArray(open + 1, int(close - open - 1));

    // Fields from the third on: state, then numbers. Index 0 here is field 3.
    Cursor cursor(close + 1, end);
    cursor.skipBlanks();
    if (cursor.atEnd())
        return false;
    stat.state = *cursor.position();
    if (!cursor.skipField())
        return false;
    // Fields are known only by their position, so each one up to the 24th must be read even though
    // few are kept. On a line that breaks off, the result is false but `stat` already holds the
    // fields read so far.
    quint64 value = 0;
    for (int field = 4; field <= 24; ++field) {
        if (!cursor.number(value))
            return false;
        switch (field) {
        case 4: stat.parentPid = value; break;
        case 9: stat.flags = value; break;
        case 14: stat.userTicks = value; break;
        case 15: stat.systemTicks = value; break;
        case 22: stat.startTicks = value; break;
        case 24: stat.rssPages = value; break;
        default: break;
        }
    }
    return true;
}

} // namespace remote::procfs
