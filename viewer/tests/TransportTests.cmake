kv_add_test(NAME tst_packets SOURCES tst_packets.cpp LIBS kv_viewer)
# The plug-in's ICE server list and ICE agent set-up are also tested on their own.
pkg_check_modules(PLUGIN_TEST_GST REQUIRED IMPORTED_TARGET gstreamer-1.0 gstreamer-webrtc-1.0)
kv_add_test(NAME tst_webrtcplugin SOURCES tst_webrtcplugin.cpp SignalRelay.h
  ${CMAKE_SOURCE_DIR}/viewer/webrtcplugin/IceServerList.cpp ${CMAKE_SOURCE_DIR}/viewer/webrtcplugin/IceAgentSetup.cpp
  LIBS kv_viewer PkgConfig::PLUGIN_TEST_GST TIMEOUT 180)
target_compile_definitions(tst_webrtcplugin PRIVATE GST_USE_UNSTABLE_API)
add_dependencies(tst_webrtcplugin kv_webrtcplugin)

# Test plug-ins for the driver: one that records its calls and one with
# another interface id, each staged as webrtc/webrtc-plugin in a folder of
# its own.
foreach(kind probe wrongiid)
  add_library(kv_test_${kind}plugin MODULE probeplugin/ProbePlugin.cpp probeplugin/ProbePlugin.h)
  target_link_libraries(kv_test_${kind}plugin PRIVATE Qt5::Core)
  set_target_properties(kv_test_${kind}plugin PROPERTIES PREFIX "" OUTPUT_NAME webrtc-plugin
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${kind}/webrtc)
endforeach()
target_compile_definitions(kv_test_wrongiidplugin PRIVATE PROBE_PLUGIN_IID="com.example.other.plugin/2.0")
target_compile_definitions(kv_test_probeplugin PRIVATE QT_PLUGIN)
kv_add_test(NAME tst_webrtchelper SOURCES tst_webrtchelper.cpp LIBS kv_viewer)
add_dependencies(tst_webrtchelper kv_test_probeplugin kv_test_wrongiidplugin)
target_compile_definitions(tst_webrtchelper PRIVATE KV_TEST_PLUGIN_DIR="${CMAKE_BINARY_DIR}/tests")
kv_add_test(NAME tst_webrtcchannel SOURCES tst_webrtcchannel.cpp LIBS kv_viewer Qt5::Xml TIMEOUT 120)
add_dependencies(tst_webrtcchannel kv_webrtcplugin)
kv_add_test(NAME tst_httpclient SOURCES tst_httpclient.cpp LIBS kv_viewer)
kv_add_test(NAME tst_channelstats SOURCES tst_channelstats.cpp LIBS kv_viewer)
add_dependencies(tst_channelstats kv_test_probeplugin)
target_compile_definitions(tst_channelstats PRIVATE KV_TEST_PLUGIN_DIR="${CMAKE_BINARY_DIR}/tests")
kv_add_test(NAME tst_rtcprosody SOURCES tst_rtcprosody.cpp LIBS kv_viewer TIMEOUT 120 LABELS xmpp)
add_dependencies(tst_rtcprosody kv_webrtcplugin)
