/*
 * Keeps the printer selection in a CodeChoice and leaves loading and storing to the hooks. Setters
 * report a change to QML and then recompute the modified flag against the origin. A successful
 * read or write moves that origin to the current selection.
 */
#include "deviceinfo/settings/QmlAdvancedSettingsModel.h"

#include "deviceinfo/settings/SettingsModule.h"


namespace qml::settings {

QmlAdvancedSettingsModel::QmlAdvancedSettingsModel(QObject* parent)
    : QmlSettingsModel(this, parent)
{
}

void QmlAdvancedSettingsModel::register_type()
{
    registerSettingsType<QmlAdvancedSettingsModel>("QmlAdvancedSettingsModel");
}

void QmlAdvancedSettingsModel::setPrinterList(const QJsonArray& list)
{
    m_choice.setList(list);
    emit printerListChanged();
}

void QmlAdvancedSettingsModel::setCurrentPrinter(int code)
{
    if (code == m_choice.current())
        return;
    m_choice.setCurrent(code);
    emit currentPrinterChanged();
    emit currentPrinterIndexChanged();
    // Picking the origin again clears the flag: with origin 2, selecting 0 sets it and going back
    // to 2 resets it.
    setIsModified(m_choice.isModified());
}

void QmlAdvancedSettingsModel::setCurrentPrinterIndex(int index)
{
    const std::optional<int> code = m_choice.codeAt(index);
    // A position without a code, such as -1 for no selection, leaves the current printer alone.
    if (!code)
        return;
    m_choice.setCurrent(*code);
    emit currentPrinterIndexChanged();
    emit currentPrinterChanged();
    setIsModified(m_choice.isModified());
}

bool QmlAdvancedSettingsModel::doRead(const QVariantMap& data)
{
    const bool base = QmlSettingsModel::doRead(data);
    // The hook's answer replaces the base result, which counts only when no hook is set.
    const bool ok = m_modelReader ? m_modelReader(*this) : base;
    if (!ok)
        return false;
    m_choice.updateOrigin();
    emit printerListChanged();
    emit currentPrinterChanged();
    emit currentPrinterIndexChanged();
    return true;
}

bool QmlAdvancedSettingsModel::doWrite(QVariantMap& data)
{
    // On failure the origin stays, so the selection still differs from it and can be saved again.
    if (m_modelWriter && !m_modelWriter(*this))
        return false;
    m_choice.updateOrigin();
    return QmlSettingsModel::doWrite(data);
}

} // namespace qml::settings
