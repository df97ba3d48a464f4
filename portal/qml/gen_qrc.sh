#!/bin/sh
# Regenerates portal_qml.qrc from the files of this folder.
cd "$(dirname "$0")" || exit 1
{
  echo '<RCC>'
  echo '  <qresource prefix="/">'
  find js components models pages services -type f | LC_ALL=C sort | sed 's|.*|    <file>&</file>|'
  echo '  </qresource>'
  echo '</RCC>'
} > portal_qml.qrc
