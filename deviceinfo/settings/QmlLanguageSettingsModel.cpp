#include "deviceinfo/settings/QmlLanguageSettingsModel.h"

#include "deviceinfo/settings/SettingsModule.h"


namespace qml::settings {

QmlLanguageSettingsModel::QmlLanguageSettingsModel(QObject* parent)
    : QmlSettingsModel(this, parent)
{
}

void QmlLanguageSettingsModel::register_type()
{
    registerSettingsType<QmlLanguageSettingsModel>("QmlLanguageSettingsModel");
}

void QmlLanguageSettingsModel::setLanguageList(const QJsonArray& list)
{
    m_choice.setList(list);
    emit languageListChanged();
}

void QmlLanguageSettingsModel::setCurrentLanguage(int code)
{
    if (code == m_choice.current())
        return;
    m_choice.setCurrent(code);
    emit currentLanguageChanged();
    emit currentLanguageIndexChanged();
    followSelection();
}

void QmlLanguageSettingsModel::setCurrentLanguageIndex(int index)
{
    const std::optional<int> code = m_choice.codeAt(index);
    if (!code)
        return;
    m_choice.setCurrent(*code);
    emit currentLanguageIndexChanged();
    emit currentLanguageChanged();
    followSelection();
}

void QmlLanguageSettingsModel::setLanguageChangingSheduled(bool scheduled)
{
    if (scheduled == m_languageChangingSheduled)
        return;
    m_languageChangingSheduled = scheduled;
    emit languageChangingSheduledChanged();
}

// Any language but the loaded one waits for a restart.
void QmlLanguageSettingsModel::followSelection()
{
    setIsModified(m_choice.isModified());
    setNeedReboot(m_choice.isModified());
}

bool QmlLanguageSettingsModel::doRead(const QVariantMap& data)
{
    const bool base = QmlSettingsModel::doRead(data);
    const bool ok = m_modelReader ? m_modelReader(*this) : base;
    if (!ok)
        return false;
    m_choice.updateOrigin();
    emit languageListChanged();
    emit currentLanguageChanged();
    emit currentLanguageIndexChanged();
    return true;
}

// The notice records the language loaded before the first change, which is
// the one the program runs with: it goes away only when that language is
// stored again, not when a second change stores the first one once more.
bool QmlLanguageSettingsModel::doWrite(QVariantMap& data)
{
    if (m_modelWriter && !m_modelWriter(*this))
        return false;
    if (!m_languageChangingSheduled && m_choice.isModified()) {
        m_scheduledLanguage = m_choice.origin();
        setLanguageChangingSheduled(true);
    } else if (m_languageChangingSheduled && m_choice.current() == m_scheduledLanguage) {
        m_scheduledLanguage = -1;
        setLanguageChangingSheduled(false);
    }
    m_choice.updateOrigin();
    return QmlSettingsModel::doWrite(data);
}

} // namespace qml::settings
