#pragma once

#include "foundation/common/Singleton.h"

#include <QJsonObject>
#include <QString>
#include <QTranslator>

// The one translator of a program: loads the chosen interface language from
// the program's resources and reports and stores the choice as JSON.
class Localizer : public QTranslator
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_LANGUAGE_ID = 9;
    // The language JSON: {"Language": {"languages": [{"name", "code"}...],
    // "current": code}}.
    static const QString KEY_LANGUAGE;
    static const QString KEY_LANGUAGES;
    static const QString KEY_CURRENT;
    static const QString KEY_NAME;
    static const QString KEY_CODE;

    static Localizer* instance();

    // Loads and installs the translation; true when a language is in force.
    bool initialize(const QString& programName);
    QJsonObject configuration() const;
    // Stores "current" of the language JSON; takes effect at the next start.
    bool setConfiguration(const QJsonObject& configuration);

    int currentLanguageId() const { return m_currentId; }

private:
    friend class RMM::Singleton<Localizer>;
    Localizer() = default;

    QString m_programName;
    int m_currentId = 0;
};
