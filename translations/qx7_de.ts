<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChannelPage</name>
    <message>
        <source>Fixture name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Channels：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH</source>
        <extracomment>The heading of the column of channel numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>heading</comment>
        <extracomment>The heading of the column of default levels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>button</comment>
        <extracomment>The button that opens a strobe channel&apos;s speed range.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>%1 is the room used of the room there is, as &quot;5/8&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name takes %1 bytes: &quot;%2&quot; was cut off</source>
        <extracomment>%1 is the room of the name in bytes, %2 the characters cut off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label of CH%1 takes %2 bytes: &quot;%3&quot; was cut off</source>
        <extracomment>%1 is the channel, %2 the room of its label in bytes, %3 the characters cut off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert channel above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste channels below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its level comes from the %1 page</source>
        <extracomment>%1 is the caption of a page&apos;s button, as &quot;RGBWAU&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default opens its speed range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Color attributes beyond %1</source>
        <extracomment>%1: how many colour channels a fixture may have</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB and CMY can not occur simultaneously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This property exceeded the maximum number of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fixture has at most %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>RGBWAU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMY-Color_W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gobo--Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: a profile has no room for more than %2 colour channels</source>
        <extracomment>%2: how many colour channels a profile has room for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: a profile has no room for more than %2 %3 channels</source>
        <extracomment>%3: the attribute&apos;s name in the attribute list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: the attribute is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: the default value is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: the label is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixture name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixture has no channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, step %2, group %3: channel %4 has no level while other colours of the group have one</source>
        <extracomment>%1: the page&apos;s name (RGBWAU or CMY-Color_W)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, gobo step %2: empty while a later one holds levels</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, show %2: empty while a later one holds levels</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, gobo step %2: channel %3 has no level</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, show %2: channel %3 has no level</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: enter the %2 page before saving</source>
        <extracomment>%2: the page&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a channel it used was changed or removed; enter the page before saving</source>
        <extracomment>%1: the page&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Check: ready to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check: 1 problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check: %1 problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Editor of fixture profiles for the Orvia QX7 DMX controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the command line&apos;s argument, in the list of arguments.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fixture profile (.LDF) to open at start, or a fixture definition to import (%1).</source>
        <extracomment>%1 lists the fixture definitions&apos; file patterns, as &quot;*.qxf *.json&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The stand-in for the file&apos;s name in the usage line, as in &quot;FILE.LDF&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DerivedPage</name>
    <message>
        <source>Gobo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_W</source>
        <extracomment>The title of the colour wheel&apos;s grid, beside the CMY grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <extracomment>%1 is the attribute of a grid&apos;s column, as &quot;Red&quot;, %2 its group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the attribute of a grid&apos;s column, as &quot;Gobo&quot;, %2 its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the channel bound to a grid&apos;s column, as &quot;CH7&quot;, %2 what the column holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · not in use</source>
        <extracomment>%1 is what a grid&apos;s column holds, as &quot;Gobo 1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1, group %2: %3</source>
        <extracomment>%3 lists the step&apos;s levels by colour, as &quot;R 255 G 40&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of each step in group %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChanged</name>
    <message>
        <source>%1 was changed on disk since this editor last opened or saved it. Overwrite the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was moved or deleted since this editor last opened or saved it. Save it there anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another editor on this computer. Open it here as well?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>QLC+ fixture definitions (*.qxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Fixture Library fixtures (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDTF fixtures (*.gdtf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GdtfReader</name>
    <message>
        <source>Channel %1 &quot;%2&quot;: its further logical channel %3 was not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the attribute of the logical channel left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: its further logical channels %3 were not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the list of the attributes of the logical channels left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the range %3 covers levels an earlier range describes and was not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the name of the range left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the ranges %3 cover levels earlier ranges describe and were not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the list of the ranges left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the file also gives this address to &quot;%3&quot;, which was left out.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the name of the channel left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel of DMX break %1 was left out (%2): a fixture has one start address.</source>
        <extracomment>%1 is the number of the DMX break, %2 the name of the channel left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels of DMX break %2 were left out (%3 …): a fixture has one start address.</source>
        <extracomment>%1 is how many channels, %2 the number of the DMX break, %3 the names of some of them; the ellipsis says there are more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels of DMX break %2 were left out (%3): a fixture has one start address.</source>
        <extracomment>%1 is how many channels, %2 the number of the DMX break, %3 their names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot; has no channel in DMX break 1 and was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GDTF file is not a readable zip archive</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GDTF archive holds more than %1 files</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GDTF archive unpacks to more than %1 bytes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is packed far tighter than any real file (a zip bomb)</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GDTF archive names a path outside itself: &quot;%1&quot;</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a path inside the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is encrypted</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is packed with a method other than store or deflate</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive; store and deflate are the zip&apos;s packing methods.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GDTF archive holds no description.xml</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GDTF archive holds description.xml twice</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml in the GDTF archive is larger than %1 bytes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml in the GDTF archive is damaged</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml is not well-formed XML (%1, line %2, column %3)</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is what the XML parser found wrong, %2 and %3 where.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml declares a document type, which GDTF never does</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml describes no fixture type</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml describes no DMX mode with a channel</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; in the GDTF archive are one file when unpacked</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 and %2 are files inside the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; in the GDTF archive holds a NUL character</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive, its NUL character shown as <byte value="x0"/>.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml describes more than %1 DMX modes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a DMX mode of description.xml has more than %1 DMX channels</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a DMX channel of description.xml has more than %1 channel functions</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel function of description.xml has more than %1 channel sets</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description.xml has more than %1 geometry references</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an element of description.xml has more than %1 attributes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; places more than %2 channel bytes through its geometry references</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is the mode&apos;s name, %2 a number; each geometry reference repeats the channels of its geometry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than any fixture definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a fixture definition that can be imported (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a readable fixture definition: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 describes no mode, so there are no channels to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no mode &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 modes; there is no mode %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode &quot;%2&quot; of %1 has no channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode &quot;%2&quot; of %1 has %3 channels; a fixture of the controller has at most %4. Choose a smaller mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mode of %1 do you want to import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (1 channel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model name in %1 cannot be stored in a profile; type a fixture name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no counterpart among the controller&apos;s attributes: it became Generic Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; is not described in the file: it became Generic Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture takes at most %4 channels of %3: it became Generic Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture takes at most %4 colour channels: it became Generic Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture cannot have red, green or blue together with cyan, magenta or yellow: it became Generic Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but the channel table refuses it: it became Generic Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the file gives no strobe range, so the range stays 0 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 more wheel slots than the %4 steps of the table hold were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 slots of this further gobo wheel found no step (the gobo table has %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the split slot &quot;%3&quot; shows two colours and is no step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the profile has no place for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a name the source gives</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of names: all but the last, then the last</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: its other meaning %4 was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: its other meanings %4 were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: the profile has it as &quot;%4&quot; (at the default of &quot;%3&quot;); its other meaning %5 was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: the profile has it as &quot;%4&quot; (at the default of &quot;%3&quot;); its other meanings %5 were left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ldf</name>
    <message>
        <source>print only problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print a JSON document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --output, as --help shows it: &quot;--output &lt;file&gt;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write to &lt;file&gt; (&quot;-&quot;: standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --mode, as --help shows it: &quot;--mode &lt;name&gt;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mode to import, by name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the modes and their channel counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every mode of %1 channels or fewer.</source>
        <extracomment>%1 is the most channels a profile has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of --into and --in, as --help shows it: &quot;--into &lt;folder&gt;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write each profile into &lt;folder&gt; (import: one per mode).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modes of more than %1 channels as well.</source>
        <extracomment>%1 is the most channels a profile has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search &lt;folder&gt; instead of the library (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 are the commands that take an option, %2 what it does: &quot;show, find: print a JSON document.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check FILE... [--quiet]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens each file as the editor does and lists every problem
&quot;Save&quot; would refuse; prints &quot;FILE: OK&quot; (not with --quiet)
or one line per message.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show FILE... [--json]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints each fixture: name, channels and the colour, gobo and
show tables; with --json a JSON document (docs/json.md).</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resave FILE... [-o OUT | --into DIR]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens each file and saves it as &quot;Save&quot; does: back to itself,
into the folder DIR, or (one file) to OUT.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build FILE.json -o OUT.LDF</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a profile from a JSON document as &quot;Save&quot; would; nothing
is written when &quot;Save&quot; would refuse.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export FILE -o OUT.qxf</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the profile as a QLC+ fixture definition of one mode
(docs/qlc-export.md).</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import DEF [--mode NAME] [-o OUT.LDF]</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a fixture from a mode of a fixture definition (QLC+
.qxf, Open Fixture Library .json or GDTF .gdtf; &quot;-&quot; reads
standard input; docs/import.md): the first mode of %1
channels or fewer without --mode. Prints its channel table,
or saves it to OUT as &quot;Save&quot; does. The import report,
everything of the definition that did not reach the profile,
goes to the error stream.</source>
        <extracomment>At most 62 characters a line; %1 is the most channels a profile has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import DEF... [--mode NAME | --all-modes] --into DIR</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves one profile per mode into DIR, named DEF__MODE.LDF, and
prints one line per profile written or mode refused.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import --list DEF...</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints each mode and its channel count, tab-separated.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>find WORDS... [--all] [--json] [--in FOLDER]...</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches the fixture library (QLC+, the Open Fixture Library,
the user&apos;s folders) and prints one matching mode per line:
source, maker, model, mode, channels and file, tab-separated.
Only modes of %1 channels or fewer without --all; --in
searches FOLDER instead. Exit status 1 when nothing matches.</source>
        <extracomment>At most 62 characters a line; %1 is the most channels a profile has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks, shows, re-saves, builds, exports and imports fixture profiles
(.LDF) of the Orvia QX7 controller, and finds fixtures in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A FILE or OUT of &quot;-&quot; is standard input or standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>As --help names the first argument.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of %1.</source>
        <extracomment>%1 are the commands: &quot;one of check, show, find.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>As --help names the arguments after the command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile files; for import, fixture definitions (docs/import.md); for find, words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE...</source>
        <extracomment>As the usage line of --help shows the arguments after the command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;ldf --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to %2.</source>
        <extracomment>%1 is an option, %2 the commands that take it: &quot;--json belongs to show and find.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>%1 is a command, %2 an option: &quot;build needs --output.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <extracomment>%1 is an option: &quot;--output needs a value.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes exactly one word.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes exactly one file.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs at least one word.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs at least one file.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output takes one file and no --into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--into needs named files, not &quot;-&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import --list takes no other option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import takes --mode or --all-modes, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import takes -o or --into, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import -o writes one mode of one file; use --into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--into: no directory &quot;%1&quot;.</source>
        <extracomment>%1 is the folder given to --into.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of commands: &quot;--output belongs to resave, build, export and import.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file name in messages, as in &quot;standard input: not a profile&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for a file name, as in &quot;writing to standard output failed: …&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: mode &quot;%2&quot; (%3 channels)</source>
        <extracomment>%1 is a file, %2 the mode of it taken, %3 the mode&apos;s number of channels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>range %1 to %2</source>
        <extracomment>The speed range of a Shutter/Strobe channel, at the end of its row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour table: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gobo table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gobo table: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show table: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped (%1): each file written is whole, and the files not reached are as they were</source>
        <extracomment>%1: the signal, in the system&apos;s words (&quot;Terminated&quot;, &quot;Interrupt&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped (%1): the profiles listed on standard output were written, no other file was</source>
        <extracomment>%1: the signal, in the system&apos;s words (&quot;Terminated&quot;, &quot;Interrupt&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1: %2 is not a folder that can be read; it is left out.</source>
        <extracomment>%1: the name of a source of the library (&quot;QLC+&quot;, &quot;OFL&quot; …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fixture in the library matches &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library&apos;s cache %1 is not a regular file of yours; it is moved, untouched, to %2 and the cache is built again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library&apos;s cache %1 cannot be used; it is kept as %2 and the cache is built again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Fixture library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker, model, mode or kind, e.g. &quot;robe 16ch&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fits the controller (%1 channels or fewer)</source>
        <extracomment>%1 is the most channels the controller takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add folder . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes (%1, %2)</source>
        <extracomment>%1 and %2 are the keys that step to the previous and the next mode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the import makes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fixtures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 channels</source>
        <extracomment>%1 is the mode&apos;s name, %2 how many channels it has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the mode&apos;s name, %2 how many channels it has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between the modes of a fixture in the list of matches, blanks included.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile — %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (more than %2 channels)</source>
        <extracomment>%1 is the mode and its channel count, %2 the most channels the controller takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file or folder of the library cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files or folders of the library cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is empty: no QLC+ fixture library, no Open Fixture Library copy and no folder of your own was found. Add a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is the channel, as &quot;CH7&quot;, %2 the grid&apos;s column, as &quot;C_W1&quot;, %3 its levels in order.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything of the mode reaches the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvia QX7 Profile Creator</source>
        <extracomment>The product&apos;s name, the caption of its window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Properties </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Fixture As </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel table: name, channels, attributes, labels and defaults (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels of the red, green, blue, white, amber and UV channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels of the cyan, magenta, yellow and colour-wheel channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels of the gobo and show channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a profile or import a QLC+ fixture definition (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a fixture in the QLC+ and Open Fixture libraries and import it (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the profile (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the profile to another file (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <extracomment>%1 is the name of the file &quot;Save&quot; writes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save writes %1</source>
        <extracomment>%1 is the file &quot;Save&quot; writes, as &quot;spot.LDF (modified)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy saved as %1</source>
        <extracomment>%1 is the file &quot;Save Fixture As &quot; wrote last.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restored from a recovery copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · </source>
        <extracomment>Stands between the parts of the status line, blanks included.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before opening another file?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before importing?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before starting a new fixture?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before opening another file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before importing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before starting a new fixture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several files were dropped. Drop one profile (.LDF) or one fixture definition to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one profile (.LDF) or one fixture definition to import.</source>
        <extracomment>%1 is the folder dropped on the window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a profile nor a fixture definition. Drop one profile (.LDF) or one fixture definition to import.</source>
        <extracomment>%1 is the file dropped on the window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the editor&apos;s texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The entry of the language menu that follows the system&apos;s settings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OflReader</name>
    <message>
        <source>OFL: the JSON is broken at character %1 (%2).</source>
        <extracomment>Why a fixture was refused. %1 is the position of the character where the JSON breaks, %2 what is wrong there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: the JSON describes no fixture of the Open Fixture Library (it has no &quot;modes&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: this is a profile written as JSON, not a fixture; &quot;ldf build&quot; makes a profile of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: the file only points to the fixture &quot;%1&quot; of the library; import that one.</source>
        <extracomment>%1 is the key of the fixture the file points to (&quot;maker/fixture&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: the fixture describes no mode, so there are no channels to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: the fixture describes more than %1 pixels or channels of a mode; no fixture has that many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: the fixture describes more than %1 modes; no fixture has that many.</source>
        <extracomment>%1 is a number of modes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFL: the fixture&apos;s modes have more than %1 channels together; no fixture has that many.</source>
        <extracomment>%1 is a number of channels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a profile: only files with the extension .LDF are opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>%2: why, in the system&apos;s words or as permissionDenied/notRegularFile</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Nothing was loaded.</source>
        <extracomment>%2: why the file is not a complete profile, one of the texts starting in lower case</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than any profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends early: its FEND line is missing. It may have been cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a fixture profile (it has no DEVICE line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 line is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end marker %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line of the fixture name does not end with CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line of the channel count does not end with CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line of the channel table tag does not end with CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line of channel %1 does not end with CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line of the %1 header does not end with CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line of a %1 table row does not end with CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel count &quot;%1&quot; is not a number from 1 to %2</source>
        <extracomment>%1: the count as the file gives it; %2: the most channels a fixture has</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is a row for channel %1, but the fixture has %2 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable attribute code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable tail block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable strobe range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable attribute index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fixture name holds characters the controller cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label of channel %1 holds characters the controller cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table has more than %2 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table has more than %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table is not readable: its header is not a count and channel numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table is not readable: its header names %2 channels for a count of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table is not readable: it names channel %2, which the fixture does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table is not readable: it names channel %2 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table is not readable: a row holds something other than levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 table is not readable: a row gives %2 levels for %3 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the text ends at a NUL byte at offset %2</source>
        <extracomment>%1: why the file is not a complete profile, one of the texts starting in lower case</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: the attribute code &quot;%2&quot; is unknown; the channel was loaded without attribute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range; its range %3 to %4 was not kept.</source>
        <extracomment>%2: how many Shutter/Strobe channels carry a speed range</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 table lists channel %2, which has no column of that table; its levels were not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fixture name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label of channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer than the controller stores, or ending in half a character, these fields were read cut: %1.</source>
        <extracomment>%1: the fields, named as &quot;the fixture name&quot; or &quot;the label of channel 5&quot;, joined by &quot;, &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageEntry</name>
    <message>
        <source>Red 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gobo 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 属性超出最大数量</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Row %1, column %2: %3 is not a level from 0 to %4.</source>
        <extracomment>%3: the pasted cell; %4: the highest level</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a level from 0 to %2.</source>
        <extracomment>%1: the pasted text; %2: the highest level</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no channels: a channel is a line of attribute, label and default value, separated by tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not an attribute of the list.</source>
        <extracomment>%2: the first field of the pasted line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has %2 fields: a channel has 3 (attribute, label and default value, separated by tabs), a Shutter/Strobe channel 6 (with its minimum, default level and maximum).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the label &quot;%2&quot; is longer than the %3 bytes a label takes in the profile (a Chinese character takes 2).</source>
        <extracomment>%3: the bytes a label takes in the profile</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the label &quot;%2&quot; contains characters the controller cannot store (only GBK text without tabs or line breaks).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileJson</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;format&quot; is not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;channels&quot; must list 1 to %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document is not an object of the documented layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 is not an object of the documented layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an object of the documented layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 %2 is not a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 %2 is not a whole number from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channel is not a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 level is not a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %2 of the %1 table does not hold %3 levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QlcFormat</name>
    <message>
        <source>%1 is not a readable QLC+ fixture definition: %2 (line %3, column %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a QLC+ fixture definition (no &lt;FixtureDefinition&gt;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a readable QLC+ fixture definition: an element has more than %2 attributes.</source>
        <extracomment>%1 is the file, %2 a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Minimum：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe speed range of CH%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three levels from 0 to %1: the slowest strobe, the level the channel starts at, and the fastest strobe.</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slowest strobe, 0 to %1</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel&apos;s default level, 0 to %1; it goes into its value box</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fastest strobe, 0 to %1</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery copy %1 could not be read and was set aside as %2. Nothing of it was restored.</source>
        <extracomment>%1: the damaged copy&apos;s file; %2: the name it was renamed to</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An editor that is no longer running left unsaved work on %1, last changed %2. Restore it?</source>
        <extracomment>%1: the file or fixture name; %2: date and time of the last change</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recovery copy of the work could be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveCheck</name>
    <message>
        <source>Please enter the fixtyre name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of channels can not be 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There attribute is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There default value is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GoBo input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gobo step %1 is empty while a later step holds levels; the controller would move the later steps up. Fill it or clear the later steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1 is empty while a later show holds levels; the controller would move the later shows up. Fill it or clear the later shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter RGBWAU value of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter GoBo_Show value of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter CMY-Color_W value of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile can carry at most %1 %2 channels.</source>
        <extracomment>%2: the attribute&apos;s name in the attribute list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <extracomment>%2: why, in the system&apos;s words or as one of the Saving texts that say why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <extracomment>%2: why, in the system&apos;s words or as one of the Saving texts that say why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a FIFO, not a regular file: it was left as it is and nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file: it was left as it is and nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file: it was left as it is and nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to a file that cannot be reached (%1)</source>
        <extracomment>%1: why, in the system&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <extracomment>%2: why, in the system&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing to %1 failed: %2.</source>
        <extracomment>%1: the file or stream written to; %2: why, in the system&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also an input file: nothing was written, the input would be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists and was left alone: saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and the next %2 names like it are taken: nothing was written</source>
        <extracomment>%2: how many further names were tried</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file itself may not be written (%1), and replacing it would take it from its owner</source>
        <extracomment>%1: why, in the system&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrobeRange</name>
    <message>
        <source>Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range.</source>
        <extracomment>%2: how many Shutter/Strobe channels carry a speed range</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>The fixture name takes at most %1 bytes in the profile (a Chinese character takes 2).</source>
        <extracomment>%1: the bytes the name takes in the profile</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes in the profile (a Chinese character takes 2).</source>
        <extracomment>%1: the bytes a label takes in the profile</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; contains characters the controller cannot store (only GBK text without tabs or line breaks).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a QLC+ fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import went through. What the profile could not take over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
