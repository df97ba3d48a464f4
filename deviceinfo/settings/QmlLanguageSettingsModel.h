#pragma once

#include "deviceinfo/settings/CodeChoice.h"
#include "deviceinfo/settings/QmlSettingsModel.h"

#include <QJsonArray>

#include <functional>

namespace qml::settings {

// The interface language: the list of languages, the selection by code and
// the restart notice. A selection other than the loaded one is a
// modification that needs a restart. GUI thread only.
class QmlLanguageSettingsModel : public QmlSettingsModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray languageList READ languageList NOTIFY languageListChanged)
    Q_PROPERTY(int currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(int currentLanguageIndex READ currentLanguageIndex WRITE setCurrentLanguageIndex
                   NOTIFY currentLanguageIndexChanged)
    Q_PROPERTY(bool languageChangingSheduled READ languageChangingSheduled WRITE setLanguageChangingSheduled
                   NOTIFY languageChangingSheduledChanged)

public:
    // Read hook: fills the list and the selection. Write hook: stores the
    // selection. Either answers whether it succeeded.
    using ModelHook = std::function<bool(QmlLanguageSettingsModel& model)>;

    explicit QmlLanguageSettingsModel(QObject* parent = nullptr);

    void setModelReader(ModelHook reader) { m_modelReader = std::move(reader); }
    void setModelWriter(ModelHook writer) { m_modelWriter = std::move(writer); }

    QJsonArray languageList() const { return m_choice.list(); }
    void setLanguageList(const QJsonArray& list);
    int currentLanguage() const { return m_choice.current(); }
    void setCurrentLanguage(int code);
    int currentLanguageIndex() const { return m_choice.currentIndex(); }
    void setCurrentLanguageIndex(int index);
    // True from the store of another language than the one the program runs
    // with until the store of that language again.
    bool languageChangingSheduled() const { return m_languageChangingSheduled; }
    void setLanguageChangingSheduled(bool scheduled);

    void updateOrigins() { m_choice.updateOrigin(); }

    static void register_type();

signals:
    void languageListChanged();
    void currentLanguageChanged();
    void currentLanguageIndexChanged();
    void languageChangingSheduledChanged();

protected:
    bool doRead(const QVariantMap& data) override;
    bool doWrite(QVariantMap& data) override;

private:
    void followSelection();

    ModelHook m_modelReader;
    ModelHook m_modelWriter;
    CodeChoice m_choice;
    int m_scheduledLanguage = -1;
    bool m_languageChangingSheduled = false;
};

} // namespace qml::settings
