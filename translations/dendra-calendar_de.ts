<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Sync Folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>The diary is encrypted from the next Save on, but its sync folder &quot;%1&quot; and the server it is paired with keep its notes in plain text. Turn the folder off with Calendar &gt; Sync Folder... to keep them encrypted only.</source>
        <translation>Das Tagebuch wird ab dem nächsten Speichern verschlüsselt, aber sein Sync-Ordner „%1“ und der Server, mit dem er abgeglichen wird, behalten seine Notizen im Klartext. Schalten Sie den Ordner unter Kalender &gt; Sync-Ordner... ab, damit sie nur verschlüsselt bleiben.</translation>
    </message>
    <message>
        <source>The reminder at login could not be removed: %1.</source>
        <translation>Die Erinnerung bei der Anmeldung konnte nicht entfernt werden: %1.</translation>
    </message>
    <message>
        <source>The reminder at login could not be set up: %1.</source>
        <translation>Die Erinnerung bei der Anmeldung konnte nicht eingerichtet werden: %1.</translation>
    </message>
    <message>
        <source>Remind Me at &amp;Login</source>
        <translation>Bei der Anme&amp;ldung erinnern</translation>
    </message>
    <message>
        <source>Dendra Calendar</source>
        <translation>Dendra Calendar</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>To-do</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save Month as PD&amp;F...</source>
        <translation>Monat als PD&amp;F speichern...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>S&amp;ync Folder...</source>
        <translation>S&amp;ync-Ordner...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Dendra Calendar Reference...</source>
        <translation>&amp;Referenz zu Dendra Calendar...</translation>
    </message>
    <message>
        <source>&amp;About Dendra Calendar...</source>
        <translation>Ü&amp;ber Dendra Calendar...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Note for %1</source>
        <extracomment>The day editor&apos;s name for a screen reader: &quot;Note for Sunday, September 22, 2002&quot;</extracomment>
        <translation>Notiz für %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ausschnei&amp;den</translation>
    </message>
    <message>
        <source>Cut the selected text</source>
        <translation>Den ausgewählten Text ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected text</source>
        <translation>Den ausgewählten Text kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste at the cursor</source>
        <translation>An der Schreibmarke einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Den ganzen Text auswählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find a word in every day&apos;s note and the To Do list</source>
        <translation>Ein Wort in den Notizen aller Tage und in der To-do-Liste suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>The next day that holds the word</source>
        <translation>Der nächste Tag, der das Wort enthält</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>The previous day that holds the word</source>
        <translation>Der vorige Tag, der das Wort enthält</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Select today&apos;s date</source>
        <translation>Das heutige Datum auswählen</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Datum...</translation>
    </message>
    <message>
        <source>Select a date you type or pick</source>
        <translation>Ein eingegebenes oder gewähltes Datum auswählen</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <source>The month before</source>
        <translation>Der Monat davor</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Der Monat danach</translation>
    </message>
    <message>
        <source>Previous Yea&amp;r</source>
        <translation>Vorheriges &amp;Jahr</translation>
    </message>
    <message>
        <source>The same day a year before</source>
        <translation>Derselbe Tag ein Jahr davor</translation>
    </message>
    <message>
        <source>Next Y&amp;ear</source>
        <translation>Nächstes J&amp;ahr</translation>
    </message>
    <message>
        <source>The same day a year after</source>
        <translation>Derselbe Tag ein Jahr danach</translation>
    </message>
    <message>
        <source>On This D&amp;ay</source>
        <translation>An diesem &amp;Tag</translation>
    </message>
    <message>
        <source>This day&apos;s notes in the other years</source>
        <translation>Die Notizen dieses Tages in den anderen Jahren</translation>
    </message>
    <message>
        <source>Open &amp;Backups Folder</source>
        <translation>Sicherungs&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>Set Pass&amp;word...</source>
        <translation>&amp;Passwort festlegen...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>Passwort &amp;ändern...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Passwort entfe&amp;rnen...</translation>
    </message>
    <message>
        <source>Loc&amp;k When Idle</source>
        <translation>Bei &amp;Untätigkeit sperren</translation>
    </message>
    <message>
        <source>&amp;Year Overview</source>
        <translation>Jahres&amp;übersicht</translation>
    </message>
    <message>
        <source>The selected day&apos;s year at a glance, with how much was written</source>
        <translation>Das Jahr des gewählten Tages auf einen Blick, mit dem, was geschrieben wurde</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Schlagwörter...</translation>
    </message>
    <message>
        <source>Every tag and the days that hold it</source>
        <translation>Jedes Schlagwort und die Tage, die es enthalten</translation>
    </message>
    <message>
        <source>%1: 1 day</source>
        <translation>%1: 1 Tag</translation>
    </message>
    <message>
        <source>%1: %2 days</source>
        <translation>%1: %2 Tage</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>about::AboutDialog</name>
    <message>
        <source>About Dendra Calendar</source>
        <translation>Über Dendra Calendar</translation>
    </message>
    <message>
        <source>Developed by:</source>
        <translation>Entwickelt von:</translation>
    </message>
