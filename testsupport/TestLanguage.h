#pragma once

// The interface language of a picture test. KV_TEST_LANGUAGE names it by the
// suffix of the translation files ("de", "ja"); without it the test runs in
// English. The program's translation of that language is installed over the
// ones already in place, and below it a translator that notes every text the
// windows asked for that the translation did not have, so the test can show
// that nothing it drew stayed in English by mistake.

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace testsupport {

class TestLanguage
{
public:
    // `program` names the translation files: "Korvinal", "Vistrel".
    explicit TestLanguage(const QString& program);
    ~TestLanguage();
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    QString code() const { return m_code; }
    bool isInstalled() const { return m_installed; }
    // "<stem>-<code>.png"; in English "<stem>.png", as before languages.
    QString pictureName(const QString& stem) const;
    // "context: text" for each text of this tree's own contexts that was asked
    // for and had no translation; Qt's own classes are left out.
    QStringList untranslated() const;

private:
    class Recorder : public QTranslator
    {
    public:
        QString translate(const char* context, const char* sourceText, const char* disambiguation,
                          int n) const override;
        bool isEmpty() const override { return false; }
        QStringList seen() const;

    private:
        mutable QMutex m_mutex;
        mutable QSet<QString> m_seen;
    };

    QString m_code;
    bool m_installed = false;
    Recorder m_recorder;
    QTranslator m_translation;
};

} // namespace testsupport
