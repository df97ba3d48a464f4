<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>中文(简体)</translation>
    </message>
</context>
</TS>
