#pragma once

#include "viewer/common/ChannelTypes.h"

#include <QString>
#include <QStringList>

// The viewer's command line: the console's job id, then optionally "-p" /
// "--prot-ver" with a protocol number and "-s" / "--stress". Checked once on
// the GUI thread at start, so that a bad command line ends the program before
// any window or thread exists; the transport is made with its channel options.
class ViewerCommandLine
{
public:
    static constexpr unsigned MaxProtocolVersion = MAX_PROTOCOL_VERSION;

    // Parses the arguments (the program path first). On false, error holds
    // the text to show and the program ends with 1.
    bool parse(const QStringList& arguments, QString* error);

    QString jobId() const { return m_jobId; }
    // The low 8 bits of the "prot-ver" number; 0 when absent or not a number.
    unsigned protocolVersion() const { return m_protocolVersion; }
    bool stress() const { return m_stress; }
    ChannelOptions channelOptions() const;

private:
    QString m_jobId;
    unsigned m_protocolVersion = 0;
    bool m_stress = false;
};
