// Every marked text of each program's sources against the program's .ts file
// of every offered language, with lupdate run over the same sources the
// update_translations target reads. English is the source language: its file
// may leave a text unfinished, so that the source text shows, except a plural
// text, which needs its English forms. The gaps are named one per line, so a
// translator can work from the output:
//   tests/tst_translations complete:Korvinal-da

#include "TsCatalogue.h"

#include "testsupport/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The KV_ names are macros that must expand to string literals, as QStringLiteral accepts nothing
// else; the paths are thus fixed when the test is built.
const QString LUPDATE = QStringLiteral(KV_LUPDATE);
const QString TRANSLATIONS = QStringLiteral(KV_TRANSLATIONS_DIR);
const QString SOURCE_LANGUAGE = QStringLiteral("en");
// Has to change together with the set of .ts files when a language is added or dropped.
constexpr int OFFERED_LANGUAGES = 13;

// Languages whose translators have not finished yet: their gaps are listed
// but expected. Take a language out once its rows pass.
const QStringList BEING_TRANSLATED = {
    QStringLiteral("da"), QStringLiteral("fr"), QStringLiteral("nl"), QStringLiteral("tr"),
    QStringLiteral("ru"), QStringLiteral("zh"), QStringLiteral("ko"),
};

// Takes what follows the last dash: "Korvinal-da.ts" gives "da". A name without a dash comes back
// whole, because lastIndexOf then returns -1 and mid starts at 0.
QString languageOf(const QString& tsFile)
{
    const QString base = QFileInfo(tsFile).completeBaseName();
    return base.mid(base.lastIndexOf(QLatin1Char('-')) + 1);
}

// Returns bare file names, so callers have to put TRANSLATIONS in front. They are sorted by name,
// which lets the language lists of two programs be compared entry by entry.
QStringList filesOf(const QString& program)
{
    return QDir(TRANSLATIONS).entryList({program + QLatin1String("-*.ts")}, QDir::Files, QDir::Name);
}

// A failed check leaves this function alone: the test is marked as failed, but its caller carries
// on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(text), qint64(text.size()));
}

// A small source with a plain, a plural, an accelerated and a rich text, for
// the rules the gaps follow.
const QByteArray PROBE_SOURCE = R"src(#include <QCoreApplication>
QString plain() { return QCoreApplication::translate("Probe", "Copy %1 to %2"); }
QString plural(int n) { return QCoreApplication::translate("Probe", "%n file(s)", nullptr, n); }
QString accelerated() { return QCoreApplication::translate("Probe", "&Open"); }
QString rich() { return QCoreApplication::translate("Probe", "<b>Done</b>"); }
)src";

// The context name has to equal the "Probe" in PROBE_SOURCE, or none of the messages would match
// an extracted one.
QByteArray probeFile(const QByteArray& language, const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language
           + "\">\n<context>\n<name>Probe</name>\n" + messages + "</context>\n</TS>\n";
}

// `translation` begins inside the start tag, so that a type can be given: ">Weg" is a finished
// text, " type=\"unfinished\">" an unfinished empty one. Both arguments go into the XML as they
// are and must be escaped already.
QByteArray message(const QByteArray& source, const QByteArray& translation)
{
    return "<message><source>" + source + "</source><translation" + translation + "</translation></message>\n";
}

const QByteArray GERMAN_PLAIN = message("Copy %1 to %2", ">%1 nach %2 kopieren");
// Written out in full, because message() can make neither the numerus attribute nor the separate
// forms.
const QByteArray GERMAN_PLURAL = "<message numerus=\"yes\"><source>%n file(s)</source><translation>"
                                 "<numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform>"
                                 "</translation></message>\n";
