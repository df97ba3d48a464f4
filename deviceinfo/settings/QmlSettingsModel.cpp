/*
 * Implements an editable settings tree: values are loaded with an origin, edits are compared with
 * it, and the resulting flags are summed up towards the root. An edit reaches onValueChanged(),
 * which writes the per-key flags; when a flags model gains its first or loses its last set flag,
 * adjust() carries that up the parents. reset() hands maps down the tree and clears the flags
 * where reading succeeds, while apply() validates first and then gathers maps upwards for the
 * writers. m_updating suspends tracking during a load, and m_counts must match the set sources
 * below each model at all times.
 */
#include "deviceinfo/settings/QmlSettingsModel.h"

#include "deviceinfo/settings/SettingsModule.h"
#include "qmlkit/properties/QmlPropertyAccessTools.h"

#include <QChildEvent>

namespace qml::settings {

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

QmlSettingsModel::QmlSettingsModel(QObject* parent)
    : QQmlPropertyMap(this, nullptr)
{
    init(parent);
}

// The parent is set last: its child-added event then finds every flag clear.
void QmlSettingsModel::init(QObject* parent)
{
    // Owned as QObject children, yet no settings models, so childSettings() and event() pass over
    // them.
    for (auto& flags : m_flags)
        flags = new QmlFlagsModel(this);
    setParent(parent);
    // Brings in the edits of dynamic keys; the setters of static properties call onValueChanged()
    // themselves.
    connect(this, &QQmlPropertyMap::valueChanged, this, &QmlSettingsModel::onValueChanged);
    // A flags model counts as one source however many of its keys are set: two keys in error add 1
    // to the count.
    connect(m_flags[ErrorState], &QmlFlagsModel::sig_atLeastOneIsSetChanged, this,
            &QmlSettingsModel::onErrorFlagsChanged);
    connect(m_flags[ModifiedState], &QmlFlagsModel::sig_atLeastOneIsSetChanged, this,
            &QmlSettingsModel::onModifiedFlagsChanged);
    connect(m_flags[NeedRebootState], &QmlFlagsModel::sig_atLeastOneIsSetChanged, this,
            &QmlSettingsModel::onNeedRebootFlagsChanged);
}

// Leaving the parent while still a settings model takes this model's set
// flags out of the parent's counts; the parent's child-removed event of a
// later stage of destruction could no longer read them. Children of a model
// that goes away are told so: their parent is then no settings model any
// more.
QmlSettingsModel::~QmlSettingsModel()
{
    // Direct children only; each of them marks its own children when its destructor runs.
    for (QmlSettingsModel* child : childSettings())
        child->m_parentGoing = true;
    if (!m_parentGoing && parentSettings())
        setParent(nullptr);
}

// The flags models are only reached through a settings model's properties.
void QmlSettingsModel::register_type()
{
    QmlFlagsModel::register_type();
    registerSettingsType<QmlSettingsModel>("QmlSettingsModel");
}

// ---------------------------------------------------------------------------
// Flags and their propagation
// ---------------------------------------------------------------------------

void QmlSettingsModel::emitGlobalChanged(FlagState state)
{
    switch (state) {
    case NeedRebootState: emit needRebootGlobalChanged(); break;
    case ModifiedState: emit isModifiedGlobalChanged(); break;
    case ErrorState: emit hasErrorGlobalChanged(); break;
    case STATE_COUNT: break;
    }
}

void QmlSettingsModel::emitOwnChanged(FlagState state)
{
    switch (state) {
    case NeedRebootState: emit needRebootChanged(); break;
    case ModifiedState: emit isModifiedChanged(); break;
    case ErrorState: emit hasErrorChanged(); break;
    case STATE_COUNT: break;
    }
}

// One source below this model was set (up) or cleared (down). The chain stops
// where the aggregated flag does not change: at a model whose own flag holds
// it, or whose count stays on the same side of zero.
void QmlSettingsModel::adjust(FlagState state, bool up)
{
    QmlSettingsModel* model = this;
    while (model) {
        const int before = model->m_counts[state];
        const int after = up ? before + 1 : before - 1;
        // Stored even when the walk stops here: once the own flag is cleared, the aggregated one
        // falls back on this count.
        model->m_counts[state] = after;
        // A first modified child takes the count from 0 to 1 and the walk goes on; a second takes
        // it from 1 to 2 and ends here, as the parent already counts this model.
        if (model->m_own[state] || (before != 0) == (after != 0))
            return;
        model->emitGlobalChanged(state);
        up = after != 0;
        model = model->parentSettings();
    }
}

void QmlSettingsModel::setOwnFlag(FlagState state, bool value)
{
    if (m_own[state] == value)
        return;
    // Taken before the write, because notifyGlobal() can tell a real change of the aggregated flag
    // only from the old state.
    const bool before = isGlobal(state);
    m_own[state] = value;
    emitOwnChanged(state);
    notifyGlobal(state, before);
}

void QmlSettingsModel::notifyGlobal(FlagState state, bool before)
{
    // With a count of 2, clearing the own flag leaves the aggregate set, so neither a signal nor
    // the parent's count may move.
    const bool now = isGlobal(state);
    if (now == before)
        return;
    emitGlobalChanged(state);
    if (QmlSettingsModel* parent = parentSettings())
        parent->adjust(state, now);
}

void QmlSettingsModel::clearGlobal(FlagState state)
{
    // Children go first and report through adjust(). With two set children and a set flags model
    // the count falls 3, 2, 1, 0, and the parent hears of it once, at the end.
    for (QmlSettingsModel* child : childSettings())
        child->clearGlobal(state);
    m_flags[state]->clearAllFlags();
    setOwnFlag(state, false);
}

// A settings model that joins or leaves brings its set aggregated flags.
bool QmlSettingsModel::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        const bool added = event->type() == QEvent::ChildAdded;
        if (auto* child = qobject_cast<QmlSettingsModel*>(static_cast<QChildEvent*>(event)->child())) {
            // The states move separately, and a child adds at most 1 to each, whatever the size of
            // its subtree.
            for (int state = 0; state < STATE_COUNT; ++state) {
                if (child->isGlobal(FlagState(state)))
                    adjust(FlagState(state), added);
            }
        }
    }
    return QQmlPropertyMap::event(event);
}

