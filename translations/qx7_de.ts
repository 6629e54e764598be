<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChannelPage</name>
    <message>
        <source>Fixture name：</source>
        <translation>Gerätename：</translation>
    </message>
    <message>
        <source>Number of Channels：</source>
        <translation>Anzahl der Kanäle：</translation>
    </message>
    <message>
        <source>CH</source>
        <extracomment>The heading of the column of channel numbers.</extracomment>
        <translation>CH</translation>
    </message>
    <message>
        <source>Trait </source>
        <translation>Attribut </translation>
    </message>
    <message>
        <source>Label </source>
        <translation>Bezeichnung </translation>
    </message>
    <message>
        <source>Default</source>
        <comment>heading</comment>
        <extracomment>The heading of the column of default levels.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>button</comment>
        <extracomment>The button that opens a strobe channel&apos;s speed range.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>%1 is the room used of the room there is, as &quot;5/8&quot;.</extracomment>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>The name takes %1 bytes: &quot;%2&quot; was cut off</source>
        <extracomment>%1 is the room of the name in bytes, %2 the characters cut off.</extracomment>
        <translation>Der Name belegt %1 Bytes: „%2“ wurde abgeschnitten</translation>
    </message>
    <message>
        <source>The label of CH%1 takes %2 bytes: &quot;%3&quot; was cut off</source>
        <extracomment>%1 is the channel, %2 the room of its label in bytes, %3 the characters cut off.</extracomment>
        <translation>Die Bezeichnung von CH%1 belegt %2 Bytes: „%3“ wurde abgeschnitten</translation>
    </message>
    <message>
        <source>Insert channel above</source>
        <translation>Kanal darüber einfügen</translation>
    </message>
    <message>
        <source>Delete channel</source>
        <translation>Kanal löschen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Copy channel</source>
        <translation>Kanal kopieren</translation>
    </message>
    <message>
        <source>Paste channels below</source>
        <translation>Kanäle darunter einfügen</translation>
    </message>
    <message>
        <source>Its level comes from the %1 page</source>
        <extracomment>%1 is the caption of a page&apos;s button, as &quot;RGBWAU&quot;.</extracomment>
        <translation>Sein Wert kommt von der Seite %1</translation>
    </message>
    <message>
        <source>Default opens its speed range</source>
        <translation>„Standard“ öffnet seinen Geschwindigkeitsbereich</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Color attributes beyond %1</source>
        <extracomment>%1: how many colour channels a fixture may have</extracomment>
        <translation>Mehr als %1 Farbattribute</translation>
    </message>
    <message>
        <source>RGB and CMY can not occur simultaneously</source>
        <translation>RGB und CMY können nicht gleichzeitig vorkommen</translation>
    </message>
    <message>
        <source>This property exceeded the maximum number of</source>
        <translation>Dieses Attribut hat die Höchstzahl überschritten</translation>
    </message>
    <message>
        <source>A fixture has at most %1 channels</source>
        <translation>Ein Gerät hat höchstens %1 Kanäle</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>DMX chart of %1</source>
        <extracomment>The title of the chart&apos;s page in a browser; %1 is the fixture&apos;s name.</extracomment>
        <translation>DMX-Plan von %1</translation>
    </message>
    <message>
        <source>A fixture without a name</source>
        <translation>Ein Gerät ohne Namen</translation>
    </message>
    <message>
        <source>1 DMX channel</source>
        <translation>1 DMX-Kanal</translation>
    </message>
    <message>
        <source>%1 DMX channels</source>
        <extracomment>%1 is the number of channels, 0 or 2 to 36.</extracomment>
        <translation>%1 DMX-Kanäle</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>%1 is the profile or fixture definition the chart was made of.</extracomment>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>The fixture has no channels yet.</source>
        <translation>Das Gerät hat noch keine Kanäle.</translation>
    </message>
    <message>
        <source>CH</source>
        <extracomment>Heading of the column of channel numbers.</extracomment>
        <translation>CH</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Strobe range</source>
        <translation>Stroboskop-Bereich</translation>
    </message>
    <message>
        <source>%1 to %2, default %3</source>
        <extracomment>The speed range of a Shutter/Strobe channel: %1 lowest, %2 highest, %3 default level.</extracomment>
        <translation>%1 bis %2, Standard %3</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Heading of the swatches of a colour group; %1 is the group&apos;s number.</extracomment>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>%1
CH%2</source>
        <extracomment>Heading of a grid column, two lines: %1 its caption (&quot;R---1&quot;), %2 the channel it is bound to.</extracomment>
        <translation>%1
CH%2</translation>
    </message>
    <message>
        <source>Colour mix, group %1</source>
        <extracomment>%1 is the number of the colour group.</extracomment>
        <translation>Farbmischung, Gruppe %1</translation>
    </message>
    <message>
        <source>CMY, group %1</source>
        <extracomment>%1 is the number of the CMY group.</extracomment>
        <translation>CMY, Gruppe %1</translation>
    </message>
    <message>
        <source>Colour-wheel steps</source>
        <translation>Farbrad-Schritte</translation>
    </message>
    <message>
        <source>Gobo steps</source>
        <translation>Gobo-Schritte</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
