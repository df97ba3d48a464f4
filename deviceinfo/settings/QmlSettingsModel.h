#pragma once

#include "deviceinfo/settings/QmlFlagsModel.h"

#include <QMap>
#include <QQmlPropertyMap>
#include <QVariantMap>

#include <array>
#include <functional>

namespace qml::settings {

// A settings map edited by the settings pages: dynamic keys and the static
// properties of a derived model, each with an origin (the value last loaded
// or stored), an optional validator and per-key error, modified and
// needs-restart flags. Besides its own flags (hasError, isModified,
// needReboot) a model shows aggregated ones (…Global) that are also set while
// its flags models or any child settings model (the QObject tree) have one
// set; they follow reparenting. Values move in on reset() and out on apply().
// GUI thread only.
class QmlSettingsModel : public QQmlPropertyMap
{
    Q_OBJECT
    Q_PROPERTY(bool needRebootGlobal READ needRebootGlobal NOTIFY needRebootGlobalChanged)
    Q_PROPERTY(bool isModifiedGlobal READ isModifiedGlobal NOTIFY isModifiedGlobalChanged)
    Q_PROPERTY(bool hasErrorGlobal READ hasErrorGlobal NOTIFY hasErrorGlobalChanged)
    Q_PROPERTY(bool needReboot READ needReboot WRITE setNeedReboot NOTIFY needRebootChanged)
    Q_PROPERTY(bool isModified READ isModified WRITE setIsModified NOTIFY isModifiedChanged)
    Q_PROPERTY(bool hasError READ hasError WRITE setHasError NOTIFY hasErrorChanged)
    Q_PROPERTY(qml::settings::QmlFlagsModel* errorFlags READ errorFlags NOTIFY errorFlagsChanged)
    Q_PROPERTY(qml::settings::QmlFlagsModel* modifiedFlags READ modifiedFlags NOTIFY modifiedFlagsChanged)
    Q_PROPERTY(qml::settings::QmlFlagsModel* needRebootFlags READ needRebootFlags NOTIFY needRebootFlagsChanged)

public:
    enum ModificationBehaviour {
        SetIfDiffersFromOrigin = 0, // modified while the value differs from its origin
        SetIfAnyChanges = 1,        // any edit sets it; only a clear resets it
    };
    Q_ENUM(ModificationBehaviour)

    using Reader = std::function<QVariantMap()>;
    using Writer = std::function<bool(const QVariantMap&)>;
    using Validator = std::function<bool(const QString& key, const QVariant& value)>;

    explicit QmlSettingsModel(QObject* parent = nullptr);
    ~QmlSettingsModel() override;

    // Read hook: the stored values for reset(). Write hook: stores what
    // apply() collected; its answer is not used.
    void setReader(Reader reader) { m_reader = std::move(reader); }
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    bool hasReader() const { return bool(m_reader); }
    bool hasWriter() const { return bool(m_writer); }

    bool needRebootGlobal() const { return isGlobal(NeedRebootState); }
    bool isModifiedGlobal() const { return isGlobal(ModifiedState); }
    bool hasErrorGlobal() const { return isGlobal(ErrorState); }
    bool needReboot() const { return m_own[NeedRebootState]; }
    bool isModified() const { return m_own[ModifiedState]; }
    bool hasError() const { return m_own[ErrorState]; }
    void setNeedReboot(bool value) { setOwnFlag(NeedRebootState, value); }
    void setIsModified(bool value) { setOwnFlag(ModifiedState, value); }
    void setHasError(bool value) { setOwnFlag(ErrorState, value); }
    QmlFlagsModel* errorFlags() const { return m_flags[ErrorState]; }
    QmlFlagsModel* modifiedFlags() const { return m_flags[ModifiedState]; }
    QmlFlagsModel* needRebootFlags() const { return m_flags[NeedRebootState]; }

    // A static property is written through the property system without being
    // tracked; any other key becomes (or stays) a dynamic key. Either way the
    // value becomes the key's origin.
    void insert(const QString& key, const QVariant& value);
    QVariant& operator[](const QString& key);

    void addRebootFlagForProperty(const QString& key);
    void addIsModifiedFlagForProperty(const QString& key, ModificationBehaviour behaviour);
    void addErrorFlagForProperty(const QString& key);
    void setPropertyValidator(const QString& key, Validator validator);

    // False when the flags model has no such key; true when the flag already
    // had the value or was written.
    static bool setFlag(QmlFlagsModel* flags, const QString& key, bool value);
    static bool getFlag(QmlFlagsModel* flags, const QString& key);

    // A child reports that its aggregated flag became `value`.
    void needReboot_childChanged(bool value) { adjust(NeedRebootState, value); }
    void isModified_childChanged(bool value) { adjust(ModifiedState, value); }
    void hasError_childChanged(bool value) { adjust(ErrorState, value); }
    // Emits the aggregated flag's change and tells the parent when it now
    // differs from `before`.
    void needReboot_notify(bool before) { notifyGlobal(NeedRebootState, before); }
    void isModified_notify(bool before) { notifyGlobal(ModifiedState, before); }
    void hasError_notify(bool before) { notifyGlobal(ErrorState, before); }

    static void register_type();

