#pragma once

// Equal texts of many records kept once: the company, owner, agent version
// and user names that thousands of devices of a page repeat. One thread at
// a time; the texts it hands out are ordinary implicitly shared strings.

#include <QSet>
#include <QString>

class SharedStrings {
public:
    // The kept text equal to text (text itself the first time).
    QString shared(const QString& text);

private:
    QSet<QString> m_texts;
};
