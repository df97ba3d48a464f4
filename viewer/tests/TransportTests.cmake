kv_add_test(NAME tst_packets SOURCES tst_packets.cpp LIBS kv_viewer)
kv_add_test(NAME tst_webrtcplugin SOURCES tst_webrtcplugin.cpp SignalRelay.h LIBS kv_viewer TIMEOUT 180)
add_dependencies(tst_webrtcplugin kv_webrtcplugin)
