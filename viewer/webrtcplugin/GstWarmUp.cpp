#include "viewer/webrtcplugin/GstWarmUp.h"

#include <gst/gst.h>

namespace {

// What webrtcbin builds for a data-channel session besides itself: ICE over
// libnice, DTLS with SRTP (the DTLS decoder makes the certificate), SCTP.
const char* const kElements[] = {"webrtcbin",   "nicesrc", "nicesink", "dtlssrtpenc",
                                 "dtlssrtpdec", "sctpenc", "sctpdec"};

void makeAndDrop()
{
    for (const char* name : kElements) {
        GstElement* element = gst_element_factory_make(name, nullptr);
        if (!element)
            continue; // the peer that needs it reports it
        gst_object_ref_sink(element);
        gst_object_unref(element);
    }
}

} // namespace

GstWarmUp::~GstWarmUp()
{
    wait();
}

void GstWarmUp::start()
{
    if (mStarted)
        return;
    mStarted = true;
    mThread = std::thread(makeAndDrop);
}

void GstWarmUp::wait()
{
    if (mThread.joinable())
        mThread.join();
}