</context>
<context>
    <name>about::ReferenceDialog</name>
    <message>
        <source>The currently selected day.</source>
        <translation>Der gerade ausgewählte Tag.</translation>
    </message>
    <message>
        <source>Bold, Italicized cells indicate that text is entered for that day.</source>
        <translation>Fette, kursive Zellen zeigen, dass für diesen Tag Text eingegeben ist.</translation>
    </message>
    <message>
        <source>The text entered for the selected day.</source>
        <translation>Der Text des ausgewählten Tages.</translation>
    </message>
    <message>
        <source>Turn cells yellow by typing two exclamation marks (!!) in a row.  (ex.  Labor Day!!)</source>
        <translation>Zellen werden gelb mit zwei Ausrufezeichen (!!) hintereinander.  (z. B.  Tag der Arbeit!!)</translation>
    </message>
    <message>
        <source>Turn cells red by typing three exclamation marks (!!!) in a row.  (ex.  Our Anniversary!!!)</source>
        <translation>Zellen werden rot mit drei Ausrufezeichen (!!!) hintereinander.  (z. B.  Unser Hochzeitstag!!!)</translation>
    </message>
    <message>
        <source>Turn cells green by typing four exclamation marks (!!!!) in a row.  (ex.  Bob&apos;s Birthday!!!!)</source>
        <translation>Zellen werden grün mit vier Ausrufezeichen (!!!!) hintereinander.  (z. B.  Bobs Geburtstag!!!!)</translation>
    </message>
    <message>
        <source>The &quot;To Do&quot; list is always visible.</source>
        <translation>Die Liste „To-do“ ist immer zu sehen.</translation>
    </message>
    <message>
        <source>Dendra Calendar Reference</source>
        <translation>Referenz zu Dendra Calendar</translation>
    </message>
    <message>
        <source>REFERENCE </source>
        <translation>REFERENZ </translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <source>a symbolic link stands at its name, which the program does not follow; it is left as it is</source>
        <translation>an seinem Namen steht ein symbolischer Link, dem das Programm nicht folgt; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>a file of another user stands at its name; it is left as it is</source>
        <translation>an seinem Namen steht eine Datei eines anderen Benutzers; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>; it is left as it is</source>
        <translation>; es bleibt, wie es ist</translation>
    </message>
    <message>
        <source>the file is read-only (%1)</source>
        <translation>die Datei ist schreibgeschützt (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the new file cannot be created beside the old one (%1)</source>
        <translation>die neue Datei kann nicht neben der alten angelegt werden (%1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written (%3)</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden (%3)</translation>
    </message>
    <message>
        <source>the new file&apos;s permissions cannot be set (%1)</source>
        <translation>die Rechte der neuen Datei können nicht gesetzt werden (%1)</translation>
    </message>
    <message>
        <source>the new file could not be written to the disk (%1)</source>
        <translation>die neue Datei konnte nicht auf den Datenträger geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the new file could not replace the old one (%1)</source>
        <translation>die neue Datei konnte die alte nicht ersetzen (%1)</translation>
    </message>
    <message>
        <source>something that is no file stands at its name; it is left as it is</source>
        <translation>an seinem Namen steht etwas, das keine Datei ist; es bleibt, wie es ist</translation>
    </message>
    <message>
        <source>the path is a folder, not a file</source>
        <translation>der Pfad ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written; the disk may be full</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden; der Datenträger ist vielleicht voll</translation>
    </message>
    <message>
        <source>The data file had other names (hard links). They keep the text it had before this save: the save puts a new file in the old one&apos;s place.</source>
        <translation>Die Datendatei hatte weitere Namen (harte Links). Diese behalten den Text von vor dem Speichern: Das Speichern setzt eine neue Datei an die Stelle der alten.</translation>
    </message>
    <message>
        <source>the file was changed elsewhere while it was being saved</source>
        <translation>die Datei wurde anderswo geändert, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>the file could not be read at start-up and is not replaced without asking</source>
        <translation>die Datei konnte beim Start nicht gelesen werden und wird nicht ohne Rückfrage ersetzt</translation>
    </message>
    <message>
        <source>the file in its place is no copy of the calendar</source>
        <translation>die Datei an ihrer Stelle ist keine Kopie des Kalenders</translation>
    </message>
    <message>
        <source>the file is encrypted with a passphrase</source>
        <translation>die Datei ist mit einer Passphrase verschlüsselt</translation>
    </message>
    <message>
        <source>another program has been writing the file for too long; try again</source>
        <translation>ein anderes Programm schreibt die Datei schon zu lange; bitte noch einmal versuchen</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>the diary is encrypted, but the sync folder would hold its notes in plain text: run this on a terminal to agree</source>
        <translation>das Tagebuch ist verschlüsselt, aber der Sync-Ordner enthielte seine Notizen im Klartext: zum Zustimmen dies in einem Terminal ausführen</translation>
    </message>
    <message>
        <source>The diary is encrypted, but the sync folder and the server it is paired with hold its notes in plain text.
</source>
        <translation>Das Tagebuch ist verschlüsselt, aber der Sync-Ordner und der Server, mit dem er abgeglichen wird, enthalten seine Notizen im Klartext.
</translation>
    </message>
    <message>
        <source>Sync in plain text? [y/N] </source>
        <translation>Im Klartext abgleichen? [j/N] </translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <translation>%1 konnte nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>one date only (quote a date with blanks)</source>
        <translation>nur ein Datum (ein Datum mit Leerzeichen in Anführungszeichen)</translation>
    </message>
    <message>
        <source>nothing to add</source>
        <translation>nichts hinzuzufügen</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>--file needs the data file&apos;s path</source>
        <translation>--file braucht den Pfad der Datendatei</translation>
    </message>
    <message>
        <source>Try &apos;dendra --help&apos;.</source>
        <translation>Siehe &apos;dendra --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;dendra %1 --help&apos;.</source>
        <translation>Siehe &apos;dendra %1 --help&apos;.</translation>
    </message>
    <message>
        <source>write into OUT</source>
        <translation>in OUT schreiben</translation>
    </message>
    <message>
        <source>save the diary in plain text again</source>
        <translation>das Tagebuch wieder als Klartext speichern</translation>
    </message>
    <message>
        <source>encrypt takes no arguments</source>
        <translation>encrypt nimmt keine Argumente</translation>
    </message>
    <message>
        <source>the diary is encrypted already</source>
        <translation>das Tagebuch ist schon verschlüsselt</translation>
    </message>
    <message>
        <source>not every backup or recovery file could be encrypted: %1</source>
        <translation>nicht jede Sicherung oder Wiederherstellungsdatei konnte verschlüsselt werden: %1</translation>
    </message>
    <message>
        <source>decrypt takes no arguments</source>
        <translation>decrypt nimmt keine Argumente</translation>
    </message>
    <message>
        <source>-o and --in-place exclude each other</source>
        <translation>-o und --in-place schließen einander aus</translation>
    </message>
    <message>
        <source>the diary is not encrypted</source>
        <translation>das Tagebuch ist nicht verschlüsselt</translation>
    </message>
    <message>
        <source>-o needs the file to write</source>
        <translation>-o braucht die zu schreibende Datei</translation>
    </message>
    <message>
        <source>%1: the diary is not encrypted</source>
        <translation>%1: das Tagebuch ist nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Passphrase for %1: </source>
        <translation>Passphrase für %1: </translation>
    </message>
    <message>
        <source>the standard output could not be written</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--passphrase-fd needs a file descriptor&apos;s number</source>
        <translation>--passphrase-fd braucht die Nummer eines Dateideskriptors</translation>
    </message>
    <message>
        <source>no passphrase could be read from descriptor %1</source>
        <translation>aus dem Deskriptor %1 konnte keine Passphrase gelesen werden</translation>
    </message>
    <message>
        <source>the diary is encrypted: type its passphrase on a terminal, or give it with --passphrase-fd</source>
        <translation>das Tagebuch ist verschlüsselt: geben Sie seine Passphrase an einem Terminal ein oder mit --passphrase-fd</translation>
    </message>
    <message>
        <source>no passphrase was typed</source>
        <translation>es wurde keine Passphrase eingegeben</translation>
    </message>
    <message>
        <source>New passphrase for %1: </source>
        <translation>Neue Passphrase für %1: </translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>die Passphrase ist leer</translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Noch einmal eingeben: </translation>
    </message>
    <message>
        <source>the two passphrases typed differ</source>
        <translation>die beiden eingegebenen Passphrasen unterscheiden sich</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--folder and --off do not go together</source>
        <translation>--folder und --off gehen nicht zusammen</translation>
    </message>
    <message>
        <source>The diary has no sync folder now.</source>
        <translation>Das Tagebuch hat jetzt keinen Sync-Ordner.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the diary has no sync folder; set one with --folder DIR</source>
        <translation>das Tagebuch hat keinen Sync-Ordner; mit --folder ORDNER einen festlegen</translation>
    </message>
    <message>
        <source>the sync folder %1 does not exist</source>
        <translation>der Sync-Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the sync state cannot be kept: %1</source>
        <translation>der Sync-Stand kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>In: 1 day changed on another device</source>
        <translation>Herein: 1 Tag auf einem anderen Gerät geändert</translation>
    </message>
    <message>
        <source>In: %1 days changed on another device</source>
        <translation>Herein: %1 Tage auf einem anderen Gerät geändert</translation>
    </message>
    <message>
        <source>, To Do items: %1</source>
        <translation>, To-do-Einträge: %1</translation>
    </message>
    <message>
        <source>; changed here too, kept both texts: %1</source>
        <translation>; auch hier geändert, beide Texte behalten: %1</translation>
    </message>
    <message>
        <source>Out: 1 file written, %1 removed</source>
        <translation>Hinaus: 1 Datei geschrieben, %1 entfernt</translation>
    </message>
    <message>
        <source>Out: %1 files written, %2 removed</source>
        <translation>Hinaus: %1 Dateien geschrieben, %2 entfernt</translation>
    </message>
    <message>
        <source>export takes one FILE</source>
        <translation>export braucht genau eine DATEI</translation>
    </message>
    <message>
        <source>the format is ics or md, not %1</source>
        <translation>das Format ist ics oder md, nicht %1</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from liegt nach --to</translation>
    </message>
    <message>
        <source>nothing to find</source>
        <translation>nichts zu suchen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>import takes one FILE</source>
        <translation>import braucht genau eine DATEI</translation>
    </message>
    <message>
        <source>no terminal to ask whether to import; give --yes to import without asking</source>
        <translation>kein Terminal, um zu fragen, ob importiert werden soll; mit --yes wird ohne Frage importiert</translation>
    </message>
    <message>
        <source>Import? [y/N] </source>
        <translation>Importieren? [j/N] </translation>
    </message>
    <message>
        <source>todo takes add or nothing</source>
        <translation>todo nimmt add oder nichts</translation>
    </message>
    <message>
        <source>upcoming takes no words</source>
        <translation>upcoming nimmt keine Wörter</translation>
    </message>
    <message>
        <source>--days takes a number from 0 to %1</source>
        <translation>--days nimmt eine Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>no words after the options</source>
        <translation>keine Wörter nach den Optionen</translation>
    </message>
    <message>
        <source>the year is one of %1 to %2</source>
        <translation>das Jahr ist eines von %1 bis %2</translation>
    </message>
    <message>
        <source>tags takes no words</source>
        <translation>tags nimmt keine Wörter</translation>
    </message>
</context>
<context>
    <name>crypto</name>
    <message>
        <source>the file is not encrypted</source>
        <translation>die Datei ist nicht verschlüsselt</translation>
    </message>
    <message>
        <source>the file is encrypted in a version of the format this program does not know</source>
        <translation>die Datei ist in einer Version des Formats verschlüsselt, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>the file&apos;s header is not written as the format requires</source>
        <translation>der Kopf der Datei ist nicht so geschrieben, wie das Format es verlangt</translation>
    </message>
    <message>
        <source>the file is encrypted to a key, not with a passphrase</source>
        <translation>die Datei ist für einen Schlüssel verschlüsselt, nicht mit einer Passphrase</translation>
    </message>
    <message>
        <source>the file&apos;s header holds another stanza beside the passphrase</source>
        <translation>der Kopf der Datei enthält neben der Passphrase einen weiteren Eintrag</translation>
    </message>
    <message>
        <source>the file asks for a passphrase work factor above %1, which would take minutes to open</source>
        <translation>die Datei verlangt einen Arbeitsfaktor der Passphrase über %1, das Öffnen würde Minuten dauern</translation>
    </message>
    <message>
        <source>the passphrase is wrong</source>
        <translation>die Passphrase ist falsch</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>der Kopf der Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the file is cut short: its last part is missing</source>
        <translation>die Datei ist abgeschnitten: ihr letzter Teil fehlt</translation>
    </message>
    <message>
        <source>the file goes on after its last part</source>
        <translation>die Datei geht nach ihrem letzten Teil weiter</translation>
    </message>
    <message>
        <source>bytes that do not belong follow the file&apos;s end</source>
        <translation>auf das Ende der Datei folgen Bytes, die nicht dazugehören</translation>
    </message>
    <message>
        <source>the file&apos;s last part is damaged or cut short</source>
        <translation>der letzte Teil der Datei ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file ends in an empty part</source>
        <translation>die Datei endet mit einem leeren Teil</translation>
    </message>
    <message>
        <source>the system gives no random numbers</source>
        <translation>das System liefert keine Zufallszahlen</translation>
    </message>
    <message>
        <source>there is not enough memory for the passphrase&apos;s work</source>
        <translation>für die Arbeit der Passphrase ist nicht genug Speicher frei</translation>
    </message>
</context>
<context>
    <name>events</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Annual Event</source>
        <translation>Jährliches Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Add Annual Event for the</source>
        <translation>Jährliches Ereignis hinzufügen für den</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Annual Event for</source>
        <translation>Jährliches Ereignis hinzufügen für den</translation>
    </message>
    <message>
        <source>Remove Annual Event</source>
        <translation>Jährliches Ereignis entfernen</translation>
    </message>
    <message>
        <source>Remove Annual Event for</source>
        <translation>Jährliches Ereignis entfernen im</translation>
    </message>
    <message>
        <source>&amp;Add Annual Event for %1...</source>
        <translation>&amp;Jährliches Ereignis für den %1 hinzufügen...</translation>
    </message>
    <message>
        <source>A&amp;dd Annual Event for the %1...</source>
        <translation>Jährliches Ereignis für den %1 &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add Annual Event for the &amp;4th %1 in %2...</source>
        <extracomment>Weekday %1, month %2: &quot;Add Annual Event for the &amp;4th Thursday in November...&quot;</extracomment>
        <translation>Jährliches Ereignis für den &amp;4. %1 im %2 hinzufügen...</translation>
    </message>
    <message>
        <source>Add A&amp;nnual Event for the %1...</source>
        <translation>Jährliches Ereignis für de&amp;n %1 hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Annual Event for %1...</source>
        <translation>Jährliches Ereignis im %1 en&amp;tfernen...</translation>
    </message>
    <message>
        <source>1st %1 in %2</source>
        <translation>1. %1 im %2</translation>
    </message>
    <message>
        <source>2nd %1 in %2</source>
        <translation>2. %1 im %2</translation>
    </message>
    <message>
        <source>3rd %1 in %2</source>
        <translation>3. %1 im %2</translation>
    </message>
    <message>
        <source>4th %1 in %2</source>
        <translation>4. %1 im %2</translation>
    </message>
    <message>
        <source>Last %1 in %2</source>
        <translation>letzten %1 im %2</translation>
    </message>
    <message>
        <source>2nd Last %1 in %2</source>
        <translation>vorletzten %1 im %2</translation>
    </message>
    <message>
        <source>3rd Last %1 in %2</source>
        <translation>drittletzten %1 im %2</translation>
    </message>
</context>
<context>
    <name>events::AnnualEventDialog</name>
    <message>
        <source>Add Annual Event</source>
        <translation>Jährliches Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Add Annual Event for the</source>
        <translation>Jährliches Ereignis hinzufügen für den</translation>
    </message>
    <message>
        <source>Event text</source>
        <translation>Text des Ereignisses</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Days the event changes</source>
        <translation>Tage, die das Ereignis ändert</translation>
    </message>
</context>
<context>
    <name>events::EventPreview</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A day that the month lacks: month %1, day %2, year %3: &quot;Feb 30, 1989&quot;</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>Weekday %1, month %2, day %3, year %4: &quot;Thu, Sep 22, 1988&quot;</extracomment>
        <translation>%1, %3. %2 %4</translation>
    </message>
    <message>
        <source>Goes in front of the note of %1 day:</source>
        <translation>Kommt vor die Notiz von %1 Tag:</translation>
    </message>
    <message>
        <source>Goes in front of the notes of %1 days:</source>
        <translation>Kommt vor die Notizen von %1 Tagen:</translation>
    </message>
    <message>
        <source>No day in %1 holds “%2”</source>
        <translation>Kein Tag im %1 enthält „%2“</translation>
    </message>
    <message>
        <source>Deletes %1 from %2:</source>
        <translation>Löscht %1 aus %2:</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 Vorkommen</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 Vorkommen</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Aus %1 entfernen</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb *.icalendar);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics *.ical *.ifb *.icalendar);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 cannot be imported; nothing was changed.

