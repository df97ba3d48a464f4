#pragma once

#include "viewer/rfb/DecoderInterface.h"

#include <QHash>

#include <memory>

namespace FenViewer {

// The decoders of the real encodings, by encoding number.
class DecoderFactory
{
public:
    ~DecoderFactory() { removeAllFactory(); }

    // Takes ownership; a decoder already registered for the encoding is
    // replaced and destroyed once no one else holds it.
    void addDecoder(DecoderInterface* decoder, int encoding);
    void removeAllFactory() { decoders.clear(); }
    std::shared_ptr<DecoderInterface> decoder(int encoding) const { return decoders.value(encoding); }

    QHash<int32_t, std::shared_ptr<DecoderInterface>> decoders;
};

} // namespace FenViewer
