#!/bin/sh
# Regenerates qmlkit_qml.qrc from the files of this folder.
cd "$(dirname "$0")" || exit 1
{
  echo '<RCC>'
  echo '  <qresource prefix="/">'
  find qml_js_tools qml_style_compiler qml_styles qml_ui_components qml_user_notifications -type f \
       ! -name '*.ts' | LC_ALL=C sort | sed 's|.*|    <file>&</file>|'
  echo '  </qresource>'
  echo '</RCC>'
} > qmlkit_qml.qrc