bool QmlSettingsModel::setFlag(QmlFlagsModel* flags, const QString& key, bool value)
{
    if (!flags || !flags->contains(key))
        return false;
    if (flags->value(key).toBool() == value)
        return true;
    flags->setProperty(key.toUtf8().constData(), value);
    return true;
}

bool QmlSettingsModel::getFlag(QmlFlagsModel* flags, const QString& key)
{
    return flags && flags->contains(key) && flags->value(key).toBool();
}

// Registering a key again keeps a flag that is already set. A new entry has an invalid origin
// until insert() or updatePropertyOrigin() fills it.
void QmlSettingsModel::addRebootFlagForProperty(const QString& key)
{
    m_properties[key].tracksReboot = true;
    if (!needRebootFlags()->contains(key))
        needRebootFlags()->insert(key, false);
}

void QmlSettingsModel::addIsModifiedFlagForProperty(const QString& key, ModificationBehaviour behaviour)
{
    PropertyData& data = m_properties[key];
    data.tracksModified = true;
    data.behaviour = behaviour;
    if (!modifiedFlags()->contains(key))
        modifiedFlags()->insert(key, false);
}

void QmlSettingsModel::addErrorFlagForProperty(const QString& key)
{
    m_properties[key].tracksError = true;
    if (!errorFlags()->contains(key))
        errorFlags()->insert(key, false);
}

void QmlSettingsModel::setPropertyValidator(const QString& key, Validator validator)
{
    m_properties[key].validator = std::move(validator);
}

// ---------------------------------------------------------------------------
// Values and their origins
// ---------------------------------------------------------------------------

QVariant QmlSettingsModel::updateValue(const QString&, const QVariant& input) { return input; }

// Covers static properties too, whereas contains() knows the dynamic keys only.
bool QmlSettingsModel::containsProperty(const QString& name)
{
    bool found = false;
    QmlPropertyAccessTools::getProperty(this, name.toUtf8().constData(), &found);
    return found;
}

