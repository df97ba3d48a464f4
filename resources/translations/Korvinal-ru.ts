<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>Установлена последняя версия %1.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Доступна новая версия</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>Сервер KX: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Выбрать принтер по умолчанию</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Вы собираетесь выйти из учётной записи</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>При выходе из учётной записи будут завершены все активные сеансы. Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>Программа продолжает работать</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Выйти из &amp;учётной записи</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>Псевдоним не может быть пустым. Отмените действие или укажите допустимое имя.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Такой псевдоним уже существует</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Превышен лимит избранного</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Вы сохраняете новую папку в избранном. Так как можно хранить не более %1 папок, папка «%2» будет удалена из избранного. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>Выбранная группа стала недоступна. Показаны все устройства</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>Выбранный клиент стал недоступен. Показаны все устройства</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Поиск клиента или группы</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Повторить загрузку</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>К сожалению, срок действия вашего пароля истёк. Измените пароль или обратитесь к администратору учётной записи.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Для выполнения этой операции требуется авторизация.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>Сервер вернул неверные данные</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>Сервер вернул пустые данные</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Сервер вернул ошибку с кодом %1</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Закрыть после завершения передач</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>У клиента нет указанного устройства.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>Устройство не в сети.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>Портал не предоставил данные для подключения.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Передача файлов на этом устройстве запрещена.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>Подключение отклонено на устройстве.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>Подключение не было вовремя подтверждено.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>Устройство занято другим сеансом.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Устройство не отвечает.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>Не удалось запустить программу просмотра.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>Устройство не поддерживает удалённое управление.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>Устройство не входит в вашу зону ответственности.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Удалённое управление запрещено настройками доступа устройства.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Удалённое управление отключено сервером.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>Сеанс завершился, не начавшись.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>Агент устройства не поддерживает эту функцию. Возможно, его нужно обновить.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>Соединение с устройством потеряно.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Не удалось связаться с устройством через сервер.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>Сеанс достиг максимальной длительности, допустимой на устройстве.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>Агент устройства не настроен для этого. Проверьте его конфигурацию.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>На устройстве произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>Сеанс завершён на устройстве.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>Сеанс завершён из-за бездействия.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>Агент устройства не предоставляет этот инструмент. Возможно, его нужно обновить.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>Агенту устройства не удалось проверить этот сеанс.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Загружены не все устройства</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Проблемы с подключением при загрузке списка устройств</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Ошибка загрузки списка устройств: неверные данные ответа</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Ошибка загрузки списка устройств: пустые данные ответа</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Вы не авторизованы.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Нет прав на загрузку списка устройств</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Сервер вернул ошибку с кодом %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Нет устройств</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 устройство</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n устройство</numerusform>
            <numerusform>%n устройства</numerusform>
            <numerusform>%n устройств</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Проблемы с подключением при загрузке устройств группы</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Ошибка загрузки списка устройств: доступ запрещён</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Ошибка загрузки списка устройств: код %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Загружены не все устройства</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Нет активных пользователей</translation>
    </message>
</context>
<context>
    <name>DeviceInfoTabContent</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last Update:</source>
        <translation>Последнее обновление:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Показатели производительности</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Сводка по устройству</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Сводка по ОС</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>История последних %1 подключений</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Последнее обновление:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Устройство или пользователь</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Введите имя устройства</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>Удалённое управление</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Начать передачу файлов</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Начать удалённое управление</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Удалённое управление (авто)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>Управление QAD по протоколу QAD</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Управление VNC по протоколу Lumov</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Управление QAD по протоколу Remote</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Удалённые файлы</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Нет доступных устройств</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Ничего не найдено</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Имя не должно содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Использование дисков</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локальный путь</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Удалённый путь</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Изменить избранное</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Невозможно передать файл: его размер превышает 50 МБ</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>Введите новое имя:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Имя не должно содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Откуда:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куда:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Скачивание не поддерживается</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Отправка не поддерживается</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Отключено. Сеанс прерван из-за ошибки сети.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Отключено. Пользователь устройства завершил сеанс.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Отключено. Удалённый сеанс завершён из-за бездействия</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>Запрошенный диск не готов или отключён.