%2</source>
        <translation>%1 kann nicht importiert werden; nichts wurde geändert.

%2</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>The file holds nothing new for this calendar.</source>
        <translation>Die Datei enthält nichts Neues für diesen Kalender.</translation>
    </message>
    <message>
        <source>Import %1 into %2, %3?</source>
        <translation>%1 in %2 importieren, %3?</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries</source>
        <translation>
            <numerusform>%1 Eintrag</numerusform>
            <numerusform>%1 Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 To Do items</source>
        <translation>
            <numerusform>%1 To-do-Eintrag</numerusform>
            <numerusform>%1 To-do-Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>The file holds no calendar (no BEGIN:VCALENDAR).</source>
        <translation>Die Datei enthält keinen Kalender (kein BEGIN:VCALENDAR).</translation>
    </message>
    <message>
        <source>Line %1: a %2 outside of a VCALENDAR</source>
        <translation>Zeile %1: ein %2 außerhalb eines VCALENDAR</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more parts that cannot be read.</source>
        <translation>
            <numerusform>und %1 weiterer Teil, der nicht gelesen werden kann.</numerusform>
            <numerusform>und %1 weitere Teile, die nicht gelesen werden können.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries outside %2-%3 are left out.</source>
        <translation>
            <numerusform>%1 Eintrag außerhalb von %2-%3 wird ausgelassen.</numerusform>
            <numerusform>%1 Einträge außerhalb von %2-%3 werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 occurrences of %2 are imported.</source>
        <translation>
            <numerusform>Nur das erste %1 Vorkommen von %2 wird importiert.</numerusform>
            <numerusform>Nur die ersten %1 Vorkommen von %2 werden importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 repeats by a rule too costly to follow to its end; it is imported up to %2.</source>
        <translation>%1 wiederholt sich nach einer Regel, die zu aufwendig ist, um ihr bis zum Ende zu folgen; importiert wird bis %2.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which iCalendar does not allow, are left out of %1 entries.</source>
        <translation>
            <numerusform>Steuerzeichen, die iCalendar nicht erlaubt, werden in %1 Eintrag ausgelassen.</numerusform>
            <numerusform>Steuerzeichen, die iCalendar nicht erlaubt, werden in %1 Einträgen ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported without the end or repeating rule that cannot be read:</source>
        <translation>Ohne das nicht lesbare Ende oder die nicht lesbare Wiederholungsregel importiert:</translation>
    </message>
    <message>
        <source>Left out as it cannot be read:</source>
        <translation>Ausgelassen, da nicht lesbar:</translation>
    </message>
    <message>
        <source>Line %1: %2 is not an iCalendar line.</source>
        <translation>Zeile %1: %2 ist keine iCalendar-Zeile.</translation>
    </message>
    <message>
        <source>Line %1: the %2 of a %3 cannot be read (%4).</source>
        <translation>Zeile %1: %2 eines %3 kann nicht gelesen werden (%4).</translation>
    </message>
    <message>
        <source>Line %1: the %2 that begins here has no END:%2.</source>
        <translation>Zeile %1: %2, das hier beginnt, hat kein END:%2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries are already in it.</source>
        <translation>
            <numerusform>%1 Eintrag ist schon darin.</numerusform>
            <numerusform>%1 Einträge sind schon darin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>%1 in %2 importieren?</translation>
    </message>
    <message>
        <source>Import %1?</source>
        <translation>%1 importieren?</translation>
    </message>
