#!/bin/sh
# Regenerates console_qml.qrc from the files of this folder.
cd "$(dirname "$0")" || exit 1
{
  echo '<RCC>'
  echo '  <qresource prefix="/">'
  { ls main.qml app.qml GlobalSettings.qml AppSettings.qml qmldir; find js components dev models img -type f; } \
    | LC_ALL=C sort | sed 's|.*|    <file>&</file>|'
  echo '  </qresource>'
  echo '</RCC>'
} > console_qml.qrc