QVariant QmlSettingsModel::currentValue(const QString& key) const { return property(key.toUtf8().constData()); }

void QmlSettingsModel::insert(const QString& key, const QVariant& value)
{
    if (containsProperty(key)) {
        // A counter, not a switch: within resetWith() it goes from 1 to 2 and back to 1, so
        // tracking stays off for the rest of the load.
        ++m_updating;
        setProperty(key.toUtf8().constData(), value);
        --m_updating;
    } else {
        QQmlPropertyMap::insert(key, value);
    }
    // The origin is read back from the property, not taken from the argument, because a setter may
    // convert it; later edits are compared in the property's own form.
    updatePropertyOrigin(key);
}

QVariant& QmlSettingsModel::operator[](const QString& key)
{
    if (!contains(key))
        insert(key, QVariant());
    // A write through this reference emits no valueChanged(), so neither the flags nor the origin
    // follow it.
    return QQmlPropertyMap::operator[](key);
}

void QmlSettingsModel::onValueChanged(const QString& key, const QVariant& value)
{
    // Loaded values are no edits. Error flags are not touched here at all; they change in
    // validate().
    if (m_updating > 0)
        return;
    const auto found = m_properties.constFind(key);
    if (found == m_properties.constEnd())
        return;
    const PropertyData& data = *found;
    if (data.tracksModified && modifiedFlags()->contains(key)) {
        // With origin 5, an edit to 7 and back to 5 ends modified here, but unmodified under
        // SetIfDiffersFromOrigin.
        if (data.behaviour == SetIfAnyChanges)
            setFlag(modifiedFlags(), key, true);
        else if (data.behaviour == SetIfDiffersFromOrigin)
            setFlag(modifiedFlags(), key, data.origin != value);
    }
    // Compares with the origin whatever the behaviour, so a key can stay modified without needing
    // a restart.
    if (data.tracksReboot && needRebootFlags()->contains(key))
        setFlag(needRebootFlags(), key, data.origin != value);
}

bool QmlSettingsModel::resetProperty(const QString& key)
{
    const auto found = m_properties.constFind(key);
    // Written as a property, not with insert(), which would suspend tracking and leave the
    // modified flag set.
    if (found != m_properties.constEnd() && containsProperty(key))
        setProperty(key.toUtf8().constData(), found->origin);
    return false;
}

bool QmlSettingsModel::updatePropertyOrigin(const QString& key)
{
    // Flags are not judged anew: a key already marked modified stays so until a clear or its next
    // edit.
    m_properties[key].origin = currentValue(key);
    return true;
}

void QmlSettingsModel::resetAllPropertyes()
{
    // keys() lists the dynamic keys only, so the static ones need the hook below. Child models are
    // left alone, unlike in reset().
    for (const QString& key : keys())
        resetProperty(key);
    resetStaticProperties();
}

void QmlSettingsModel::updateAllPropertiesOrigins()
{
    for (const QString& key : keys())
        updatePropertyOrigin(key);
    updateStaticPropertiesOrigins();
}

// ---------------------------------------------------------------------------
// The tree
// ---------------------------------------------------------------------------

QmlSettingsModel* QmlSettingsModel::parentSettings() const { return qobject_cast<QmlSettingsModel*>(parent()); }

QList<QmlSettingsModel*> QmlSettingsModel::childSettings() const
{
    // A separate list, so callers may reparent children while they loop over it.
    QList<QmlSettingsModel*> out;
    for (QObject* child : children()) {
        if (auto* settings = qobject_cast<QmlSettingsModel*>(child))
            out.append(settings);
    }
    return out;
}

