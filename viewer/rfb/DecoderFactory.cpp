/*
 * Files a decoder under its encoding number; a null one leaves the table unchanged.
 */
#include "viewer/rfb/DecoderFactory.h"

namespace FenViewer {

void DecoderFactory::addDecoder(DecoderInterface* decoder, int encoding)
{
    if (!decoder)
        return;
    decoders.insert(encoding, std::shared_ptr<DecoderInterface>(decoder));
}

} // namespace FenViewer
