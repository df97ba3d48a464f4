#pragma once

#include "deviceinfo/settings/CodeChoice.h"
#include "deviceinfo/settings/QmlSettingsModel.h"

#include <QJsonArray>

#include <functional>

namespace qml::settings {

// The default printer: the system's printers and the selection by position.
// A selection other than the loaded one is a modification; it never needs a
// restart. GUI thread only.
class QmlAdvancedSettingsModel : public QmlSettingsModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray printerList READ printerList NOTIFY printerListChanged)
    Q_PROPERTY(int currentPrinter READ currentPrinter WRITE setCurrentPrinter NOTIFY currentPrinterChanged)
    Q_PROPERTY(int currentPrinterIndex READ currentPrinterIndex WRITE setCurrentPrinterIndex
                   NOTIFY currentPrinterIndexChanged)

public:
    // Read hook: fills the list and the selection. Write hook: stores the
    // selection. Either answers whether it succeeded.
    using ModelHook = std::function<bool(QmlAdvancedSettingsModel& model)>;

    explicit QmlAdvancedSettingsModel(QObject* parent = nullptr);

    void setModelReader(ModelHook reader) { m_modelReader = std::move(reader); }
    void setModelWriter(ModelHook writer) { m_modelWriter = std::move(writer); }

    QJsonArray printerList() const { return m_choice.list(); }
    void setPrinterList(const QJsonArray& list);
    int currentPrinter() const { return m_choice.current(); }
    void setCurrentPrinter(int code);
    int currentPrinterIndex() const { return m_choice.currentIndex(); }
    void setCurrentPrinterIndex(int index);

    void updateOrigins() { m_choice.updateOrigin(); }

    static void register_type();

signals:
    void printerListChanged();
    void currentPrinterChanged();
    void currentPrinterIndexChanged();

protected:
    bool doRead(const QVariantMap& data) override;
    bool doWrite(QVariantMap& data) override;

private:
    ModelHook m_modelReader;
    ModelHook m_modelWriter;
    CodeChoice m_choice;
};

} // namespace qml::settings