</context>
<context>
    <name>exchange::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;iCalendar (.ics)</source>
        <translation>&amp;iCalendar (.ics)</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md)</source>
        <translation>&amp;Markdown (.md)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;All days</source>
        <translation>&amp;Alle Tage</translation>
    </message>
    <message>
        <source>The selected &amp;year (%1)</source>
        <translation>Das ausgewählte &amp;Jahr (%1)</translation>
    </message>
    <message>
        <source>The selected m&amp;onth (%1)</source>
        <translation>Der ausgewählte M&amp;onat (%1)</translation>
    </message>
    <message>
        <source>Include the &amp;To Do list</source>
        <translation>Die &amp;To-do-Liste mitnehmen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>No day holds “%1”</source>
        <translation>Kein Tag enthält „%1“</translation>
    </message>
    <message>
        <source>The To Do list</source>
        <translation>Die To-do-Liste</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 and the To Do list</source>
        <translation>%1 und die To-do-Liste</translation>
    </message>
    <message>
        <source>The calendar holds January 1, 1988 to December 31, 2038.</source>
        <translation>Der Kalender reicht vom 1. Januar 1988 bis zum 31. Dezember 2038.</translation>
    </message>
    <message>
        <source>%1 %2 has no day %3.</source>
        <translation>Der %1 %2 hat keinen %3. Tag.</translation>
    </message>
    <message>
        <source>Type a date, such as 2002-09-22 or %1.</source>
        <translation>Geben Sie ein Datum ein, etwa 2002-09-22 oder %1.</translation>
    </message>
    <message>
        <source>“%1” is not a date. Type it as 2002-09-22, %2 or %3.</source>
        <translation>„%1“ ist kein Datum. Geben Sie es als 2002-09-22, %2 oder %3 ein.</translation>
    </message>
