kv_add_test(NAME tst_keyboard SOURCES tst_keyboard.cpp KeyEventSink.h LIBS kv_viewer)
kv_add_test(NAME tst_fenviewwidget SOURCES tst_fenviewwidget.cpp KeyEventSink.h LIBS kv_viewer)
kv_add_test(NAME tst_rfbconnection SOURCES tst_rfbconnection.cpp FakeTransport.h LIBS kv_viewer)
kv_add_test(NAME tst_viewerwindow SOURCES tst_viewerwindow.cpp KeyEventSink.h LIBS kv_viewer)
# libvncserver serves the remote screen in the end-to-end test only.
if(VNCSERVER_FOUND)
  kv_add_test(NAME tst_viewere2e SOURCES tst_viewere2e.cpp VncPeer.h LIBS kv_viewer PkgConfig::VNCSERVER TIMEOUT 180
    LABELS xmpp)
  add_dependencies(tst_viewere2e kv_webrtcplugin)
endif()
kv_add_test(NAME tst_optionsdialog SOURCES tst_optionsdialog.cpp LIBS kv_viewer)
