<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<!-- The texts of the toolkit's own file dialog that Debian's Italian Qt translations leave out
     (its buttons are translated there). Kept by hand: lupdate does not read the toolkit. -->
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Tipo di file</translation>
    </message>
</context>
</TS>
