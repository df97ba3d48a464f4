#pragma once

#include <QtGlobal>

namespace settings {

// NAT traversal flags handed to the host process. Only the bits of 0x107 are
// defined; a value with other bits is held as -1 (invalid).
class NatTraversalFlags
{
public:
    static constexpr unsigned kMask = 0x107;

    // True for a non-zero value without bits outside the mask.
    static bool validateNetworkFlags(unsigned value);

    // Stores 0 for 0 and a valid value as it is (true); -1 otherwise (false).
    bool setFlags(unsigned value);

    qint32 value() const { return m_value; }

private:
    qint32 m_value = 0;
};

} // namespace settings
