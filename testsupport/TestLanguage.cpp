/*
 * Installs a program's translation for a picture test and collects the texts it lacks. Lookups
 * that m_translation cannot answer fall through to the recorder, which notes them and passes them
 * on; untranslated() then lists them sorted.
 */
#include "testsupport/TestLanguage.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace testsupport {

namespace {
const QString SOURCE_LANGUAGE = QStringLiteral("en");

// Qt's own widgets ask for their texts in their class's context ("QLineEdit",
// "QDialogButtonBox"); this tree's plain QObject::tr goes by "QObject".
bool isQtContext(const QString& context)
{
    // The second letter must be a capital too: "QLineEdit" matches, "Quick" does not.
    static const QRegularExpression qtClass(QStringLiteral("^Q[A-Z]"));
    return context != QLatin1String("QObject") && qtClass.match(context).hasMatch();
}
} // namespace

TestLanguage::TestLanguage(const QString& program)
    : m_code(qEnvironmentVariable("KV_TEST_LANGUAGE", SOURCE_LANGUAGE))
{
    // Qt asks the translator installed last first. The recorder has to go in before m_translation,
    // or it would note texts that do have a translation.
    QCoreApplication::installTranslator(&m_recorder);
    m_installed = m_translation.load(QStringLiteral(":/translations/%1-%2.qm").arg(program, m_code))
                  && QCoreApplication::installTranslator(&m_translation);
}

TestLanguage::~TestLanguage()
{
    QCoreApplication::removeTranslator(&m_translation);
    QCoreApplication::removeTranslator(&m_recorder);
}

QString TestLanguage::pictureName(const QString& stem) const
{
    if (m_code == SOURCE_LANGUAGE)
        return stem + QLatin1String(".png");
    return stem + QLatin1Char('-') + m_code + QLatin1String(".png");
}

QStringList TestLanguage::untranslated() const
{
    // English leaves texts to their source by design.
    if (m_code == SOURCE_LANGUAGE)
        return {};
    return m_recorder.seen();
}

QString TestLanguage::Recorder::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                          int /*n*/) const
{
    const QString where = QString::fromUtf8(context);
    const QString text = QString::fromUtf8(sourceText);
    if (!text.isEmpty() && !isQtContext(where)) {
        // Texts can be asked for from several threads at once, and this const method changes the
        // set.
        QMutexLocker lock(&m_mutex);
        m_seen.insert(where + QLatin1String(": ") + text);
    }
    // A null string means no translation here, so Qt goes on to the translators installed earlier.
    return QString();
}

QStringList TestLanguage::Recorder::seen() const
{
    QMutexLocker lock(&m_mutex);
    QStringList texts(m_seen.begin(), m_seen.end());
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace testsupport