const QByteArray GERMAN_ACCELERATED = message("&amp;Open", ">Ö&amp;ffnen");
const QByteArray GERMAN_RICH = message("&lt;b&gt;Done&lt;/b&gt;", ">&lt;b&gt;Fertig&lt;/b&gt;");

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

    // Runs lupdate with the sources named in the program's .lst file; the "@" tells lupdate to
    // read the names from it. Each program has its own folder under m_work, so the extracted files
    // don't overwrite one another.
    TsCatalogue extractProgram(const QString& program)
    {
        const QString list = QStringLiteral(KV_TRANSLATION_LISTS "/") + program + QLatin1String(".lst");
        QString error;
        const TsCatalogue extracted = extractMarkedTexts(
            LUPDATE, {QStringLiteral("-I"), QStringLiteral(KV_SOURCE_DIR), QLatin1Char('@') + list},
            m_work.filePath(program), &error);
        // QVERIFY2 contains a plain return, which a function with a result can't have, so it sits
        // in a lambda. A failure is recorded there, but this function still goes on to return the
        // empty catalogue.
        [&] { QVERIFY2(error.isEmpty(), qPrintable(error)); }();
        return extracted;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // extractMarkedTexts and writeFile don't create folders, so the ones they write to must
        // exist before the first test runs.
        for (const char* folder : {"Korvinal", "Vistrel", "probe"})
            QVERIFY(QDir(m_work.path()).mkpath(QLatin1String(folder)));
    }

    // Both programs carry the same offered languages, one file each.
    void everyOfferedLanguageHasAFile()
    {
        const QStringList console = filesOf(QStringLiteral("Korvinal"));
        const QStringList viewer = filesOf(QStringLiteral("Vistrel"));
        QCOMPARE(console.size(), OFFERED_LANGUAGES);
        QStringList consoleLanguages, viewerLanguages;
        for (const QString& file : console)
            consoleLanguages << languageOf(file);
        for (const QString& file : viewer)
            viewerLanguages << languageOf(file);
        // Compares the languages themselves, since two lists of 13 could still differ. Both come
        // sorted from filesOf, so the same languages stand in the same places.
        QCOMPARE(viewerLanguages, consoleLanguages);
        QVERIFY(consoleLanguages.contains(SOURCE_LANGUAGE));
    }

    void complete_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("file");
        for (const QString& program : {QStringLiteral("Korvinal"), QStringLiteral("Vistrel")}) {
            for (const QString& file : filesOf(program))
                QTest::newRow(qPrintable(QFileInfo(file).completeBaseName())) << program << file;
        }
    }
    // Extracts the program's texts anew for each row, which makes 26 lupdate runs for two programs
    // with 13 languages each.
    void complete()
    {
        QFETCH(QString, program);
        QFETCH(QString, file);
        const TsCatalogue extracted = extractProgram(program);
        // Stops here when the extraction failed, as the check inside extractProgram can't end this
        // function. Going on with an empty catalogue would report every current text of the file
        // as gone from the sources.
        QVERIFY(!extracted.messages.isEmpty());
        QString error;
        const TsCatalogue translated = TsCatalogue::read(QDir(TRANSLATIONS).filePath(file), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString language = languageOf(file);
        // The language written inside the file must be the one in its name, for the name decides
        // below which rules apply.
        QCOMPARE(translated.language, language);
        const QStringList gaps = translationGaps(file, extracted, translated, language == SOURCE_LANGUAGE);
        // The checks below carry just the number of gaps, so the list is printed beforehand.
        // noquote() keeps its line breaks readable.
        if (!gaps.isEmpty())
            qInfo().noquote() << gaps.join(QLatin1Char('\n'));
        // Applies to the next check alone. If a listed language has no gaps left, that check
        // passes unexpectedly, which QTest counts as a failure, so the language has to come off
        // the list.
        if (BEING_TRANSLATED.contains(language))
            QEXPECT_FAIL("", qPrintable(QStringLiteral("texts still to translate: %1").arg(gaps.size())), Continue);
        QVERIFY2(gaps.isEmpty(),
                 qPrintable(QStringLiteral("texts without a finished translation: %1").arg(gaps.size())));
    }

    // The rules on a small source of the test's own.
    void gapsOfAProbe_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QStringList>("gaps");
        // The start of each expected line, as translationGaps builds it from the file name and the
        // context. Most rows change one thing in the fully translated set, so exactly one line is
        // expected.
        const QString head = QStringLiteral("Probe-xx.ts: context \"Probe\": ");
        QTest::newRow("all translated") << QByteArray("de")
                                        << GERMAN_PLAIN + GERMAN_PLURAL + GERMAN_ACCELERATED + GERMAN_RICH
                                        << QStringList();
        QTest::newRow("a text added without translation")
            << QByteArray("de") << GERMAN_PLAIN + GERMAN_PLURAL + GERMAN_RICH
            << QStringList{head + "\"&Open\" is missing: run the update_translations target"};
        QTest::newRow("unfinished") << QByteArray("de")
                                    << message("Copy %1 to %2", " type=\"unfinished\">") + GERMAN_PLURAL
                                           + GERMAN_ACCELERATED + GERMAN_RICH
                                    << QStringList{head + "\"Copy %1 to %2\" has no finished translation"};
        QTest::newRow("placeholder lost")
            << QByteArray("de")
            << message("Copy %1 to %2", ">%1 kopieren") + GERMAN_PLURAL + GERMAN_ACCELERATED + GERMAN_RICH
            << QStringList{head + "\"Copy %1 to %2\" has placeholders %1 %2 not kept in \"%1 kopieren\""};
        // The second form lacks its %n as well, yet a single gap is expected, because an empty
        // text isn't checked any further.
        QTest::newRow("plural form empty")
            << QByteArray("de")
            << GERMAN_PLAIN
                   + "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n Datei"
                     "</numerusform><numerusform></numerusform></translation></message>\n"
                   + GERMAN_ACCELERATED + GERMAN_RICH
            << QStringList{head + "\"%n file(s)\" has an empty translation"};
        // The source is escaped as "&amp;Open" in the XML, but the gap shows "&Open", the text as
        // read.
        QTest::newRow("accelerator lost")
            << QByteArray("de") << GERMAN_PLAIN + GERMAN_PLURAL + message("&amp;Open", ">Öffnen") + GERMAN_RICH
            << QStringList{head + "\"&Open\" has the accelerator & lost in \"Öffnen\""};
        QTest::newRow("tag lost") << QByteArray("de")
                                  << GERMAN_PLAIN + GERMAN_PLURAL + GERMAN_ACCELERATED
                                         + message("&lt;b&gt;Done&lt;/b&gt;", ">Fertig")
                                  << QStringList{head + "\"<b>Done</b>\" has HTML tags not kept in \"Fertig\""};
        QTest::newRow("text gone from the sources")
            << QByteArray("de")
            << GERMAN_PLAIN + GERMAN_PLURAL + GERMAN_ACCELERATED + GERMAN_RICH + message("Gone", ">Weg")
            << QStringList{head + "\"Gone\" is no longer in the sources: run the update_translations target"};
        // English shows the source text of what it leaves unfinished, but a
        // plural text needs its forms.
        const QByteArray unfinished = " type=\"unfinished\">";
        const QByteArray englishPlain = message("Copy %1 to %2", unfinished) + message("&amp;Open", unfinished)
                                        + message("&lt;b&gt;Done&lt;/b&gt;", unfinished);
        // The same three unfinished texts would be three gaps in another language; here the plural
        // is finished and nothing remains to report.
        QTest::newRow("English leaves plain texts to the source")
            << QByteArray("en")
            << englishPlain
                   + "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n file"
                     "</numerusform><numerusform>%n files</numerusform></translation></message>\n"
            << QStringList();
        // Being the source language doesn't excuse this one: shown as it is, the user would read
        // "%n file(s)" with its bracketed ending.
        QTest::newRow("English plural unfinished")
            << QByteArray("en")
            << englishPlain
                   + "<message numerus=\"yes\"><source>%n file(s)</source><translation type=\"unfinished\">"
                     "</translation></message>\n"
            << QStringList{head + "\"%n file(s)\" has no finished translation"};
    }
    // Writes the probe source and a .ts file, extracts from the first and compares with the
    // second. Opening with WriteOnly empties an existing file, so each row can use the same folder
    // and names again.
    void gapsOfAProbe()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, messages);
        QFETCH(QStringList, gaps);
        const QString folder = m_work.filePath(QStringLiteral("probe"));
        writeFile(folder + QLatin1String("/Probe.cpp"), PROBE_SOURCE);
        writeFile(folder + QLatin1String("/Probe-xx.ts"), probeFile(language, messages));
        QString error;
        const TsCatalogue extracted =
            extractMarkedTexts(LUPDATE, {folder + QLatin1String("/Probe.cpp")}, folder, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // PROBE_SOURCE marks four texts. If lupdate found fewer, the gaps expected by the rows
        // would no longer mean what they say.
        QCOMPARE(extracted.messages.size(), 4);
        const TsCatalogue file = TsCatalogue::read(folder + QLatin1String("/Probe-xx.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The name "Probe-xx.ts" tells nothing about the language, so the row's language column
        // decides whether the source language rules apply.
        QCOMPARE(translationGaps(QStringLiteral("Probe-xx.ts"), extracted, file, language == "en"), gaps);
    }
};

KV_TEST_MAIN_CORE(TestTranslations)
#include "tst_translations.moc"
