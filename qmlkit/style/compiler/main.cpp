// kv_stylec: compiles the style sources into the style sheet at build time.
// Usage: kv_stylec <qml script root> <style source folder> <output json>
// Fails when the sources hold faults (broken links, loops) so that they are
// fixed before the sheet ships.

#include "qmlkit/style/StyleFileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <cstdio>

namespace {
// Runs the style compiler script in a bare QML engine and turns its outcome into an exit code. A
// message handler counts faults while the script runs, and main combines that count with the
// number of sections returned. Bad usage gives 2, any other failure 1.
int g_faults = 0;
bool g_verbose = false;

void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Script errors may arrive as plain log output, so the text is checked as well as the type.
    const bool fault = type >= QtWarningMsg || message.contains(QLatin1String("[ERROR]"))
        || message.startsWith(QLatin1String("Error"));
    if (fault)
        ++g_faults;
    if (fault || g_verbose)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, so three real ones make four.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kv_stylec <script root> <style sources> <output json> [-v]\n");
        return 2;
    }
    g_verbose = args.contains(QStringLiteral("-v"));
    // Must come before the engine and the script run, or their warnings would not be counted.
    qInstallMessageHandler(handler);

    QQmlEngine engine;
    const QUrl compiler = QUrl::fromLocalFile(QDir(args[1]).absoluteFilePath(
        QStringLiteral("qml_style_compiler/js/StyleCompiler.js")));
    QQmlComponent component(&engine);
    // A small wrapper object makes the script library callable from C++. The base URL names a file
    // that need not exist, since the source is passed as text.
    component.setData(QStringLiteral("import QtQml 2.12\n"
                                     "import \"%1\" as StyleCompiler\n"
                                     "QtObject {\n"
                                     "  function run(file, dir, out) {\n"
                                     "    var sheet = StyleCompiler.compile_with_jsonFileObj(file, dir, out);\n"
                                     "    return Object.keys(sheet).length;\n"
                                     "  }\n"
                                     "}\n")
                          .arg(compiler.toString())
                          .toUtf8(),
                      QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/stylec.qml")));
    QObject* root = component.create();
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // The parent owns the object, so the script engine will not collect it.
    auto* file = new qml::StyleFileAccess(root);
    QVariant sections;
    // Functions declared in QML take and return QVariant. If the script throws, no usable number
    // comes back, toInt gives 0 and the run fails below.
    QMetaObject::invokeMethod(root, "run", Q_RETURN_ARG(QVariant, sections),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(file)),
                              Q_ARG(QVariant, QDir(args[2]).absolutePath()),
                              Q_ARG(QVariant, QDir().absoluteFilePath(args[3])));
    std::fprintf(stderr, "style sheet %s: %d sections\n", qPrintable(args[3]), sections.toInt());
    if (sections.toInt() == 0 || g_faults > 0)
        return 1;
    return 0;
}