QmlSettingsModel* QmlSettingsModel::findSubSettings(const QString& name)
{
    // Siblings need distinct names: the first match wins here, while in applyTo() a later one
    // replaces the earlier map.
    for (QmlSettingsModel* child : childSettings()) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Validate, apply, reset
// ---------------------------------------------------------------------------

bool QmlSettingsModel::validate()
{
    // No early exit on failure, so that one pass marks the errors of the whole subtree.
    bool result = true;
    for (QmlSettingsModel* child : childSettings()) {
        if (!child->validate())
            result = false;
    }
    // A copy: a validator may register flags, which adds entries.
    const QMap<QString, PropertyData> properties = m_properties;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        if (!it->validator)
            continue;
        const QString& key = it.key();
        QVariant value;
        if (contains(key)) {
            value = QQmlPropertyMap::value(key);
        } else if (containsProperty(key)) {
            // A static property gets its error flag on demand, or the setFlag() below would find
            // no key to write.
            if (!it->tracksError)
                addErrorFlagForProperty(key);
            value = currentValue(key);
        } else {
            continue;
        }
        const bool valid = it->validator(key, value);
        // Also clears the error of an earlier run once the value passes.
        setFlag(errorFlags(), key, !valid);
        if (!valid)
            result = false;
    }
    // The hook stands first so that it runs even after a failed key.
    return validateSettings() && result;
}

bool QmlSettingsModel::apply()
{
    if (!validate())
        return false;
    QVariantMap data;
    const bool ok = applyTo(data);
    // Origins and modified flags are not updated here, so a successful apply does not by itself
    // end the modified state.
    if (ok) {
        if (m_writer)
            m_writer(data);
        emit configurationDone(needRebootGlobal());
    } else {
        emit configurationError();
    }
    return ok;
}

// A child with its own writer, or without a name, stores itself; a named
// child without a writer hands its values up under its name. A child that
// could not store fails the whole apply, so that no caller takes a partial
// save for a complete one.
bool QmlSettingsModel::applyTo(QVariantMap& data)
{
    bool childrenOk = true;
    for (QmlSettingsModel* child : childSettings()) {
        // Such a child validates once more and announces its own outcome; a failure does not keep
        // its siblings from storing.
        if (child->hasWriter() || child->objectName().isEmpty()) {
            if (!child->apply())
                childrenOk = false;
            continue;
        }
        QVariantMap childData;
        if (child->applyTo(childData)) {
            data[child->objectName()] = childData;
            // This child did not go through apply(), which normally emits the outcome, so it is
            // announced here.
            emit child->configurationDone(child->needRebootGlobal());
        } else {
            childrenOk = false;
            emit child->configurationError();
        }
    }
    // doWrite() comes first and thus runs in every case. An error flag set by hand on a key
    // without a validator gets past validate() and is stopped here.
    return doWrite(data) && !hasErrorGlobal() && childrenOk;
}

// Without a reader the map is empty: the values stay, but the children are still reset and the
// flags cleared.
void QmlSettingsModel::reset() { resetWith(m_reader ? m_reader() : QVariantMap()); }

void QmlSettingsModel::resetWith(QVariantMap data)
{
    ++m_updating;
    for (QmlSettingsModel* child : childSettings()) {
        const QString name = child->objectName();
        // A child gets its section only if it has no reader; a missing section or one that is no
        // map leads to its plain reset().
        if (!child->hasReader() && !name.isEmpty() && data.contains(name)
            && data.value(name).canConvert<QVariantMap>())
            child->resetWith(data.value(name).toMap());
        else
            child->reset();
    }
    // A failed read keeps this model's flags. A child that failed keeps its own too, and so the
    // aggregated flags here stay set.
    if (doRead(data)) {
        setIsModified(false);
        modifiedFlags()->clearAllFlags();
        setHasError(false);
        errorFlags()->clearAllFlags();
        setNeedReboot(false);
        needRebootFlags()->clearAllFlags();
    }
    --m_updating;
}

bool QmlSettingsModel::doRead(const QVariantMap& data)
{
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        // The child took this entry in resetWith(). As a dynamic key of the same name it would
        // overwrite the child's map in doWrite().
        if (findSubSettings(it.key()))
            continue;
        insert(it.key(), it.value());
    }
    return true;
}

bool QmlSettingsModel::doWrite(QVariantMap& data)
{
    // Dynamic keys only; a derived model adds its static values in its override.
    for (const QString& key : keys())
        data[key] = QQmlPropertyMap::value(key);
    return true;
}

} // namespace qml::settings
