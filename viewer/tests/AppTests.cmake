# Tests of the viewer's start-up, console conversation, telemetry relay and
# XMPP signalling.
kv_add_test(NAME tst_rtciq SOURCES tst_rtciq.cpp LIBS kv_viewer)
kv_add_test(NAME tst_rtcextension SOURCES tst_rtcextension.cpp FakeRtcDriver.h LIBS kv_viewer)
kv_add_test(NAME tst_viewerstartup SOURCES tst_viewerstartup.cpp ${CMAKE_SOURCE_DIR}/foundation/tests/LogFiles.cpp
  LIBS kv_viewer)
add_dependencies(tst_viewerstartup vistrel)
kv_add_test(NAME tst_telemetryrelay SOURCES tst_telemetryrelay.cpp LIBS kv_viewer)
kv_add_test(NAME tst_viewerxmpp SOURCES tst_viewerxmpp.cpp FakeRtcDriver.h LIBS kv_viewer)
kv_add_test(NAME tst_consoleconversation SOURCES tst_consoleconversation.cpp LIBS kv_viewer)
kv_add_test(NAME tst_sessiondata SOURCES tst_sessiondata.cpp LIBS kv_viewer)
kv_add_test(NAME tst_viewerapplication SOURCES tst_viewerapplication.cpp LIBS kv_viewer)
