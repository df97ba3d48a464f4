#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One Qt Linguist .ts file as the translations test needs it: its language
// and, per message, the key lupdate gives it (context, source text, comment)
// and what the file holds for it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // Neither "unfinished" nor dropped from the sources ("vanished", "obsolete").
    bool finished = false;
    bool current = true;
    // One text, or one per plural form.
    QStringList translations;
};

struct TsCatalogue
{
    QString language;
    QVector<TsMessage> messages;

    // Empty with *error set when the file can't be read or isn't a .ts file.
    static TsCatalogue read(const QString& path, QString* error);
    const TsMessage* find(const TsMessage& key) const;
};

// Runs lupdate over the sources the arguments name into a new .ts file in
// `folder` and reads what it extracted: every marked text, none translated.
TsCatalogue extractMarkedTexts(const QString& lupdate, const QStringList& sourceArguments, const QString& folder,
                               QString* error);

// What keeps `file` from showing every marked text of `extracted` translated,
// one line per message, naming the file, the context and the source text:
// missing or unfinished messages, lost placeholders, accelerators or HTML
// tags, and messages the sources no longer have. A file of the source
// language may leave a text unfinished, so that the source text shows, but
// not a plural one, whose source text is no English sentence.
QStringList translationGaps(const QString& fileName, const TsCatalogue& extracted, const TsCatalogue& file,
                            bool sourceLanguage);
