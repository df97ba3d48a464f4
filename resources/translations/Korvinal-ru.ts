<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Русский</translation>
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
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Запомнить выбор</translation>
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
</TS>
