/*
 * Loads .ts files into lists of messages and finds out where a translation falls short of the
 * sources. extractMarkedTexts runs lupdate and passes the file it wrote to TsCatalogue::read,
 * which also loads the translators' files, so both sides have the same form. translationGaps then
 * matches the two by context, source and comment, in both directions, and has faultsOf check the
 * texts of finished messages. The error text is written on failure and otherwise left alone, so a
 * caller must start with an empty string to tell the two apart.
 */
#include "TsCatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Reads one <message> element; the reader stands on its start tag.
TsMessage readMessage(QXmlStreamReader& xml, const QString& context)
{
    // A message without a <translation> element keeps the defaults: current, but not finished.
    TsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    // readNextStartElement returns false at the end of the enclosing element. Each branch
    // therefore has to consume its element completely, or the loop would stop too early.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            // Without a type the message is current and finished, with "unfinished" it is current
            // only, and with "vanished" or "obsolete" it is neither.
            message.current = type != QLatin1String("vanished") && type != QLatin1String("obsolete");
            message.finished = message.current && type != QLatin1String("unfinished");
            if (message.numerus) {
                // Each plural form becomes an entry of its own, and an empty form stays in the
                // list as an empty text, so faultsOf can report it.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.translations << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

// One line per message, whatever line breaks its text holds.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString describe(const QString& fileName, const TsMessage& message)
{
    QString line = fileName + QLatin1String(": context \"") + message.context + QLatin1String("\": \"")
                   + oneLine(message.source) + QLatin1Char('"');
    // The comment is part of the key: two messages may share context and source and differ in it
    // alone.
    if (!message.comment.isEmpty())
        line += QLatin1String(" (comment \"") + oneLine(message.comment) + QLatin1String("\")");
    return line;
}

// The pieces a translation must carry over unchanged, each sorted so that
// their order may follow the language's word order.
QStringList sortedMatches(const QRegularExpression& pattern, const QString& text)
{
    // Repeated matches are kept, so a source with "%1" twice needs it twice in the translation.
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    std::sort(found.begin(), found.end());
    return found;
}

const QRegularExpression& placeholders()
{
    // Matches %n, %1 to %99 and the localized %L1 to %L99. "%L1 of %2" gives "%2" and "%L1" after
    // sorting, while the sign in "100 %" is no match.
    static const QRegularExpression pattern(QStringLiteral("%(n|L?[1-9][0-9]?)"));
    return pattern;
}
const QRegularExpression& htmlTags()
{
    // The whole tag is matched, attributes included, so a changed attribute counts as a lost tag.
    static const QRegularExpression pattern(QStringLiteral("<[^<>]+>"));
    return pattern;
}
// "&x" marks x as the accelerator; "&&" is a literal ampersand, "&amp;" and
// its kind are HTML entities.
bool hasAccelerator(const QString& text)
{
    // The "&&" pairs are removed first: "Save && Close" has no accelerator, while "&&&Open" is
    // left with "&Open" and has one. An ampersand before a space, as in "a & b", doesn't count
    // either.
    static const QRegularExpression pattern(QStringLiteral("&(?!&)(?![a-zA-Z]+;|#[0-9]+;)\\S"));
    return pattern.match(QString(text).remove(QLatin1String("&&"))).hasMatch();
}

QStringList faultsOf(const TsMessage& message)
{
    QStringList faults;
    const QStringList wanted = sortedMatches(placeholders(), message.source);
    const QStringList tags = sortedMatches(htmlTags(), message.source);
    for (const QString& translation : message.translations) {
        if (translation.isEmpty()) {
            faults << QStringLiteral("an empty translation");
            // An empty text would also lack every placeholder and tag, so one fault is enough for
            // it.
            continue;
        }
        // For the source "Copy %1 to %2", the translation "%1 kopieren" has just "%1" where "%1
        // %2" is wanted. Each plural form is compared by itself, so each one needs the %n.
        if (sortedMatches(placeholders(), translation) != wanted)
            faults << QLatin1String("placeholders ") + wanted.join(QLatin1Char(' ')) + QLatin1String(" not kept in \"")
                          + oneLine(translation) + QLatin1Char('"');
        // Checked in one direction: a translation may add an accelerator that the source text
        // doesn't have.
        if (hasAccelerator(message.source) && !hasAccelerator(translation))
            faults << QLatin1String("the accelerator & lost in \"") + oneLine(translation) + QLatin1Char('"');
        if (sortedMatches(htmlTags(), translation) != tags)
            faults << QLatin1String("HTML tags not kept in \"") + oneLine(translation) + QLatin1Char('"');
    }
    return faults;
}

} // namespace

TsCatalogue TsCatalogue::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return {};
    }
    TsCatalogue catalogue;
    QXmlStreamReader xml(&file);
    // Input that isn't XML at all has no start element to offer and ends here too.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        *error = path + QLatin1String(": not a translation file");
        return {};
    }
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Filled from <name>, which has to come before the messages, since each message takes the
        // context as it stands when it is read.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                catalogue.messages << readMessage(xml, context);
            else
                xml.skipCurrentElement();
        }
    }
    // The loops above end in the same way on an error as at the end of the file. Without this
    // check, a file cut off in the middle would pass as a shorter catalogue.
    if (xml.hasError()) {
        *error = path + QLatin1String(": ") + xml.errorString();
        return {};
    }
    return catalogue;
}