</context>
<context>
    <name>find::FindController</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>find::FindPane</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find in every day&apos;s note and the To Do list</source>
        <translation>In den Notizen aller Tage und in der To-do-Liste suchen</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Such&amp;en:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>The next matching day (%1)</source>
        <translation>Der nächste passende Tag (%1)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Voriger</translation>
    </message>
    <message>
        <source>The previous matching day (%1)</source>
        <translation>Der vorige passende Tag (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find pane (Esc)</source>
        <translation>Den Suchbereich schließen (Esc)</translation>
    </message>
    <message>
        <source>Matching days</source>
        <translation>Passende Tage</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Nothing to find</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>went on from the first day</source>
        <translation>weiter ab dem ersten Tag</translation>
    </message>
    <message>
        <source>went on from the last day</source>
        <translation>weiter ab dem letzten Tag</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>To Do</source>
        <translation>To-do</translation>
    </message>
</context>
<context>
    <name>find::GoToDateDialog</name>
    <message>
        <source>Go to Date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Pick the day on a calendar</source>
        <translation>Den Tag in einem Kalender wählen</translation>
    </message>
    <message>
        <source>2002-09-22, %1, %2 or %3</source>
        <extracomment>The forms of a date that the field reads: the language&apos;s long one, abbreviated, short</extracomment>
        <translation>2002-09-22, %1, %2 oder %3</translation>
    </message>
</context>
<context>
    <name>find::OnThisDayWindow</name>
    <message>
        <source>On This Day</source>
        <translation>An diesem Tag</translation>
    </message>
    <message>
        <source>No other year holds a note on %1.</source>
        <translation>Kein anderes Jahr hat eine Notiz am %1.</translation>
    </message>
    <message>
        <source>%1 in other years:</source>
        <translation>%1 in anderen Jahren:</translation>
    </message>
    <message>
        <source>Notes on this day</source>
        <translation>Notizen an diesem Tag</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One line of the list: the year and weekday, then the note&apos;s first lines</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>grid</name>
    <message>
        <source>marked green</source>
        <translation>grün markiert</translation>
    </message>
    <message>
        <source>marked red</source>
        <translation>rot markiert</translation>
    </message>
    <message>
        <source>marked yellow</source>
        <translation>gelb markiert</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>keine Notiz</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a day&apos;s cell says %1, then its note&apos;s first line %2</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>mainwindow::PassphraseDialog</name>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Type it again:</source>
        <translation>Noch einmal eingeben:</translation>
    </message>
    <message>
        <source>Type it again</source>
        <translation>Noch einmal eingeben</translation>
    </message>
    <message>
        <source>Without the passphrase nobody, including you, can read this diary again.</source>
        <translation>Ohne die Passphrase kann niemand, auch Sie nicht, dieses Tagebuch wieder lesen.</translation>
    </message>
    <message>
        <source>Strength: weak. A few words of your own are stronger than one.</source>
        <translation>Stärke: schwach. Einige eigene Wörter sind stärker als eines.</translation>
    </message>
    <message>
        <source>Strength: fair. Another word or two would make it strong.</source>
        <translation>Stärke: mittel. Ein oder zwei weitere Wörter machen sie stark.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Stärke: stark.</translation>
    </message>
</context>
<context>
    <name>mainwindow::Passwords</name>
    <message>
        <source>Passphrase for %1</source>
        <translation>Passphrase für %1</translation>
    </message>
    <message>
        <source>The passphrase for %1 is wrong. Try again.</source>
        <translation>Die Passphrase für %1 ist falsch. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is damaged: %2.

It is kept as it is, and saving will ask before it replaces it.</source>
        <translation>Die Datendatei „%1“ ist beschädigt: %2.

Sie bleibt, wie sie ist, und Speichern fragt, bevor es sie ersetzt.</translation>
    </message>
    <message>
        <source>Open its newest backup, &quot;%1&quot;?</source>
        <translation>Ihre neueste Sicherung „%1“ öffnen?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; could not be opened either: %2.</source>
        <translation>Auch die Sicherung „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere and encrypted with another passphrase. Passphrase for %1 as it is now:</source>
        <translation>%1 wurde anderswo geändert und mit einer anderen Passphrase verschlüsselt. Passphrase für %1, wie sie jetzt ist:</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is damaged: %2.</source>
        <translation>Die Datendatei „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The diary is encrypted, but what is exported or printed is not: the file made holds the notes in plain text.</source>
        <translation>Das Tagebuch ist verschlüsselt, was exportiert oder gedruckt wird, aber nicht: die erzeugte Datei enthält die Notizen als Klartext.</translation>
    </message>
    <message>
        <source>A passphrase for %1:</source>
        <translation>Eine Passphrase für %1:</translation>
    </message>
    <message>
        <source>The passphrase could not be set: %1.</source>
        <translation>Die Passphrase konnte nicht festgelegt werden: %1.</translation>
    </message>
    <message>
        <source>Not every backup or recovery file of the diary could be encrypted: %1.</source>
        <translation>Nicht jede Sicherung oder Wiederherstellungsdatei des Tagebuchs konnte verschlüsselt werden: %1.</translation>
    </message>
    <message>
        <source>Remove the passphrase? From the next Save on, the diary is written in plain text. Its backups and recovery files that are encrypted stay so.</source>
        <translation>Die Passphrase entfernen? Ab dem nächsten Speichern wird das Tagebuch als Klartext geschrieben. Seine verschlüsselten Sicherungen und Wiederherstellungsdateien bleiben verschlüsselt.</translation>
    </message>
</context>
<context>
    <name>mainwindow::SafeKeeping</name>
    <message>
        <source>Dendra Calendar</source>
        <translation>Dendra Calendar</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>MMMM d, yyyy h:mm AP</source>
        <extracomment>A date and time format of QLocale: &quot;September 22, 2002 3:05 PM&quot;</extracomment>
        <translation>d. MMMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A day slot: month %1, day %2, year %3: &quot;February 30, 1989&quot;</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>The data file was changed elsewhere since it was read. Both copies&apos; changes are merged and saved.</source>
        <translation>Die Datendatei wurde anderswo geändert, seit sie gelesen wurde. Die Änderungen beider Fassungen werden zusammengeführt und gespeichert.</translation>
    </message>
    <message>
        <source>

Changed in both copies, and so keeping both texts:</source>
        <translation>

In beiden Fassungen geändert, daher mit beiden Texten:</translation>
    </message>
    <message>
        <source>
the To Do list</source>
        <translation>
die To-do-Liste</translation>
    </message>
    <message>
        <source>
and %1 more days</source>
        <translation>
und %1 weitere Tage</translation>
    </message>
    <message>
        <source>The data file was emptied or replaced elsewhere by a file that is not a calendar. The next Save asks before it replaces that file.</source>
        <translation>Die Datendatei wurde anderswo geleert oder durch eine Datei ersetzt, die kein Kalender ist. Das nächste Speichern fragt, bevor es diese Datei ersetzt.</translation>
    </message>
    <message>
        <source>The data file was changed elsewhere. The changes are merged at the next Save.</source>
        <translation>Die Datendatei wurde anderswo geändert. Die Änderungen werden beim nächsten Speichern zusammengeführt.</translation>
    </message>
    <message>
        <source>This data file is already open in Dendra Calendar (process %1 on %2). Open it anyway?</source>
        <translation>Diese Datendatei ist schon in Dendra Calendar geöffnet (Prozess %1 auf %2). Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; could not be read: %2

It is kept as it is.</source>
        <translation>Die Wiederherstellungsdatei „%1“ konnte nicht gelesen werden: %2

Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Dendra Calendar was not closed properly. Recover the changes made until %1?</source>
        <translation>Dendra Calendar wurde nicht richtig beendet. Die Änderungen bis %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; could not be moved aside; it is offered again at the next start.</source>
        <translation>Die Wiederherstellungsdatei „%1“ konnte nicht beiseitegelegt werden; sie wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>The daily backup of the data file could not be made in &quot;%1&quot;: %2

The Save goes on without it.</source>
        <translation>Die tägliche Sicherung der Datendatei konnte in „%1“ nicht angelegt werden: %2

Das Speichern geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>No program opened the backups folder. It is here:

%1</source>
        <translation>Kein Programm hat den Sicherungsordner geöffnet. Er liegt hier:

%1</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; was changed elsewhere and now holds no notes: it may have been emptied or replaced by another program.

Nothing is saved yet, and your notes are still here. Save the calendar shown over that file, save it elsewhere, or cancel?</source>
        <translation>Die Datendatei „%1“ wurde anderswo geändert und enthält nun keine Notizen: Ein anderes Programm hat sie vielleicht geleert oder ersetzt.

Noch ist nichts gespeichert, und Ihre Notizen sind noch hier. Den gezeigten Kalender über diese Datei speichern, anderswo speichern oder abbrechen?</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; was changed elsewhere into a file that is no calendar data file, such as a sync program&apos;s note about a conflict.

Nothing is saved yet, and your notes are still here. Save the calendar shown over that file, save it elsewhere, or cancel?</source>
        <translation>Die Datendatei „%1“ wurde anderswo in eine Datei geändert, die keine Datendatei des Kalenders ist, etwa den Hinweis eines Synchronisationsprogramms auf einen Konflikt.

Noch ist nichts gespeichert, und Ihre Notizen sind noch hier. Den gezeigten Kalender über diese Datei speichern, anderswo speichern oder abbrechen?</translation>
    </message>
    <message>
        <source>Save &amp;Over It</source>
        <translation>Darüber &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>&amp;Anderswo speichern...</translation>
    </message>
    <message>
        <source>Save Elsewhere</source>
        <translation>Anderswo speichern</translation>
    </message>
    <message>
        <source>The calendar is saved to &quot;%1&quot;. The data file &quot;%2&quot; is left as it is, and the changes count as unsaved there.</source>
        <translation>Der Kalender ist in „%1“ gespeichert. Die Datendatei „%2“ bleibt, wie sie ist, und die Änderungen gelten dort als nicht gespeichert.</translation>
    </message>
    <message>
        <source>The calendar could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Der Kalender konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The recovery file could not be written: %1

Until it can be, changes not yet saved are lost if the program does not end properly.</source>
        <translation>Die Wiederherstellungsdatei konnte nicht geschrieben werden: %1

Bis das wieder geht, gehen noch nicht gespeicherte Änderungen verloren, wenn das Programm nicht ordnungsgemäß endet.</translation>
    </message>
    <message>
        <source>The recovery file could not be written in its place: %1

It is written to &quot;%2&quot; instead.</source>
        <translation>Die Wiederherstellungsdatei konnte nicht an ihrem Platz geschrieben werden: %1

Sie wird stattdessen nach „%2“ geschrieben.</translation>
    </message>
    <message>
        <source>This data file is locked by a program whose lock file names no process. Open it anyway?</source>
        <translation>Diese Datendatei ist von einem Programm gesperrt, dessen Sperrdatei keinen Prozess nennt. Trotzdem öffnen?</translation>
    </message>
    <message numerus="yes">
        <source>Dendra Calendar was not closed properly, and the recovery file of %1 is partly written: recover the %n days it holds?</source>
        <translation>
            <numerusform>Dendra Calendar wurde nicht ordnungsgemäß beendet, und die Wiederherstellungsdatei vom %1 ist nur zum Teil geschrieben: den einen Tag wiederherstellen, den sie enthält?</numerusform>
            <numerusform>Dendra Calendar wurde nicht ordnungsgemäß beendet, und die Wiederherstellungsdatei vom %1 ist nur zum Teil geschrieben: die %n Tage wiederherstellen, die sie enthält?</numerusform>
        </translation>
    </message>
    <message>
        <source>Dendra Calendar was not closed properly, and the recovery file of %1 is partly written: recover the one day it holds?</source>
        <translation>Dendra Calendar wurde nicht ordnungsgemäß beendet, und die Wiederherstellungsdatei vom %1 ist nur zum Teil geschrieben: den einen Tag wiederherstellen, den sie enthält?</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Do you want to SAVE the changes made to Dendra Calendar?</source>
        <translation>Möchten Sie die Änderungen an Dendra Calendar SPEICHERN?</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be read: %2.

The calendar starts empty. Saving will ask before it replaces that file.</source>
        <translation>Die Datendatei „%1“ konnte nicht gelesen werden: %2.

Der Kalender beginnt leer. Beim Speichern wird gefragt, bevor diese Datei ersetzt wird.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be read at start-up: %2.

Replace it with the calendar shown now?</source>
        <translation>Die Datendatei „%1“ konnte beim Start nicht gelesen werden: %2.

Soll sie durch den jetzt angezeigten Kalender ersetzt werden?</translation>
    </message>
    <message>
        <source>The calendar could not be saved to &quot;%1&quot;: %2.

Your notes are still here; the file is as it was.</source>
        <translation>Der Kalender konnte nicht in „%1“ gespeichert werden: %2.

Ihre Notizen sind noch da; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The data file holds one day that the calendar cannot show: a date before 1988 or after 2038, or a date line that is no date. It is kept in the file as it is, and every Save writes it back.</source>
        <translation>Die Datendatei enthält einen Tag, den der Kalender nicht zeigen kann: ein Datum vor 1988 oder nach 2038 oder eine Datumszeile, die kein Datum ist. Er bleibt unverändert in der Datei, und jedes Speichern schreibt ihn wieder hinein.</translation>
    </message>
    <message>
        <source>The data file holds %1 days that the calendar cannot show: dates before 1988 or after 2038, or date lines that are no date. They are kept in the file as they are, and every Save writes them back.</source>
        <translation>Die Datendatei enthält %1 Tage, die der Kalender nicht zeigen kann: Daten vor 1988 oder nach 2038 oder Datumszeilen, die kein Datum sind. Sie bleiben unverändert in der Datei, und jedes Speichern schreibt sie wieder hinein.</translation>
    </message>
</context>
<context>
    <name>mainwindow::SyncFolder</name>
    <message>
        <source>This diary is encrypted, but the sync folder and the server it is paired with hold its notes in plain text.</source>
        <translation>Dieses Tagebuch ist verschlüsselt, aber der Sync-Ordner und der Server, mit dem er abgeglichen wird, enthalten seine Notizen im Klartext.</translation>
    </message>
    <message>
        <source>Keep the diary in step with &quot;%1&quot; all the same?</source>
        <translation>Das Tagebuch trotzdem mit „%1“ abgleichen?</translation>
    </message>
    <message>
        <source>&amp;Sync in Plain Text</source>
        <translation>Im &amp;Klartext abgleichen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>The sync folder &quot;%1&quot; cannot be opened; the diary is not kept in step with it until it can.</source>
        <translation>Der Sync-Ordner „%1“ kann nicht geöffnet werden; das Tagebuch wird nicht mit ihm abgeglichen, bis er es kann.</translation>
    </message>
    <message>
        <source>Writing the diary to the sync folder...</source>
        <translation>Das Tagebuch wird in den Sync-Ordner geschrieben...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1.</source>
        <translation>Der Sync-Stand konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>1 day and the To Do list changed on another device</source>
        <translation>1 Tag und die To-do-Liste auf einem anderen Gerät geändert</translation>
    </message>
    <message>
        <source>1 day changed on another device</source>
        <translation>1 Tag auf einem anderen Gerät geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n days and the To Do list changed on another device</source>
        <translation>
            <numerusform>%n Tag und die To-do-Liste auf einem anderen Gerät geändert</numerusform>
            <numerusform>%n Tage und die To-do-Liste auf einem anderen Gerät geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days changed on another device</source>
        <translation>
            <numerusform>%n Tag auf einem anderen Gerät geändert</numerusform>
            <numerusform>%n Tage auf einem anderen Gerät geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>The To Do list changed on another device</source>
        <translation>Die To-do-Liste wurde auf einem anderen Gerät geändert</translation>
    </message>
    <message numerus="yes">
        <source>; %n of them also here, which kept both texts</source>
        <translation>
            <numerusform>; %n davon auch hier, der beide Texte behielt</numerusform>
            <numerusform>; %n davon auch hier, die beide Texte behielten</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files of the sync folder &quot;%1&quot; could not be read or written:

%2</source>
        <translation>Einige Dateien des Sync-Ordners „%1“ konnten nicht gelesen oder geschrieben werden:

%2</translation>
    </message>
    <message>
        <source>The diary is kept in step with the folder &quot;%1&quot;.</source>
        <translation>Das Tagebuch wird mit dem Ordner „%1“ abgeglichen.</translation>
    </message>
    <message>
        <source>&amp;Another Folder...</source>
        <translation>&amp;Anderer Ordner...</translation>
    </message>
    <message>
        <source>Turn &amp;Off</source>
        <translation>&amp;Ausschalten</translation>
    </message>
    <message>
        <source>The sync folder could not be kept: %1.</source>
        <translation>Der Sync-Ordner konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>modules</name>
    <message>
        <source>Dendra Calendar</source>
        <translation>Dendra Calendar</translation>
    </message>
    <message>
        <source>This command is not available: %1 could not be loaded (%2).</source>
        <translation>Dieser Befehl ist nicht verfügbar: %1 konnte nicht geladen werden (%2).</translation>
    </message>
    <message>
        <source>it offers no such command</source>
        <translation>es bietet keinen solchen Befehl</translation>
    </message>
</context>
<context>
    <name>notes</name>
    <message>
        <source>the file holds NUL bytes, so it is no text file</source>
        <translation>die Datei enthält NUL-Bytes und ist daher keine Textdatei</translation>
    </message>
    <message>
        <source>: the symbolic link %1 points to %2, which does not exist</source>
        <translation>: der symbolische Link %1 zeigt auf %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>the path is a folder or a device, not a file</source>
        <translation>der Pfad ist ein Ordner oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>the path is a folder, not a file</source>
        <translation>der Pfad ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the path is a pipe (FIFO), not a regular file</source>
        <translation>der Pfad ist eine Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the path is a socket, not a regular file</source>
        <translation>der Pfad ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the path is a device, not a regular file</source>
        <translation>der Pfad ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>platform::ShownDates</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <extracomment>A date format of QLocale: &quot;Sunday, September 22, 2002&quot;</extracomment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>A date format of QLocale: &quot;September 22, 2002&quot;</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>dddd, MMM d, yyyy</source>
        <extracomment>A date format of QLocale: &quot;Sunday, Sep 22, 2002&quot;</extracomment>
        <translation>dddd, d. MMM yyyy</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>A date format of QLocale: &quot;September 2002&quot;</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <extracomment>A date format of QLocale: &quot;September 22&quot;</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>ddd, MMM d, yyyy</source>
        <extracomment>A date format of QLocale: &quot;Sun, Sep 22, 2002&quot;</extracomment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>printing</name>
    <message>
        <source>Save Month as PDF</source>
        <translation>Monat als PDF speichern</translation>
    </message>
    <message>
        <source>Save %1 with each day&apos;s notes, or as a blank calendar?</source>
        <translation>%1 mit den Notizen jedes Tages speichern oder als leeren Kalender?</translation>
    </message>
    <message>
        <source>With &amp;Notes</source>
        <translation>Mit &amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>the printer is not available</source>
        <translation>der Drucker ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the printer did not accept the page</source>
        <translation>der Drucker hat die Seite nicht angenommen</translation>
    </message>
    <message>
        <source>the file cannot be created</source>
        <translation>die Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file cannot be created (%1)</source>
        <translation>die Datei kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the page could not be sent</source>
        <translation>die Seite konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>es ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>the printer “%1” cannot be reached</source>
        <translation>der Drucker „%1“ ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the printer “%1” cannot be opened</source>
        <translation>der Drucker „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>a day outside %1-%2 has no notes</source>
        <translation>ein Tag außerhalb von %1-%2 hat keine Notizen</translation>
    </message>
</context>
<context>
    <name>printing::PrintMonthDialog</name>
    <message>
        <source>Print Calendar</source>
        <translation>Kalender drucken</translation>
    </message>
    <message>
        <source>Print Calendar for</source>
        <translation>Kalender drucken für</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Print Calendar with Notes</source>
        <translation>Mit Notizen drucken</translation>
    </message>
    <message>
        <source>Print Blank Calendar</source>
        <translation>Leeren Kalender drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>An error occurred while printing!  Cannot continue!</source>
        <translation>Beim Drucken ist ein Fehler aufgetreten!  Weiter geht es nicht!</translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <translation>der Drucker hat den Auftrag nicht angenommen</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>No lock file can be made in the data file&apos;s folder.</source>
        <translation>Im Ordner der Datendatei kann keine Sperrdatei angelegt werden.</translation>
    </message>
    <message>
        <source>The lock file cannot be made.</source>
        <translation>Die Sperrdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Die Datei ist keine Wiederherstellungsdatei.</translation>
    </message>
    <message>
        <source>The time in the recovery file&apos;s first line is no time.</source>
        <translation>Die Zeit in der ersten Zeile der Wiederherstellungsdatei ist keine Zeit.</translation>
    </message>
    <message>
        <source>The recovery file belongs to another data file, %1.</source>
        <translation>Die Wiederherstellungsdatei gehört zu einer anderen Datendatei, %1.</translation>
    </message>
    <message>
        <source>Something that is no lock file stands at the lock file&apos;s name.</source>
        <translation>Am Namen der Sperrdatei steht etwas, das keine Sperrdatei ist.</translation>
    </message>
    <message>
        <source>The recovery file was cut short before its first day.</source>
        <translation>Die Wiederherstellungsdatei bricht vor ihrem ersten Tag ab.</translation>
    </message>
    <message>
        <source>The recovery file is encrypted: %1.</source>
        <translation>Die Wiederherstellungsdatei ist verschlüsselt: %1.</translation>
    </message>
</context>
<context>
    <name>statistics</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Days written: %1</source>
        <translation>Tage geschrieben: %1</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Wörter: %1</translation>
    </message>
    <message>
        <source>Current streak: %1</source>
        <translation>Aktuelle Serie: %1</translation>
    </message>
    <message>
        <source>Longest streak: %1</source>
        <translation>Längste Serie: %1</translation>
    </message>
    <message>
        <source>Longest gap: %1</source>
        <translation>Längste Lücke: %1</translation>
    </message>
    <message>
        <source>Busiest month: %1</source>
        <translation>Fleißigster Monat: %1</translation>
    </message>
    <message>
        <source>Busiest weekday: %1</source>
        <translation>Fleißigster Wochentag: %1</translation>
    </message>
</context>
<context>
    <name>syncfolder</name>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the folder holds none of its files; nothing is removed</source>
        <translation>der Ordner enthält keine seiner Dateien; nichts wird entfernt</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>der Ordner ist nicht da</translation>
    </message>
    <message>
        <source>the folder cannot be written to the disk (%1)</source>
        <translation>der Ordner kann nicht auf die Platte geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>tags</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>Rename %1 on %2 to:</source>
        <translation>%1 an %2 umbenennen in:</translation>
    </message>
    <message>
        <source>New tag</source>
        <translation>Neues Schlagwort</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>“%1” is not a tag: a tag is # and a word of letters, digits, _, - or /.</source>
        <translation>„%1“ ist kein Schlagwort: ein Schlagwort ist # und ein Wort aus Buchstaben, Ziffern, _, - oder /.</translation>
    </message>
    <message>
        <source>Remove Tag</source>
        <translation>Schlagwort entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from %2? The rest of each line stays.</source>
        <translation>%1 von %2 entfernen? Der Rest jeder Zeile bleibt.</translation>
    </message>
    <message>
        <source>Rename Tag %1</source>
        <translation>Schlagwort %1 umbenennen</translation>
    </message>
    <message>
        <source>Remove Tag %1</source>
        <translation>Schlagwort %1 entfernen</translation>
    </message>
    <message>
        <source>%1: %2 in %3, %4 in %5</source>
        <translation>%1: %2 im %3, %4 im Jahr %5</translation>
    </message>
</context>
<context>
    <name>tags::TagPane</name>
    <message>
        <source>Filter the tags</source>
        <translation>Schlagwörter filtern</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;Schlagwörter:</translation>
    </message>
    <message>
        <source>Order of the tags</source>
        <translation>Reihenfolge der Schlagwörter</translation>
    </message>
    <message>
        <source>By count</source>
        <translation>Nach Anzahl</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>Re&amp;name Tag...</source>
        <translation>Schlagwort umbe&amp;nennen...</translation>
    </message>
    <message>
        <source>Re&amp;move Tag</source>
        <translation>Schlagwort ent&amp;fernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the tag pane (Esc)</source>
        <translation>Schlagwortbereich schließen (Esc)</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Days with the tag</source>
        <translation>Tage mit dem Schlagwort</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Shade in &amp;Year Overview</source>
        <translation>In der &amp;Jahresübersicht zeigen</translation>
    </message>
    <message>
        <source>Shade the days of the tag in the year overview</source>
        <translation>Die Tage des Schlagworts in der Jahresübersicht hervorheben</translation>
    </message>
</context>
<context>
    <name>undo::NoteChangeCommand</name>
    <message>
        <source>Add Annual Event “%1”</source>
        <translation>Jährliches Ereignis „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Remove Annual Event “%1”</source>
        <translation>Jährliches Ereignis „%1“ entfernen</translation>
    </message>
    <message>
        <source>Undo %1: 1 day was edited since, so its note was left as it is.</source>
        <translation>Rückgängig: %1: 1 Tag wurde seitdem bearbeitet, daher blieb seine Notiz unverändert.</translation>
    </message>
    <message>
        <source>Redo %1: 1 day was edited since, so its note was left as it is.</source>
        <translation>Wiederherstellen: %1: 1 Tag wurde seitdem bearbeitet, daher blieb seine Notiz unverändert.</translation>
    </message>
    <message>
        <source>Undo %1: %2 days were edited since, so their notes were left as they are.</source>
        <translation>Rückgängig: %1: %2 Tage wurden seitdem bearbeitet, daher blieben ihre Notizen unverändert.</translation>
    </message>
    <message>
        <source>Redo %1: %2 days were edited since, so their notes were left as they are.</source>
        <translation>Wiederherstellen: %1: %2 Tage wurden seitdem bearbeitet, daher blieben ihre Notizen unverändert.</translation>
    </message>
    <message>
        <source>Import “%1”</source>
        <translation>„%1“ importieren</translation>
    </message>
    <message>
        <source>The To Do list was edited since, so it was left as it is.</source>
        <translation>Die To-do-Liste wurde seitdem bearbeitet, daher blieb sie unverändert.</translation>
    </message>
    <message>
        <source>Undo %1: the To Do list was edited since, so it was left as it is.</source>
        <translation>Rückgängig: %1: Die To-do-Liste wurde seitdem bearbeitet, daher blieb sie unverändert.</translation>
    </message>
    <message>
        <source>Redo %1: the To Do list was edited since, so it was left as it is.</source>
        <translation>Wiederherstellen: %1: Die To-do-Liste wurde seitdem bearbeitet, daher blieb sie unverändert.</translation>
    </message>
</context>
<context>
    <name>yearoverview</name>
    <message>
        <source>Print Year</source>
        <translation>Jahr drucken</translation>
    </message>
    <message>
        <source>%1 could not be printed: %2.</source>
        <translation>%1 konnte nicht gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>Save Year as PDF</source>
        <translation>Jahr als PDF speichern</translation>
    </message>
</context>
<context>
    <name>yearoverview::YearOverviewWindow</name>
    <message>
        <source>Year Overview</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Whole diary</source>
        <translation>Ganzes Tagebuch</translation>
    </message>
    <message>
        <source>Count repeated text</source>
        <translation>Wiederholten Text zählen</translation>
    </message>
    <message>
        <source>Count paragraphs that stand on the same day in %1 or more years as writing</source>
        <translation>Absätze, die in %1 oder mehr Jahren am selben Tag stehen, als Geschriebenes zählen</translation>
    </message>
    <message>
        <source>&amp;Print Year...</source>
        <translation>Jahr &amp;drucken...</translation>
    </message>
    <message>
        <source>Save Year as &amp;PDF...</source>
        <translation>Jahr als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Wird gezählt…</translation>
    </message>
</context>
</TS>