    Q_INVOKABLE virtual bool validate();
    // Validates, collects the subtree's values and stores them: emits
    // configurationDone(needRebootGlobal) on success, configurationError()
    // when collecting or storing failed, nothing when validation failed.
    Q_INVOKABLE virtual bool apply();
    // Reloads the subtree from its read hooks and clears every flag.
    Q_INVOKABLE virtual void reset();

    Q_INVOKABLE void clearNeedRebootGlobal() { clearGlobal(NeedRebootState); }
    Q_INVOKABLE void clearIsModifiedGlobal() { clearGlobal(ModifiedState); }
    Q_INVOKABLE void clearHasErrorGlobal() { clearGlobal(ErrorState); }

    Q_INVOKABLE bool containsProperty(const QString& name);
    Q_INVOKABLE bool setPropertyHasError(const QString& key, bool value)
    {
        return setFlag(errorFlags(), key, value);
    }
    Q_INVOKABLE bool setPropertyIsModified(const QString& key, bool value)
    {
        return setFlag(modifiedFlags(), key, value);
    }
    Q_INVOKABLE bool setPropertyNeedsReboot(const QString& key, bool value)
    {
        return setFlag(needRebootFlags(), key, value);
    }
    Q_INVOKABLE bool propertyHasError(const QString& key) { return getFlag(errorFlags(), key); }
    Q_INVOKABLE bool propertyIsModified(const QString& key) { return getFlag(modifiedFlags(), key); }
    Q_INVOKABLE bool propertyNeedsReboot(const QString& key) { return getFlag(needRebootFlags(), key); }
    Q_INVOKABLE bool notifyProperty(const QString& key) { return QmlFlagsModel::notifyProperty(this, key); }
    // Writes the origin back as an edit (so the flags follow); answers false.
    Q_INVOKABLE bool resetProperty(const QString& key);
    Q_INVOKABLE bool updatePropertyOrigin(const QString& key);
    Q_INVOKABLE void resetAllPropertyes();
    Q_INVOKABLE void updateAllPropertiesOrigins();
    Q_INVOKABLE qml::settings::QmlSettingsModel* findSubSettings(const QString& name);

signals:
    void needRebootGlobalChanged();
    void isModifiedGlobalChanged();
    void hasErrorGlobalChanged();
    void needRebootChanged();
    void isModifiedChanged();
    void hasErrorChanged();
    void errorFlagsChanged();
    void modifiedFlagsChanged();
    void needRebootFlagsChanged();
    void configurationDone(bool needReboot);
    void configurationError();

protected:
    // Hands the derived class's static meta-object to the map, so that its
    // properties and the dynamic keys share one meta-object.
    template <class Derived>
    QmlSettingsModel(Derived* derived, QObject* parent)
        : QQmlPropertyMap(derived, nullptr)
    {
        init(parent);
    }

    bool event(QEvent* event) override;
    QVariant updateValue(const QString& key, const QVariant& input) override;

    // Collects the subtree's values into `data`; false when storing failed
    // here or in a child, or an error flag is set.
    Q_INVOKABLE virtual bool applyTo(QVariantMap& data);
    Q_INVOKABLE virtual void resetWith(QVariantMap data);
    // Loads this model's own entries of `data`; false leaves the flags set.
    virtual bool doRead(const QVariantMap& data);
    // Adds this model's values to `data`.
    virtual bool doWrite(QVariantMap& data);
    virtual void updateStaticPropertiesOrigins() {}
    virtual void resetStaticProperties() {}
    virtual bool validateSettings() { return true; }

protected slots:
    // The tracking step of an edit; derived setters of static properties
    // call it with their key and new value.
    void onValueChanged(const QString& key, const QVariant& value);
    void onErrorFlagsChanged(bool set) { adjust(ErrorState, set); }
    void onModifiedFlagsChanged(bool set) { adjust(ModifiedState, set); }
    void onNeedRebootFlagsChanged(bool set) { adjust(NeedRebootState, set); }

private:
    enum FlagState { NeedRebootState, ModifiedState, ErrorState, STATE_COUNT };

    struct PropertyData
    {
        Validator validator;
        bool tracksReboot = false;
        bool tracksModified = false;
        bool tracksError = false;
        ModificationBehaviour behaviour = SetIfDiffersFromOrigin;
        QVariant origin;
    };

    void init(QObject* parent);
    bool isGlobal(FlagState state) const { return m_own[state] || m_counts[state] != 0; }
    void emitGlobalChanged(FlagState state);
    void emitOwnChanged(FlagState state);
    void adjust(FlagState state, bool up);
    void setOwnFlag(FlagState state, bool value);
    void notifyGlobal(FlagState state, bool before);
    void clearGlobal(FlagState state);
    QmlSettingsModel* parentSettings() const;
    QList<QmlSettingsModel*> childSettings() const;
    QVariant currentValue(const QString& key) const;

    Reader m_reader;
    Writer m_writer;
    std::array<QmlFlagsModel*, STATE_COUNT> m_flags {};
    QMap<QString, PropertyData> m_properties;
    // Per state: the set sources below this model (its flags model, each
    // child whose aggregated flag is set) and its own flag.
    std::array<int, STATE_COUNT> m_counts {};
    std::array<bool, STATE_COUNT> m_own {};
    int m_updating = 0;
    bool m_parentGoing = false;
};

} // namespace qml::settings
