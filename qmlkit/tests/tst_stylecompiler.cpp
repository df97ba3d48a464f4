/*
 * Runs small JSON style sheets through the StyleCompiler script and checks the result, then checks
 * the sheet held in the resources and the QML objects that read it. Most tests hand a map of file
 * names and texts to compile(), which writes them to a temporary folder, calls the script through
 * a QML object made once in initTestCase and parses the JSON text it returns. A message handler
 * installed around each test gathers log lines in g_messages, so a test can also assert on
 * reported errors.
 */
#include "qmlkit/style/QmlComponentLibrary.h"
#include "qmlkit/style/StyleFileAccess.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

bool logged(const QString& start)
{
    for (const QString& m : qAsConst(g_messages)) {
        if (m.startsWith(start))
            return true;
    }
    return false;
}

// Every string of a compiled sheet must be a plain value.
void collectForbidden(const QJsonValue& value, const QString& path, QStringList& out)
{
    // Both patterns are anchored, so only a string that is a link or an expression as a whole
    // counts: "$(m.k)" is reported, "see $(m.k)" is not.
    static const QRegularExpression link(QStringLiteral("^\\$\\(.*\\)$"));
    static const QRegularExpression expression(QStringLiteral("^\\$\\[.*\\]$"));
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("$ext"))
                out << path + QStringLiteral(".$ext");
            collectForbidden(it.value(), path + '.' + it.key(), out);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            collectForbidden(array.at(i), path + QStringLiteral("[%1]").arg(i), out);
    } else if (value.isString()) {
        const QString s = value.toString();
        if (link.match(s).hasMatch() || expression.match(s).hasMatch())
            out << path + '=' + s;
    }
}

} // namespace

class TestStyleCompiler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void extensionMergesKeyByKey();
    void mutualExtensionsEnd();
    void modulePathAndParentSteps();
    void missingLinkIsDeleted();
    void linkToItselfBecomesEmpty();
    void expressionsEvaluate();
    void dependencyLoopIsReported();
    void subfolderMakesNestedModule();
    void compiledSheetIsPlain();
    void styleLoaderFetchesRecords();

private:
    QJsonObject compile(const QMap<QString, QByteArray>& files);

    QQmlEngine* m_engine = nullptr;
    QObject* m_runner = nullptr;
    QtMessageHandler m_previous = nullptr;
};

void TestStyleCompiler::initTestCase()
{
    m_engine = new QQmlEngine(this);
    qml::installComponentLibrary(*m_engine);
    QQmlComponent component(m_engine);
    // The wrapper gives the script function a method that C++ can invoke by name, and returns JSON
    // text so that the result crosses over as one string.
    component.setData(R"(
        import QtQml 2.12
        import "qrc:/qml_style_compiler/js/StyleCompiler.js" as StyleCompiler
        QtObject {
            function compile(file, dir) { return JSON.stringify(StyleCompiler.compile_with_jsonFileObj(file, dir)); }
        })", QUrl(QStringLiteral("qrc:/tst_stylecompiler.qml")));
    m_runner = component.create();
    QVERIFY2(m_runner, qPrintable(component.errorString()));
}

void TestStyleCompiler::init()
{
    g_messages.clear();
    m_previous = qInstallMessageHandler(collect);
}

void TestStyleCompiler::cleanup()
{
    qInstallMessageHandler(m_previous);
}

// Each key is a path relative to a fresh folder and may contain subfolders. The call is
// synchronous, so the folder may go away on return. If it fails, the result is an empty object and
// the checks of the calling test fail.
QJsonObject TestStyleCompiler::compile(const QMap<QString, QByteArray>& files)
{
    QTemporaryDir dir;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir.filePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(it.value());
    }
    auto* file = new qml::StyleFileAccess(m_runner);
    QVariant result;
    QMetaObject::invokeMethod(m_runner, "compile", Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(file)), Q_ARG(QVariant, dir.path()));
    return QJsonDocument::fromJson(result.toString().toUtf8()).object();
}

