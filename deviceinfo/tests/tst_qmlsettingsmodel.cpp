// The settings model framework: flags models, per-key tracking against the
// origin, propagation of the aggregated flags up the QObject tree (also on
// reparenting and destruction), validate, apply and reset.

#include "deviceinfo/settings/QmlFlagsModel.h"
#include "deviceinfo/settings/QmlSettingsModel.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>

#include <memory>

using qml::settings::QmlFlagsModel;
using qml::settings::QmlSettingsModel;

// Lets the enum be stored in a QVariant, which the data column and QFETCH in backAtOrigin depend
// on.
Q_DECLARE_METATYPE(QmlSettingsModel::ModificationBehaviour)

namespace {

// The three aggregated states by name, for table-driven cases.
struct StateAccess
{
    // Reads the aggregated state, which covers the model itself and the models below it.
    bool (QmlSettingsModel::*global)() const;
    // Sets only the model's own flag, one of the sources of the aggregated state.
    void (QmlSettingsModel::*setOwn)(bool);
    // The string form made by SIGNAL(), so that one QSignalSpy constructor serves all three
    // states.
    const char* globalSignal;
};

// Turns a row name from addStates into the matching getter, setter and signal. Any name other than
// the first two gives the hasError set, so a new state needs a branch here as well as a row there.
StateAccess stateNamed(const QString& name)
{
    if (name == "needReboot")
        return {&QmlSettingsModel::needRebootGlobal, &QmlSettingsModel::setNeedReboot,
                SIGNAL(needRebootGlobalChanged())};
    if (name == "isModified")
        return {&QmlSettingsModel::isModifiedGlobal, &QmlSettingsModel::setIsModified,
                SIGNAL(isModifiedGlobalChanged())};
    return {&QmlSettingsModel::hasErrorGlobal, &QmlSettingsModel::setHasError, SIGNAL(hasErrorGlobalChanged())};
}

void addStates()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("needReboot") << "needReboot";
    QTest::newRow("isModified") << "isModified";
    QTest::newRow("hasError") << "hasError";
}

// A model with one tracked dynamic key "a" (origin 1).
std::unique_ptr<QmlSettingsModel> trackedModel(QmlSettingsModel::ModificationBehaviour behaviour,
                                               QObject* parent = nullptr)
{
    // With a parent given, the QObject tree owns the model too. Such callers end with release()
    // and leave the deletion to the parent.
    auto model = std::make_unique<QmlSettingsModel>(parent);
    // An insert counts as loading and not as editing, so the new model starts unmodified with 1 as
    // its origin.
    model->insert("a", 1);
    // The behaviour applies to the modified flag only. The reboot flag added next is compared with
    // the origin in either case.
    model->addIsModifiedFlagForProperty("a", behaviour);
    model->addRebootFlagForProperty("a");
    model->addErrorFlagForProperty("a");
    return model;
}

} // namespace

class TestQmlSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    // --- flags models ---

    void twoFlagsSwitchAtLeastOneOnce()
    {
        QmlFlagsModel flags;
        flags.insert("x", false);
        flags.insert("y", false);
        QSignalSpy atLeastOne(&flags, &QmlFlagsModel::sig_atLeastOneIsSetChanged);
        QSignalSpy counts(&flags, &QmlFlagsModel::sig_setFlagsCountChanged);

        // The result tells whether the key exists in the flags model. Both keys were inserted
        // above, so true is expected.
        QVERIFY(QmlSettingsModel::setFlag(&flags, "x", true));
        QVERIFY(QmlSettingsModel::setFlag(&flags, "y", true));
        QCOMPARE(flags.setFlagsCount(), 2);
        // Going from 0 to 1 set flags changes the answer and emits. Going from 1 to 2 does not, so
        // two calls give one signal.
        QCOMPARE(atLeastOne.count(), 1);
        QCOMPARE(atLeastOne.at(0).at(0).toBool(), true);
        // Each count signal carries the count before its change.
        QCOMPARE(counts.count(), 2);
        QCOMPARE(counts.at(0).at(0).toInt(), 0);
        QCOMPARE(counts.at(1).at(0).toInt(), 1);

        QVERIFY(QmlSettingsModel::setFlag(&flags, "x", false));
        QVERIFY(flags.atLeastOneIsSet());
        QCOMPARE(atLeastOne.count(), 1);
        // One flag is still set here, so clearing takes the count from 1 to 0 and emits the second
        // signal, this time with false.
        flags.clearAllFlags();
        QCOMPARE(flags.setFlagsCount(), 0);
        QCOMPARE(atLeastOne.count(), 2);
        QCOMPARE(atLeastOne.at(1).at(0).toBool(), false);
    }

    void flagsOfUnknownKeysAnswerFalse()
    {
        QmlSettingsModel model;
        // A key needs its flag registered first, as addErrorFlagForProperty does. Without it the
        // setter returns false, creates no entry and leaves the aggregated state alone.
        QVERIFY(!model.setPropertyHasError("missing", true));
        QVERIFY(!model.propertyHasError("missing"));
        QVERIFY(!model.errorFlags()->contains("missing"));
        QVERIFY(!model.hasErrorGlobal());
    }

    // --- tracking against the origin ---

    void backAtOrigin_data()
    {
        QTest::addColumn<QmlSettingsModel::ModificationBehaviour>("behaviour");
        QTest::addColumn<bool>("modifiedAtOrigin");
        QTest::newRow("differs from origin") << QmlSettingsModel::SetIfDiffersFromOrigin << false;
        QTest::newRow("any change") << QmlSettingsModel::SetIfAnyChanges << true;
    }
    void backAtOrigin()
    {
        QFETCH(QmlSettingsModel::ModificationBehaviour, behaviour);
        QFETCH(bool, modifiedAtOrigin);
        auto model = trackedModel(behaviour);
        QVERIFY(!model->isModifiedGlobal());

        // The value leaves its origin, 1 to 2, which raises the modified flag under both
        // behaviours.
        model->setProperty("a", 2);
        QVERIFY(model->propertyIsModified("a"));
        QVERIFY(model->propertyNeedsReboot("a"));
        QVERIFY(model->isModifiedGlobal());
        QVERIFY(model->needRebootGlobal());

        // Back from 2 to 1. SetIfDiffersFromOrigin drops the modified flag again, while
        // SetIfAnyChanges keeps it because an edit did take place.
        model->setProperty("a", 1);
        QCOMPARE(model->propertyIsModified("a"), modifiedAtOrigin);
        QCOMPARE(model->isModifiedGlobal(), modifiedAtOrigin);
        // The restart flag always compares with the origin.
        QVERIFY(!model->propertyNeedsReboot("a"));
    }

    void loadsAreNotEdits()
    {
        auto model = trackedModel(QmlSettingsModel::SetIfAnyChanges);
        // Loading 5 over 1 also replaces the origin. That is why even SetIfAnyChanges reports
        // nothing, and why resetProperty below returns to 5 and not to 1.
        model->insert("a", 5);
        QVERIFY(!model->isModifiedGlobal());
        model->setProperty("a", 6);
        QVERIFY(model->isModifiedGlobal());
        model->resetProperty("a");
        QCOMPARE(model->value("a").toInt(), 5);
    }

    // --- propagation ---

    void hasErrorRisesOncePerAncestor()
    {
        QmlSettingsModel top;
        auto* middle = new QmlSettingsModel(&top);
        auto* child = new QmlSettingsModel(middle);
        QSignalSpy topSpy(&top, &QmlSettingsModel::hasErrorGlobalChanged);
        QSignalSpy middleSpy(middle, &QmlSettingsModel::hasErrorGlobalChanged);

        child->setHasError(true);
        QVERIFY(middle->hasErrorGlobal());
        QVERIFY(top.hasErrorGlobal());
        // The change travels from child through middle to top, and each ancestor emits once
        // because its aggregated value went from false to true.
        QCOMPARE(middleSpy.count(), 1);
        QCOMPARE(topSpy.count(), 1);
        // A second source under the same ancestors changes nothing above.
        child->addErrorFlagForProperty("k");
        QVERIFY(child->setPropertyHasError("k", true));
        QCOMPARE(middleSpy.count(), 1);
        // The child's own flag is still set, so losing the key's error changes nothing further up.
        // Only when the own flag falls too do both ancestors emit their second signal.
        QVERIFY(child->setPropertyHasError("k", false));
        child->setHasError(false);
        QVERIFY(!top.hasErrorGlobal());
        QCOMPARE(middleSpy.count(), 2);
        QCOMPARE(topSpy.count(), 2);
    }

    void ancestorWithOwnFlagStopsTheChain()
    {
        QmlSettingsModel top;
        auto* middle = new QmlSettingsModel(&top);
        auto* child = new QmlSettingsModel(middle);
        middle->setHasError(true);
        QVERIFY(top.hasErrorGlobal());
        // The spies are created after middle has raised its own flag, so they count only what the
        // child causes.
        QSignalSpy topSpy(&top, &QmlSettingsModel::hasErrorGlobalChanged);
        QSignalSpy middleSpy(middle, &QmlSettingsModel::hasErrorGlobalChanged);

        child->setHasError(true);
        child->setHasError(false);
        // The aggregated value of middle stays true through its own flag while the child's error
        // comes and goes. With no change there, neither middle nor top has anything to announce.
        QCOMPARE(middleSpy.count(), 0);
        QCOMPARE(topSpy.count(), 0);
        // The count below the stopping model still went up and down.
        child->setHasError(true);
        // With middle's own flag gone, only the child's error keeps both ancestors true. This
        // would fail if middle had ignored the child while its own flag was set.
        middle->setHasError(false);
        QVERIFY(middle->hasErrorGlobal());
        QVERIFY(top.hasErrorGlobal());
        child->setHasError(false);
        QVERIFY(!top.hasErrorGlobal());
    }

    void reparentingMovesTheFlags_data() { addStates(); }
    void reparentingMovesTheFlags()
    {
        QFETCH(QString, state);
        const StateAccess access = stateNamed(state);
        QmlSettingsModel first;
        QmlSettingsModel second;
        auto* child = new QmlSettingsModel(&first);
        (child->*access.setOwn)(true);
        QVERIFY((first.*access.global)());

        // Created after the flag was raised, so each spy sees just the effect of the move.
        QSignalSpy firstSpy(&first, access.globalSignal);
        QSignalSpy secondSpy(&second, access.globalSignal);
        // A single setParent call takes the flag from the old tree and adds it to the new one.
        // Each side changes its value once, hence one signal each.
        child->setParent(&second);
        QVERIFY(!(first.*access.global)());
        QVERIFY((second.*access.global)());
        QCOMPARE(firstSpy.count(), 1);
        QCOMPARE(secondSpy.count(), 1);

        child->setParent(nullptr);
        QVERIFY(!(second.*access.global)());
        // The child has no parent at this point, so nothing else would delete it.
        delete child;
    }

    void destroyedChildTakesItsFlags_data() { addStates(); }
    void destroyedChildTakesItsFlags()
    {
        QFETCH(QString, state);
        const StateAccess access = stateNamed(state);
        QmlSettingsModel parent;
        auto* child = new QmlSettingsModel(&parent);
        (child->*access.setOwn)(true);
        QVERIFY((parent.*access.global)());
        // The child never clears its flag. The parent has to drop the child's share when the child
        // goes away, or it would stay flagged with no source left.
        delete child;
        QVERIFY(!(parent.*access.global)());
    }

    void clearGlobalReachesTheSubtree()
    {
        QmlSettingsModel top;
        auto child = trackedModel(QmlSettingsModel::SetIfDiffersFromOrigin, &top);
        // The edit from 1 to 3 raises both the modified and the reboot flag of the child.
        child->setProperty("a", 3);
        top.setIsModified(true);
        QVERIFY(top.isModifiedGlobal());
        // Clears the model's own flag as well as the per-key flags of its descendants. It touches
        // the modified state only, so the child's reboot flag has to survive.
        top.clearIsModifiedGlobal();
        QVERIFY(!top.isModifiedGlobal());
        QVERIFY(!child->propertyIsModified("a"));
        QVERIFY(child->needRebootGlobal());
        child.release();
    }

    void findSubSettingsSkipsOtherChildren()
    {
        QmlSettingsModel top;
        // A plain QObject with the searched name. The lookup has to check the type as well as the
        // name, so it finds nothing until a settings model called section is added.
        auto* plain = new QObject(&top);
        plain->setObjectName("section");
        QCOMPARE(top.findSubSettings("section"), nullptr);
        auto* settings = new QmlSettingsModel(&top);
        settings->setObjectName("section");
        QCOMPARE(top.findSubSettings("section"), settings);
    }

    // --- validate, apply, reset ---

    void failingValidatorStopsApply()
    {
        QmlSettingsModel model;
        model.insert("a", -1);
        model.addErrorFlagForProperty("a");
        // A validator returns true for an acceptable value. The loaded -1 fails the test for
        // greater than 0, and the 4 set later passes.
        model.setPropertyValidator("a", [](const QString&, const QVariant& value) { return value.toInt() > 0; });
        int writes = 0;
        // The writer's result tells the model whether storing worked. Counting the calls shows
        // whether apply got as far as writing.
        model.setWriter([&writes](const QVariantMap&) {
            ++writes;
            return true;
        });
        QSignalSpy done(&model, &QmlSettingsModel::configurationDone);
        QSignalSpy failed(&model, &QmlSettingsModel::configurationError);

        // Validation comes before writing. A rejected value shows up in the return value and the
        // error flags only: the writer is not called, and neither configurationDone nor
        // configurationError is emitted.
        QVERIFY(!model.apply());
        QVERIFY(model.propertyHasError("a"));
        QVERIFY(model.hasErrorGlobal());
        QCOMPARE(done.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(writes, 0);

        model.setProperty("a", 4);
        // The error left by the first attempt does not block the second. With a valid value apply
        // succeeds, and the flag is down afterwards.
        QVERIFY(model.apply());
        QVERIFY(!model.propertyHasError("a"));
        QCOMPARE(writes, 1);
        QCOMPARE(done.count(), 1);
    }

    void successCarriesNeedRebootGlobal_data()
    {
        QTest::addColumn<bool>("needReboot");
        QTest::newRow("no restart") << false;
        QTest::newRow("restart") << true;
    }
    void successCarriesNeedRebootGlobal()
    {
        QFETCH(bool, needReboot);
        QmlSettingsModel top;
        auto* child = new QmlSettingsModel(&top);
        // Set on the child and not on the model being applied, so the signal can carry true only
        // if it uses the aggregated state.
        child->setNeedReboot(needReboot);
        QVariantMap written;
        top.setWriter([&written](const QVariantMap& data) {
            // Keeps a copy, because the map is passed by reference and is compared after apply has
            // returned.
            written = data;
            return true;
        });
        top.insert("b", "text");
        QSignalSpy done(&top, &QmlSettingsModel::configurationDone);
        QVERIFY(top.apply());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), needReboot);
        QCOMPARE(written.value("b").toString(), QString("text"));
    }

    // Values of a named child without a writer travel up under its name;
    // the hooks' map comes back down the same way.
    void namedChildTravelsInTheParentsMap()
    {
        QmlSettingsModel top;
        auto* child = new QmlSettingsModel(&top);
        // The object name is the key under which the child's values appear in the parent's map.
        child->setObjectName("section");
        QVariantMap stored{{"top", 1}, {"section", QVariantMap{{"inner", 2}}}};
        top.setReader([&stored] { return stored; });
        top.setWriter([&stored](const QVariantMap& data) {
            stored = data;
            return true;
        });
        // The reader's map is split up: inner goes to the child, and section is not kept among the
        // parent's own values.
        top.reset();
        QCOMPARE(child->value("inner").toInt(), 2);
        QVERIFY(!top.contains("section"));
        child->setProperty("inner", 3);
        QVERIFY(top.apply());
        // The writer receives the whole map and replaces stored with it. Changing inner from 2 to
        // 3 therefore has to leave the unedited top value of 1 in place.
        QCOMPARE(stored.value("section").toMap().value("inner").toInt(), 3);
        QCOMPARE(stored.value("top").toInt(), 1);
    }

    // A child that cannot store fails the whole apply, even though it
    // stores by itself.
    void failingChildFailsTheRoot()
    {
        class RefusingModel : public QmlSettingsModel
        {
        public:
            using QmlSettingsModel::QmlSettingsModel;

        protected:
            // Returning false reports that storing failed. The map is left untouched.
            bool doWrite(QVariantMap&) override { return false; }
        };
        QmlSettingsModel top;
        auto* child = new RefusingModel(&top);
        QSignalSpy childFailed(child, &QmlSettingsModel::configurationError);
        QSignalSpy done(&top, &QmlSettingsModel::configurationDone);
        QSignalSpy failed(&top, &QmlSettingsModel::configurationError);
        QVERIFY(!top.apply());
        // The failure is reported at both levels, once by the child that could not store and once
        // by the root whose apply it spoiled.
        QCOMPARE(childFailed.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(done.count(), 0);
    }

    void resetClearsEveryFlag()
    {
        QmlSettingsModel top;
        auto child = trackedModel(QmlSettingsModel::SetIfDiffersFromOrigin, &top);
        // The child has its own reader, so it loads its 7 from there when the reset of top reaches
        // it.
        child->setReader([] { return QVariantMap{{"a", 7}}; });
        child->setProperty("a", 2);
        child->setPropertyHasError("a", true);
        top.setNeedReboot(true);
        top.setHasError(true);
        // The flags come from different places: modified from the child's edit, error from both
        // models, and reboot from both as well. The reset has to clear the own flags and the
        // per-key flags together.
        QVERIFY(top.isModifiedGlobal() && top.hasErrorGlobal() && top.needRebootGlobal());

        top.reset();
        QVERIFY(!top.isModifiedGlobal());
        QVERIFY(!top.hasErrorGlobal());
        QVERIFY(!top.needRebootGlobal());
        QCOMPARE(child->value("a").toInt(), 7);
        // The loaded value is the new origin.
        child->setProperty("a", 7);
        // Compared with the old origin of 1, the value 7 would count as modified, so this check
        // shows that the reset moved the origin.
        QVERIFY(!child->propertyIsModified("a"));
        child.release();
    }
};

KV_TEST_MAIN_GUI(TestQmlSettingsModel)

#include "tst_qmlsettingsmodel.moc"