Обновите панель или выберите другой диск.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Путь не найден или не ведёт к папке.
Проверьте расположение и повторите попытку.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Нет данных для отображения.
Обновите панель или выберите другой диск.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | Выбрано: 1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | Выбрано: %n</numerusform>
            <numerusform>%1 | Выбрано: %n</numerusform>
            <numerusform>%1 | Выбрано: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удаление элемента</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>Невозможно выполнить операцию: этот элемент не существует.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Сбой операции. Элемент не удалён.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Переименование элемента</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>В папке назначения уже есть файл или папка с таким именем.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Сбой операции. Элемент не переименован.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Создание папки</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Сбой операции. Папка не создана.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Выберите файл или папку.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Вы действительно хотите удалить этот элемент?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Удаление %n элемента</numerusform>
            <numerusform>Удаление %n элементов</numerusform>
            <numerusform>Удаление %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Вы действительно хотите удалить %n элемент из папки:</numerusform>
            <numerusform>Вы действительно хотите удалить %n элемента из папки:</numerusform>
            <numerusform>Вы действительно хотите удалить %n элементов из папки:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>В папке назначения уже есть файл или папка с таким именем.
Нельзя заменить файл папкой и наоборот.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>В папке назначения уже есть файл или папка с таким именем.
Перезаписать?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Обновить список</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Возобновить сеанс</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Приостановить сеанс</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Возобновить текущий сеанс</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Приостановить текущий сеанс</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Создание папки</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Введите имя папки</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Введите имя новой папки.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Переименовать %1 в</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Переименование элемента</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Введите новое имя элемента.</translation>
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
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Закрытие сеанса</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Вы действительно хотите закрыть этот сеанс передачи файлов? Все передачи файлов будут прерваны.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>Окно закроется после завершения текущих передач</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Есть неудачные и приостановленные передачи</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Приостановленных передач: %1, неудачных: %2. Вы действительно хотите завершить сеанс передачи файлов?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Есть неудачные передачи</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Неудачных передач: %1. Вы действительно хотите завершить сеанс передачи файлов?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Есть приостановленные передачи</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Приостановленных передач: %1. Вы действительно хотите завершить сеанс передачи файлов?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Вы действительно хотите завершить сеанс передачи файлов?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Локальное устройство</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Удалённое устройство</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Настройки языка</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>Язык изменится после перезапуска приложения</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Язык будет изменён, требуется перезапуск приложения</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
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
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Портал Vesk</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Пакет Q8</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>Локальный сервер</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Домен портала, например company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Домен портала, например company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти из учётной записи</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Сеанс отключён, удаление прервано</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Не удалось удалить</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Из папки:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Настройки прокси-сервера</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Важно: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>При использовании прокси-сервера некоторые функции удалённого управления могут быть недоступны.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Не использовать прокси-сервер</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Использовать системные настройки прокси-сервера</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Использовать собственные настройки прокси-сервера</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Неверный адрес хоста</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Неверный порт</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Неверное имя пользователя</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Подключаться напрямую, если прокси-сервер недоступен</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>При изменении настроек прокси-сервера все активные сеансы будут завершены</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Ошибка сетевого протокола</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Сбой операции: истекло время ожидания</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Запрошенная операция отменена</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>В папке назначения уже есть файл с таким именем</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>Элемент не существует</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>Элемент используется или недостаточно прав</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Файл или папка заняты</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Слишком длинный путь. Сократите имена в пути или выберите другое расположение</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>На диске нет свободного места</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Не удалось изменить файл. Недостаточно прав</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Ошибка операции с диском или недостаточно прав</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>Размер файла превышает 50 МБ</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Ошибка целостности</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>Запрошенный диск отключён или не готов</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Сбой операции. Недопустимое имя объекта или путь</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Путь недопустим или не ведёт к папке</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>Папка не пуста</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>Запрошенная операция не выполнена из-за системной ошибки</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>Устройство больше недоступно</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Приостановка</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Возобновление</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Конфликт</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Запрошенная операция отменена</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Вычисление...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Отправлено с этого компьютера; устройство ещё принимает файл</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Сеанс удалённого доступа</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Сеанс удалённых инструментов</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Файл загружен</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Процесс завершён</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Служба запущена</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Служба остановлена</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Имя не должно содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Возобновление...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Приостановка...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Подтверждение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Состояние сеанса:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Язык будет изменён, требуется перезапуск приложения</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>Текущая версия %1 не поддерживает формат указанной ссылки на удалённое управление. Обновите %1 или обратитесь к администратору.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Вы собираетесь закрыть приложение</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>При закрытии приложения будут завершены все активные сеансы. Вы действительно хотите закрыть приложение?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Инициализация передачи файлов...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Ожидание подтверждения...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Приостановка сеанса передачи файлов...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>Сеанс передачи файлов приостановлен</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Возобновление сеанса передачи файлов...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Выйти из &amp;учётной записи</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Показать журнал отладки</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Уже существует на локальном устройстве</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Уже существует на удалённом устройстве</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Сбой передачи на локальном устройстве</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Сбой передачи на удалённом устройстве</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Удалить из списка завершённые, отменённые и неудачные записи</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Остановить передачу</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Начать передачу</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Приостановить передачу</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Записи в очереди</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешные</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Успешные записи</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неудачные</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Неудачные записи</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Свернуть панель</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Это действие невозможно выполнить</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Нет файлов в очереди</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Развернуть панель</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Поиск передач</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Закрыть поиск</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Условия фильтра</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Не удалось загрузить конфигурацию учётной записи: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>Выполнен выход из учётной записи. Войдите снова.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Настройка двухфакторной аутентификации</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Код подтверждения</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>Для учётной записи %1 вход выполняется с кодом подтверждения, который ещё не настроен. Настройте его на портале, затем войдите снова.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Введите код подтверждения для %1 из приложения-аутентификатора.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>Администратор изменил ваши права или срок действия сеанса истёк</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Администратор удалил вашу учётную запись</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Ошибка! Введите правильные домен, имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>Сервер отправил пустой ответ. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Нет подключения к серверу. Проверьте домен и настройки сети или прокси-сервера.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Сбой на сервере. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Ошибка авторизации. Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Для этой учётной записи доступ запрещён.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>Сервер вернул ошибку.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Введите код подтверждения.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Для вашей учётной записи требуется двухфакторная аутентификация. Настройте её на портале, затем войдите снова.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Слишком много попыток. Подождите немного, прежде чем снова вводить код.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Слишком много неверных кодов. Войдите снова.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>Неверный код подтверждения. Повторите попытку.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Не удалось проверить код подтверждения. Повторите попытку.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Неверный домен</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>Сервер не предоставляет вход по этому адресу. Проверьте домен.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Срок действия пароля истёк. Измените пароль на портале.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Ошибка входа: сервер вернул ошибку с кодом %1</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Неверные данные для входа</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Не удаётся подключиться к %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Ошибка автоматического входа: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>Использовано %1 из %2</translation>
    </message>
    <message>
        <source>pHz</source>
        <translation>пГц</translation>
    </message>
    <message>
        <source>nHz</source>
        <translation>нГц</translation>
    </message>
    <message>
        <source>uHz</source>
        <translation>мкГц</translation>
    </message>
    <message>
        <source>mHz</source>
        <translation>мГц</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>ГГц</translation>
    </message>
    <message>
        <source>THz</source>
        <translation>ТГц</translation>
    </message>
    <message>
        <source>PHz</source>
        <translation>ПГц</translation>
    </message>
    <message>
        <source>Session has been terminated. The device either got unenrolled or its access settings were changed.</source>
        <translation>Сеанс завершён. Регистрация устройства отменена или изменены его настройки доступа.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Не удалось запустить удалённое управление.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Не удалось запустить передачу файлов.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Не удалось открыть сведения об устройстве.</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/с</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>ЭБ</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>kbit</source>
        <translation>кбит</translation>
    </message>
    <message>
        <source>Mbit</source>
        <translation>Мбит</translation>
    </message>
    <message>
        <source>Gbit</source>
        <translation>Гбит</translation>
    </message>
    <message>
        <source>Tbit</source>
        <translation>Тбит</translation>
    </message>
    <message>
        <source>Pbit</source>
        <translation>Пбит</translation>
    </message>
    <message>
        <source>Ebit</source>
        <translation>Эбит</translation>
    </message>
</context>
<context>
    <name>qml::QmlFile</name>
    <message>
        <source>Empty name</source>
        <translation>Пустое имя</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Неподдерживаемый тип «%1»</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>Не удаётся преобразовать «%1» в документ JSON</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Пустые данные</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Не удаётся открыть файл «%1» для записи: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Не удаётся открыть файл «%1» для чтения: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Недопустимый файл JSON «%1»: «%2» в строке %3, столбце %4 («%5»)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Начало сеанса</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Длительность сеанса</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Продолжается</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Сведения об устройстве</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Пользовательское имя устройства</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Пользователь в системе</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Домен/рабочая группа</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Форм-фактор</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Версия клиента связи</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Модель системы</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Изготовитель системы</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Тип владения</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Последнее подключение</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Дата регистрации</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Местный часовой пояс</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Внешний IP-адрес</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Название ОС</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Версия ОС</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Пакет обновления</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Версия сборки</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Время перезагрузки</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Причина перезагрузки</translation>
    </message>
</context>
</TS>
