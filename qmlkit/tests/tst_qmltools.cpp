/*
 * Calls the script-facing tools for colours, strings, times, timers, triggers and processes from
 * small JavaScript programs and compares the results, often as JSON text. Nearly every test makes
 * its own engine, so script globals do not leak between tests. Timers fire only while events are
 * processed, so those tests either poll with the QTRY macros or rely on a script-side wait that
 * runs events itself. The last two tests cover delayed garbage collection and callback objects.
 */
#include "QmlTestEngine.h"
#include "testsupport/TestMain.h"

#include "qmlkit/tools/QmlCallback.h"
#include "qmlkit/tools/QmlCallbackHelper.h"
#include "qmlkit/tools/QmlGarbageCollection.h"

#include <QColor>
#include <QElapsedTimer>

class TestQmlTools : public QObject
{
    Q_OBJECT

private:
    // Goes through QVariant to get a QColor. A result that is not a colour becomes an invalid
    // QColor, so the comparison fails instead of crashing.
    QColor color(QmlTestEngine& engine, const QString& program)
    {
        return engine.run(program).toVariant().value<QColor>();
    }

private slots:
    void colourHsl()
    {
        QmlTestEngine engine;
        // Grey has no hue, which QColor reports as -1. The key is spelled sturation on the script
        // side, for reading and for writing.
        QCOMPARE(engine.run("ColorTools.toHslF('#808080').hue").toNumber(), -1.0);
        QCOMPARE(engine.run("ColorTools.toHslF('#808080').sturation").toNumber(), 0.0);
        QCOMPARE(engine.json(engine.run("ColorTools.toHsl('red')")),
                 QString("{\"hue\":0,\"sturation\":255,\"lightness\":128,\"alpha\":255}"));
        // Without an alpha the colour is opaque, and with no keys at all it is opaque black.
        const QColor green = color(engine, "ColorTools.fromHsl({hue: 120, sturation: 255, lightness: 128})");
        QCOMPARE(green.hslHue(), 120);
        QCOMPARE(green.alpha(), 255);
        QCOMPARE(color(engine, "ColorTools.fromHslF({})").rgba(), QColor(0, 0, 0, 255).rgba());
    }

    void colourAdjustments()
    {
        QmlTestEngine engine;
        const QColor magenta = QColor::fromHsl(300, 200, 100);
        engine.globalObject().setProperty("c", engine.toScriptValue(magenta));
        // The shift is a fraction of a full turn and wraps round: 300 + 180 = 480, which is 120,
        // and below 30 - 90 = -60, which is 300.
        QCOMPARE(color(engine, "ColorTools.adjustHue(c, 0.5)").hslHue(), 120);
        engine.globalObject().setProperty("orange", engine.toScriptValue(QColor::fromHsl(30, 200, 100)));
        QCOMPARE(color(engine, "ColorTools.adjustHue(orange, -0.25)").hslHue(), 300);
        // Saturation stops at its maximum of 255, so adding 2 gives the same colour as adding 1.
        QCOMPARE(color(engine, "ColorTools.adjustSaturation(c, 2)"), color(engine, "ColorTools.adjustSaturation(c, 1)"));
        QCOMPARE(color(engine, "ColorTools.adjustSaturation(c, 1)").hslSaturation(), 255);
        QCOMPARE(color(engine, "ColorTools.adjustLightness(c, -1)"), QColor(Qt::black));
        // Alpha is on the 0 to 255 scale, so 1 is almost transparent, not opaque. Fractions are
        // cut off: 12.9 becomes 12.
        QCOMPARE(color(engine, "ColorTools.mixAlpha('red', 1)").alpha(), 1);
        QCOMPARE(color(engine, "ColorTools.setAlpha('red', 12.9)").alpha(), 12);
        // The ratio is the weight of the first colour: 1 gives pure red, 0 pure blue.
        QCOMPARE(color(engine, "ColorTools.interpolate('red', 'blue', 1)"), QColor(Qt::red));
        QCOMPARE(color(engine, "ColorTools.interpolate('red', 'blue', 0)"), QColor(Qt::blue));
    }

