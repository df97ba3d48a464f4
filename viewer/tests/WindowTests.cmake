kv_add_test(NAME tst_keyboard SOURCES tst_keyboard.cpp KeyEventSink.h LIBS kv_viewer)
kv_add_test(NAME tst_fenviewwidget SOURCES tst_fenviewwidget.cpp KeyEventSink.h LIBS kv_viewer)
kv_add_test(NAME tst_rfbconnection SOURCES tst_rfbconnection.cpp FakeTransport.h LIBS kv_viewer)
kv_add_test(NAME tst_viewerwindow SOURCES tst_viewerwindow.cpp KeyEventSink.h LIBS kv_viewer)
# libvncserver serves the remote screen in the end-to-end tests only.
if(VNCSERVER_FOUND)
  kv_add_test(NAME tst_viewere2e SOURCES tst_viewere2e.cpp VncPeer.h PipeTransport.h LIBS kv_viewer PkgConfig::VNCSERVER
    TIMEOUT 180 LABELS xmpp)
  add_dependencies(tst_viewere2e kv_webrtcplugin)
  # Real keyboard layouts need an X server; the toolkit's compose input method
  # is asked for by name, so a desktop's own setting does not leak in.
  kv_add_test(NAME tst_keyboardlayouts SOURCES tst_keyboardlayouts.cpp VncPeer.h PipeTransport.h KeyEventSink.h
    LIBS kv_viewer PkgConfig::VNCSERVER TIMEOUT 300 LABELS x11 XVFB)
  set_property(TEST tst_keyboardlayouts APPEND PROPERTY ENVIRONMENT "QT_IM_MODULE=compose")
endif()
kv_add_test(NAME tst_optionsdialog SOURCES tst_optionsdialog.cpp LIBS kv_viewer)
# Pictures of the window, its menus and options in English, German and
# Japanese: <build>/viewer/screenshots/viewer[-<code>].png
kv_add_test(NAME tst_viewer_pictures SOURCES tst_viewer_pictures.cpp LIBS kv_viewer kv_resources LABELS screenshot)
kv_register_language_runs(tst_viewer_pictures tst_viewer_pictures OFF de ja)