// hovered sits beside normalState in rec, which is where the leading dot of the link starts. Its
// own a (2) wins over the inherited 1, c comes over unchanged, and font is merged inside: size
// becomes 12 while family F stays.
void TestStyleCompiler::extensionMergesKeyByKey()
{
    const QJsonObject sheet = compile({{"s.json", R"J({"rec": {
        "normalState": {"a": 1, "c": "x", "font": {"family": "F", "size": 10}},
        "hovered": {"$ext": "$(.normalState)", "a": 2, "font": {"size": 12}}}})J"}});
    const QJsonObject hovered = sheet["s"]["rec"]["hovered"].toObject();
    QCOMPARE(hovered["a"].toInt(), 2);
    QCOMPARE(hovered["c"].toString(), QStringLiteral("x"));
    QCOMPARE(hovered["font"]["family"].toString(), QStringLiteral("F"));
    QCOMPARE(hovered["font"]["size"].toInt(), 12);
    QVERIFY(!hovered.contains("$ext"));
}

// p and q extend each other, so following the links without a stop would never end. p must still
// receive b from q, and neither may keep its $ext key.
void TestStyleCompiler::mutualExtensionsEnd()
{
    const QJsonObject sheet = compile({{"m.json", R"J({"p": {"$ext": "$(m.q)", "a": 1}, "q": {"$ext": "$(m.p)", "b": 2}})J"}});
    QCOMPARE(sheet["m"]["p"]["b"].toInt(), 2);
    QVERIFY(!sheet["m"]["p"].toObject().contains("$ext"));
    QVERIFY(!sheet["m"]["q"].toObject().contains("$ext"));
}

// A "~" stands for the module of the file itself, so ~.base.c reads buttons.base.c. Two dots drop
// the step before them: .seg..k becomes m.k (5) and m.deep.q..a.v becomes m.deep.a.v (7), though
// seg and q exist nowhere.
void TestStyleCompiler::modulePathAndParentSteps()
{
    const QJsonObject sheet = compile({
        {"buttons.json", R"J({"base": {"c": "red"}, "x": {"col": "$(~.base.c)"}})J"},
        {"m.json", R"J({"k": 5, "x": "$(.seg..k)", "deep": {"a": {"v": 7}, "b": {"w": "$(m.deep.q..a.v)"}}})J"},
    });
    QCOMPARE(sheet["buttons"]["x"]["col"].toString(), QStringLiteral("red"));
    QCOMPARE(sheet["m"]["x"].toInt(), 5);
    QCOMPARE(sheet["m"]["deep"]["b"]["w"].toInt(), 7);
}

// An unresolved link takes away only its own key; b beside it survives, and the log names the full
// path.
void TestStyleCompiler::missingLinkIsDeleted()
{
    const QJsonObject sheet = compile({{"m.json", R"J({"a": "$(m.nothing)", "b": 1})J"}});
    QVERIFY(!sheet["m"].toObject().contains("a"));
    QCOMPARE(sheet["m"]["b"].toInt(), 1);
    QVERIFY(g_messages.contains(
        QStringLiteral("Error of resolving style. Can't fetch an object with path \"m.nothing\"")));
}

// The link in r.a points at r, the object that holds it, so a plain copy would contain itself
// without end.
void TestStyleCompiler::linkToItselfBecomesEmpty()
{
    const QJsonObject sheet = compile({{"m.json", R"J({"r": {"a": "$(m.r)"}})J"}});
    QCOMPARE(sheet["m"]["r"]["a"].toString(), QString());
    QVERIFY(logged(QStringLiteral("Error of resolving style. Value of the property \"m.r.a\"")));
}