    void colourStops_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QColor>("expected");
        // 0.75 lies halfway between the red stop at 0.5 and the green one at 1.0, and 127.5 is cut
        // to 127.
        QTest::newRow("between") << 0.75 << QColor(127, 127, 0);
        // At 0.2 plain red is expected, the colour of the 0.5 stop; past the end, 1.3 keeps the
        // last stop's green.
        QTest::newRow("below") << 0.2 << QColor(255, 0, 0);
        QTest::newRow("above") << 1.3 << QColor(0, 255, 0);
        QTest::newRow("at stop") << 0.5 << QColor(255, 0, 0);
    }

    void colourStops()
    {
        QFETCH(double, ratio);
        QFETCH(QColor, expected);
        QmlTestEngine engine;
        // The stray 7 in the list is not a stop and must not upset the result.
        const QString program =
            QString("ColorTools.interpolateFromList([{position: 0, color: 'blue'}, {position: 0.5, color: '#ff0000'},"
                    " {position: 1.0, color: '#00ff00'}, 7], %1)").arg(ratio);
        QCOMPARE(color(engine, program), expected);
        // With no stops to choose from, the answer is opaque black.
        QCOMPARE(color(engine, "ColorTools.interpolateFromList([], 0.3)"), QColor(0, 0, 0, 255));
    }

    void stringsAndTimes()
    {
        QmlTestEngine engine;
        QVERIFY(engine.run("StringTools.startsWith('Hello', 'He')").toBool());
        QVERIFY(!engine.run("StringTools.startsWith('Hello', 'he')").toBool());
        // JavaScript months count from 0, so month 1 is February.
        QCOMPARE(engine.run("StringTools.formatDateTime(new Date(2024, 1, 3), 'yyyy-MM-dd')").toString(),
                 QString("2024-02-03"));
        QCOMPARE(engine.run("StringTools.formatDateTime({a: 1}, 'yyyy')").toString(), QString("Invalid date and time"));
        engine.run("var now = new Date(2024, 0, 10, 12, 0, 0);"
                   "function later(h) { return new Date(now.getTime() + h * 3600 * 1000); }");
        // Elapsed time counts here, not the calendar: 36 hours after noon on the 10th is midnight
        // on the 12th, two dates on, yet the result is 1.
        QCOMPARE(engine.run("QmlTime.daysToFromNow(now, later(36))").toInt(), 1);
        QCOMPARE(engine.run("QmlTime.daysToFromNow(now, later(-36))").toInt(), -1);
        QVERIFY(engine.run("QmlTime.isTomorrow(now, later(24))").toBool());
        QVERIFY(engine.run("QmlTime.isYesterday(now, later(-24))").toBool());
        QVERIFY(engine.run("QmlTime.isToday(now, later(1))").toBool());
        // Whole days are cut towards zero: 47 hours give 1, 49 give 2, and -47 give -1 rather than
        // -2.
        QCOMPARE(engine.run("QmlTime.fullDaysToFromNow(now, later(47))").toInt(), 1);
        QCOMPARE(engine.run("QmlTime.fullDaysToFromNow(now, later(49))").toInt(), 2);
        QCOMPARE(engine.run("QmlTime.fullDaysToFromNow(now, later(-47))").toInt(), -1);
    }

    void singleShotCalls()
    {
        QmlTestEngine engine;
        // An array or an object is spread into arguments, an object by its values; a plain 5 gives
        // none. The 42 is not callable and is ignored, so five requests lead to four calls.
        engine.run("var calls = [];"
                   "function record() { calls.push(Array.prototype.slice.call(arguments)); }"
                   "QmlTimerTools.singleShotWithArgs(0, [1, 'a'], record);"
                   "QmlTimerTools.singleShotWithArgs(0, {x: 1, y: 2}, record);"
                   "QmlTimerTools.singleShotWithArgs(0, 5, record);"
                   "QmlTimerTools.singleShot(0, record);"
                   "QmlTimerTools.singleShot(0, 42);");
        // Even a delay of 0 must not call back at once; the calls wait until events are processed.
        QCOMPARE(engine.run("calls.length").toInt(), 0);
        QTRY_COMPARE(engine.run("calls.length").toInt(), 4);
        QCOMPARE(engine.json(engine.run("calls")), QString("[[1,\"a\"],[1,2],[],[]]"));
    }

    void createdTimers()
    {
        QmlTestEngine engine;
        engine.run("var got = []; var self = null;"
                   "var t = QmlTimerTools.createTimerWithArgs([1, 2], function(a, b) { got.push(a + b); });"
                   "t.interval = 10; t.start();");
        // Two results without a restart show that a created timer repeats by default.
        QTRY_VERIFY(engine.run("got.length >= 2").toBool());
        engine.run("t.stop();");
        QCOMPARE(engine.run("t.active").toBool(), false);
        // The callback stores this, to prove later that it runs with the timer itself as its
        // receiver.
        engine.run("var u = QmlTimerTools.createTimer(function() { self = this; });"
                   "var changes = 0; u.intervalChanged.connect(function() { changes++; });"
                   "u.singleShot = true; u.interval = 100; u.interval = 100; u.start(5);");
        // Setting 100 twice and then starting with 5 gives one intervalChanged in total, although
        // the interval ends at 5.
        QCOMPARE(engine.run("changes").toInt(), 1);
        QCOMPARE(engine.run("u.interval").toInt(), 5);
        QCOMPARE(engine.run("u.active").toBool(), true);
        QTRY_VERIFY(engine.run("self === u").toBool());
        QCOMPARE(engine.run("u.active").toBool(), false);
        QVERIFY(engine.run("QmlTimerTools.createTimer(3)").isUndefined());
    }

    void triggerWaiterAnswers()
    {
        QmlTestEngine engine;
        engine.run("var w = SyncTools.createTriggerWaiter(); var t = SyncTools.createTrigger();");
        // With no trigger connected nothing could end the wait, so it returns an error at once.
        QCOMPARE(engine.run("w.wait().error").toString(), QString("NO_TRIGERS_TO_WAIT"));
        // Numbers, null and objects of another kind, here the waiter itself, are refused.
        QVERIFY(!engine.run("w.connectTrigger(42) || w.connectTrigger(null) || w.connectTrigger(w)").toBool());
        QVERIFY(engine.run("w.connectTrigger(t)").toBool());
        // Activations made before the wait are kept, and both are returned, numbered in order of
        // arrival.
        engine.run("t.activate('x'); t.activate('y');");
        QCOMPARE(engine.json(engine.run("w.wait()")), QString("{\"status\":\"OK\",\"code\":0,\"result\":{\"0\":\"x\",\"1\":\"y\"}}"));

        QElapsedTimer clock;
        clock.start();
        // The previous wait used up both activations, so this one runs into its timeout.
        QCOMPARE(engine.json(engine.run("w.wait(100)")),
                 QString("{\"status\":\"ERROR\",\"code\":1,\"error\":\"TIMEOUT\",\"description\":\"Timeout\"}"));
        // The lower bound is a little under 100 because timers may fire slightly early.
        QVERIFY(clock.elapsed() >= 90 && clock.elapsed() < 2000);

        // The callback runs inside the outer wait, which processes events. Its own wait must
        // answer BUSY at once instead of nesting; then z ends the outer one.
        engine.run("var nested = null;"
                   "QmlTimerTools.singleShot(10, function() { nested = w.wait(); t.activate('z'); });");
        QCOMPARE(engine.run("w.wait().result['0']").toString(), QString("z"));
        QCOMPARE(engine.run("nested.error").toString(), QString("BUSY"));
        QCOMPARE(engine.run("nested.code").toInt(), 4);

        // The terminating trigger ends the wait with its own status, and its values appear under
        // reasons instead of result.
        engine.run("var stop = SyncTools.createTrigger(); w.setTermitator(stop);"
                   "QmlTimerTools.singleShot(10, function() { stop.activate('stop'); });");
        QCOMPARE(engine.json(engine.run("w.wait()")),
                 QString("{\"status\":\"TERMINATED\",\"code\":5,\"error\":\"TERMINATED\",\"description\":\"Terminated\","
                         "\"reasons\":{\"0\":\"stop\"}}"));
        // Termination lasts: a later wait reports it again rather than timing out.
        QCOMPARE(engine.run("w.wait(1).status").toString(), QString("TERMINATED"));
    }

    void triggerWaiterEndsWhenTriggersGo()
    {
        QmlTestEngine engine;
        engine.run("var w = SyncTools.createTriggerWaiter(); var t = SyncTools.createTrigger(); w.connectTrigger(t);");
        QPointer<QObject> trigger = engine.run("t").toQObject();
        // Deletes the trigger while the wait is running. Without a trigger or a timeout the wait
        // could never end, so it has to notice the loss itself.
        QTimer::singleShot(20, [trigger] { delete trigger.data(); });
        QCOMPARE(engine.run("w.wait().error").toString(), QString("ALL_TRIGERS_REMOVED"));
        QCOMPARE(engine.run("w.wait().code").toInt(), 2);
    }

    void waiterKeepsTimersRunning()
    {
        QmlTestEngine engine;
        // The loop ends only if wait() lets the timer run; otherwise the test would hang here.
        engine.run("var fired = false; QmlTimerTools.singleShot(20, function() { fired = true; });"
                   "var waiter = SyncTools.createWaiter(); while (!fired) waiter.wait();");
        QVERIFY(engine.run("fired").toBool());
    }

    void processRunner()
    {
        QmlTestEngine engine;
        QElapsedTimer clock;
        clock.start();
        // The time limit is in milliseconds: the five-second sleep must be cut off after about
        // one.
        QCOMPARE(engine.json(engine.run("Process.system(1000, 'sleep', [5])")), QString("{\"error\":1}"));
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        // Standard output is not part of the result, so the text printed by echo does not show up.
        QCOMPARE(engine.json(engine.run("Process.system(0, '/bin/echo', ['hi'])")),
                 QString("{\"exitCode\":0,\"exitStatus\":0,\"result\":\"\"}"));
        // The result holds standard error. The number 5 is passed on as text and becomes $0, the
        // first argument after the script of sh -c.
        QCOMPARE(engine.run("Process.system(0, 'sh', ['-c', 'echo $0 >&2', 5]).result").toString(), QString("5\n"));
        QCOMPARE(engine.run("Process.system(0, 'sh', ['-c', 'exit 3']).exitCode").toInt(), 3);
        // A program that cannot be started gives error 0, so callers must test for the key and not
        // for a non-zero value.
        QCOMPARE(engine.json(engine.run("Process.system(0, '/no/such/program', [])")), QString("{\"error\":0}"));
        // No shell: a command line is one program name, not a script.
        QCOMPARE(engine.run("Process.system(0, 'echo hi; true', []).error").toInt(), 0);
    }

    void garbageCollectionIsCoalesced()
    {
        QJSEngine first;
        auto second = std::make_unique<QJSEngine>();
        qml::QmlGarbageCollection::schedule(first);
        qml::QmlGarbageCollection::schedule(first);
        qml::QmlGarbageCollection::schedule(*second);
        QVERIFY(qml::QmlGarbageCollection::isActive(first));
        // This engine dies with a collection still pending, which must not touch it any more. The
        // request for first keeps the overall state active until events are processed.
        second.reset();
        QVERIFY(qml::QmlGarbageCollection::isActive());
        QTRY_VERIFY(!qml::QmlGarbageCollection::isActive());
    }

    void callbacks()
    {
        QmlTestEngine engine;
        auto* callback = new qml::QmlCallback(engine, nullptr);
        engine.globalObject().setProperty("cb", engine.newQObject(callback));
        // Only a real callback object qualifies, not a bare function or some other QObject.
        QVERIFY(engine.run("QmlCallbackHelper.isCallback(cb)").toBool());
        QVERIFY(!engine.run("QmlCallbackHelper.isCallback(function() {})").toBool());
        QVERIFY(!engine.run("QmlCallbackHelper.isCallback(QmlHelpers)").toBool());
        QVERIFY(engine.run("cb.call([1])").isUndefined());
        // After the call a garbage collection is pending for this engine.
        QVERIFY(qml::QmlGarbageCollection::isActive(engine));
    }
};

KV_TEST_MAIN_GUI(TestQmlTools)
#include "tst_qmltools.moc"
