<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Отправить Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокировать сеанс</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Отправить Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Набрать из буфера</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Специальные клавиши</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Запомнить выбор</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Недопустимая ссылка Lumov</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Нет подключения к серверу XMPP</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>Устройство прислало неожиданный ответ</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>Устройство не в сети или недоступно</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>Устройство отклонило подключение. Повторный запуск удалённого управления...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>К устройству уже подключена другая программа просмотра</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Установка подключения...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Ошибка подключения к серверу FEN</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>Запуск сеанса FEN...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Для правильной работы клавиатуры включите для приложения параметр «Мониторинг ввода» на панели &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«Защита и безопасность»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;. Параметр вступит в силу после перезапуска приложения.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>Текущая версия %1 не поддерживает формат указанной ссылки.
Обновите %1 или обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>Ошибка подключения FEN</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Устройство занято</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Сбой аутентификации</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>Агент не подключён к XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Неожиданное сообщение об ошибке от сервера</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Подключение к устройству...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Подключено в режиме P2P</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Подключено через ретранслятор</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Ожидание подтверждения...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Проверка подключения к устройству...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Доступна новая версия %1. В Vesk Manager откройте список устройств, выберите свой&lt;br/&gt; компьютер и с помощью кнопки «Удалённое управление» скачайте и установите новую версию %2.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Ретранслятор</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Устройство: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Состояние: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Подключение: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Длительность сеанса: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Показать в полноэкранном режиме (выход — F11)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Отправить Ctrl</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Отправить Alt</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Отправить Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Отправить Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Отправить буфер обмена как текст</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Подогнать изображение по ширине окна</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Сохранять размер экрана устройства</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Ожидание подключения</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Для правильной работы клавиатуры включите для приложения параметр «Мониторинг ввода» на панели &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«Защита и безопасность»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;. Параметр вступит в силу после перезапуска приложения.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Переключить экран</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Все мониторы</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монитор %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>Использовать 256 цветов</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Меньше трафика (если на экране мало цветов)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>Использовать декодирование CopyRect</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Меньше трафика (обычно рекомендуется)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Изображения более высокого качества занимают больше места. Их передача требует больше времени и интернет-трафика.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Степень сжатия</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Низкая степень сжатия снижает нагрузку на ЦП клиента, но &lt;br/&gt;увеличивает время передачи и объём трафика.&lt;/li&gt;&lt;li&gt;Высокая степень сжатия повышает нагрузку на ЦП клиента, но&lt;br/&gt;сокращает время передачи и объём трафика.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Включить звук</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Оптимальный размер</translation>
    </message>
</context>
</TS>
