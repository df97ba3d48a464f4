/*
 * Walks the body once with a cursor over its bytes and records offsets, without building any JSON
 * values. The function at the end steps through the top-level members and asks the scanner where
 * each name or value stops. A failed step ends the walk with no result, since offsets from
 * half-read text would be of no use. The scanner finds boundaries and does not validate, so a bare
 * word counts as a value.
 */
#include "signalling/devices/PageSlices.h"

namespace {

class Scanner {
public:
    // Keeps only a pointer into json, so the array must outlive the scanner and stay unchanged.
    explicit Scanner(const QByteArray& json)
        : m_text(json.constData())
        , m_size(json.size())
    {
    }

    int at() const { return m_at; }
    bool atEnd() const { return m_at >= m_size; }
    // The '\0' given at the end matches no character the callers look for, so take() and string()
    // fail there without a bounds check of their own.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    bool take(char c)
    {
        skipSpace();
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    // A string from its opening quote; escaped tells whether it had escapes.
    bool string(QByteArray* raw = nullptr, bool* escaped = nullptr)
    {
        if (peek() != '"')
            return false;
        const int begin = ++m_at;
        bool hadEscape = false;
        while (!atEnd() && peek() != '"') {
            // The character after a backslash is stepped over unseen, so \" does not close the
            // string. A backslash as the last byte carries the cursor one past the size, which is
            // why atEnd() tests with >=.
            if (peek() == '\\') {
                hadEscape = true;
                ++m_at;
            }
            ++m_at;
        }
        if (atEnd())
            return false;
        if (raw)
            *raw = QByteArray(m_text + begin, m_at - begin);
        if (escaped)
            *escaped = hadEscape;
        ++m_at;
        return true;
    }

    bool value()
    {
        skipSpace();
        const char c = peek();
        if (c == '"')
            return string();
        if (c == '{' || c == '[')
            return nested();
        const int begin = m_at;
        while (!atEnd() && peek() != ',' && peek() != '}' && peek() != ']' && peek() != ' ' && peek() != '\t'
               && peek() != '\n' && peek() != '\r')
            ++m_at;
        // An empty run is a failure: after the comma in [1,] the scan meets ']' at once and the
        // whole body is refused.
        return m_at > begin;
    }

private:
    bool nested()
    {
        // Strings are skipped whole so that brackets inside them are not counted. For {"a":[1]}
        // the depth runs 1, 2, 1, 0.
        int depth = 0;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                if (!string())
                    return false;
                continue;
            }
            ++m_at;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return true;
        }
        return false;
    }

    const char* m_text;
    int m_size;
    int m_at = 0;
};

} // namespace

std::optional<std::vector<std::pair<int, int>>> dataElementSlices(const QByteArray& json)
{
    Scanner scan(json);
    if (!scan.take('{'))
        return std::nullopt;
    std::optional<std::vector<std::pair<int, int>>> found;
    if (scan.take('}'))
        return found;
    do {
        scan.skipSpace();
        QByteArray key;
        bool escaped = false;
        if (!scan.string(&key, &escaped) || !scan.take(':'))
            return std::nullopt;
        scan.skipSpace();
        // A name with escapes may be "data" all the same ("dat\u0061"), and
        // the last "data" is the one that counts: the parse knows which.
        if (escaped)
            return std::nullopt;
        if (key != "data" || scan.peek() != '[') {
            // A later "data" that is no list cancels an earlier one: {"data":[1],"data":2} yields
            // nothing.
            if (key == "data")
                found.reset();
            if (!scan.value())
                return std::nullopt;
            // In a do-while this jumps to the condition, so the comma is still consumed.
            continue;
        }
        scan.take('[');
        std::vector<std::pair<int, int>> slices;
        if (!scan.take(']')) {
            do {
                scan.skipSpace();
                // Taken after the spaces, so a slice holds the element alone: {"data":[1, 22]}
                // gives [9,10) and [12,14).
                const int begin = scan.at();
                if (!scan.value())
                    return std::nullopt;
                slices.emplace_back(begin, scan.at());
            } while (scan.take(','));
            if (!scan.take(']'))
                return std::nullopt;
        }
        found = std::move(slices);
    } while (scan.take(','));
    if (!scan.take('}'))
        return std::nullopt;
    return found;
}
