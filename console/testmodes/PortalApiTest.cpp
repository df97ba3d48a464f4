/*
 * Splits its own help text into lines and logs them one by one, then returns 0 to the caller.
 */
#include "console/testmodes/PortalApiTest.h"

#include <QtDebug>

int PortalApiTest::operator()(QApplication&, const QString& name, const QStringList&)
{
    const QStringList lines = help(name).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        qDebug().noquote() << line;
    return 0;
}

QString PortalApiTest::help(const QString& name) const
{
    // The text holds two line breaks, so a run logs three messages.
    return QStringLiteral("\tWRNING! The test mode \"%1\" is unsoported by this build!!!\n"
                          "\tTo enable this feature you should build the project with define "
                          "\"CODE_TESTING_ENABLED\"!\n"
                          "Starts portal API test")
        .arg(name);
}