// Links inside an expression stand for the linked numbers: h is 6 / 2 = 3, and r.m is 8 + 4 = 12,
// with ${.d} read from r just as $(.w) is read from m.
void TestStyleCompiler::expressionsEvaluate()
{
    const QJsonObject sheet = compile({{"m.json", R"J({"w": 6, "h": "$[$(.w) / 2]", "r": {"d": 8, "m": "$[${.d} + 4]"},
                                               "link": "$(m.h)"})J"}});
    QCOMPARE(sheet["m"]["h"].toInt(), 3);
    QCOMPARE(sheet["m"]["r"]["m"].toInt(), 12);
}

// a needs b and b needs a, so neither has a value: both keys are dropped from the sheet, while the
// unrelated c is kept.
void TestStyleCompiler::dependencyLoopIsReported()
{
    const QJsonObject sheet = compile({{"m.json", R"J({"a": "$[$(.b) + 1]", "b": "$[$(.a) + 1]", "c": 1})J"}});
    QVERIFY(logged(QStringLiteral("[ERROR] Dependency loop detected. The expression ")));
    QVERIFY(!sheet["m"].toObject().contains("a"));
    QVERIFY(!sheet["m"].toObject().contains("b"));
    QCOMPARE(sheet["m"]["c"].toInt(), 1);
}

// The path a/b.json turns into the nesting a.b, and a file that fails to parse adds no module and
// doesn't stop the other one.
void TestStyleCompiler::subfolderMakesNestedModule()
{
    const QJsonObject sheet = compile({{"a/b.json", R"J({"v": 1})J"}, {"broken.json", "{ not json"}});
    QCOMPARE(sheet["a"]["b"]["v"].toInt(), 1);
    QVERIFY(!sheet.contains("broken"));
}

void TestStyleCompiler::compiledSheetIsPlain()
{
    QFile file(QStringLiteral(":/Styles/style.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject sheet = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(sheet.size(), 42);
    QStringList forbidden;
    collectForbidden(sheet, QString(), forbidden);
    QVERIFY2(forbidden.isEmpty(), qPrintable(forbidden.join('\n')));
    QCOMPARE(sheet["default_roll_view"]["title_bar"]["expanded_state"]["status_marker"]["left_margin"].toInt(), 12);
    for (const char* state : {"normalState", "mouseHoveredState", "activeFocusState", "disabledState"}) {
        for (const char* side : {"off", "on"}) {
            for (const char* part : {"groove", "handle"})
                QVERIFY(sheet["switch"]["common"][state][side][part].toObject().contains("borderColor"));
        }
    }
}

void TestStyleCompiler::styleLoaderFetchesRecords()
{
    QQmlEngine engine;
    qml::installComponentLibrary(engine);
    engine.rootContext()->setContextProperty("ui", QVariantMap{{"uiDebug", true}});
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.12
        import "qrc:/qml_styles/Styles"
        Item {
            property int loadedCount: 0
            property var button: Styles.featchStyle("default_buttons.common_button")
            property bool missing: Styles.featchStyle("default_buttons.nothing") === undefined
                                   && Styles.featchStyle("no_section.x") === undefined
            property var blueUses: Styles.paleteMap["#4a90e2"]
            property bool namesLeftOut: Styles.paleteMap["white"] === undefined
            StyleLoader { id: loader; onLoaded: parent.loadedCount++ }
            Component.onCompleted: { loader.active = true; loader.active = false; loader.active = true; }
        })", QUrl(QStringLiteral("qrc:/tst_styleloader.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // active is switched on, off and on again during completion, yet loaded may be signalled just
    // once.
    QCOMPARE(root->property("loadedCount").toInt(), 1);
    const QVariantMap button = root->property("button").toMap();
    QCOMPARE(button.value("textSize").toInt(), 15);
    for (const char* state : {"normalState", "mouseHoveredState", "pressedState", "activeFocusState", "disabledState"})
        QVERIFY2(button.value(state).toMap().contains("bgColor"), state);
    QCOMPARE(button.value("pressedState").toMap().value("scale").toDouble(), 0.97);
    // Covers both an unknown record in a known section and an unknown section; each lookup must
    // give undefined.
    QVERIFY(root->property("missing").toBool());
    // The palette map is looked up by colour text and lists several uses of one value; the colour
    // name white has no entry.
    QVERIFY(root->property("blueUses").toList().size() > 1);
    QVERIFY(root->property("namesLeftOut").toBool());
}

KV_TEST_MAIN_GUI(TestStyleCompiler)
#include "tst_stylecompiler.moc"