</context>
<context>
    <name>ChartReader</name>
    <message>
        <source>Chart: no line of the text is a channel of a DMX chart (such as &quot;1 Pan&quot; or &quot;CH2 Tilt&quot;).</source>
        <translation>Plan: Keine Zeile des Textes ist ein Kanal eines DMX-Plans (etwa „1 Pan“ oder „CH2 Tilt“).</translation>
    </message>
    <message>
        <source>Chart: the text holds more than %1 charts, far more than any manual; import the part that holds the fixture&apos;s.</source>
        <translation>Plan: Der Text enthält mehr als %1 Pläne, weit mehr als jedes Handbuch; importieren Sie den Teil, der den Plan des Geräts enthält.</translation>
    </message>
    <message>
        <source>Chart: the charts of the text number more than %1 channels together, far more than any manual; import the part that holds the fixture&apos;s.</source>
        <translation>Plan: Die Pläne des Textes haben zusammen mehr als %1 Kanäle, weit mehr als jedes Handbuch; importieren Sie den Teil, der den Plan des Geräts enthält.</translation>
    </message>
    <message>
        <source>PDF: no page of the document holds a DMX chart.</source>
        <translation>PDF: Keine Seite des Dokuments enthält einen DMX-Plan.</translation>
    </message>
    <message>
        <source>PDF: the document holds no text, only pictures of its pages; copy the chart from the manual by hand.</source>
        <translation>PDF: Das Dokument enthält keinen Text, nur Bilder seiner Seiten; übertragen Sie den Plan von Hand aus dem Handbuch.</translation>
    </message>
    <message>
        <source>PDF: the document is damaged or incomplete.</source>
        <translation>PDF: Das Dokument ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>PDF: the document is locked with a password, so its text cannot be read.</source>
        <translation>PDF: Das Dokument ist mit einem Passwort gesperrt, daher kann sein Text nicht gelesen werden.</translation>
    </message>
    <message>
        <source>PDF: the document has %1 pages; at most %2 pages are read, far more than any manual.</source>
        <translation>PDF: Das Dokument hat %1 Seiten; höchstens %2 Seiten werden gelesen, weit mehr als jedes Handbuch.</translation>
    </message>
    <message>
        <source>PDF: the text of the document is longer than %1 characters, far more than any manual.</source>
        <translation>PDF: Der Text des Dokuments ist länger als %1 Zeichen, weit mehr als jedes Handbuch.</translation>
    </message>
    <message>
        <source>PDF: this program was built without reading PDF documents.</source>
        <translation>PDF: Dieses Programm wurde ohne das Lesen von PDF-Dokumenten gebaut.</translation>
    </message>
    <message>
        <source>Line %1 is not part of the chart: %2</source>
        <translation>Zeile %1 gehört nicht zum Plan: %2</translation>
    </message>
    <message>
        <source>Page %1, line %2 is not part of the chart: %3</source>
        <translation>Seite %1, Zeile %2 gehört nicht zum Plan: %3</translation>
    </message>
    <message>
        <source>%1 more lines are not part of the chart either.</source>
        <translation>Weitere %1 Zeilen gehören ebenfalls nicht zum Plan.</translation>
    </message>
    <message>
        <source>The chart skips channel %1; it is imported as Generic Channel.</source>
        <translation>Der Plan überspringt Kanal %1; er wird als Generic Channel importiert.</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>From DMX chart . . .</source>
        <translation>Aus DMX-Plan …</translation>
    </message>
    <message>
        <source>From DMX chart</source>
        <translation>Aus DMX-Plan</translation>
    </message>
    <message>
        <source>Paste the DMX chart from the fixture&apos;s manual here: a line per channel, such as &quot;1 Pan&quot; or &quot;CH2 Tilt&quot;, and its value ranges under it. The table beside it shows what the import makes of each line.</source>
        <translation>Fügen Sie hier den DMX-Plan aus dem Handbuch des Geräts ein: eine Zeile je Kanal, etwa „1 Pan“ oder „CH2 Tilt“, und darunter seine Wertebereiche. Die Tabelle daneben zeigt, was der Import aus jeder Zeile macht.</translation>
    </message>
    <message>
        <source>Line of the chart</source>
        <translation>Zeile des Plans</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Guess</source>
        <extracomment>The column that says how sure the guess of the attribute is.</extracomment>
        <translation>Vermutung</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>sure</source>
        <extracomment>How sure a guess is: a word of the line names the attribute.</extracomment>
        <translation>sicher</translation>
    </message>
    <message>
        <source>likely</source>
        <extracomment>How sure a guess is: a word that often, but not always, means the attribute.</extracomment>
        <translation>wahrscheinlich</translation>
    </message>
    <message>
        <source>no word known: check it</source>
        <extracomment>How sure a guess is: no word of the line is known.</extracomment>
        <translation>kein Wort bekannt: bitte prüfen</translation>
    </message>
    <message>
        <source>chosen here</source>
        <extracomment>How sure a guess is: the user chose the attribute.</extracomment>
        <translation>hier gewählt</translation>
    </message>
    <message>
        <source>(channel %1 is not in the chart)</source>
        <translation>(Kanal %1 ist nicht im Plan)</translation>
    </message>
    <message>
        <source>the pasted chart</source>
        <extracomment>How the import&apos;s messages name a chart pasted into the window.</extracomment>
        <translation>der eingefügte Plan</translation>
    </message>
    <message>
        <source>No line is a channel of a DMX chart yet: a chart has lines such as &quot;1 Pan&quot; or &quot;CH2 Tilt&quot;.</source>
        <translation>Noch ist keine Zeile ein Kanal eines DMX-Plans: Ein Plan hat Zeilen wie „1 Pan“ oder „CH2 Tilt“.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Start a fixture from this channel table (Ctrl+Return).</source>
        <translation>Ein Gerät aus dieser Kanaltabelle beginnen (Ctrl+Return).</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>RGBWAU</source>
        <translation>RGBWAU-Mischung</translation>
    </message>
    <message>
        <source>CMY-Color_W</source>
        <translation>CMY/Farbrad</translation>
    </message>
    <message>
        <source>Gobo--Show</source>
        <translation>Gobo/Show</translation>
    </message>
    <message>
        <source>Channel %1: a profile has no room for more than %2 colour channels</source>
        <extracomment>%2: how many colour channels a profile has room for</extracomment>
        <translation>Kanal %1: Ein Profil bietet für höchstens %2 Farbkanäle Platz</translation>
    </message>
    <message>
        <source>Channel %1: a profile has no room for more than %2 %3 channels</source>
        <extracomment>%3: the attribute&apos;s name in the attribute list</extracomment>
        <translation>Kanal %1: Ein Profil bietet für höchstens %2 %3-Kanäle Platz</translation>
    </message>
    <message>
        <source>Channel %1: the attribute is empty</source>
        <translation>Kanal %1: Das Attribut ist leer</translation>
    </message>
    <message>
        <source>Channel %1: the default value is empty</source>
        <translation>Kanal %1: Der Standardwert ist leer</translation>
    </message>
    <message>
        <source>Channel %1: the label is empty</source>
        <translation>Kanal %1: Die Bezeichnung ist leer</translation>
    </message>
    <message>
        <source>The fixture name is empty</source>
        <translation>Der Gerätename ist leer</translation>
    </message>
    <message>
        <source>The fixture has no channels</source>
        <translation>Das Gerät hat keine Kanäle</translation>
    </message>
    <message>
        <source>%1, step %2, group %3: channel %4 has no level while other colours of the group have one</source>
        <extracomment>%1: the page&apos;s name (RGBWAU or CMY-Color_W)</extracomment>
        <translation>%1, Schritt %2, Gruppe %3: Kanal %4 hat keinen Wert, während andere Farben der Gruppe einen haben</translation>
    </message>
    <message>
        <source>%1, gobo step %2: empty while a later one holds levels</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1, Gobo-Schritt %2: leer, während ein späterer Werte enthält</translation>
    </message>
    <message>
        <source>%1, show %2: empty while a later one holds levels</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1, Show %2: leer, während eine spätere Werte enthält</translation>
    </message>
    <message>
        <source>%1, gobo step %2: channel %3 has no level</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1, Gobo-Schritt %2: Kanal %3 hat keinen Wert</translation>
    </message>
    <message>
        <source>%1, show %2: channel %3 has no level</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1, Show %2: Kanal %3 hat keinen Wert</translation>
    </message>
    <message>
        <source>Channel %1: enter the %2 page before saving</source>
        <extracomment>%2: the page&apos;s name</extracomment>
        <translation>Kanal %1: Vor dem Speichern die Seite %2 aufrufen</translation>
    </message>
    <message>
        <source>%1: a channel it used was changed or removed; enter the page before saving</source>
        <extracomment>%1: the page&apos;s name</extracomment>
        <translation>%1: Ein dort verwendeter Kanal wurde geändert oder entfernt; vor dem Speichern die Seite aufrufen</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Check: ready to save</source>
        <translation>Prüfung: bereit zum Speichern</translation>
    </message>
    <message>
        <source>Check: 1 problem</source>
        <translation>Prüfung: 1 Problem</translation>
    </message>
    <message>
        <source>Check: %1 problems</source>
        <translation>Prüfung: %1 Probleme</translation>
    </message>
    <message>
        <source>Check: ready to save, 1 warning</source>
        <translation>Prüfung: bereit zum Speichern, 1 Warnung</translation>
    </message>
    <message>
        <source>Check: ready to save, %1 warnings</source>
        <translation>Prüfung: bereit zum Speichern, %1 Warnungen</translation>
    </message>
    <message>
        <source>Check: 1 problem, 1 warning</source>
        <translation>Prüfung: 1 Problem, 1 Warnung</translation>
    </message>
    <message>
        <source>Check: 1 problem, %1 warnings</source>
        <translation>Prüfung: 1 Problem, %1 Warnungen</translation>
    </message>
    <message>
        <source>Check: %1 problems, 1 warning</source>
        <translation>Prüfung: %1 Probleme, 1 Warnung</translation>
    </message>
    <message>
        <source>Check: %1 problems, %2 warnings</source>
        <translation>Prüfung: %1 Probleme, %2 Warnungen</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>%1 is the warning&apos;s own sentence.</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>A warning never stops &quot;Save&quot;: the controller loads the profile, but the fixture may not behave as you expect.</source>
        <translation>Eine Warnung hält „Speichern“ nie auf: Das Lichtpult lädt das Profil, doch das Gerät verhält sich vielleicht nicht so, wie Sie es erwarten.</translation>
    </message>
    <message>
        <source>Dismiss for this fixture</source>
        <translation>Für dieses Gerät ausblenden</translation>
    </message>
    <message>
        <source>Warnings of this kind are no longer shown for a fixture of this name. They are remembered in your settings, not in the profile.</source>
        <translation>Warnungen dieser Art werden für ein Gerät dieses Namens nicht mehr gezeigt. Das wird in Ihren Einstellungen gespeichert, nicht im Profil.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>Channel %1: %2 has no %3 channel before it, so it moves nothing on its own.</source>
        <extracomment>%2 is a fine attribute (&quot;Pan Fine&quot;), %3 its coarse one (&quot;Pan&quot;).</extracomment>
        <translation>Kanal %1: %2 hat keinen %3-Kanal vor sich und bewegt daher allein nichts.</translation>
    </message>
    <message>
        <source>Channel %1: its default %2 lies in its strobe range %3 to %4: either the fixture strobes as soon as the controller starts, or the range is not where it strobes.</source>
        <translation>Kanal %1: Sein Standardwert %2 liegt in seinem Stroboskopbereich %3 bis %4: Entweder blitzt das Gerät, sobald das Lichtpult startet, oder der Bereich liegt nicht dort, wo es blitzt.</translation>
    </message>
    <message>
        <source>Channel %1: the label &quot;%2&quot; names %4, but the channel is %3.</source>
        <extracomment>%2 is the label, %3 the channel&apos;s attribute, %4 the attribute the label names.</extracomment>
        <translation>Kanal %1: Die Beschriftung „%2“ nennt %4, der Kanal ist aber %3.</translation>
    </message>
    <message>
        <source>Channel %1: the label &quot;%2&quot; names %3, but as a Generic Channel the desk&apos;s %3 keys never reach it.</source>
        <translation>Kanal %1: Die Beschriftung „%2“ nennt %3, doch als Generic Channel erreichen ihn die %3-Tasten des Pults nie.</translation>
    </message>
    <message>
        <source>Channel %1: the label &quot;%2&quot; is that of channel %3 but for case or blanks; the desk shows them alike.</source>
        <translation>Kanal %1: Die Beschriftung „%2“ ist bis auf Groß-/Kleinschreibung oder Leerzeichen die von Kanal %3; das Pult zeigt beide gleich.</translation>
    </message>
    <message>
        <source>%1, step %2 of channel %3: the same level as step %4, so the desk steps to the same slot twice.</source>
        <extracomment>%1 is a page (&quot;Gobo--Show&quot;).</extracomment>
        <translation>%1, Schritt %2 von Kanal %3: derselbe Wert wie Schritt %4, das Pult schaltet also zweimal auf dieselbe Position.</translation>
    </message>
    <message>
        <source>%1, step %2 of channel %3: a lower level than the step before, so the wheel turns back and forth as the desk steps through it.</source>
        <translation>%1, Schritt %2 von Kanal %3: ein niedrigerer Wert als der Schritt davor, das Rad dreht sich also hin und her, während das Pult die Schritte durchgeht.</translation>
    </message>
    <message>
        <source>RGBWAU, step %1 of group %2: every level is 0, so this colour is black.</source>
        <translation>RGBWAU, Schritt %1 der Gruppe %2: Jeder Wert ist 0, diese Farbe ist also schwarz.</translation>
    </message>
    <message>
        <source>RGBWAU, group %2: %3 steps have every level at 0 and are black, the first is step %1.</source>
        <translation>RGBWAU, Gruppe %2: %3 Schritte haben jeden Wert auf 0 und sind schwarz, der erste ist Schritt %1.</translation>
    </message>
    <message>
        <source>Make it %1</source>
        <extracomment>%1 is an attribute (&quot;Gobo&quot;).</extracomment>
        <translation>Zu %1 machen</translation>
    </message>
    <message>
        <source>Put the steps in DMX order</source>
        <translation>Schritte in DMX-Reihenfolge bringen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Editor of fixture profiles for the Orvia QX7 DMX controller.</source>
        <translation>Editor für Geräteprofile des DMX-Lichtpults Orvia QX7.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the command line&apos;s argument, in the list of arguments.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A fixture profile (.LDF) to open at start, or a fixture definition to import (%1).</source>
        <extracomment>%1 lists the fixture definitions&apos; file patterns, as &quot;*.qxf *.json&quot;.</extracomment>
        <translation>Ein Geräteprofil (.LDF), das beim Start geöffnet wird, oder eine Gerätedefinition zum Importieren (%1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The stand-in for the file&apos;s name in the usage line, as in &quot;FILE.LDF&quot;.</extracomment>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>DerivedPage</name>
    <message>
        <source>Gobo</source>
        <translation>Gobo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <source>C_W</source>
        <extracomment>The title of the colour wheel&apos;s grid, beside the CMY grid.</extracomment>
        <translation>Farbrad</translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <extracomment>%1 is the attribute of a grid&apos;s column, as &quot;Red&quot;, %2 its group.</extracomment>
        <translation>%1, Gruppe %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the attribute of a grid&apos;s column, as &quot;Gobo&quot;, %2 its number.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Farbrad</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the channel bound to a grid&apos;s column, as &quot;CH7&quot;, %2 what the column holds.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · not in use</source>
        <extracomment>%1 is what a grid&apos;s column holds, as &quot;Gobo 1&quot;.</extracomment>
        <translation>%1 · nicht belegt</translation>
    </message>
    <message>
        <source>Step %1, group %2: %3</source>
        <extracomment>%3 lists the step&apos;s levels by colour, as &quot;R 255 G 40&quot;.</extracomment>
        <translation>Schritt %1, Gruppe %2: %3</translation>
    </message>
    <message>
        <source>Colour of each step in group %1</source>
        <translation>Farbe jedes Schritts in Gruppe %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As . . .</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>FileChanged</name>
    <message>
        <source>%1 was changed on disk since this editor last opened or saved it. Overwrite the changes?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit dieser Editor die Datei zuletzt geöffnet oder gespeichert hat. Die Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>%1 was moved or deleted since this editor last opened or saved it. Save it there anyway?</source>
        <translation>%1 wurde verschoben oder gelöscht, seit dieser Editor die Datei zuletzt geöffnet oder gespeichert hat. Trotzdem dort speichern?</translation>
    </message>
    <message>
        <source>%1 is open in another editor on this computer. Open it here as well?</source>
        <translation>%1 ist in einem anderen Editor auf diesem Rechner geöffnet. Auch hier öffnen?</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>QLC+ fixture definitions (*.qxf)</source>
        <translation>QLC+-Gerätedefinitionen (*.qxf)</translation>
    </message>
    <message>
        <source>Open Fixture Library fixtures (*.json)</source>
        <translation>Geräte der Open Fixture Library (*.json)</translation>
    </message>
    <message>
        <source>GDTF fixtures (*.gdtf)</source>
        <translation>GDTF-Geräte (*.gdtf)</translation>
    </message>
    <message>
        <source>DMX charts as text (*.txt *.csv *.tsv)</source>
        <translation>DMX-Pläne als Text (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>DMX charts in PDF manuals (*.pdf)</source>
        <translation>DMX-Pläne in PDF-Handbüchern (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GdtfReader</name>
    <message>
        <source>Channel %1 &quot;%2&quot;: its further logical channel %3 was not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the attribute of the logical channel left out.</extracomment>
        <translation>Kanal %1 „%2“: sein weiterer logischer Kanal %3 wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: its further logical channels %3 were not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the list of the attributes of the logical channels left out.</extracomment>
        <translation>Kanal %1 „%2“: seine weiteren logischen Kanäle %3 wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the range %3 covers levels an earlier range describes and was not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the name of the range left out.</extracomment>
        <translation>Kanal %1 „%2“: Der Bereich %3 überdeckt Werte, die ein früherer Bereich beschreibt, und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the ranges %3 cover levels earlier ranges describe and were not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the list of the ranges left out.</extracomment>
        <translation>Kanal %1 „%2“: Die Bereiche %3 überdecken Werte, die frühere Bereiche beschreiben, und wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the file also gives this address to &quot;%3&quot;, which was left out.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the name of the channel left out.</extracomment>
        <translation>Kanal %1 „%2“: Die Datei vergibt diese Adresse auch an „%3“, der weggelassen wurde.</translation>
    </message>
    <message>
        <source>1 channel of DMX break %1 was left out (%2): a fixture has one start address.</source>
        <extracomment>%1 is the number of the DMX break, %2 the name of the channel left out.</extracomment>
        <translation>1 Kanal des DMX-Breaks %1 wurde weggelassen (%2): Ein Gerät hat eine Startadresse.</translation>
    </message>
    <message>
        <source>%1 channels of DMX break %2 were left out (%3 …): a fixture has one start address.</source>
        <extracomment>%1 is how many channels, %2 the number of the DMX break, %3 the names of some of them; the ellipsis says there are more.</extracomment>
        <translation>%1 Kanäle des DMX-Breaks %2 wurden weggelassen (%3 …): Ein Gerät hat eine Startadresse.</translation>
    </message>
    <message>
        <source>%1 channels of DMX break %2 were left out (%3): a fixture has one start address.</source>
        <extracomment>%1 is how many channels, %2 the number of the DMX break, %3 their names.</extracomment>
        <translation>%1 Kanäle des DMX-Breaks %2 wurden weggelassen (%3): Ein Gerät hat eine Startadresse.</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot; has no channel in DMX break 1 and was left out.</source>
        <translation>Modus „%1“ hat keinen Kanal im DMX-Break 1 und wurde weggelassen.</translation>
    </message>
    <message>
        <source>the GDTF file is not a readable zip archive</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>die GDTF-Datei ist kein lesbares Zip-Archiv</translation>
    </message>
    <message>
        <source>the GDTF archive holds more than %1 files</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of files.</extracomment>
        <translation>das GDTF-Archiv enthält mehr als %1 Dateien</translation>
    </message>
    <message>
        <source>the GDTF archive unpacks to more than %1 bytes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of bytes.</extracomment>
        <translation>das GDTF-Archiv ist entpackt größer als %1 Bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is packed far tighter than any real file (a zip bomb)</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive.</extracomment>
        <translation>„%1“ im GDTF-Archiv ist weit dichter gepackt als jede echte Datei (eine Zip-Bombe)</translation>
    </message>
    <message>
        <source>the GDTF archive names a path outside itself: &quot;%1&quot;</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a path inside the archive.</extracomment>
        <translation>das GDTF-Archiv nennt einen Pfad außerhalb seiner selbst: „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is encrypted</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive.</extracomment>
        <translation>„%1“ im GDTF-Archiv ist verschlüsselt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is packed with a method other than store or deflate</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive; store and deflate are the zip&apos;s packing methods.</extracomment>
        <translation>„%1“ im GDTF-Archiv ist mit einer anderen Methode als store oder deflate gepackt</translation>
    </message>
    <message>
        <source>the GDTF archive holds no description.xml</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>das GDTF-Archiv enthält keine description.xml</translation>
    </message>
    <message>
        <source>the GDTF archive holds description.xml twice</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>das GDTF-Archiv enthält description.xml zweimal</translation>
    </message>
    <message>
        <source>description.xml in the GDTF archive is larger than %1 bytes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of bytes.</extracomment>
        <translation>description.xml im GDTF-Archiv ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>description.xml in the GDTF archive is damaged</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml im GDTF-Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>description.xml is not well-formed XML (%1, line %2, column %3)</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is what the XML parser found wrong, %2 and %3 where.</extracomment>
        <translation>description.xml ist kein wohlgeformtes XML (%1, Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>description.xml declares a document type, which GDTF never does</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml erklärt einen Dokumenttyp, was GDTF nie tut</translation>
    </message>
    <message>
        <source>description.xml describes no fixture type</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml beschreibt keinen Gerätetyp</translation>
    </message>
    <message>
        <source>description.xml describes no DMX mode with a channel</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml beschreibt keinen DMX-Modus mit einem Kanal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; in the GDTF archive are one file when unpacked</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 and %2 are files inside the archive.</extracomment>
        <translation>„%1“ und „%2“ im GDTF-Archiv sind entpackt dieselbe Datei</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; in the GDTF archive holds a NUL character</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive, its NUL character shown as <byte value="x0"/>.</extracomment>
        <translation>der Name „%1“ im GDTF-Archiv enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>description.xml describes more than %1 DMX modes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml beschreibt mehr als %1 DMX-Modi</translation>
    </message>
    <message>
        <source>a DMX mode of description.xml has more than %1 DMX channels</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>ein DMX-Modus der description.xml hat mehr als %1 DMX-Kanäle</translation>
    </message>
    <message>
        <source>a DMX channel of description.xml has more than %1 channel functions</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>ein DMX-Kanal der description.xml hat mehr als %1 Kanalfunktionen</translation>
    </message>
    <message>
        <source>a channel function of description.xml has more than %1 channel sets</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>eine Kanalfunktion der description.xml hat mehr als %1 Channel Sets</translation>
    </message>
    <message>
        <source>description.xml has more than %1 geometry references</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml hat mehr als %1 Geometrie-Referenzen</translation>
    </message>
    <message>
        <source>an element of description.xml has more than %1 attributes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>ein Element der description.xml hat mehr als %1 Attribute</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; places more than %2 channel bytes through its geometry references</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is the mode&apos;s name, %2 a number; each geometry reference repeats the channels of its geometry.</extracomment>
        <translation>Modus „%1“ legt über seine Geometrie-Referenzen mehr als %2 Kanalbytes an</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Keys on every page</source>
        <translation>Tasten auf jeder Seite</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>How to make a profile</source>
        <translation>So entsteht ein Profil</translation>
    </message>
    <message>
        <source>Type the fixture&apos;s name (up to 8 bytes) and set its number of DMX channels.</source>
        <translation>Geben Sie den Gerätenamen ein (bis zu 8 Bytes) und stellen Sie die Anzahl seiner DMX-Kanäle ein.</translation>
    </message>
    <message>
        <source>Choose each channel&apos;s attribute; type a label (up to 6 bytes) and a default level from 0 to 255. A Shutter/Strobe channel&apos;s &quot;Default&quot; button sets its speed range.</source>
        <translation>Wählen Sie für jeden Kanal das Attribut; geben Sie eine Bezeichnung (bis zu 6 Bytes) und einen Standardwert von 0 bis 255 ein. Die Schaltfläche „Standard“ eines Shutter/Strobe-Kanals legt seinen Geschwindigkeitsbereich fest.</translation>
    </message>
    <message>
        <source>Press &quot;RGBWAU&quot;, &quot;CMY-Color_W&quot; or &quot;Gobo--Show&quot; for each kind of channel you chose: the page binds the channels to its columns and fills in default steps. Type or paste the levels of each step.</source>
        <translation>Drücken Sie für jede gewählte Art von Kanal „RGBWAU-Mischung“, „CMY/Farbrad“ oder „Gobo/Show“: Die Seite bindet die Kanäle an ihre Spalten und füllt Standardschritte ein. Geben Sie die Werte jedes Schritts ein oder fügen Sie sie ein.</translation>
    </message>
    <message>
        <source>The check line under the pages lists what would stop &quot;Save&quot;; double-click a problem, or press F8, to go to it.</source>
        <translation>Die Prüfzeile unter den Seiten listet auf, was „Speichern“ verhindern würde; doppelklicken Sie auf ein Problem oder drücken Sie F8, um dorthin zu gelangen.</translation>
    </message>
    <message>
        <source>Press &quot;Save&quot; (Ctrl+S) and load the .LDF file into the controller. Ctrl+P prints the fixture&apos;s DMX chart for the desk.</source>
        <translation>Drücken Sie „Speichern“ (Ctrl+S) und laden Sie die .LDF-Datei in das Lichtpult. Ctrl+P druckt den DMX-Plan des Geräts für das Pult.</translation>
    </message>
    <message>
        <source>Or start from a fixture someone has described: &quot;Open . . .&quot; imports QLC+, Open Fixture Library and GDTF files, and &quot;Library . . .&quot; (Ctrl+L) searches them.</source>
        <translation>Oder beginnen Sie mit einem Gerät, das jemand beschrieben hat: „Öffnen …“ importiert Dateien von QLC+, der Open Fixture Library und GDTF, und „Bibliothek …“ (Ctrl+L) durchsucht sie.</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Handbücher</translation>
    </message>
    <message>
        <source>The manuals are not installed here (%1). &quot;man qx7-profile-creator&quot; and &quot;man ldf&quot; describe both programs.</source>
        <extracomment>%1 is the folder where the manuals are installed.</extracomment>
        <translation>Die Handbücher sind hier nicht installiert (%1). „man qx7-profile-creator“ und „man ldf“ beschreiben beide Programme.</translation>
    </message>
    <message>
        <source>&quot;man qx7-profile-creator&quot; and &quot;man ldf&quot; describe both programs.</source>
        <translation>„man qx7-profile-creator“ und „man ldf“ beschreiben beide Programme.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence (Expat): you may use, copy, change and pass it on, keeping its notice. It comes without any warranty.</source>
        <translation>Freie Software unter der MIT-Lizenz (Expat): Sie dürfen sie verwenden, kopieren, ändern und weitergeben, sofern ihr Hinweis erhalten bleibt. Sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Fixture data that comes with the program</source>
        <translation>Gerätedaten, die mit dem Programm geliefert werden</translation>
    </message>
    <message>
        <source>The Open Fixture Library&apos;s fixture definitions (data/ofl/, installed in %1), under the MIT licence:</source>
        <extracomment>%1 is the folder of the data.</extracomment>
        <translation>Die Gerätedefinitionen der Open Fixture Library (data/ofl/, installiert in %1), unter der MIT-Lizenz:</translation>
    </message>
    <message>
        <source>GDTF fixture files (data/gdtf/, installed in %1), under the MIT licence:</source>
        <extracomment>%1 is the folder of the data.</extracomment>
        <translation>GDTF-Gerätedateien (data/gdtf/, installiert in %1), unter der MIT-Lizenz:</translation>
    </message>
    <message>
        <source>Its notice file is not installed here; the package&apos;s copyright file holds it.</source>
        <translation>Die zugehörige Hinweisdatei ist hier nicht installiert; die copyright-Datei des Pakets enthält den Hinweis.</translation>
    </message>
    <message>
        <source>&amp;Dark stage look (Ctrl+Shift+D)</source>
        <translation>&amp;Dunkles Bühnen-Design (Ctrl+Shift+D)</translation>
    </message>
    <message>
        <source>Importing fixtures: what each format gives</source>
        <translation>Geräte importieren: was jedes Format liefert</translation>
    </message>
    <message>
        <source>QLC+ fixture definitions</source>
        <translation>QLC+-Gerätedefinitionen</translation>
    </message>
    <message>
        <source>Open Fixture Library fixtures</source>
        <translation>Geräte der Open Fixture Library</translation>
    </message>
    <message>
        <source>GDTF fixtures</source>
        <translation>GDTF-Geräte</translation>
    </message>
    <message>
        <source>Exporting a profile to QLC+</source>
        <translation>Ein Profil nach QLC+ exportieren</translation>
    </message>
    <message>
        <source>The profile as JSON (ldf show --json, ldf build)</source>
        <translation>Das Profil als JSON (ldf show --json, ldf build)</translation>
    </message>
    <message>
        <source>How the program is built</source>
        <translation>Wie das Programm aufgebaut ist</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than any fixture definition</source>
        <translation>die Datei ist größer als %1 Bytes, weit mehr als jede Gerätedefinition</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a fixture definition that can be imported (%2).</source>
        <translation>%1 ist keine Gerätedefinition, die importiert werden kann (%2).</translation>
    </message>
    <message>
        <source>%1 is not a readable fixture definition: %2</source>
        <translation>%1 ist keine lesbare Gerätedefinition: %2</translation>
    </message>
    <message>
        <source>%1 describes no mode, so there are no channels to import.</source>
        <translation>%1 beschreibt keinen Modus, daher gibt es keine Kanäle zu importieren.</translation>
    </message>
    <message>
        <source>%1 has no mode &quot;%2&quot;.</source>
        <translation>%1 hat keinen Modus „%2“.</translation>
    </message>
    <message>
        <source>%1 has %2 modes; there is no mode %3.</source>
        <translation>%1 hat %2 Modi; einen Modus %3 gibt es nicht.</translation>
    </message>
    <message>
        <source>Mode &quot;%2&quot; of %1 has no channels.</source>
        <translation>Modus „%2“ von %1 hat keine Kanäle.</translation>
    </message>
    <message>
        <source>Mode &quot;%2&quot; of %1 has %3 channels; a fixture of the controller has at most %4. Choose a smaller mode.</source>
        <translation>Modus „%2“ von %1 hat %3 Kanäle; ein Gerät des Lichtpults hat höchstens %4. Wählen Sie einen kleineren Modus.</translation>
    </message>
    <message>
        <source>Which mode of %1 do you want to import?</source>
        <translation>Welchen Modus von %1 möchten Sie importieren?</translation>
    </message>
    <message>
        <source>%1 (1 channel)</source>
        <translation>%1 (1 Kanal)</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 Kanäle)</translation>
    </message>
    <message>
        <source>The model name in %1 cannot be stored in a profile; type a fixture name.</source>
        <translation>Der Modellname in %1 kann nicht in einem Profil gespeichert werden; geben Sie einen Gerätenamen ein.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no counterpart among the controller&apos;s attributes: it became Generic Channel.</source>
        <translation>Kanal %1 „%2“ hat keine Entsprechung unter den Attributen des Lichtpults: Er wurde zu Generic Channel.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; is not described in the file: it became Generic Channel.</source>
        <translation>Kanal %1 „%2“ ist in der Datei nicht beschrieben: Er wurde zu Generic Channel.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture takes at most %4 channels of %3: it became Generic Channel.</source>
        <translation>Kanal %1 „%2“ wäre %3, aber ein Gerät hat höchstens %4 %3-Kanäle: Er wurde zu Generic Channel.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture takes at most %4 colour channels: it became Generic Channel.</source>
        <translation>Kanal %1 „%2“ wäre %3, aber ein Gerät hat höchstens %4 Farbkanäle: Er wurde zu Generic Channel.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture cannot have red, green or blue together with cyan, magenta or yellow: it became Generic Channel.</source>
        <translation>Kanal %1 „%2“ wäre %3, aber ein Gerät kann nicht Rot, Grün oder Blau zusammen mit Cyan, Magenta oder Gelb haben: Er wurde zu Generic Channel.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but the channel table refuses it: it became Generic Channel.</source>
        <translation>Kanal %1 „%2“ wäre %3, aber die Kanaltabelle lehnt ihn ab: Er wurde zu Generic Channel.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the file gives no strobe range, so the range stays 0 to %3.</source>
        <translation>Kanal %1 „%2“: Die Datei gibt keinen Stroboskop-Bereich an, daher bleibt der Bereich 0 bis %3.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 more wheel slots than the %4 steps of the table hold were left out.</source>
        <translation>Kanal %1 „%2“: %3 Radpositionen mehr, als die %4 Schritte der Tabelle fassen, wurden weggelassen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 slots of this further gobo wheel found no step (the gobo table has %4).</source>
        <translation>Kanal %1 „%2“: %3 Positionen dieses weiteren Goborads fanden keinen Schritt (die Gobo-Tabelle hat %4).</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the split slot &quot;%3&quot; shows two colours and is no step.</source>
        <translation>Kanal %1 „%2“: Die geteilte Position „%3“ zeigt zwei Farben und ist kein Schritt.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the profile has no place for %3.</source>
        <translation>Kanal %1 „%2“: Das Profil hat keinen Platz für %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a name the source gives</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of names: all but the last, then the last</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: its other meaning %4 was left out.</source>
        <translation>Kanal %1 „%2“ schaltet mit „%3“ um: seine andere Bedeutung %4 wurde weggelassen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: its other meanings %4 were left out.</source>
        <translation>Kanal %1 „%2“ schaltet mit „%3“ um: seine anderen Bedeutungen %4 wurden weggelassen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: the profile has it as &quot;%4&quot; (at the default of &quot;%3&quot;); its other meaning %5 was left out.</source>
        <translation>Kanal %1 „%2“ schaltet mit „%3“ um: Das Profil führt ihn als „%4“ (beim Standardwert von „%3“); seine andere Bedeutung %5 wurde weggelassen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: the profile has it as &quot;%4&quot; (at the default of &quot;%3&quot;); its other meanings %5 were left out.</source>
        <translation>Kanal %1 „%2“ schaltet mit „%3“ um: Das Profil führt ihn als „%4“ (beim Standardwert von „%3“); seine anderen Bedeutungen %5 wurden weggelassen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 hold no slot still, so they gave no step.</source>
        <translation>Kanal %1 „%2“: %3 halten das Rad auf keiner Position fest, daher ergaben sie keinen Schritt.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the strobe range is %3 to %4, &quot;%5&quot;.</source>
        <translation>Kanal %1 „%2“: Der Stroboskop-Bereich ist %3 bis %4, „%5“.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no plain strobe: the strobe range is %3 to %4, the random strobe &quot;%5&quot;.</source>
        <translation>Kanal %1 „%2“ hat kein einfaches Stroboskop: Der Stroboskop-Bereich ist %3 bis %4, das Zufallsstroboskop „%5“.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no plain strobe: the strobe range is %3 to %4, the strobe effect &quot;%5&quot;.</source>
        <translation>Kanal %1 „%2“ hat kein einfaches Stroboskop: Der Stroboskop-Bereich ist %3 bis %4, der Stroboskop-Effekt „%5“.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: &quot;%3&quot; strobes at random, so it was not taken as the strobe range.</source>
        <translation>Kanal %1 „%2“: „%3“ blitzt zufällig, daher wurde der Bereich nicht als Stroboskop-Bereich übernommen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: &quot;%3&quot; is a pulse or an effect, so it was not taken as the strobe range.</source>
        <translation>Kanal %1 „%2“: „%3“ ist ein Puls oder ein Effekt, daher wurde der Bereich nicht als Stroboskop-Bereich übernommen.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: &quot;%3&quot; was not taken as the strobe range: another strobe is described more exactly or comes first.</source>
        <translation>Kanal %1 „%2“: „%3“ wurde nicht als Stroboskop-Bereich übernommen: Ein anderes Stroboskop ist genauer beschrieben oder steht weiter vorn.</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has %3: it became Generic Channel, so that no fader at full fires them.</source>
        <translation>Kanal %1 „%2“ hat %3: Er wurde zu Generic Channel, damit kein Fader auf voll sie auslöst.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>the page buttons in the bar&apos;s order: &quot;Fixture Properties &quot;, &quot;RGBWAU&quot;, &quot;CMY-Color_W&quot;, &quot;Gobo--Show&quot;</source>
        <translation>die Seitenschaltflächen in der Reihenfolge der Leiste: „Geräteeigenschaften“, „RGBWAU-Mischung“, „CMY/Farbrad“, „Gobo/Show“</translation>
    </message>
    <message>
        <source>undo the last change to the fixture, on any page (typing into one box is one step)</source>
        <translation>die letzte Änderung am Gerät rückgängig machen, auf jeder Seite (das Tippen in ein Feld ist ein Schritt)</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>a new fixture, as at start-up</source>
        <translation>ein neues Gerät, wie beim Start</translation>
    </message>
    <message>
        <source>the recent files, under &quot;Open . . .&quot; (so does the arrow beside it); an entry&apos;s number opens it</source>
        <translation>die zuletzt verwendeten Dateien, unter „Öffnen …“ (ebenso der Pfeil daneben); die Nummer eines Eintrags öffnet ihn</translation>
    </message>
    <message>
        <source>the library window: find a fixture and import it</source>
        <translation>das Bibliotheksfenster: ein Gerät finden und importieren</translation>
    </message>
    <message>
        <source>save; Ctrl+Shift+S saves under a new name</source>
        <translation>speichern; Ctrl+Shift+S speichert unter einem neuen Namen</translation>
    </message>
    <message>
        <source>the DMX chart: preview and print it (the print dialog writes a PDF file too)</source>
        <translation>der DMX-Plan: Vorschau und Druck (der Druckdialog schreibt auch eine PDF-Datei)</translation>
    </message>
    <message>
        <source>the DMX chart straight to a PDF file</source>
        <translation>der DMX-Plan direkt in eine PDF-Datei</translation>
    </message>
    <message>
        <source>close the editor</source>
        <translation>den Editor schließen</translation>
    </message>
    <message>
        <source>this help: the keys, how to make a profile, the manuals, and About</source>
        <translation>diese Hilfe: die Tasten, wie ein Profil entsteht, die Handbücher und „Über“</translation>
    </message>
    <message>
        <source>the dark stage look on or off (remembered)</source>
        <translation>das dunkle Bühnen-Design ein oder aus (wird gemerkt)</translation>
    </message>
    <message>
        <source>open a profile, or import a fixture definition or a DMX chart</source>
        <translation>ein Profil öffnen oder eine Gerätedefinition oder einen DMX-Plan importieren</translation>
    </message>
    <message>
        <source>a fixture from the DMX chart of its manual: paste the chart, check each guess, import</source>
        <translation>ein Gerät aus dem DMX-Plan seines Handbuchs: den Plan einfügen, jede Vermutung prüfen, importieren</translation>
    </message>
    <message>
        <source>show or hide the live output panel</source>
        <translation>den Bereich der Live-Ausgabe ein- oder ausblenden</translation>
    </message>
    <message>
        <source>go to the next / previous problem or warning of the check panel (it unfolds)</source>
        <translation>zum nächsten / vorigen Problem oder zur nächsten / vorigen Warnung der Prüfliste (sie klappt auf)</translation>
    </message>
    <message>
        <source>apply the fix of the warning F8 went to / dismiss it for this fixture</source>
        <translation>die Korrektur der Warnung anwenden, zu der F8 ging / sie für dieses Gerät ausblenden</translation>
    </message>
</context>
<context>
    <name>Ldf</name>
    <message>
        <source>print only problems.</source>
        <translation>nur Probleme ausgeben.</translation>
    </message>
    <message>
        <source>print a JSON document.</source>
        <translation>ein JSON-Dokument ausgeben.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --output, as --help shows it: &quot;--output &lt;file&gt;&quot;.</extracomment>
        <translation>datei</translation>
    </message>
    <message>
        <source>write to &lt;file&gt; (&quot;-&quot;: standard output).</source>
        <translation>in &lt;datei&gt; schreiben („-“: Standardausgabe).</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --mode, as --help shows it: &quot;--mode &lt;name&gt;&quot;.</extracomment>
        <translation>name</translation>
    </message>
    <message>
        <source>the mode to import, by name.</source>
        <translation>der zu importierende Modus, nach Name.</translation>
    </message>
    <message>
        <source>print the modes and their channel counts.</source>
        <translation>die Modi und ihre Kanalzahlen ausgeben.</translation>
    </message>
    <message>
        <source>every mode of %1 channels or fewer.</source>
        <extracomment>%1 is the most channels a profile has.</extracomment>
        <translation>jeder Modus mit %1 Kanälen oder weniger.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of --into and --in, as --help shows it: &quot;--into &lt;folder&gt;&quot;.</extracomment>
        <translation>ordner</translation>
    </message>
    <message>
        <source>write each profile into &lt;folder&gt; (import: one per mode).</source>
        <translation>jedes Profil in &lt;ordner&gt; schreiben (import: eines je Modus).</translation>
    </message>
    <message>
        <source>modes of more than %1 channels as well.</source>
        <extracomment>%1 is the most channels a profile has.</extracomment>
        <translation>auch Modi mit mehr als %1 Kanälen.</translation>
    </message>
    <message>
        <source>search &lt;folder&gt; instead of the library (repeatable).</source>
        <translation>&lt;ordner&gt; statt der Bibliothek durchsuchen (wiederholbar).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 are the commands that take an option, %2 what it does: &quot;show, find: print a JSON document.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>show FILE... [--json]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>show FILE... [--json]</translation>
    </message>
    <message>
        <source>Prints each fixture: name, channels and the colour, gobo and
show tables; with --json a JSON document (docs/json.md).</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Gibt jedes Gerät aus: Name, Kanäle und die Farb-, Gobo- und
Show-Tabellen; mit --json ein JSON-Dokument (docs/json.md).</translation>
    </message>
    <message>
        <source>resave FILE... [-o OUT | --into DIR]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>resave FILE... [-o OUT | --into DIR]</translation>
    </message>
    <message>
        <source>Opens each file and saves it as &quot;Save&quot; does: back to itself,
into the folder DIR, or (one file) to OUT.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Öffnet jede Datei und speichert sie wie „Speichern“: in sich
selbst zurück, in den Ordner DIR oder (eine Datei) nach OUT.</translation>
    </message>
    <message>
        <source>build FILE.json -o OUT.LDF</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>build FILE.json -o OUT.LDF</translation>
    </message>
    <message>
        <source>Makes a profile from a JSON document as &quot;Save&quot; would; nothing
is written when &quot;Save&quot; would refuse.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Erstellt ein Profil aus einem JSON-Dokument wie „Speichern“;
nichts wird geschrieben, wenn „Speichern“ ablehnen würde.</translation>
    </message>
    <message>
        <source>export FILE -o OUT.qxf</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>export FILE -o OUT.qxf</translation>
    </message>
    <message>
        <source>Writes the profile as a QLC+ fixture definition of one mode
(docs/qlc-export.md).</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Schreibt das Profil als QLC+-Gerätedefinition mit einem Modus
(docs/qlc-export.md).</translation>
    </message>
    <message>
        <source>import DEF [--mode NAME] [-o OUT.LDF]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>import DEF [--mode NAME] [-o OUT.LDF]</translation>
    </message>
    <message>
        <source>import DEF... [--mode NAME | --all-modes] --into DIR</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>import DEF... [--mode NAME | --all-modes] --into DIR</translation>
    </message>
    <message>
        <source>Saves one profile per mode into DIR, named DEF__MODE.LDF, and
prints one line per profile written or mode refused.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Speichert je Modus ein Profil in DIR, benannt DEF__MODE.LDF,
und gibt je geschriebenem Profil oder abgelehntem Modus eine
Zeile aus.</translation>
    </message>
    <message>
        <source>import --list DEF...</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>import --list DEF...</translation>
    </message>
    <message>
        <source>Prints each mode and its channel count, tab-separated.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Gibt jeden Modus und seine Kanalzahl aus, durch Tabulatoren
getrennt.</translation>
    </message>
    <message>
        <source>find WORDS... [--all] [--json] [--in FOLDER]...</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>find WORDS... [--all] [--json] [--in FOLDER]...</translation>
    </message>
    <message>
        <source>Searches the fixture library (QLC+, the Open Fixture Library,
the user&apos;s folders) and prints one matching mode per line:
source, maker, model, mode, channels and file, tab-separated.
Only modes of %1 channels or fewer without --all; --in
searches FOLDER instead. Exit status 1 when nothing matches.</source>
        <extracomment>At most 62 characters a line; %1 is the most channels a profile has.</extracomment>
        <translation>Durchsucht die Gerätebibliothek (QLC+, die Open Fixture
Library, die Ordner des Benutzers) und gibt je passendem Modus
eine Zeile aus: Quelle, Hersteller, Modell, Modus, Kanäle und
Datei, durch Tabulatoren getrennt. Ohne --all nur Modi mit %1
Kanälen oder weniger; --in durchsucht stattdessen FOLDER.
Exit-Status 1, wenn nichts passt.</translation>
    </message>
    <message>
        <source>Checks, shows, re-saves, builds, exports and imports fixture profiles
(.LDF) of the Orvia QX7 controller, and finds fixtures in the library.</source>
        <translation>Prüft, zeigt, speichert neu, erstellt, exportiert und importiert
Geräteprofile (.LDF) des Lichtpults Orvia QX7 und findet Geräte
in der Bibliothek.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>A FILE or OUT of &quot;-&quot; is standard input or standard output.</source>
        <translation>Ein FILE oder OUT „-“ ist die Standardeingabe bzw. Standardausgabe.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage.</source>
        <translation>Exit-Status: 0 bei Erfolg, 1 wenn eine Datei abgelehnt oder nicht OK ist, 2 bei falscher Verwendung.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>As --help names the first argument.</extracomment>
        <translation>befehl</translation>
    </message>
    <message>
        <source>one of %1.</source>
        <extracomment>%1 are the commands: &quot;one of check, show, find.&quot;</extracomment>
        <translation>einer von %1.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>As --help names the arguments after the command.</extracomment>
        <translation>dateien</translation>
    </message>
    <message>
        <source>Profile files; for import, fixture definitions (docs/import.md); for find, words.</source>
        <translation>Profildateien; für import Gerätedefinitionen (docs/import.md); für find Suchwörter.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <extracomment>As the usage line of --help shows the arguments after the command.</extracomment>
        <translation>FILE...</translation>
    </message>
    <message>
        <source>Try &apos;ldf --help&apos;.</source>
        <translation>Siehe „ldf --help“.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>%1 belongs to %2.</source>
        <extracomment>%1 is an option, %2 the commands that take it: &quot;--json belongs to show and find.&quot;</extracomment>
        <translation>%1 gehört zu %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>%1 is a command, %2 an option: &quot;build needs --output.&quot;</extracomment>
        <translation>%1 braucht %2.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <extracomment>%1 is an option: &quot;--output needs a value.&quot;</extracomment>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 takes exactly one word.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 nimmt genau ein Wort.</translation>
    </message>
    <message>
        <source>%1 takes exactly one file.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 nimmt genau eine Datei.</translation>
    </message>
    <message>
        <source>%1 needs at least one word.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 braucht mindestens ein Wort.</translation>
    </message>
    <message>
        <source>%1 needs at least one file.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 braucht mindestens eine Datei.</translation>
    </message>
    <message>
        <source>--output takes one file and no --into.</source>
        <translation>--output nimmt eine Datei und kein --into.</translation>
    </message>
    <message>
        <source>--into needs named files, not &quot;-&quot;.</source>
        <translation>--into braucht benannte Dateien, nicht „-“.</translation>
    </message>
    <message>
        <source>import --list takes no other option.</source>
        <translation>import --list nimmt keine andere Option.</translation>
    </message>
    <message>
        <source>import takes --mode or --all-modes, not both.</source>
        <translation>import nimmt --mode oder --all-modes, nicht beide.</translation>
    </message>
    <message>
        <source>import takes -o or --into, not both.</source>
        <translation>import nimmt -o oder --into, nicht beide.</translation>
    </message>
    <message>
        <source>import -o writes one mode of one file; use --into.</source>
        <translation>import -o schreibt einen Modus einer Datei; verwenden Sie --into.</translation>
    </message>
    <message>
        <source>--into: no directory &quot;%1&quot;.</source>
        <extracomment>%1 is the folder given to --into.</extracomment>
        <translation>--into: kein Verzeichnis „%1“.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of commands: &quot;--output belongs to resave, build, export and import.&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file name in messages, as in &quot;standard input: not a profile&quot;.</extracomment>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for a file name, as in &quot;writing to standard output failed: …&quot;.</extracomment>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>%1: mode &quot;%2&quot; (%3 channels)</source>
        <extracomment>%1 is a file, %2 the mode of it taken, %3 the mode&apos;s number of channels.</extracomment>
        <translation>%1: Modus „%2“ (%3 Kanäle)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Kanäle: %1</translation>
    </message>
    <message>
        <source>range %1 to %2</source>
        <extracomment>The speed range of a Shutter/Strobe channel, at the end of its row.</extracomment>
        <translation>Bereich %1 bis %2</translation>
    </message>
    <message>
        <source>Colour table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation>Farbtabelle: Kanäle %1, %2 Zeilen</translation>
    </message>
    <message>
        <source>Colour table: none</source>
        <translation>Farbtabelle: keine</translation>
    </message>
    <message>
        <source>Gobo table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation>Gobo-Tabelle: Kanäle %1, %2 Zeilen</translation>
    </message>
    <message>
        <source>Gobo table: none</source>
        <translation>Gobo-Tabelle: keine</translation>
    </message>
    <message>
        <source>Show table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation>Show-Tabelle: Kanäle %1, %2 Zeilen</translation>
    </message>
    <message>
        <source>Show table: none</source>
        <translation>Show-Tabelle: keine</translation>
    </message>
    <message>
        <source>stopped (%1): each file written is whole, and the files not reached are as they were</source>
        <extracomment>%1: the signal, in the system&apos;s words (&quot;Terminated&quot;, &quot;Interrupt&quot;)</extracomment>
        <translation>angehalten (%1): Jede geschriebene Datei ist vollständig, die nicht erreichten Dateien sind unverändert</translation>
    </message>
    <message>
        <source>stopped (%1): the profiles listed on standard output were written, no other file was</source>
        <extracomment>%1: the signal, in the system&apos;s words (&quot;Terminated&quot;, &quot;Interrupt&quot;)</extracomment>
        <translation>angehalten (%1): Die auf der Standardausgabe aufgeführten Profile wurden geschrieben, keine andere Datei</translation>
    </message>
    <message>
        <source>chart FILE -o CHART.pdf|CHART.html</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>chart FILE -o CHART.pdf|CHART.html</translation>
    </message>
    <message>
        <source>Writes the fixture&apos;s DMX chart, as the editor prints it: a PDF
of one or two pages, or one self-contained HTML page.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Schreibt den DMX-Plan des Geräts, wie der Editor ihn druckt:
ein PDF mit einer oder zwei Seiten oder eine eigenständige
HTML-Seite.</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>The value of --paper, as --help shows it: &quot;--paper &lt;size&gt;&quot;.</extracomment>
        <translation>größe</translation>
    </message>
    <message>
        <source>the paper of a PDF chart: A4 (the default) or Letter.</source>
        <translation>das Papier eines PDF-Plans: A4 (Standard) oder Letter.</translation>
    </message>
    <message>
        <source>chart writes a .pdf or a .html file (&quot;-&quot;: HTML to standard output), not %1.</source>
        <extracomment>%1 is the file named with -o.</extracomment>
        <translation>chart schreibt eine .pdf- oder .html-Datei („-“: HTML auf die Standardausgabe), nicht %1.</translation>
    </message>
    <message>
        <source>--paper takes A4 or Letter, not %1.</source>
        <extracomment>%1 is the value given to --paper.</extracomment>
        <translation>--paper nimmt A4 oder Letter, nicht %1.</translation>
    </message>
    <message>
        <source>the OLA universe to send to (send).</source>
        <translation>das OLA-Universe, an das gesendet wird (send).</translation>
    </message>
    <message>
        <source>n</source>
        <extracomment>The value of --universe, --address and --ola-port, as --help shows it: &quot;--address &lt;n&gt;&quot;.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>the fixture&apos;s DMX start address, 1 to 512.</source>
        <translation>die DMX-Startadresse des Geräts, 1 bis 512.</translation>
    </message>
    <message>
        <source>channel=level</source>
        <extracomment>The value of --set, as --help shows it: &quot;--set &lt;channel=level&gt;&quot;.</extracomment>
        <translation>kanal=wert</translation>
    </message>
    <message>
        <source>send this level on this channel instead of its default (repeatable).</source>
        <translation>diesen Wert auf diesem Kanal statt seines Standardwerts senden (wiederholbar).</translation>
    </message>
    <message>
        <source>the port olad takes clients on (default 9010).</source>
        <translation>der Port, an dem olad Clients annimmt (Standard 9010).</translation>
    </message>
    <message>
        <source>Starts a fixture from a mode of a fixture definition (QLC+
.qxf, Open Fixture Library .json, GDTF .gdtf, or a DMX chart
as text, .txt .csv .tsv, or in a PDF manual; &quot;-&quot; reads
standard input; docs/import.md): the first mode of %1
channels or fewer without --mode. Prints its channel table,
or saves it to OUT as &quot;Save&quot; does. The import report,
everything of the definition that did not reach the profile,
goes to the error stream.</source>
        <extracomment>At most 62 characters a line; %1 is the most channels a profile has.</extracomment>
        <translation>Beginnt ein Gerät aus einem Modus einer Gerätedefinition
(QLC+ .qxf, Open Fixture Library .json, GDTF .gdtf oder ein
DMX-Plan als Text, .txt .csv .tsv, oder in einem PDF-Handbuch;
„-“ liest die Standardeingabe; docs/import.md): ohne --mode
der erste Modus mit %1 Kanälen oder weniger. Gibt seine
Kanaltabelle aus oder speichert sie wie „Speichern“ nach OUT.
Der Importbericht, alles aus der Definition, was das Profil
nicht erreicht hat, geht in den Fehlerkanal.</translation>
    </message>
    <message>
        <source>send FILE --universe N --address A [--set CH=LEVEL]... [--ola-port P]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>send FILE --universe N --address A [--set CH=LEVEL]... [--ola-port P]</translation>
    </message>
    <message>
        <source>Sends the fixture&apos;s defaults, with the channels of --set at
their levels, once to the OLA universe at the address, as the
editor&apos;s live output does; smoke and haze outputs send 0
unless set. Every other slot of the universe gets 0. Exit
status 1 when olad cannot be reached.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Sendet die Standardwerte des Geräts, die Kanäle von --set auf
ihren Werten, einmal an das OLA-Universe an der Adresse, wie
es die Live-Ausgabe des Editors tut; Nebel- und Haze-Ausgänge
senden 0, sofern nicht gesetzt. Jede andere Adresse des
Universe erhält 0. Exit-Status 1, wenn olad unerreichbar ist.</translation>
    </message>
    <message>
        <source>Sent slots %2 to %3 of universe %1.</source>
        <extracomment>%1: the universe; %2, %3: the first and last slot sent</extracomment>
        <translation>Adressen %2 bis %3 von Universe %1 gesendet.</translation>
    </message>
    <message>
        <source>The frame could not be sent: olad on port %1 closed the connection.</source>
        <translation>Der Frame konnte nicht gesendet werden: olad an Port %1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>count warnings as failures (exit status 1).</source>
        <translation>Warnungen als Fehler zählen (Exit-Status 1).</translation>
    </message>
    <message>
        <source>check FILE... [--quiet] [--strict] [--json]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>check FILE... [--quiet] [--strict] [--json]</translation>
    </message>
    <message>
        <source>Opens each file as the editor does and lists every problem
&quot;Save&quot; would refuse, then every warning (&quot;FILE: warning:
...&quot;; not with --quiet); prints &quot;FILE: OK&quot; (not with
--quiet) when there is neither. Warnings fail only with
--strict; --json lists both with their rule names.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>Öffnet jede Datei wie der Editor und nennt jedes Problem, das
„Speichern“ ablehnen würde, dann jede Warnung („FILE: warning:
...“; nicht mit --quiet); gibt „FILE: OK“ aus (nicht mit
--quiet), wenn es keines von beiden gibt. Warnungen führen nur
mit --strict zum Fehler; --json nennt beide mit Regelnamen.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1: %2 is not a folder that can be read; it is left out.</source>
        <extracomment>%1: the name of a source of the library (&quot;QLC+&quot;, &quot;OFL&quot; …)</extracomment>
        <translation>%1: %2 ist kein lesbarer Ordner; er wird ausgelassen.</translation>
    </message>
    <message>
        <source>No fixture in the library matches &quot;%1&quot;.</source>
        <translation>Kein Gerät der Bibliothek passt zu „%1“.</translation>
    </message>
    <message>
        <source>The library&apos;s cache %1 is not a regular file of yours; it is moved, untouched, to %2 and the cache is built again.</source>
        <translation>Der Cache der Bibliothek %1 ist keine reguläre Datei von Ihnen; er wird unverändert nach %2 verschoben und der Cache neu aufgebaut.</translation>
    </message>
    <message>
        <source>The library&apos;s cache %1 cannot be used; it is kept as %2 and the cache is built again.</source>
        <translation>Der Cache der Bibliothek %1 ist nicht verwendbar; er wird als %2 aufbewahrt und der Cache neu aufgebaut.</translation>
    </message>
    <message>
        <source>Nothing matches &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>Nichts passt zu „%1“; meinten Sie „%2“?</translation>
    </message>
    <message>
        <source>The library&apos;s cache folder %1 is not a folder of yours; it is moved, untouched, to %2 and the cache is built again.</source>
        <translation>Der Cache-Ordner der Bibliothek %1 ist kein Ordner von Ihnen; er wird unverändert nach %2 verschoben und der Cache neu aufgebaut.</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Fixture library</source>
        <translation>Gerätebibliothek</translation>
    </message>
    <message>
        <source>Maker, model, mode or kind, e.g. &quot;robe 16ch&quot;</source>
        <translation>Hersteller, Modell, Modus oder Art, z. B. „robe 16ch“</translation>
    </message>
    <message>
        <source>&amp;Fits the controller (%1 channels or fewer)</source>
        <extracomment>%1 is the most channels the controller takes.</extracomment>
        <translation>&amp;Passt zum Lichtpult (%1 Kanäle oder weniger)</translation>
    </message>
    <message>
        <source>&amp;Add folder . . .</source>
        <translation>Ordner &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Modes (%1, %2)</source>
        <extracomment>%1 and %2 are the keys that step to the previous and the next mode.</extracomment>
        <translation>Modi (%1, %2)</translation>
    </message>
    <message>
        <source>What the import makes</source>
        <translation>Was der Import erzeugt</translation>
    </message>
    <message>
        <source>1 fixture</source>
        <translation>1 Gerät</translation>
    </message>
    <message>
        <source>%1 fixtures</source>
        <translation>%1 Geräte</translation>
    </message>
    <message>
        <source>%1 — %2 channels</source>
        <extracomment>%1 is the mode&apos;s name, %2 how many channels it has.</extracomment>
        <translation>%1 — %2 Kanäle</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the mode&apos;s name, %2 how many channels it has.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between the modes of a fixture in the list of matches, blanks included.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Profile — %1 channels</source>
        <translation>Profil — %1 Kanäle</translation>
    </message>
    <message>
        <source>%1 (more than %2 channels)</source>
        <extracomment>%1 is the mode and its channel count, %2 the most channels the controller takes.</extracomment>
        <translation>%1 (mehr als %2 Kanäle)</translation>
    </message>
    <message>
        <source>1 file or folder of the library cannot be read:</source>
        <translation>1 Datei oder Ordner der Bibliothek kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>%1 files or folders of the library cannot be read:</source>
        <translation>%1 Dateien oder Ordner der Bibliothek können nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is the channel, as &quot;CH7&quot;, %2 the grid&apos;s column, as &quot;C_W1&quot;, %3 its levels in order.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>Everything of the mode reaches the profile.</source>
        <translation>Alles aus dem Modus gelangt in das Profil.</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>Einen Ordner zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Nothing matches as typed. Did you mean &quot;%1&quot;? %2 fixtures</source>
        <extracomment>%1 is the search as it was taken, %2 how many fixtures match it.</extracomment>
        <translation>Nichts passt zur Eingabe. Meinten Sie „%1“? %2 Geräte</translation>
    </message>
    <message>
        <source>%1
The same fixture is also in:
%2</source>
        <extracomment>%1 is a file, %2 the other files (one per line) that hold the same fixture.</extracomment>
        <translation>%1
Dasselbe Gerät steht auch in:
%2</translation>
    </message>
    <message>
        <source>Reading the library: %1 of %2 files</source>
        <extracomment>%1 of %2 files of the library have been read.</extracomment>
        <translation>Die Bibliothek wird gelesen: %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>The library is empty: no QLC+ fixture library, no Open Fixture Library or GDTF copy and no folder of your own was found. Add a folder.</source>
        <translation>Die Bibliothek ist leer: Weder eine QLC+-Gerätebibliothek noch eine Kopie der Open Fixture Library oder von GDTF noch ein eigener Ordner wurde gefunden. Fügen Sie einen Ordner hinzu.</translation>
    </message>
</context>
<context>
    <name>Live</name>
    <message>
        <source>The universe &quot;%1&quot; is not a number from 0 to %2.</source>
        <extracomment>%1: what was given; %2: the highest universe</extracomment>
        <translation>Das Universe „%1“ ist keine Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <source>The start address &quot;%1&quot; is not a number from 1 to 512.</source>
        <translation>Die Startadresse „%1“ ist keine Zahl von 1 bis 512.</translation>
    </message>
    <message>
        <source>A fixture of %2 channels at address %1 would end at slot %3, past the universe&apos;s 512 slots.</source>
        <extracomment>%1: the start address; %2: the fixture&apos;s channel count; %3: the last slot it would take</extracomment>
        <translation>Ein Gerät mit %2 Kanälen an Adresse %1 würde bei Adresse %3 enden, jenseits der 512 Adressen des Universe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not CHANNEL=LEVEL, such as 3=255.</source>
        <translation>„%1“ ist nicht KANAL=WERT, etwa 3=255.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the fixture has no channels.</source>
        <extracomment>%1: the CHANNEL=LEVEL given; %2: the fixture&apos;s channel count</extracomment>
        <translation>„%1“: Das Gerät hat keine Kanäle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the channel must be a number from 1 to %2.</source>
        <translation>„%1“: Der Kanal muss eine Zahl von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the level must be a number from 0 to 255.</source>
        <translation>„%1“: Der Wert muss eine Zahl von 0 bis 255 sein.</translation>
    </message>
    <message>
        <source>The OLA port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>Der OLA-Port „%1“ ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>The fixture has no channels to send.</source>
        <extracomment>%1 universe; %2, %3: the first and last slot; %4: the channel count</extracomment>
        <translation>Das Gerät hat keine Kanäle zum Senden.</translation>
    </message>
    <message>
        <source>Universe %1, slots %2 to %3 (%4 channels).</source>
        <translation>Universe %1, Adressen %2 bis %3 (%4 Kanäle).</translation>
    </message>
    <message>
        <source>Live output is not available: this program was built without the OLA client (libola). Install the package ola and an editor built with libola-dev.</source>
        <translation>Die Live-Ausgabe ist nicht verfügbar: Dieses Programm wurde ohne den OLA-Client (libola) gebaut. Installieren Sie das Paket ola und einen mit libola-dev gebauten Editor.</translation>
    </message>
    <message>
        <source>OLA cannot be reached on port %1. Start olad (&quot;olad&quot;, or &quot;systemctl start olad&quot;).</source>
        <extracomment>%1: the port olad listens on for its clients</extracomment>
        <translation>OLA ist an Port %1 nicht erreichbar. Starten Sie olad („olad“ oder „systemctl start olad“).</translation>
    </message>
    <message>
        <source>Sending begins as soon as it answers.</source>
        <translation>Das Senden beginnt, sobald OLA antwortet.</translation>
    </message>
    <message>
        <source>The connection to OLA on port %1 was lost. Start olad again; sending goes on as soon as it answers.</source>
        <translation>Die Verbindung zu OLA an Port %1 ist verloren gegangen. Starten Sie olad erneut; das Senden geht weiter, sobald OLA antwortet.</translation>
    </message>
    <message>
        <source>Sending to universe %1: OLA took %2 frames.</source>
        <extracomment>%1: the universe; %2: the frames OLA took so far</extracomment>
        <translation>Senden an Universe %1: OLA hat %2 Frames angenommen.</translation>
    </message>
    <message>
        <source>Live is off: nothing is sent.</source>
        <translation>Live ist aus: Es wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Live output</source>
        <translation>Live-Ausgabe</translation>
    </message>
    <message>
        <source>Live</source>
        <extracomment>The heading of the column of levels sent while live is on.</extracomment>
        <translation>Live</translation>
    </message>
    <message>
        <source>Show or hide the live output panel, which sends the fixture to a DMX universe through OLA (%1)</source>
        <extracomment>%1: the key that shows the panel</extracomment>
        <translation>Den Bereich der Live-Ausgabe ein- oder ausblenden, der das Gerät über OLA an ein DMX-Universe sendet (%1)</translation>
    </message>
    <message>
        <source>&amp;Universe:</source>
        <translation>&amp;Universe:</translation>
    </message>
    <message>
        <source>Start &amp;address:</source>
        <translation>Start&amp;adresse:</translation>
    </message>
    <message>
        <source>When live &amp;ends, send:</source>
        <translation>Am &amp;Ende von Live senden:</translation>
    </message>
    <message>
        <source>the defaults</source>
        <translation>die Standardwerte</translation>
    </message>
    <message>
        <source>every channel at 0</source>
        <translation>alle Kanäle auf 0</translation>
    </message>
    <message>
        <source>Turn live &amp;on</source>
        <translation>Live ein&amp;schalten</translation>
    </message>
    <message>
        <source>Turn live &amp;off</source>
        <translation>Live aus&amp;schalten</translation>
    </message>
    <message>
        <source>DMX outputs and universes are set up in &lt;a href=&quot;http://localhost:%1&quot;&gt;OLA&apos;s web page&lt;/a&gt;.</source>
        <extracomment>%1: the port of OLA&apos;s web page</extracomment>
        <translation>DMX-Ausgänge und Universes werden auf der &lt;a href=&quot;http://localhost:%1&quot;&gt;Webseite von OLA&lt;/a&gt; eingerichtet.</translation>
    </message>
    <message>
        <source>Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>noch nichts</translation>
    </message>
    <message>
        <source>The level channel %1 sends now (Up, Down, Page Up, Page Down); the default stays as it is.</source>
        <translation>Der Wert, den Kanal %1 jetzt sendet (Up, Down, Page Up, Page Down); der Standardwert bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvia QX7 Profile Creator</source>
        <extracomment>The product&apos;s name, the caption of its window.</extracomment>
        <translation>Orvia QX7 Profil-Editor</translation>
    </message>
    <message>
        <source>Fixture Properties </source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Open . . .</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Fixture As </source>
        <translation>Gerät speichern unter</translation>
    </message>
    <message>
        <source>Library . . .</source>
        <translation>Bibliothek …</translation>
    </message>
    <message>
        <source>The channel table: name, channels, attributes, labels and defaults (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Die Kanaltabelle: Name, Kanäle, Attribute, Bezeichnungen und Standardwerte (%1)</translation>
    </message>
    <message>
        <source>Levels of the red, green, blue, white, amber and UV channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Werte der Kanäle Rot, Grün, Blau, Weiß, Amber und UV, Schritt für Schritt (%1)</translation>
    </message>
    <message>
        <source>Levels of the cyan, magenta, yellow and colour-wheel channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Werte der Kanäle Cyan, Magenta, Gelb und Farbrad, Schritt für Schritt (%1)</translation>
    </message>
    <message>
        <source>Levels of the gobo and show channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Werte der Gobo- und Show-Kanäle, Schritt für Schritt (%1)</translation>
    </message>
    <message>
        <source>Open a profile or import a QLC+ fixture definition (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Ein Profil öffnen oder eine QLC+-Gerätedefinition importieren (%1)</translation>
    </message>
    <message>
        <source>Find a fixture in the QLC+ and Open Fixture libraries and import it (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Ein Gerät in den Bibliotheken von QLC+ und der Open Fixture Library finden und importieren (%1)</translation>
    </message>
    <message>
        <source>Save the profile (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Das Profil speichern (%1)</translation>
    </message>
    <message>
        <source>Save the profile to another file (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Das Profil in eine andere Datei speichern (%1)</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>noch nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <extracomment>%1 is the name of the file &quot;Save&quot; writes.</extracomment>
        <translation>%1 (geändert)</translation>
    </message>
    <message>
        <source>Save writes %1</source>
        <extracomment>%1 is the file &quot;Save&quot; writes, as &quot;spot.LDF (modified)&quot;.</extracomment>
        <translation>„Speichern“ schreibt %1</translation>
    </message>
    <message>
        <source>copy saved as %1</source>
        <extracomment>%1 is the file &quot;Save Fixture As &quot; wrote last.</extracomment>
        <translation>Kopie gespeichert als %1</translation>
    </message>
    <message>
        <source>changed on disk</source>
        <translation>auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>restored from a recovery copy</source>
        <translation>aus einer Wiederherstellungskopie wiederhergestellt</translation>
    </message>
    <message>
        <source> · </source>
        <extracomment>Stands between the parts of the status line, blanks included.</extracomment>
        <translation> · </translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>Die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before opening another file?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>Die Änderungen an %1 vor dem Öffnen einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before importing?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>Die Änderungen an %1 vor dem Importieren speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before starting a new fixture?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>Die Änderungen an %1 vor dem Beginn eines neuen Geräts speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before closing?</source>
        <translation>Die Änderungen am neuen Gerät vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before opening another file?</source>
        <translation>Die Änderungen am neuen Gerät vor dem Öffnen einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before importing?</source>
        <translation>Die Änderungen am neuen Gerät vor dem Importieren speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before starting a new fixture?</source>
        <translation>Die Änderungen am neuen Gerät vor dem Beginn eines neuen Geräts speichern?</translation>
    </message>
    <message>
        <source>Several files were dropped. Drop one profile (.LDF) or one fixture definition to import.</source>
        <translation>Mehrere Dateien wurden abgelegt. Legen Sie ein Profil (.LDF) oder eine Gerätedefinition zum Importieren ab.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one profile (.LDF) or one fixture definition to import.</source>
        <extracomment>%1 is the folder dropped on the window.</extracomment>
        <translation>%1 ist ein Ordner. Legen Sie ein Profil (.LDF) oder eine Gerätedefinition zum Importieren ab.</translation>
    </message>
    <message>
        <source>%1 is neither a profile nor a fixture definition. Drop one profile (.LDF) or one fixture definition to import.</source>
        <extracomment>%1 is the file dropped on the window.</extracomment>
        <translation>%1 ist weder ein Profil noch eine Gerätedefinition. Legen Sie ein Profil (.LDF) oder eine Gerätedefinition zum Importieren ab.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the editor&apos;s texts</source>
        <translation>Die Sprache der Texte des Editors</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The entry of the language menu that follows the system&apos;s settings.</extracomment>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation>Der Editor verwendet die gewählte Sprache ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>Open one of the last profiles opened, saved or imported (%1)</source>
        <extracomment>%1 is the shortcut that opens the list.</extracomment>
        <translation>Eines der zuletzt geöffneten, gespeicherten oder importierten Profile öffnen (%1)</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>&amp;%1  %2   (%3)</source>
        <extracomment>A line of the recent files: %1 its number (the key that chooses it), %2 the file&apos;s name, %3 its folder.</extracomment>
        <translation>&amp;%1  %2   (%3)</translation>
    </message>
    <message>
        <source>%1 is no longer there, or is not a file. It was taken off the recent files.</source>
        <extracomment>%1 is the recent file, with its folder.</extracomment>
        <translation>%1 ist nicht mehr vorhanden oder keine Datei. Der Eintrag wurde aus den zuletzt verwendeten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Print Chart . . .</source>
        <translation>Plan drucken …</translation>
    </message>
    <message>
        <source>Print the fixture&apos;s DMX chart, or save it as a PDF file (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>Den DMX-Plan des Geräts drucken oder als PDF-Datei speichern (%1)</translation>
    </message>
    <message>
        <source>DMX chart</source>
        <translation>DMX-Plan</translation>
    </message>
    <message>
        <source>Save the DMX chart as PDF</source>
        <translation>Den DMX-Plan als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>OflReader</name>
    <message>
        <source>OFL: the JSON is broken at character %1 (%2).</source>
        <extracomment>Why a fixture was refused. %1 is the position of the character where the JSON breaks, %2 what is wrong there.</extracomment>
        <translation>OFL: Das JSON bricht bei Zeichen %1 ab (%2).</translation>
    </message>
    <message>
        <source>OFL: the JSON describes no fixture of the Open Fixture Library (it has no &quot;modes&quot;).</source>
        <translation>OFL: Das JSON beschreibt kein Gerät der Open Fixture Library (es hat keine „modes“).</translation>
    </message>
    <message>
        <source>OFL: this is a profile written as JSON, not a fixture; &quot;ldf build&quot; makes a profile of it.</source>
        <translation>OFL: Dies ist ein als JSON geschriebenes Profil, kein Gerät; „ldf build“ macht daraus ein Profil.</translation>
    </message>
    <message>
        <source>OFL: the file only points to the fixture &quot;%1&quot; of the library; import that one.</source>
        <extracomment>%1 is the key of the fixture the file points to (&quot;maker/fixture&quot;).</extracomment>
        <translation>OFL: Die Datei verweist nur auf das Gerät „%1“ der Bibliothek; importieren Sie dieses.</translation>
    </message>
    <message>
        <source>OFL: the fixture describes no mode, so there are no channels to import.</source>
        <translation>OFL: Das Gerät beschreibt keinen Modus, daher gibt es keine Kanäle zu importieren.</translation>
    </message>
    <message>
        <source>OFL: the fixture describes more than %1 pixels or channels of a mode; no fixture has that many.</source>
        <translation>OFL: Das Gerät beschreibt mehr als %1 Pixel oder Kanäle eines Modus; kein Gerät hat so viele.</translation>
    </message>
    <message>
        <source>OFL: the fixture describes more than %1 modes; no fixture has that many.</source>
        <extracomment>%1 is a number of modes.</extracomment>
        <translation>OFL: Das Gerät beschreibt mehr als %1 Modi; kein Gerät hat so viele.</translation>
    </message>
    <message>
        <source>OFL: the fixture&apos;s modes have more than %1 channels together; no fixture has that many.</source>
        <extracomment>%1 is a number of channels.</extracomment>
        <translation>OFL: Die Modi des Geräts haben zusammen mehr als %1 Kanäle; kein Gerät hat so viele.</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a profile.</source>
        <translation>%1 ist ein Ordner, kein Profil.</translation>
    </message>
    <message>
        <source>%1 is not a profile: only files with the extension .LDF are opened.</source>
        <translation>%1 ist kein Profil: Nur Dateien mit der Endung .LDF werden geöffnet.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>%2: why, in the system&apos;s words or as permissionDenied/notRegularFile</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Nothing was loaded.</source>
        <extracomment>%2: why the file is not a complete profile, one of the texts starting in lower case</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2. Nichts wurde geladen.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than any profile</source>
        <translation>die Datei ist größer als %1 Bytes, weit mehr als jedes Profil</translation>
    </message>
    <message>
        <source>The file ends early: its FEND line is missing. It may have been cut.</source>
        <translation>Die Datei endet zu früh: Ihre FEND-Zeile fehlt. Sie wurde womöglich abgeschnitten.</translation>
    </message>
    <message>
        <source>it is not a fixture profile (it has no DEVICE line)</source>
        <translation>es ist kein Geräteprofil (es hat keine DEVICE-Zeile)</translation>
    </message>
    <message>
        <source>the %1 line is missing</source>
        <translation>die Zeile %1 fehlt</translation>
    </message>
    <message>
        <source>the end marker %1 is missing</source>
        <translation>die Endmarke %1 fehlt</translation>
    </message>
    <message>
        <source>the line of the fixture name does not end with CR LF</source>
        <translation>die Zeile des Gerätenamens endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the line of the channel count does not end with CR LF</source>
        <translation>die Zeile der Kanalzahl endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the line of the channel table tag does not end with CR LF</source>
        <translation>die Zeile der Kanaltabellen-Marke endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the line of channel %1 does not end with CR LF</source>
        <translation>die Zeile von Kanal %1 endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the line of the %1 header does not end with CR LF</source>
        <translation>die Kopfzeile der %1-Tabelle endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the line of a %1 table row does not end with CR LF</source>
        <translation>eine Zeile der %1-Tabelle endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>the channel count &quot;%1&quot; is not a number from 1 to %2</source>
        <extracomment>%1: the count as the file gives it; %2: the most channels a fixture has</extracomment>
        <translation>die Kanalzahl „%1“ ist keine Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>the row of channel %1 is missing</source>
        <translation>die Zeile von Kanal %1 fehlt</translation>
    </message>
    <message>
        <source>there is a row for channel %1, but the fixture has %2 channels</source>
        <translation>es gibt eine Zeile für Kanal %1, aber das Gerät hat %2 Kanäle</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable attribute code</source>
        <translation>die Zeile von Kanal %1 hat keinen lesbaren Attributcode</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable default value</source>
        <translation>die Zeile von Kanal %1 hat keinen lesbaren Standardwert</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable occurrence</source>
        <translation>die Zeile von Kanal %1 hat keine lesbare Vorkommensnummer</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable tail block</source>
        <translation>die Zeile von Kanal %1 hat keinen lesbaren Schlussblock</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable strobe range</source>
        <translation>die Zeile von Kanal %1 hat keinen lesbaren Stroboskop-Bereich</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable attribute index</source>
        <translation>die Zeile von Kanal %1 hat keinen lesbaren Attributindex</translation>
    </message>
    <message>
        <source>the fixture name holds characters the controller cannot store</source>
        <translation>der Gerätename enthält Zeichen, die das Lichtpult nicht speichern kann</translation>
    </message>
    <message>
        <source>the label of channel %1 holds characters the controller cannot store</source>
        <translation>die Bezeichnung von Kanal %1 enthält Zeichen, die das Lichtpult nicht speichern kann</translation>
    </message>
    <message>
        <source>the %1 table has more than %2 channels</source>
        <translation>die %1-Tabelle hat mehr als %2 Kanäle</translation>
    </message>
    <message>
        <source>the %1 table has more than %2 rows</source>
        <translation>die %1-Tabelle hat mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>the %1 table is not readable: its header is not a count and channel numbers</source>
        <translation>die %1-Tabelle ist nicht lesbar: Ihre Kopfzeile ist keine Anzahl mit Kanalnummern</translation>
    </message>
    <message>
        <source>the %1 table is not readable: its header names %2 channels for a count of %3</source>
        <translation>die %1-Tabelle ist nicht lesbar: Ihre Kopfzeile nennt %2 Kanäle bei einer Anzahl von %3</translation>
    </message>
    <message>
        <source>the %1 table is not readable: it names channel %2, which the fixture does not have</source>
        <translation>die %1-Tabelle ist nicht lesbar: Sie nennt Kanal %2, den das Gerät nicht hat</translation>
    </message>
    <message>
        <source>the %1 table is not readable: it names channel %2 twice</source>
        <translation>die %1-Tabelle ist nicht lesbar: Sie nennt Kanal %2 zweimal</translation>
    </message>
    <message>
        <source>the %1 table is not readable: a row holds something other than levels</source>
        <translation>die %1-Tabelle ist nicht lesbar: Eine Zeile enthält etwas anderes als Werte</translation>
    </message>
    <message>
        <source>the %1 table is not readable: a row gives %2 levels for %3 channels</source>
        <translation>die %1-Tabelle ist nicht lesbar: Eine Zeile gibt %2 Werte für %3 Kanäle an</translation>
    </message>
    <message>
        <source>%1; the text ends at a NUL byte at offset %2</source>
        <extracomment>%1: why the file is not a complete profile, one of the texts starting in lower case</extracomment>
        <translation>%1; der Text endet an einem NUL-Byte bei Position %2</translation>
    </message>
    <message>
        <source>Channel %1: the attribute code &quot;%2&quot; is unknown; the channel was loaded without attribute.</source>
        <translation>Kanal %1: Der Attributcode „%2“ ist unbekannt; der Kanal wurde ohne Attribut geladen.</translation>
    </message>
    <message>
        <source>Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range; its range %3 to %4 was not kept.</source>
        <extracomment>%2: how many Shutter/Strobe channels carry a speed range</extracomment>
        <translation>Kanal %1: Nur die ersten %2 Shutter/Strobe-Kanäle können einen Geschwindigkeitsbereich haben; sein Bereich %3 bis %4 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>The %1 table lists channel %2, which has no column of that table; its levels were not loaded.</source>
        <translation>Die %1-Tabelle führt Kanal %2, der keine Spalte dieser Tabelle hat; seine Werte wurden nicht geladen.</translation>
    </message>
    <message>
        <source>the fixture name</source>
        <translation>der Gerätename</translation>
    </message>
    <message>
        <source>the label of channel %1</source>
        <translation>die Bezeichnung von Kanal %1</translation>
    </message>
    <message>
        <source>Longer than the controller stores, or ending in half a character, these fields were read cut: %1.</source>
        <extracomment>%1: the fields, named as &quot;the fixture name&quot; or &quot;the label of channel 5&quot;, joined by &quot;, &quot;</extracomment>
        <translation>Länger, als das Lichtpult speichert, oder auf einem halben Zeichen endend, wurden diese Felder gekürzt gelesen: %1.</translation>
    </message>
</context>
<context>
    <name>PageEntry</name>
    <message>
        <source>Red 属性超出最大数量</source>
        <translation>Red: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Green 属性超出最大数量</source>
        <translation>Green: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Blue 属性超出最大数量</source>
        <translation>Blue: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>White 属性超出最大数量</source>
        <translation>White: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Amber 属性超出最大数量</source>
        <translation>Amber: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Violet 属性超出最大数量</source>
        <translation>Violet: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Gobo 属性超出最大数量</source>
        <translation>Gobo: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Show 属性超出最大数量</source>
        <translation>Show: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Cyan 属性超出最大数量</source>
        <translation>Cyan: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Magenta 属性超出最大数量</source>
        <translation>Magenta: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Yellow 属性超出最大数量</source>
        <translation>Yellow: Höchstzahl der Attribute überschritten</translation>
    </message>
    <message>
        <source>Color 属性超出最大数量</source>
        <translation>Color: Höchstzahl der Attribute überschritten</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Row %1, column %2: %3 is not a level from 0 to %4.</source>
        <extracomment>%3: the pasted cell; %4: the highest level</extracomment>
        <translation>Zeile %1, Spalte %2: %3 ist kein Wert von 0 bis %4.</translation>
    </message>
    <message>
        <source>%1 is not a level from 0 to %2.</source>
        <extracomment>%1: the pasted text; %2: the highest level</extracomment>
        <translation>%1 ist kein Wert von 0 bis %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no channels: a channel is a line of attribute, label and default value, separated by tabs.</source>
        <translation>Die Zwischenablage enthält keine Kanäle: Ein Kanal ist eine Zeile aus Attribut, Bezeichnung und Standardwert, getrennt durch Tabulatoren.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not an attribute of the list.</source>
        <extracomment>%2: the first field of the pasted line</extracomment>
        <translation>Zeile %1: „%2“ ist kein Attribut der Liste.</translation>
    </message>
    <message>
        <source>Row %1 has %2 fields: a channel has 3 (attribute, label and default value, separated by tabs), a Shutter/Strobe channel 6 (with its minimum, default level and maximum).</source>
        <translation>Zeile %1 hat %2 Felder: Ein Kanal hat 3 (Attribut, Bezeichnung und Standardwert, getrennt durch Tabulatoren), ein Shutter/Strobe-Kanal 6 (dazu Minimum, Standardwert und Maximum).</translation>
    </message>
    <message>
        <source>Row %1: the label &quot;%2&quot; is longer than the %3 bytes a label takes in the profile (a Chinese character takes 2).</source>
        <extracomment>%3: the bytes a label takes in the profile</extracomment>
        <translation>Zeile %1: Die Bezeichnung „%2“ ist länger als die %3 Bytes, die eine Bezeichnung im Profil belegt (ein chinesisches Zeichen belegt 2).</translation>
    </message>
    <message>
        <source>Row %1: the label &quot;%2&quot; contains characters the controller cannot store (only GBK text without tabs or line breaks).</source>
        <translation>Zeile %1: Die Bezeichnung „%2“ enthält Zeichen, die das Lichtpult nicht speichern kann (nur GBK-Text ohne Tabulatoren oder Zeilenumbrüche).</translation>
    </message>
</context>
<context>
    <name>ProfileJson</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>es ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any profile</source>
        <translation>es ist größer als %1 Bytes, weit mehr als jedes Profil</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its &quot;format&quot; is not %1</source>
        <translation>sein „format“ ist nicht %1</translation>
    </message>
    <message>
        <source>&quot;channels&quot; must list 1 to %1 channels</source>
        <translation>„channels“ muss 1 bis %1 Kanäle aufführen</translation>
    </message>
    <message>
        <source>the document is not an object of the documented layout</source>
        <translation>das Dokument ist kein Objekt im dokumentierten Aufbau</translation>
    </message>
    <message>
        <source>channel %1 is not an object of the documented layout</source>
        <translation>Kanal %1 ist kein Objekt im dokumentierten Aufbau</translation>
    </message>
    <message>
        <source>%1 is not an object of the documented layout</source>
        <translation>%1 ist kein Objekt im dokumentierten Aufbau</translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation>%1 ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>channel %1 %2 is not a string</source>
        <translation>Kanal %1 %2 ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>channel %1 %2 is not a whole number from %3 to %4</source>
        <translation>Kanal %1 %2 ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 channel is not a whole number from %2 to %3</source>
        <translation>%1-Kanal ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 level is not a whole number from %2 to %3</source>
        <translation>%1-Wert ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>row %2 of the %1 table does not hold %3 levels</source>
        <translation>Zeile %2 der %1-Tabelle enthält nicht %3 Werte</translation>
    </message>
</context>
<context>
    <name>QlcFormat</name>
    <message>
        <source>%1 is not a readable QLC+ fixture definition: %2 (line %3, column %4).</source>
        <translation>%1 ist keine lesbare QLC+-Gerätedefinition: %2 (Zeile %3, Spalte %4).</translation>
    </message>
    <message>
        <source>%1 is not a QLC+ fixture definition (no &lt;FixtureDefinition&gt;).</source>
        <translation>%1 ist keine QLC+-Gerätedefinition (kein &lt;FixtureDefinition&gt;).</translation>
    </message>
    <message>
        <source>%1 is not a readable QLC+ fixture definition: an element has more than %2 attributes.</source>
        <extracomment>%1 is the file, %2 a number.</extracomment>
        <translation>%1 ist keine lesbare QLC+-Gerätedefinition: Ein Element hat mehr als %2 Attribute.</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Minimum：</source>
        <translation>Minimum：</translation>
    </message>
    <message>
        <source>Default：</source>
        <translation>Standard：</translation>
    </message>
    <message>
        <source>Maximum：</source>
        <translation>Maximum：</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Strobe speed range of CH%1</source>
        <translation>Stroboskop-Geschwindigkeitsbereich von CH%1</translation>
    </message>
    <message>
        <source>Three levels from 0 to %1: the slowest strobe, the level the channel starts at, and the fastest strobe.</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>Drei Werte von 0 bis %1: das langsamste Stroboskop, der Wert, mit dem der Kanal beginnt, und das schnellste Stroboskop.</translation>
    </message>
    <message>
        <source>The slowest strobe, 0 to %1</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>Das langsamste Stroboskop, 0 bis %1</translation>
    </message>
    <message>
        <source>The channel&apos;s default level, 0 to %1; it goes into its value box</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>Der Standardwert des Kanals, 0 bis %1; er kommt in sein Wertfeld</translation>
    </message>
    <message>
        <source>The fastest strobe, 0 to %1</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>Das schnellste Stroboskop, 0 bis %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery copy %1 could not be read and was set aside as %2. Nothing of it was restored.</source>
        <extracomment>%1: the damaged copy&apos;s file; %2: the name it was renamed to</extracomment>
        <translation>Die Wiederherstellungskopie %1 konnte nicht gelesen werden und wurde als %2 beiseitegelegt. Nichts davon wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>An editor that is no longer running left unsaved work on %1, last changed %2. Restore it?</source>
        <extracomment>%1: the file or fixture name; %2: date and time of the last change</extracomment>
        <translation>Ein Editor, der nicht mehr läuft, hat ungespeicherte Arbeit an %1 hinterlassen, zuletzt geändert %2. Wiederherstellen?</translation>
    </message>
    <message>
        <source>a new fixture</source>
        <translation>ein neues Gerät</translation>
    </message>
    <message>
        <source>No recovery copy of the work could be written to %1.</source>
        <translation>Keine Wiederherstellungskopie der Arbeit konnte nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SaveCheck</name>
    <message>
        <source>Please enter the fixtyre name </source>
        <translation>Bitte den Gerätenamen eingeben</translation>
    </message>
    <message>
        <source>The number of channels can not be 0</source>
        <translation>Die Anzahl der Kanäle darf nicht 0 sein</translation>
    </message>
    <message>
        <source>There attribute is empty</source>
        <translation>Ein Attribut ist leer</translation>
    </message>
    <message>
        <source>There default value is empty</source>
        <translation>Ein Standardwert ist leer</translation>
    </message>
    <message>
        <source>There name is empty</source>
        <translation>Eine Bezeichnung ist leer</translation>
    </message>
    <message>
        <source>Color input error</source>
        <translation>Eingabefehler bei Farbe</translation>
    </message>
    <message>
        <source>GoBo input error</source>
        <translation>Eingabefehler bei Gobo</translation>
    </message>
    <message>
        <source>Show input error</source>
        <translation>Eingabefehler bei Show</translation>
    </message>
    <message>
        <source>Gobo step %1 is empty while a later step holds levels; the controller would move the later steps up. Fill it or clear the later steps.</source>
        <translation>Gobo-Schritt %1 ist leer, während ein späterer Schritt Werte enthält; das Lichtpult würde die späteren Schritte aufrücken lassen. Füllen Sie ihn oder leeren Sie die späteren Schritte.</translation>
    </message>
    <message>
        <source>Show %1 is empty while a later show holds levels; the controller would move the later shows up. Fill it or clear the later shows.</source>
        <translation>Show %1 ist leer, während eine spätere Show Werte enthält; das Lichtpult würde die späteren Shows aufrücken lassen. Füllen Sie sie oder leeren Sie die späteren Shows.</translation>
    </message>
    <message>
        <source>Please enter RGBWAU value of</source>
        <translation>Bitte die Werte von RGBWAU eingeben</translation>
    </message>
    <message>
        <source>Please enter GoBo_Show value of</source>
        <translation>Bitte die Werte von GoBo_Show eingeben</translation>
    </message>
    <message>
        <source>Please enter CMY-Color_W value of</source>
        <translation>Bitte die Werte von CMY-Color_W eingeben</translation>
    </message>
    <message>
        <source>A profile can carry at most %1 %2 channels.</source>
        <extracomment>%2: the attribute&apos;s name in the attribute list</extracomment>
        <translation>Ein Profil kann höchstens %1 %2-Kanäle führen.</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <extracomment>%2: why, in the system&apos;s words or as one of the Saving texts that say why</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2. Die Datei auf dem Datenträger wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <extracomment>%2: why, in the system&apos;s words or as one of the Saving texts that say why</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, not a regular file: it was left as it is and nothing was saved.</source>
        <translation>%1 ist ein FIFO, keine reguläre Datei: Es blieb, wie es ist, und nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file: it was left as it is and nothing was saved.</source>
        <translation>%1 ist ein Gerät, keine reguläre Datei: Es blieb, wie es ist, und nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file: it was left as it is and nothing was saved.</source>
        <translation>%1 ist ein Socket, keine reguläre Datei: Er blieb, wie er ist, und nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>it is a link to a file that cannot be reached (%1)</source>
        <extracomment>%1: why, in the system&apos;s words</extracomment>
        <translation>es ist ein Verweis auf eine Datei, die nicht erreichbar ist (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <extracomment>%2: why, in the system&apos;s words</extracomment>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2.</source>
        <extracomment>%1: the file or stream written to; %2: why, in the system&apos;s words</extracomment>
        <translation>Schreiben nach %1 fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>%1 is also an input file: nothing was written, the input would be lost</source>
        <translation>%1 ist auch eine Eingabedatei: Nichts wurde geschrieben, die Eingabe ginge verloren</translation>
    </message>
    <message>
        <source>%1 exists and was left alone: saved as %2</source>
        <translation>%1 existiert und blieb unberührt: gespeichert als %2</translation>
    </message>
    <message>
        <source>%1 and the next %2 names like it are taken: nothing was written</source>
        <extracomment>%2: how many further names were tried</extracomment>
        <translation>%1 und die nächsten %2 ähnlichen Namen sind vergeben: Nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>the file itself may not be written (%1), and replacing it would take it from its owner</source>
        <extracomment>%1: why, in the system&apos;s words</extracomment>
        <translation>die Datei selbst darf nicht geschrieben werden (%1), und sie zu ersetzen, nähme sie ihrem Eigentümer</translation>
    </message>
</context>
<context>
    <name>StrobeRange</name>
    <message>
        <source>Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range.</source>
        <extracomment>%2: how many Shutter/Strobe channels carry a speed range</extracomment>
        <translation>Kanal %1: Nur die ersten %2 Shutter/Strobe-Kanäle können einen Geschwindigkeitsbereich haben.</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>The fixture name takes at most %1 bytes in the profile (a Chinese character takes 2).</source>
        <extracomment>%1: the bytes the name takes in the profile</extracomment>
        <translation>Der Gerätename belegt im Profil höchstens %1 Bytes (ein chinesisches Zeichen belegt 2).</translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes in the profile (a Chinese character takes 2).</source>
        <extracomment>%1: the bytes a label takes in the profile</extracomment>
        <translation>Eine Bezeichnung belegt im Profil höchstens %1 Bytes (ein chinesisches Zeichen belegt 2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; contains characters the controller cannot store (only GBK text without tabs or line breaks).</source>
        <translation>„%1“ enthält Zeichen, die das Lichtpult nicht speichern kann (nur GBK-Text ohne Tabulatoren oder Zeilenumbrüche).</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Import a QLC+ fixture</source>
        <translation>Ein QLC+-Gerät importieren</translation>
    </message>
    <message>
        <source>The import went through. What the profile could not take over:</source>
        <translation>Der Import ist durchgelaufen. Was das Profil nicht übernehmen konnte:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
</TS>
