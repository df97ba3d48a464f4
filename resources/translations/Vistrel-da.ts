<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Dansk</translation>
    </message>
</context>
</TS>
