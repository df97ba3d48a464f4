/*
 * Turns the arguments into a job id, a stress flag and a protocol number, and rejects numbers
 * above the supported maximum. parse() fills the members that channelOptions() packs for the
 * transport.
 */
#include "viewer/common/ViewerCommandLine.h"

#include <QCommandLineParser>
#include <QLoggingCategory>

bool ViewerCommandLine::parse(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("lumov"), QStringLiteral("lumov"));
    const QCommandLineOption protocol({QStringLiteral("p"), QStringLiteral("prot-ver")},
                                      QStringLiteral("Protocol version"), QStringLiteral("protocol"));
    const QCommandLineOption stress({QStringLiteral("s"), QStringLiteral("stress")},
                                    QStringLiteral("run stress test"));
    parser.addOption(protocol);
    parser.addOption(stress);
    // Unlike process(), parse() hands an unknown option back as an error instead of ending the
    // program here.
    if (!parser.parse(arguments)) {
        if (error)
            *error = parser.errorText();
        return false;
    }
    // value(0) gives an empty string when there is no positional argument, so a missing job id is
    // not an error here.
    m_jobId = parser.positionalArguments().value(0);
    m_stress = parser.isSet(stress);
    m_protocolVersion = 0;
    const QString number = parser.value(protocol);
    if (!number.isEmpty()) {
        bool ok = false;
        // Text that is not a number leaves version 0. Otherwise the low 8 bits count: 257 becomes
        // 1 and passes the check below, while 2 is refused.
        const unsigned value = number.toUInt(&ok);
        if (ok)
            m_protocolVersion = value & 0xFFu;
        else
            qWarning().noquote() << "Invalid protocol number: " + number;
    }
    if (m_protocolVersion > MaxProtocolVersion) {
        const QString text = QStringLiteral("Protocol version not supported: %1 Max :%2")
                                 .arg(m_protocolVersion)
                                 .arg(MaxProtocolVersion);
        qCritical().noquote() << text;
        if (error)
            *error = text;
        return false;
    }
    return true;
}

ChannelOptions ViewerCommandLine::channelOptions() const
{
    // The cast relies on parse() having returned true; after a rejection the member still holds
    // the unsupported number.
    return ChannelOptions{static_cast<ProtocolVersion>(m_protocolVersion), m_stress};
}