// The result points into `messages` and is valid as long as that list isn't changed. The plural
// marking isn't part of the comparison, so translationGaps can find a message whose marking
// differs and say so.
const TsMessage* TsCatalogue::find(const TsMessage& key) const
{
    for (const TsMessage& message : messages) {
        if (message.context == key.context && message.source == key.source && message.comment == key.comment)
            return &message;
    }
    return nullptr;
}

TsCatalogue extractMarkedTexts(const QString& lupdate, const QStringList& sourceArguments, const QString& folder,
                               QString* error)
{
    const QString output = QDir(folder).filePath(QStringLiteral("extracted.ts"));
    // lupdate merges into a .ts file that already exists, so texts from an earlier run would
    // remain in the result.
    QFile::remove(output);
    QProcess process;
    // Puts lupdate's error output into the same stream, so readAll() below brings it into the
    // error text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The source arguments must stand before -ts, because lupdate takes the names after it as .ts
    // files.
    process.start(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")}
                               + sourceArguments + QStringList{QStringLiteral("-ts"), output});
    // Waits up to two minutes. waitForFinished also returns false when lupdate couldn't be
    // started; there is no output then, and errorString() gives the reason.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QLatin1String("lupdate failed: ") + QString::fromLocal8Bit(process.readAll()) + process.errorString();
        return {};
    }
    return TsCatalogue::read(output, error);
}

QStringList translationGaps(const QString& fileName, const TsCatalogue& extracted, const TsCatalogue& file,
                            bool sourceLanguage)
{
    QStringList gaps;
    for (const TsMessage& wanted : extracted.messages) {
        const TsMessage* found = file.find(wanted);
        // A text marked as vanished in the file but present in the sources counts as missing,
        // since its translation is no longer in use.
        if (!found || !found->current) {
            gaps << describe(fileName, wanted) + QLatin1String(" is missing: run the update_translations target");
            continue;
        }
        if (found->numerus != wanted.numerus) {
            gaps << describe(fileName, wanted) + QLatin1String(" has changed its plural marking");
            continue;
        }
        // In the source language an unfinished plain text is accepted, and whatever the entry
        // holds isn't checked further.
        if (!found->finished) {
            if (!sourceLanguage || wanted.numerus)
                gaps << describe(fileName, wanted) + QLatin1String(" has no finished translation");
            continue;
        }
        // One line for each fault, so a message with several faults takes several lines.
        for (const QString& fault : faultsOf(*found))
            gaps << describe(fileName, wanted) + QLatin1String(" has ") + fault;
    }
    // The opposite direction: entries the file still holds as current although no source has them.
    // Those already marked vanished or obsolete are left in peace.
    for (const TsMessage& held : file.messages) {
        if (held.current && !extracted.find(held))
            gaps << describe(fileName, held)
                        + QLatin1String(" is no longer in the sources: run the update_translations target");
    }
    return gaps;
}
