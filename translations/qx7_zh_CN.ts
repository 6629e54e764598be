<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ChannelPage</name>
    <message>
        <source>Fixture name：</source>
        <translation>灯具名称：</translation>
    </message>
    <message>
        <source>Number of Channels：</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>CH</source>
        <extracomment>The heading of the column of channel numbers.</extracomment>
        <translation>通道</translation>
    </message>
    <message>
        <source>Trait </source>
        <translation>属性 </translation>
    </message>
    <message>
        <source>Label </source>
        <translation>标签 </translation>
    </message>
    <message>
        <source>Default</source>
        <comment>heading</comment>
        <extracomment>The heading of the column of default levels.</extracomment>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>button</comment>
        <extracomment>The button that opens a strobe channel&apos;s speed range.</extracomment>
        <translation>默认</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>%1 is the room used of the room there is, as &quot;5/8&quot;.</extracomment>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>The name takes %1 bytes: &quot;%2&quot; was cut off</source>
        <extracomment>%1 is the room of the name in bytes, %2 the characters cut off.</extracomment>
        <translation>名称占 %1 字节：“%2”被截去</translation>
    </message>
    <message>
        <source>The label of CH%1 takes %2 bytes: &quot;%3&quot; was cut off</source>
        <extracomment>%1 is the channel, %2 the room of its label in bytes, %3 the characters cut off.</extracomment>
        <translation>CH%1 的标签占 %2 字节：“%3”被截去</translation>
    </message>
    <message>
        <source>Insert channel above</source>
        <translation>在上方插入通道</translation>
    </message>
    <message>
        <source>Delete channel</source>
        <translation>删除通道</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制为新通道</translation>
    </message>
    <message>
        <source>Copy channel</source>
        <translation>复制通道</translation>
    </message>
    <message>
        <source>Paste channels below</source>
        <translation>在下方粘贴通道</translation>
    </message>
    <message>
        <source>Its level comes from the %1 page</source>
        <extracomment>%1 is the caption of a page&apos;s button, as &quot;RGBWAU&quot;.</extracomment>
        <translation>其数值来自 %1 页</translation>
    </message>
    <message>
        <source>Default opens its speed range</source>
        <translation>“默认”打开其速度范围</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Color attributes beyond %1</source>
        <extracomment>%1: how many colour channels a fixture may have</extracomment>
        <translation>颜色属性超过 %1 个</translation>
    </message>
    <message>
        <source>RGB and CMY can not occur simultaneously</source>
        <translation>RGB 与 CMY 不能同时存在</translation>
    </message>
    <message>
        <source>This property exceeded the maximum number of</source>
        <translation>此属性已超过最大数量</translation>
    </message>
    <message>
        <source>A fixture has at most %1 channels</source>
        <translation>一个灯具最多有 %1 个通道</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>DMX chart of %1</source>
        <extracomment>The title of the chart&apos;s page in a browser; %1 is the fixture&apos;s name.</extracomment>
        <translation>%1 的 DMX 图表</translation>
    </message>
    <message>
        <source>A fixture without a name</source>
        <translation>无名称的灯具</translation>
    </message>
    <message>
        <source>1 DMX channel</source>
        <translation>1 个 DMX 通道</translation>
    </message>
    <message>
        <source>%1 DMX channels</source>
        <extracomment>%1 is the number of channels, 0 or 2 to 36.</extracomment>
        <translation>%1 个 DMX 通道</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>%1 is the profile or fixture definition the chart was made of.</extracomment>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>The fixture has no channels yet.</source>
        <translation>该灯具还没有通道。</translation>
    </message>
    <message>
        <source>CH</source>
        <extracomment>Heading of the column of channel numbers.</extracomment>
        <translation>通道</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Strobe range</source>
        <translation>频闪范围</translation>
    </message>
    <message>
        <source>%1 to %2, default %3</source>
        <extracomment>The speed range of a Shutter/Strobe channel: %1 lowest, %2 highest, %3 default level.</extracomment>
        <translation>%1 到 %2，默认 %3</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Heading of the swatches of a colour group; %1 is the group&apos;s number.</extracomment>
        <translation>第 %1 组颜色</translation>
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
        <translation>混色，第 %1 组</translation>
    </message>
    <message>
        <source>CMY, group %1</source>
        <extracomment>%1 is the number of the CMY group.</extracomment>
        <translation>CMY，第 %1 组</translation>
    </message>
    <message>
        <source>Colour-wheel steps</source>
        <translation>颜色盘步骤</translation>
    </message>
    <message>
        <source>Gobo steps</source>
        <translation>图案步骤</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>程序</translation>
    </message>
</context>
<context>
    <name>ChartReader</name>
    <message>
        <source>Chart: no line of the text is a channel of a DMX chart (such as &quot;1 Pan&quot; or &quot;CH2 Tilt&quot;).</source>
        <translation>图表：文本中没有任何一行是 DMX 图表的通道（例如“1 Pan”或“CH2 Tilt”）。</translation>
    </message>
    <message>
        <source>Chart: the text holds more than %1 charts, far more than any manual; import the part that holds the fixture&apos;s.</source>
        <translation>图表：文本包含超过 %1 个图表，远超任何手册；请导入含有该灯具图表的那一部分。</translation>
    </message>
    <message>
        <source>Chart: the charts of the text number more than %1 channels together, far more than any manual; import the part that holds the fixture&apos;s.</source>
        <translation>图表：文本中的图表合计超过 %1 个通道，远超任何手册；请导入含有该灯具图表的那一部分。</translation>
    </message>
    <message>
        <source>PDF: no page of the document holds a DMX chart.</source>
        <translation>PDF：文档中没有任何一页含有 DMX 图表。</translation>
    </message>
    <message>
        <source>PDF: the document holds no text, only pictures of its pages; copy the chart from the manual by hand.</source>
        <translation>PDF：文档不含文字，只有页面的图片；请从手册中手工抄录图表。</translation>
    </message>
    <message>
        <source>PDF: the document is damaged or incomplete.</source>
        <translation>PDF：文档已损坏或不完整。</translation>
    </message>
    <message>
        <source>PDF: the document is locked with a password, so its text cannot be read.</source>
        <translation>PDF：文档已用密码锁定，因此无法读取其文字。</translation>
    </message>
    <message>
        <source>PDF: the document has %1 pages; at most %2 pages are read, far more than any manual.</source>
        <translation>PDF：文档有 %1 页；最多读取 %2 页，已远超任何手册。</translation>
    </message>
    <message>
        <source>PDF: the text of the document is longer than %1 characters, far more than any manual.</source>
        <translation>PDF：文档的文字超过 %1 个字符，远超任何手册。</translation>
    </message>
    <message>
        <source>PDF: this program was built without reading PDF documents.</source>
        <translation>PDF：本程序构建时未包含读取 PDF 文档的功能。</translation>
    </message>
    <message>
        <source>Line %1 is not part of the chart: %2</source>
        <translation>第 %1 行不属于图表：%2</translation>
    </message>
    <message>
        <source>Page %1, line %2 is not part of the chart: %3</source>
        <translation>第 %1 页第 %2 行不属于图表：%3</translation>
    </message>
    <message>
        <source>%1 more lines are not part of the chart either.</source>
        <translation>另有 %1 行也不属于图表。</translation>
    </message>
    <message>
        <source>The chart skips channel %1; it is imported as Generic Channel.</source>
        <translation>图表跳过了通道 %1；它将作为 Generic Channel 导入。</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>From DMX chart . . .</source>
        <translation>从 DMX 图表…</translation>
    </message>
    <message>
        <source>From DMX chart</source>
        <translation>从 DMX 图表</translation>
    </message>
    <message>
        <source>Paste the DMX chart from the fixture&apos;s manual here: a line per channel, such as &quot;1 Pan&quot; or &quot;CH2 Tilt&quot;, and its value ranges under it. The table beside it shows what the import makes of each line.</source>
        <translation>在此粘贴灯具手册中的 DMX 图表：每个通道一行，例如“1 Pan”或“CH2 Tilt”，其数值范围写在下面。旁边的表格显示导入会把每一行变成什么。</translation>
    </message>
    <message>
        <source>Line of the chart</source>
        <translation>图表中的行</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Guess</source>
        <extracomment>The column that says how sure the guess of the attribute is.</extracomment>
        <translation>推测</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>sure</source>
        <extracomment>How sure a guess is: a word of the line names the attribute.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>likely</source>
        <extracomment>How sure a guess is: a word that often, but not always, means the attribute.</extracomment>
        <translation>可能</translation>
    </message>
    <message>
        <source>no word known: check it</source>
        <extracomment>How sure a guess is: no word of the line is known.</extracomment>
        <translation>没有已知的词：请检查</translation>
    </message>
    <message>
        <source>chosen here</source>
        <extracomment>How sure a guess is: the user chose the attribute.</extracomment>
        <translation>在此选定</translation>
    </message>
    <message>
        <source>(channel %1 is not in the chart)</source>
        <translation>（图表中没有通道 %1）</translation>
    </message>
    <message>
        <source>the pasted chart</source>
        <extracomment>How the import&apos;s messages name a chart pasted into the window.</extracomment>
        <translation>粘贴的图表</translation>
    </message>
    <message>
        <source>No line is a channel of a DMX chart yet: a chart has lines such as &quot;1 Pan&quot; or &quot;CH2 Tilt&quot;.</source>
        <translation>还没有任何一行是 DMX 图表的通道：图表中有形如“1 Pan”或“CH2 Tilt”的行。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Start a fixture from this channel table (Ctrl+Return).</source>
        <translation>由这张通道表新建灯具（Ctrl+Return）。</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>RGBWAU</source>
        <translation>RGBWAU 混色</translation>
    </message>
    <message>
        <source>CMY-Color_W</source>
        <translation>CMY 与颜色盘</translation>
    </message>
    <message>
        <source>Gobo--Show</source>
        <translation>图案与程序</translation>
    </message>
    <message>
        <source>Channel %1: a profile has no room for more than %2 colour channels</source>
        <extracomment>%2: how many colour channels a profile has room for</extracomment>
        <translation>通道 %1：配置文件最多只能容纳 %2 个颜色通道</translation>
    </message>
    <message>
        <source>Channel %1: a profile has no room for more than %2 %3 channels</source>
        <extracomment>%3: the attribute&apos;s name in the attribute list</extracomment>
        <translation>通道 %1：配置文件最多只能容纳 %2 个 %3 通道</translation>
    </message>
    <message>
        <source>Channel %1: the attribute is empty</source>
        <translation>通道 %1：属性为空</translation>
    </message>
    <message>
        <source>Channel %1: the default value is empty</source>
        <translation>通道 %1：默认值为空</translation>
    </message>
    <message>
        <source>Channel %1: the label is empty</source>
        <translation>通道 %1：标签为空</translation>
    </message>
    <message>
        <source>The fixture name is empty</source>
        <translation>灯具名称为空</translation>
    </message>
    <message>
        <source>The fixture has no channels</source>
        <translation>灯具没有通道</translation>
    </message>
    <message>
        <source>%1, step %2, group %3: channel %4 has no level while other colours of the group have one</source>
        <extracomment>%1: the page&apos;s name (RGBWAU or CMY-Color_W)</extracomment>
        <translation>%1，第 %2 步，第 %3 组：通道 %4 没有数值，而该组的其他颜色有数值</translation>
    </message>
    <message>
        <source>%1, gobo step %2: empty while a later one holds levels</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1，图案第 %2 步：为空，但后面的步骤有数值</translation>
    </message>
    <message>
        <source>%1, show %2: empty while a later one holds levels</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1，程序 %2：为空，但后面的程序有数值</translation>
    </message>
    <message>
        <source>%1, gobo step %2: channel %3 has no level</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1，图案第 %2 步：通道 %3 没有数值</translation>
    </message>
    <message>
        <source>%1, show %2: channel %3 has no level</source>
        <extracomment>%1: the page&apos;s name (Gobo--Show)</extracomment>
        <translation>%1，程序 %2：通道 %3 没有数值</translation>
    </message>
    <message>
        <source>Channel %1: enter the %2 page before saving</source>
        <extracomment>%2: the page&apos;s name</extracomment>
        <translation>通道 %1：保存前请先进入 %2 页</translation>
    </message>
    <message>
        <source>%1: a channel it used was changed or removed; enter the page before saving</source>
        <extracomment>%1: the page&apos;s name</extracomment>
        <translation>%1：该页使用的某个通道已被更改或删除；保存前请先进入该页</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Check: ready to save</source>
        <translation>检查：可以保存</translation>
    </message>
    <message>
        <source>Check: 1 problem</source>
        <translation>检查：1 个问题</translation>
    </message>
    <message>
        <source>Check: %1 problems</source>
        <translation>检查：%1 个问题</translation>
    </message>
    <message>
        <source>Check: ready to save, 1 warning</source>
        <translation>检查：可以保存，1 条警告</translation>
    </message>
    <message>
        <source>Check: ready to save, %1 warnings</source>
        <translation>检查：可以保存，%1 条警告</translation>
    </message>
    <message>
        <source>Check: 1 problem, 1 warning</source>
        <translation>检查：1 个问题，1 条警告</translation>
    </message>
    <message>
        <source>Check: 1 problem, %1 warnings</source>
        <translation>检查：1 个问题，%1 条警告</translation>
    </message>
    <message>
        <source>Check: %1 problems, 1 warning</source>
        <translation>检查：%1 个问题，1 条警告</translation>
    </message>
    <message>
        <source>Check: %1 problems, %2 warnings</source>
        <translation>检查：%1 个问题，%2 条警告</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>%1 is the warning&apos;s own sentence.</extracomment>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>A warning never stops &quot;Save&quot;: the controller loads the profile, but the fixture may not behave as you expect.</source>
        <translation>警告从不阻止“保存”：控台会加载该配置文件，但灯具的表现可能与您预期的不同。</translation>
    </message>
    <message>
        <source>Dismiss for this fixture</source>
        <translation>对此灯具不再提示</translation>
    </message>
    <message>
        <source>Warnings of this kind are no longer shown for a fixture of this name. They are remembered in your settings, not in the profile.</source>
        <translation>此类警告不再对同名灯具显示。此选择保存在您的设置中，而不在配置文件中。</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>Channel %1: %2 has no %3 channel before it, so it moves nothing on its own.</source>
        <extracomment>%2 is a fine attribute (&quot;Pan Fine&quot;), %3 its coarse one (&quot;Pan&quot;).</extracomment>
        <translation>通道 %1：%2 之前没有 %3 通道，单独使用不起作用。</translation>
    </message>
    <message>
        <source>Channel %1: its default %2 lies in its strobe range %3 to %4: either the fixture strobes as soon as the controller starts, or the range is not where it strobes.</source>
        <translation>通道 %1：默认值 %2 位于其频闪范围 %3 至 %4 内：要么控台一启动灯具就频闪，要么该范围并非实际的频闪范围。</translation>
    </message>
    <message>
        <source>Channel %1: the label &quot;%2&quot; names %4, but the channel is %3.</source>
        <extracomment>%2 is the label, %3 the channel&apos;s attribute, %4 the attribute the label names.</extracomment>
        <translation>通道 %1：标签“%2”指的是 %4，但该通道是 %3。</translation>
    </message>
    <message>
        <source>Channel %1: the label &quot;%2&quot; names %3, but as a Generic Channel the desk&apos;s %3 keys never reach it.</source>
        <translation>通道 %1：标签“%2”指的是 %3，但作为 Generic Channel，控台的 %3 键永远无法控制它。</translation>
    </message>
    <message>
        <source>Channel %1: the label &quot;%2&quot; is that of channel %3 but for case or blanks; the desk shows them alike.</source>
        <translation>通道 %1：标签“%2”与通道 %3 的标签仅大小写或空格不同；控台上两者显示相同。</translation>
    </message>
    <message>
        <source>%1, step %2 of channel %3: the same level as step %4, so the desk steps to the same slot twice.</source>
        <extracomment>%1 is a page (&quot;Gobo--Show&quot;).</extracomment>
        <translation>%1，通道 %3 的第 %2 步：与第 %4 步数值相同，控台会两次切到同一个槽位。</translation>
    </message>
    <message>
        <source>%1, step %2 of channel %3: a lower level than the step before, so the wheel turns back and forth as the desk steps through it.</source>
        <translation>%1，通道 %3 的第 %2 步：数值低于上一步，控台逐步切换时盘会来回转动。</translation>
    </message>
    <message>
        <source>RGBWAU, step %1 of group %2: every level is 0, so this colour is black.</source>
        <translation>RGBWAU，第 %2 组第 %1 步：所有数值都是 0，此颜色为黑色。</translation>
    </message>
    <message>
        <source>RGBWAU, group %2: %3 steps have every level at 0 and are black, the first is step %1.</source>
        <translation>RGBWAU，第 %2 组：有 %3 步所有数值都是 0，为黑色，第一个是第 %1 步。</translation>
    </message>
    <message>
        <source>Make it %1</source>
        <extracomment>%1 is an attribute (&quot;Gobo&quot;).</extracomment>
        <translation>改为 %1</translation>
    </message>
    <message>
        <source>Put the steps in DMX order</source>
        <translation>按 DMX 顺序排列各步</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Editor of fixture profiles for the Orvia QX7 DMX controller.</source>
        <translation>Orvia QX7 DMX 控台的灯具配置文件编辑器。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the command line&apos;s argument, in the list of arguments.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>A fixture profile (.LDF) to open at start, or a fixture definition to import (%1).</source>
        <extracomment>%1 lists the fixture definitions&apos; file patterns, as &quot;*.qxf *.json&quot;.</extracomment>
        <translation>启动时打开的灯具配置文件（.LDF），或要导入的灯具定义（%1）。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The stand-in for the file&apos;s name in the usage line, as in &quot;FILE.LDF&quot;.</extracomment>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>DerivedPage</name>
    <message>
        <source>Gobo</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <source>C_W</source>
        <extracomment>The title of the colour wheel&apos;s grid, beside the CMY grid.</extracomment>
        <translation>颜色盘</translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <extracomment>%1 is the attribute of a grid&apos;s column, as &quot;Red&quot;, %2 its group.</extracomment>
        <translation>%1，第 %2 组</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the attribute of a grid&apos;s column, as &quot;Gobo&quot;, %2 its number.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>颜色盘</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the channel bound to a grid&apos;s column, as &quot;CH7&quot;, %2 what the column holds.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · not in use</source>
        <extracomment>%1 is what a grid&apos;s column holds, as &quot;Gobo 1&quot;.</extracomment>
        <translation>%1 · 未使用</translation>
    </message>
    <message>
        <source>Step %1, group %2: %3</source>
        <extracomment>%3 lists the step&apos;s levels by colour, as &quot;R 255 G 40&quot;.</extracomment>
        <translation>第 %1 步，第 %2 组：%3</translation>
    </message>
    <message>
        <source>Colour of each step in group %1</source>
        <translation>第 %1 组每一步的颜色</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Save As . . .</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>FileChanged</name>
    <message>
        <source>%1 was changed on disk since this editor last opened or saved it. Overwrite the changes?</source>
        <translation>自本编辑器上次打开或保存 %1 以来，它在磁盘上已被更改。要覆盖这些更改吗？</translation>
    </message>
    <message>
        <source>%1 was moved or deleted since this editor last opened or saved it. Save it there anyway?</source>
        <translation>自本编辑器上次打开或保存 %1 以来，它已被移动或删除。仍要保存到那里吗？</translation>
    </message>
    <message>
        <source>%1 is open in another editor on this computer. Open it here as well?</source>
        <translation>%1 已在本机的另一个编辑器中打开。也要在这里打开吗？</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>QLC+ fixture definitions (*.qxf)</source>
        <translation>QLC+ 灯具定义 (*.qxf)</translation>
    </message>
    <message>
        <source>Open Fixture Library fixtures (*.json)</source>
        <translation>Open Fixture Library 灯具 (*.json)</translation>
    </message>
    <message>
        <source>GDTF fixtures (*.gdtf)</source>
        <translation>GDTF 灯具 (*.gdtf)</translation>
    </message>
    <message>
        <source>DMX charts as text (*.txt *.csv *.tsv)</source>
        <translation>文本形式的 DMX 图表 (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>DMX charts in PDF manuals (*.pdf)</source>
        <translation>PDF 手册中的 DMX 图表 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GdtfReader</name>
    <message>
        <source>Channel %1 &quot;%2&quot;: its further logical channel %3 was not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the attribute of the logical channel left out.</extracomment>
        <translation>通道 %1“%2”：其另一个逻辑通道 %3 未被读取。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: its further logical channels %3 were not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the list of the attributes of the logical channels left out.</extracomment>
        <translation>通道 %1“%2”：其另外的逻辑通道 %3 未被读取。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the range %3 covers levels an earlier range describes and was not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the name of the range left out.</extracomment>
        <translation>通道 %1“%2”：范围 %3 覆盖了前面某个范围已描述的数值，未被读取。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the ranges %3 cover levels earlier ranges describe and were not read.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the list of the ranges left out.</extracomment>
        <translation>通道 %1“%2”：范围 %3 覆盖了前面的范围已描述的数值，未被读取。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the file also gives this address to &quot;%3&quot;, which was left out.</source>
        <extracomment>%1 is the channel&apos;s number, %2 its name, %3 the name of the channel left out.</extracomment>
        <translation>通道 %1“%2”：文件也把这个地址给了“%3”，后者已被略去。</translation>
    </message>
    <message>
        <source>1 channel of DMX break %1 was left out (%2): a fixture has one start address.</source>
        <extracomment>%1 is the number of the DMX break, %2 the name of the channel left out.</extracomment>
        <translation>DMX 分段 %1 的 1 个通道被略去（%2）：一个灯具只有一个起始地址。</translation>
    </message>
    <message>
        <source>%1 channels of DMX break %2 were left out (%3 …): a fixture has one start address.</source>
        <extracomment>%1 is how many channels, %2 the number of the DMX break, %3 the names of some of them; the ellipsis says there are more.</extracomment>
        <translation>DMX 分段 %2 的 %1 个通道被略去（%3 …）：一个灯具只有一个起始地址。</translation>
    </message>
    <message>
        <source>%1 channels of DMX break %2 were left out (%3): a fixture has one start address.</source>
        <extracomment>%1 is how many channels, %2 the number of the DMX break, %3 their names.</extracomment>
        <translation>DMX 分段 %2 的 %1 个通道被略去（%3）：一个灯具只有一个起始地址。</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot; has no channel in DMX break 1 and was left out.</source>
        <translation>模式“%1”在 DMX 分段 1 中没有通道，已被略去。</translation>
    </message>
    <message>
        <source>the GDTF file is not a readable zip archive</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>该 GDTF 文件不是可读取的 zip 压缩包</translation>
    </message>
    <message>
        <source>the GDTF archive holds more than %1 files</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of files.</extracomment>
        <translation>该 GDTF 压缩包包含超过 %1 个文件</translation>
    </message>
    <message>
        <source>the GDTF archive unpacks to more than %1 bytes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of bytes.</extracomment>
        <translation>该 GDTF 压缩包解压后超过 %1 字节</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is packed far tighter than any real file (a zip bomb)</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive.</extracomment>
        <translation>GDTF 压缩包中的“%1”压缩率远高于任何真实文件（zip 炸弹）</translation>
    </message>
    <message>
        <source>the GDTF archive names a path outside itself: &quot;%1&quot;</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a path inside the archive.</extracomment>
        <translation>该 GDTF 压缩包指向其自身以外的路径：“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is encrypted</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive.</extracomment>
        <translation>GDTF 压缩包中的“%1”已加密</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the GDTF archive is packed with a method other than store or deflate</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive; store and deflate are the zip&apos;s packing methods.</extracomment>
        <translation>GDTF 压缩包中的“%1”使用了 store 或 deflate 以外的压缩方式</translation>
    </message>
    <message>
        <source>the GDTF archive holds no description.xml</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>该 GDTF 压缩包中没有 description.xml</translation>
    </message>
    <message>
        <source>the GDTF archive holds description.xml twice</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>该 GDTF 压缩包中有两个 description.xml</translation>
    </message>
    <message>
        <source>description.xml in the GDTF archive is larger than %1 bytes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number of bytes.</extracomment>
        <translation>GDTF 压缩包中的 description.xml 大于 %1 字节</translation>
    </message>
    <message>
        <source>description.xml in the GDTF archive is damaged</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>GDTF 压缩包中的 description.xml 已损坏</translation>
    </message>
    <message>
        <source>description.xml is not well-formed XML (%1, line %2, column %3)</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is what the XML parser found wrong, %2 and %3 where.</extracomment>
        <translation>description.xml 不是格式正确的 XML（%1，第 %2 行，第 %3 列）</translation>
    </message>
    <message>
        <source>description.xml declares a document type, which GDTF never does</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml 声明了文档类型，而 GDTF 从不这样做</translation>
    </message>
    <message>
        <source>description.xml describes no fixture type</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml 没有描述任何灯具类型</translation>
    </message>
    <message>
        <source>description.xml describes no DMX mode with a channel</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;.</extracomment>
        <translation>description.xml 没有描述任何带通道的 DMX 模式</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; in the GDTF archive are one file when unpacked</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 and %2 are files inside the archive.</extracomment>
        <translation>GDTF 压缩包中的“%1”和“%2”解压后是同一个文件</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; in the GDTF archive holds a NUL character</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a file inside the archive, its NUL character shown as <byte value="x0"/>.</extracomment>
        <translation>GDTF 压缩包中的名称“%1”含有 NUL 字符</translation>
    </message>
    <message>
        <source>description.xml describes more than %1 DMX modes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml 描述了超过 %1 个 DMX 模式</translation>
    </message>
    <message>
        <source>a DMX mode of description.xml has more than %1 DMX channels</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml 的某个 DMX 模式有超过 %1 个 DMX 通道</translation>
    </message>
    <message>
        <source>a DMX channel of description.xml has more than %1 channel functions</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml 的某个 DMX 通道有超过 %1 个通道功能</translation>
    </message>
    <message>
        <source>a channel function of description.xml has more than %1 channel sets</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml 的某个通道功能有超过 %1 个通道集</translation>
    </message>
    <message>
        <source>description.xml has more than %1 geometry references</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml 有超过 %1 个几何引用</translation>
    </message>
    <message>
        <source>an element of description.xml has more than %1 attributes</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is a number.</extracomment>
        <translation>description.xml 的某个元素有超过 %1 个属性</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; places more than %2 channel bytes through its geometry references</source>
        <extracomment>Completes &quot;&lt;file&gt; is not a readable fixture definition: &quot;. %1 is the mode&apos;s name, %2 a number; each geometry reference repeats the channels of its geometry.</extracomment>
        <translation>模式“%1”通过其几何引用放置了超过 %2 个通道字节</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Keys on every page</source>
        <translation>每个页面通用的快捷键</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>How to make a profile</source>
        <translation>如何制作配置文件</translation>
    </message>
    <message>
        <source>Type the fixture&apos;s name (up to 8 bytes) and set its number of DMX channels.</source>
        <translation>输入灯具名称（最多 8 字节），并设置其 DMX 通道数。</translation>
    </message>
    <message>
        <source>Choose each channel&apos;s attribute; type a label (up to 6 bytes) and a default level from 0 to 255. A Shutter/Strobe channel&apos;s &quot;Default&quot; button sets its speed range.</source>
        <translation>为每个通道选择属性；输入标签（最多 6 字节）和 0 到 255 之间的默认值。Shutter/Strobe 通道的“默认”按钮用于设置其速度范围。</translation>
    </message>
    <message>
        <source>Press &quot;RGBWAU&quot;, &quot;CMY-Color_W&quot; or &quot;Gobo--Show&quot; for each kind of channel you chose: the page binds the channels to its columns and fills in default steps. Type or paste the levels of each step.</source>
        <translation>对所选的每类通道，按“RGBWAU 混色”“CMY 与颜色盘”或“图案与程序”：该页会把这些通道绑定到它的各列，并填入默认步骤。输入或粘贴每一步的数值。</translation>
    </message>
    <message>
        <source>The check line under the pages lists what would stop &quot;Save&quot;; double-click a problem, or press F8, to go to it.</source>
        <translation>页面下方的检查行列出会阻止“保存”的问题；双击某个问题或按 F8 即可跳转到该处。</translation>
    </message>
    <message>
        <source>Press &quot;Save&quot; (Ctrl+S) and load the .LDF file into the controller. Ctrl+P prints the fixture&apos;s DMX chart for the desk.</source>
        <translation>按“保存”（Ctrl+S），然后将 .LDF 文件载入控台。Ctrl+P 打印灯具的 DMX 图表，供控台使用。</translation>
    </message>
    <message>
        <source>Or start from a fixture someone has described: &quot;Open . . .&quot; imports QLC+, Open Fixture Library and GDTF files, and &quot;Library . . .&quot; (Ctrl+L) searches them.</source>
        <translation>也可以从别人已描述的灯具开始：“打开…”可导入 QLC+、Open Fixture Library 和 GDTF 文件，“灯库…”（Ctrl+L）可在这些文件中搜索。</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>The manuals are not installed here (%1). &quot;man qx7-profile-creator&quot; and &quot;man ldf&quot; describe both programs.</source>
        <extracomment>%1 is the folder where the manuals are installed.</extracomment>
        <translation>此处未安装手册（%1）。“man qx7-profile-creator”和“man ldf”介绍这两个程序。</translation>
    </message>
    <message>
        <source>&quot;man qx7-profile-creator&quot; and &quot;man ldf&quot; describe both programs.</source>
        <translation>“man qx7-profile-creator”和“man ldf”介绍这两个程序。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence (Expat): you may use, copy, change and pass it on, keeping its notice. It comes without any warranty.</source>
        <translation>采用 MIT 许可证（Expat）的自由软件：您可以使用、复制、修改和传播它，但须保留其声明。本软件不提供任何担保。</translation>
    </message>
    <message>
        <source>Fixture data that comes with the program</source>
        <translation>随程序附带的灯具数据</translation>
    </message>
    <message>
        <source>The Open Fixture Library&apos;s fixture definitions (data/ofl/, installed in %1), under the MIT licence:</source>
        <extracomment>%1 is the folder of the data.</extracomment>
        <translation>Open Fixture Library 的灯具定义（data/ofl/，安装于 %1），采用 MIT 许可证：</translation>
    </message>
    <message>
        <source>GDTF fixture files (data/gdtf/, installed in %1), under the MIT licence:</source>
        <extracomment>%1 is the folder of the data.</extracomment>
        <translation>GDTF 灯具文件（data/gdtf/，安装于 %1），采用 MIT 许可证：</translation>
    </message>
    <message>
        <source>Its notice file is not installed here; the package&apos;s copyright file holds it.</source>
        <translation>其声明文件未安装在此处；软件包的 copyright 文件中包含该声明。</translation>
    </message>
    <message>
        <source>&amp;Dark stage look (Ctrl+Shift+D)</source>
        <translation>深色舞台外观(&amp;D)（Ctrl+Shift+D）</translation>
    </message>
    <message>
        <source>Importing fixtures: what each format gives</source>
        <translation>导入灯具：各格式提供的内容</translation>
    </message>
    <message>
        <source>QLC+ fixture definitions</source>
        <translation>QLC+ 灯具定义</translation>
    </message>
    <message>
        <source>Open Fixture Library fixtures</source>
        <translation>Open Fixture Library 灯具</translation>
    </message>
    <message>
        <source>GDTF fixtures</source>
        <translation>GDTF 灯具</translation>
    </message>
    <message>
        <source>Exporting a profile to QLC+</source>
        <translation>将配置文件导出到 QLC+</translation>
    </message>
    <message>
        <source>The profile as JSON (ldf show --json, ldf build)</source>
        <translation>JSON 形式的配置文件（ldf show --json、ldf build）</translation>
    </message>
    <message>
        <source>How the program is built</source>
        <translation>程序的结构</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than any fixture definition</source>
        <translation>文件大于 %1 字节，远超任何灯具定义</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a fixture definition that can be imported (%2).</source>
        <translation>%1 不是可以导入的灯具定义（%2）。</translation>
    </message>
    <message>
        <source>%1 is not a readable fixture definition: %2</source>
        <translation>%1 不是可读取的灯具定义：%2</translation>
    </message>
    <message>
        <source>%1 describes no mode, so there are no channels to import.</source>
        <translation>%1 没有描述任何模式，因此没有可导入的通道。</translation>
    </message>
    <message>
        <source>%1 has no mode &quot;%2&quot;.</source>
        <translation>%1 没有模式“%2”。</translation>
    </message>
    <message>
        <source>%1 has %2 modes; there is no mode %3.</source>
        <translation>%1 有 %2 个模式；没有模式 %3。</translation>
    </message>
    <message>
        <source>Mode &quot;%2&quot; of %1 has no channels.</source>
        <translation>%1 的模式“%2”没有通道。</translation>
    </message>
    <message>
        <source>Mode &quot;%2&quot; of %1 has %3 channels; a fixture of the controller has at most %4. Choose a smaller mode.</source>
        <translation>%1 的模式“%2”有 %3 个通道；控台的一个灯具最多 %4 个。请选择较小的模式。</translation>
    </message>
    <message>
        <source>Which mode of %1 do you want to import?</source>
        <translation>要导入 %1 的哪个模式？</translation>
    </message>
    <message>
        <source>%1 (1 channel)</source>
        <translation>%1（1 个通道）</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1（%2 个通道）</translation>
    </message>
    <message>
        <source>The model name in %1 cannot be stored in a profile; type a fixture name.</source>
        <translation>%1 中的型号名称无法存入配置文件；请输入灯具名称。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no counterpart among the controller&apos;s attributes: it became Generic Channel.</source>
        <translation>通道 %1“%2”在控台的属性中没有对应项：已变为 Generic Channel。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; is not described in the file: it became Generic Channel.</source>
        <translation>通道 %1“%2”在文件中没有描述：已变为 Generic Channel。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture takes at most %4 channels of %3: it became Generic Channel.</source>
        <translation>通道 %1“%2”应为 %3，但一个灯具最多只能有 %4 个 %3 通道：已变为 Generic Channel。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture takes at most %4 colour channels: it became Generic Channel.</source>
        <translation>通道 %1“%2”应为 %3，但一个灯具最多只能有 %4 个颜色通道：已变为 Generic Channel。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but a fixture cannot have red, green or blue together with cyan, magenta or yellow: it became Generic Channel.</source>
        <translation>通道 %1“%2”应为 %3，但一个灯具不能同时有红、绿或蓝与青、品红或黄：已变为 Generic Channel。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; would be %3, but the channel table refuses it: it became Generic Channel.</source>
        <translation>通道 %1“%2”应为 %3，但通道表拒绝了它：已变为 Generic Channel。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the file gives no strobe range, so the range stays 0 to %3.</source>
        <translation>通道 %1“%2”：文件没有给出频闪范围，因此范围保持为 0 到 %3。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 more wheel slots than the %4 steps of the table hold were left out.</source>
        <translation>通道 %1“%2”：超出表格 %4 步的 %3 个色盘槽位已被略去。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 slots of this further gobo wheel found no step (the gobo table has %4).</source>
        <translation>通道 %1“%2”：这个附加图案盘的 %3 个槽位没有找到步骤（图案表有 %4 步）。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the split slot &quot;%3&quot; shows two colours and is no step.</source>
        <translation>通道 %1“%2”：半色槽位“%3”显示两种颜色，不作为一步。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the profile has no place for %3.</source>
        <translation>通道 %1“%2”：配置文件中没有 %3 的位置。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a name the source gives</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of names: all but the last, then the last</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: its other meaning %4 was left out.</source>
        <translation>通道 %1“%2”与“%3”切换：其另一含义 %4 已被略去。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: its other meanings %4 were left out.</source>
        <translation>通道 %1“%2”与“%3”切换：其其他含义 %4 已被略去。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: the profile has it as &quot;%4&quot; (at the default of &quot;%3&quot;); its other meaning %5 was left out.</source>
        <translation>通道 %1“%2”与“%3”切换：配置文件将其作为“%4”（在“%3”的默认值下）；其另一含义 %5 已被略去。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; switches with &quot;%3&quot;: the profile has it as &quot;%4&quot; (at the default of &quot;%3&quot;); its other meanings %5 were left out.</source>
        <translation>通道 %1“%2”与“%3”切换：配置文件将其作为“%4”（在“%3”的默认值下）；其其他含义 %5 已被略去。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: %3 hold no slot still, so they gave no step.</source>
        <translation>通道 %1“%2”：%3 不会让色盘停在某个槽位上，因此没有生成步骤。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: the strobe range is %3 to %4, &quot;%5&quot;.</source>
        <translation>通道 %1“%2”：频闪范围为 %3 到 %4，“%5”。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no plain strobe: the strobe range is %3 to %4, the random strobe &quot;%5&quot;.</source>
        <translation>通道 %1“%2”没有普通频闪：频闪范围为 %3 到 %4，即随机频闪“%5”。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has no plain strobe: the strobe range is %3 to %4, the strobe effect &quot;%5&quot;.</source>
        <translation>通道 %1“%2”没有普通频闪：频闪范围为 %3 到 %4，即频闪效果“%5”。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: &quot;%3&quot; strobes at random, so it was not taken as the strobe range.</source>
        <translation>通道 %1“%2”：“%3”为随机频闪，因此未被用作频闪范围。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: &quot;%3&quot; is a pulse or an effect, so it was not taken as the strobe range.</source>
        <translation>通道 %1“%2”：“%3”是脉冲或效果，因此未被用作频闪范围。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot;: &quot;%3&quot; was not taken as the strobe range: another strobe is described more exactly or comes first.</source>
        <translation>通道 %1“%2”：“%3”未被用作频闪范围：另一个频闪描述得更确切，或排在前面。</translation>
    </message>
    <message>
        <source>Channel %1 &quot;%2&quot; has %3: it became Generic Channel, so that no fader at full fires them.</source>
        <translation>通道 %1“%2”含有 %3：已变为 Generic Channel，以免推子推满时触发它们。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>the page buttons in the bar&apos;s order: &quot;Fixture Properties &quot;, &quot;RGBWAU&quot;, &quot;CMY-Color_W&quot;, &quot;Gobo--Show&quot;</source>
        <translation>按栏中顺序排列的各页按钮：“灯具属性”、“RGBWAU 混色”、“CMY 与颜色盘”、“图案与程序”</translation>
    </message>
    <message>
        <source>undo the last change to the fixture, on any page (typing into one box is one step)</source>
        <translation>撤销对灯具的上一次更改，任何页面均可（在一个框中输入算一步）</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>a new fixture, as at start-up</source>
        <translation>新建灯具，与启动时相同</translation>
    </message>
    <message>
        <source>the recent files, under &quot;Open . . .&quot; (so does the arrow beside it); an entry&apos;s number opens it</source>
        <translation>最近使用的文件，位于“打开…”下方（旁边的箭头也可打开）；按条目的编号即可打开它</translation>
    </message>
    <message>
        <source>the library window: find a fixture and import it</source>
        <translation>灯库窗口：查找并导入灯具</translation>
    </message>
    <message>
        <source>save; Ctrl+Shift+S saves under a new name</source>
        <translation>保存；Ctrl+Shift+S 以新名称保存</translation>
    </message>
    <message>
        <source>the DMX chart: preview and print it (the print dialog writes a PDF file too)</source>
        <translation>DMX 图表：预览并打印（打印对话框也能写出 PDF 文件）</translation>
    </message>
    <message>
        <source>the DMX chart straight to a PDF file</source>
        <translation>将 DMX 图表直接写成 PDF 文件</translation>
    </message>
    <message>
        <source>close the editor</source>
        <translation>关闭编辑器</translation>
    </message>
    <message>
        <source>this help: the keys, how to make a profile, the manuals, and About</source>
        <translation>本帮助：快捷键、如何制作配置文件、手册和“关于”</translation>
    </message>
    <message>
        <source>the dark stage look on or off (remembered)</source>
        <translation>开启或关闭深色舞台外观（会被记住）</translation>
    </message>
    <message>
        <source>open a profile, or import a fixture definition or a DMX chart</source>
        <translation>打开配置文件，或导入灯具定义或 DMX 图表</translation>
    </message>
    <message>
        <source>a fixture from the DMX chart of its manual: paste the chart, check each guess, import</source>
        <translation>由手册中的 DMX 图表新建灯具：粘贴图表，检查每项推测，导入</translation>
    </message>
    <message>
        <source>show or hide the live output panel</source>
        <translation>显示或隐藏实时输出面板</translation>
    </message>
    <message>
        <source>go to the next / previous problem or warning of the check panel (it unfolds)</source>
        <translation>转到检查面板中的下一个 / 上一个问题或警告（面板会展开）</translation>
    </message>
    <message>
        <source>apply the fix of the warning F8 went to / dismiss it for this fixture</source>
        <translation>应用 F8 所到警告的修正 / 对此灯具不再提示该警告</translation>
    </message>
</context>
<context>
    <name>Ldf</name>
    <message>
        <source>print only problems.</source>
        <translation>只输出问题。</translation>
    </message>
    <message>
        <source>print a JSON document.</source>
        <translation>输出一个 JSON 文档。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --output, as --help shows it: &quot;--output &lt;file&gt;&quot;.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>write to &lt;file&gt; (&quot;-&quot;: standard output).</source>
        <translation>写入 &lt;文件&gt;（“-”：标准输出）。</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --mode, as --help shows it: &quot;--mode &lt;name&gt;&quot;.</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>the mode to import, by name.</source>
        <translation>要导入的模式，按名称。</translation>
    </message>
    <message>
        <source>print the modes and their channel counts.</source>
        <translation>输出各模式及其通道数。</translation>
    </message>
    <message>
        <source>every mode of %1 channels or fewer.</source>
        <extracomment>%1 is the most channels a profile has.</extracomment>
        <translation>所有不超过 %1 个通道的模式。</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of --into and --in, as --help shows it: &quot;--into &lt;folder&gt;&quot;.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>write each profile into &lt;folder&gt; (import: one per mode).</source>
        <translation>将每个配置文件写入 &lt;文件夹&gt;（import：每个模式一个）。</translation>
    </message>
    <message>
        <source>modes of more than %1 channels as well.</source>
        <extracomment>%1 is the most channels a profile has.</extracomment>
        <translation>也包括超过 %1 个通道的模式。</translation>
    </message>
    <message>
        <source>search &lt;folder&gt; instead of the library (repeatable).</source>
        <translation>搜索 &lt;文件夹&gt; 而不是灯库（可重复）。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 are the commands that take an option, %2 what it does: &quot;show, find: print a JSON document.&quot;</extracomment>
        <translation>%1：%2</translation>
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
        <translation>输出每个灯具：名称、通道以及颜色、图案和程序表；
使用 --json 时输出 JSON 文档（docs/json.md）。</translation>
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
        <translation>打开每个文件并像“保存”那样保存：写回原文件、
写入文件夹 DIR，或（单个文件时）写入 OUT。</translation>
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
        <translation>像“保存”那样由 JSON 文档生成配置文件；
“保存”会拒绝时不写入任何内容。</translation>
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
        <translation>将配置文件写成单一模式的 QLC+ 灯具定义
（docs/qlc-export.md）。</translation>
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
        <translation>每个模式保存一个配置文件到 DIR，命名为 DEF__MODE.LDF，
并为每个写入的配置文件或被拒绝的模式输出一行。</translation>
    </message>
    <message>
        <source>import --list DEF...</source>
        <extracomment>The command line as typed: the command and its options stay as they are.</extracomment>
        <translation>import --list DEF...</translation>
    </message>
    <message>
        <source>Prints each mode and its channel count, tab-separated.</source>
        <extracomment>At most 62 characters a line.</extracomment>
        <translation>输出每个模式及其通道数，以制表符分隔。</translation>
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
        <translation>搜索灯库（QLC+、Open Fixture Library、用户的文件夹），
每个匹配的模式输出一行：来源、厂商、型号、模式、通道数
和文件，以制表符分隔。未给 --all 时只列出不超过 %1 个
通道的模式；--in 改为搜索 FOLDER。无匹配时退出状态为 1。</translation>
    </message>
    <message>
        <source>Checks, shows, re-saves, builds, exports and imports fixture profiles
(.LDF) of the Orvia QX7 controller, and finds fixtures in the library.</source>
        <translation>检查、显示、重新保存、生成、导出和导入 Orvia QX7 控台的
灯具配置文件（.LDF），并在灯库中查找灯具。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>A FILE or OUT of &quot;-&quot; is standard input or standard output.</source>
        <translation>FILE 或 OUT 为“-”时表示标准输入或标准输出。</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage.</source>
        <translation>退出状态：成功为 0，文件被拒绝或检查未通过为 1，用法错误为 2。</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>As --help names the first argument.</extracomment>
        <translation>命令</translation>
    </message>
    <message>
        <source>one of %1.</source>
        <extracomment>%1 are the commands: &quot;one of check, show, find.&quot;</extracomment>
        <translation>%1 之一。</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>As --help names the arguments after the command.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Profile files; for import, fixture definitions (docs/import.md); for find, words.</source>
        <translation>配置文件；import 时为灯具定义（docs/import.md）；find 时为搜索词。</translation>
    </message>
    <message>
        <source>FILE...</source>
        <extracomment>As the usage line of --help shows the arguments after the command.</extracomment>
        <translation>FILE...</translation>
    </message>
    <message>
        <source>Try &apos;ldf --help&apos;.</source>
        <translation>请尝试“ldf --help”。</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>未给出命令。</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>未知命令“%1”。</translation>
    </message>
    <message>
        <source>%1 belongs to %2.</source>
        <extracomment>%1 is an option, %2 the commands that take it: &quot;--json belongs to show and find.&quot;</extracomment>
        <translation>%1 属于 %2。</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>%1 is a command, %2 an option: &quot;build needs --output.&quot;</extracomment>
        <translation>%1 需要 %2。</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <extracomment>%1 is an option: &quot;--output needs a value.&quot;</extracomment>
        <translation>%1 需要一个值。</translation>
    </message>
    <message>
        <source>%1 takes exactly one word.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 只接受一个词。</translation>
    </message>
    <message>
        <source>%1 takes exactly one file.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 只接受一个文件。</translation>
    </message>
    <message>
        <source>%1 needs at least one word.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 至少需要一个词。</translation>
    </message>
    <message>
        <source>%1 needs at least one file.</source>
        <extracomment>%1 is a command.</extracomment>
        <translation>%1 至少需要一个文件。</translation>
    </message>
    <message>
        <source>--output takes one file and no --into.</source>
        <translation>--output 只接受一个文件，且不能与 --into 同用。</translation>
    </message>
    <message>
        <source>--into needs named files, not &quot;-&quot;.</source>
        <translation>--into 需要具名文件，不能是“-”。</translation>
    </message>
    <message>
        <source>import --list takes no other option.</source>
        <translation>import --list 不接受其他选项。</translation>
    </message>
    <message>
        <source>import takes --mode or --all-modes, not both.</source>
        <translation>import 接受 --mode 或 --all-modes，不能同时使用。</translation>
    </message>
    <message>
        <source>import takes -o or --into, not both.</source>
        <translation>import 接受 -o 或 --into，不能同时使用。</translation>
    </message>
    <message>
        <source>import -o writes one mode of one file; use --into.</source>
        <translation>import -o 只写入一个文件的一个模式；请使用 --into。</translation>
    </message>
    <message>
        <source>--into: no directory &quot;%1&quot;.</source>
        <extracomment>%1 is the folder given to --into.</extracomment>
        <translation>--into：没有目录“%1”。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of commands: &quot;--output belongs to resave, build, export and import.&quot;</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file name in messages, as in &quot;standard input: not a profile&quot;.</extracomment>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for a file name, as in &quot;writing to standard output failed: …&quot;.</extracomment>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>%1: mode &quot;%2&quot; (%3 channels)</source>
        <extracomment>%1 is a file, %2 the mode of it taken, %3 the mode&apos;s number of channels.</extracomment>
        <translation>%1：模式“%2”（%3 个通道）</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>通道：%1</translation>
    </message>
    <message>
        <source>range %1 to %2</source>
        <extracomment>The speed range of a Shutter/Strobe channel, at the end of its row.</extracomment>
        <translation>范围 %1 到 %2</translation>
    </message>
    <message>
        <source>Colour table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation>颜色表：通道 %1，%2 行</translation>
    </message>
    <message>
        <source>Colour table: none</source>
        <translation>颜色表：无</translation>
    </message>
    <message>
        <source>Gobo table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation>图案表：通道 %1，%2 行</translation>
    </message>
    <message>
        <source>Gobo table: none</source>
        <translation>图案表：无</translation>
    </message>
    <message>
        <source>Show table: channels %1, %2 rows</source>
        <extracomment>%1 are the channels of the table, %2 its number of rows.</extracomment>
        <translation>程序表：通道 %1，%2 行</translation>
    </message>
    <message>
        <source>Show table: none</source>
        <translation>程序表：无</translation>
    </message>
    <message>
        <source>stopped (%1): each file written is whole, and the files not reached are as they were</source>
        <extracomment>%1: the signal, in the system&apos;s words (&quot;Terminated&quot;, &quot;Interrupt&quot;)</extracomment>
        <translation>已停止（%1）：每个已写入的文件都是完整的，未处理到的文件保持原样</translation>
    </message>
    <message>
        <source>stopped (%1): the profiles listed on standard output were written, no other file was</source>
        <extracomment>%1: the signal, in the system&apos;s words (&quot;Terminated&quot;, &quot;Interrupt&quot;)</extracomment>
        <translation>已停止（%1）：标准输出中列出的配置文件已写入，没有写入其他文件</translation>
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
        <translation>写出灯具的 DMX 图表，与编辑器打印的一样：一页或两页的
PDF，或一个自成一体的 HTML 页面。</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>The value of --paper, as --help shows it: &quot;--paper &lt;size&gt;&quot;.</extracomment>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>the paper of a PDF chart: A4 (the default) or Letter.</source>
        <translation>PDF 图表的纸张：A4（默认）或 Letter。</translation>
    </message>
    <message>
        <source>chart writes a .pdf or a .html file (&quot;-&quot;: HTML to standard output), not %1.</source>
        <extracomment>%1 is the file named with -o.</extracomment>
        <translation>chart 写出 .pdf 或 .html 文件（“-”：HTML 写到标准输出），而不是 %1。</translation>
    </message>
    <message>
        <source>--paper takes A4 or Letter, not %1.</source>
        <extracomment>%1 is the value given to --paper.</extracomment>
        <translation>--paper 接受 A4 或 Letter，而不是 %1。</translation>
    </message>
    <message>
        <source>the OLA universe to send to (send).</source>
        <translation>要发送到的 OLA 域（send）。</translation>
    </message>
    <message>
        <source>n</source>
        <extracomment>The value of --universe, --address and --ola-port, as --help shows it: &quot;--address &lt;n&gt;&quot;.</extracomment>
        <translation>数字</translation>
    </message>
    <message>
        <source>the fixture&apos;s DMX start address, 1 to 512.</source>
        <translation>灯具的 DMX 起始地址，1 到 512。</translation>
    </message>
    <message>
        <source>channel=level</source>
        <extracomment>The value of --set, as --help shows it: &quot;--set &lt;channel=level&gt;&quot;.</extracomment>
        <translation>通道=数值</translation>
    </message>
    <message>
        <source>send this level on this channel instead of its default (repeatable).</source>
        <translation>在此通道上发送此数值，而不是其默认值（可重复）。</translation>
    </message>
    <message>
        <source>the port olad takes clients on (default 9010).</source>
        <translation>olad 接受客户端连接的端口（默认 9010）。</translation>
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
        <translation>由灯具定义（QLC+ .qxf、Open Fixture Library .json、
GDTF .gdtf，或文本 .txt .csv .tsv 或 PDF 手册中的 DMX 图表；
“-”读取标准输入；docs/import.md）的一个模式新建灯具：
未给 --mode 时取第一个不超过 %1 个通道的模式。
输出其通道表，或像“保存”那样保存到 OUT。导入报告
（定义中未进入配置文件的所有内容）写到错误输出。</translation>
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
        <translation>将灯具的默认值（--set 所给通道则为其数值）在该地址上
向 OLA 域发送一次，与编辑器的实时输出相同；烟雾和薄雾
输出除非被设定，否则发送 0。该域的其他所有地址都为 0。
无法连接 olad 时退出状态为 1。</translation>
    </message>
    <message>
        <source>Sent slots %2 to %3 of universe %1.</source>
        <extracomment>%1: the universe; %2, %3: the first and last slot sent</extracomment>
        <translation>已发送域 %1 的地址 %2 到 %3。</translation>
    </message>
    <message>
        <source>The frame could not be sent: olad on port %1 closed the connection.</source>
        <translation>无法发送数据帧：端口 %1 上的 olad 关闭了连接。</translation>
    </message>
    <message>
        <source>count warnings as failures (exit status 1).</source>
        <translation>将警告计为失败（退出状态 1）。</translation>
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
        <translation>像编辑器一样打开每个文件，列出“保存”会拒绝的每个
问题，然后列出每条警告（“FILE: warning: ...”；
--quiet 时不列出）；两者都没有时输出“FILE: OK”
（--quiet 时不输出）。仅在 --strict 下警告才算失败；
--json 列出两者及其规则名。</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1: %2 is not a folder that can be read; it is left out.</source>
        <extracomment>%1: the name of a source of the library (&quot;QLC+&quot;, &quot;OFL&quot; …)</extracomment>
        <translation>%1：%2 不是可读取的文件夹；已略去。</translation>
    </message>
    <message>
        <source>No fixture in the library matches &quot;%1&quot;.</source>
        <translation>灯库中没有与“%1”匹配的灯具。</translation>
    </message>
    <message>
        <source>The library&apos;s cache %1 is not a regular file of yours; it is moved, untouched, to %2 and the cache is built again.</source>
        <translation>灯库缓存 %1 不是属于您的普通文件；它被原样移到 %2，缓存将重新建立。</translation>
    </message>
    <message>
        <source>The library&apos;s cache %1 cannot be used; it is kept as %2 and the cache is built again.</source>
        <translation>灯库缓存 %1 无法使用；它被保留为 %2，缓存将重新建立。</translation>
    </message>
    <message>
        <source>Nothing matches &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>没有与“%1”匹配的结果；您要找的是不是“%2”？</translation>
    </message>
    <message>
        <source>The library&apos;s cache folder %1 is not a folder of yours; it is moved, untouched, to %2 and the cache is built again.</source>
        <translation>灯库缓存文件夹 %1 不是属于您的文件夹；它被原样移到 %2，缓存将重新建立。</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Fixture library</source>
        <translation>灯库</translation>
    </message>
    <message>
        <source>Maker, model, mode or kind, e.g. &quot;robe 16ch&quot;</source>
        <translation>厂商、型号、模式或类型，例如“robe 16ch”</translation>
    </message>
    <message>
        <source>&amp;Fits the controller (%1 channels or fewer)</source>
        <extracomment>%1 is the most channels the controller takes.</extracomment>
        <translation>适合控台(&amp;F)（不超过 %1 个通道）</translation>
    </message>
    <message>
        <source>&amp;Add folder . . .</source>
        <translation>添加文件夹(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Modes (%1, %2)</source>
        <extracomment>%1 and %2 are the keys that step to the previous and the next mode.</extracomment>
        <translation>模式（%1、%2）</translation>
    </message>
    <message>
        <source>What the import makes</source>
        <translation>导入将生成的内容</translation>
    </message>
    <message>
        <source>1 fixture</source>
        <translation>1 个灯具</translation>
    </message>
    <message>
        <source>%1 fixtures</source>
        <translation>%1 个灯具</translation>
    </message>
    <message>
        <source>%1 — %2 channels</source>
        <extracomment>%1 is the mode&apos;s name, %2 how many channels it has.</extracomment>
        <translation>%1 — %2 个通道</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the mode&apos;s name, %2 how many channels it has.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between the modes of a fixture in the list of matches, blanks included.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Profile — %1 channels</source>
        <translation>配置文件 — %1 个通道</translation>
    </message>
    <message>
        <source>%1 (more than %2 channels)</source>
        <extracomment>%1 is the mode and its channel count, %2 the most channels the controller takes.</extracomment>
        <translation>%1（超过 %2 个通道）</translation>
    </message>
    <message>
        <source>1 file or folder of the library cannot be read:</source>
        <translation>灯库中有 1 个文件或文件夹无法读取：</translation>
    </message>
    <message>
        <source>%1 files or folders of the library cannot be read:</source>
        <translation>灯库中有 %1 个文件或文件夹无法读取：</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is the channel, as &quot;CH7&quot;, %2 the grid&apos;s column, as &quot;C_W1&quot;, %3 its levels in order.</extracomment>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>导入报告</translation>
    </message>
    <message>
        <source>Everything of the mode reaches the profile.</source>
        <translation>该模式的所有内容都进入了配置文件。</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>向灯库添加文件夹</translation>
    </message>
    <message>
        <source>Nothing matches as typed. Did you mean &quot;%1&quot;? %2 fixtures</source>
        <extracomment>%1 is the search as it was taken, %2 how many fixtures match it.</extracomment>
        <translation>没有与输入内容匹配的结果。您要找的是不是“%1”？%2 个灯具</translation>
    </message>
    <message>
        <source>%1
The same fixture is also in:
%2</source>
        <extracomment>%1 is a file, %2 the other files (one per line) that hold the same fixture.</extracomment>
        <translation>%1
同一灯具也位于：
%2</translation>
    </message>
    <message>
        <source>Reading the library: %1 of %2 files</source>
        <extracomment>%1 of %2 files of the library have been read.</extracomment>
        <translation>正在读取灯库：%1 / %2 个文件</translation>
    </message>
    <message>
        <source>The library is empty: no QLC+ fixture library, no Open Fixture Library or GDTF copy and no folder of your own was found. Add a folder.</source>
        <translation>灯库为空：没有找到 QLC+ 灯库、Open Fixture Library 或 GDTF 副本，也没有您自己的文件夹。请添加一个文件夹。</translation>
    </message>
</context>
<context>
    <name>Live</name>
    <message>
        <source>The universe &quot;%1&quot; is not a number from 0 to %2.</source>
        <extracomment>%1: what was given; %2: the highest universe</extracomment>
        <translation>域“%1”不是 0 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>The start address &quot;%1&quot; is not a number from 1 to 512.</source>
        <translation>起始地址“%1”不是 1 到 512 之间的数字。</translation>
    </message>
    <message>
        <source>A fixture of %2 channels at address %1 would end at slot %3, past the universe&apos;s 512 slots.</source>
        <extracomment>%1: the start address; %2: the fixture&apos;s channel count; %3: the last slot it would take</extracomment>
        <translation>起始地址为 %1 的 %2 通道灯具将结束于地址 %3，超出了该域的 512 个地址。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not CHANNEL=LEVEL, such as 3=255.</source>
        <translation>“%1”不是“通道=数值”的形式，例如 3=255。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the fixture has no channels.</source>
        <extracomment>%1: the CHANNEL=LEVEL given; %2: the fixture&apos;s channel count</extracomment>
        <translation>“%1”：该灯具没有通道。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the channel must be a number from 1 to %2.</source>
        <translation>“%1”：通道必须是 1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the level must be a number from 0 to 255.</source>
        <translation>“%1”：数值必须是 0 到 255 之间的数字。</translation>
    </message>
    <message>
        <source>The OLA port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>OLA 端口“%1”不是 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>The fixture has no channels to send.</source>
        <extracomment>%1 universe; %2, %3: the first and last slot; %4: the channel count</extracomment>
        <translation>该灯具没有可发送的通道。</translation>
    </message>
    <message>
        <source>Universe %1, slots %2 to %3 (%4 channels).</source>
        <translation>域 %1，地址 %2 到 %3（%4 个通道）。</translation>
    </message>
    <message>
        <source>Live output is not available: this program was built without the OLA client (libola). Install the package ola and an editor built with libola-dev.</source>
        <translation>实时输出不可用：本程序构建时未包含 OLA 客户端（libola）。请安装 ola 软件包，以及用 libola-dev 构建的编辑器。</translation>
    </message>
    <message>
        <source>OLA cannot be reached on port %1. Start olad (&quot;olad&quot;, or &quot;systemctl start olad&quot;).</source>
        <extracomment>%1: the port olad listens on for its clients</extracomment>
        <translation>无法在端口 %1 上连接 OLA。请启动 olad（“olad”或“systemctl start olad”）。</translation>
    </message>
    <message>
        <source>Sending begins as soon as it answers.</source>
        <translation>OLA 一旦响应即开始发送。</translation>
    </message>
    <message>
        <source>The connection to OLA on port %1 was lost. Start olad again; sending goes on as soon as it answers.</source>
        <translation>与端口 %1 上 OLA 的连接已断开。请重新启动 olad；OLA 一旦响应，发送即继续。</translation>
    </message>
    <message>
        <source>Sending to universe %1: OLA took %2 frames.</source>
        <extracomment>%1: the universe; %2: the frames OLA took so far</extracomment>
        <translation>正在发送到域 %1：OLA 已接收 %2 帧。</translation>
    </message>
    <message>
        <source>Live is off: nothing is sent.</source>
        <translation>实时输出已关闭：不发送任何内容。</translation>
    </message>
    <message>
        <source>Live output</source>
        <translation>实时输出</translation>
    </message>
    <message>
        <source>Live</source>
        <extracomment>The heading of the column of levels sent while live is on.</extracomment>
        <translation>实时</translation>
    </message>
    <message>
        <source>Show or hide the live output panel, which sends the fixture to a DMX universe through OLA (%1)</source>
        <extracomment>%1: the key that shows the panel</extracomment>
        <translation>显示或隐藏实时输出面板，该面板通过 OLA 将灯具发送到一个 DMX 域（%1）</translation>
    </message>
    <message>
        <source>&amp;Universe:</source>
        <translation>域(&amp;U)：</translation>
    </message>
    <message>
        <source>Start &amp;address:</source>
        <translation>起始地址(&amp;A)：</translation>
    </message>
    <message>
        <source>When live &amp;ends, send:</source>
        <translation>实时输出结束时发送(&amp;E)：</translation>
    </message>
    <message>
        <source>the defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>every channel at 0</source>
        <translation>所有通道为 0</translation>
    </message>
    <message>
        <source>Turn live &amp;on</source>
        <translation>开启实时输出(&amp;O)</translation>
    </message>
    <message>
        <source>Turn live &amp;off</source>
        <translation>关闭实时输出(&amp;O)</translation>
    </message>
    <message>
        <source>DMX outputs and universes are set up in &lt;a href=&quot;http://localhost:%1&quot;&gt;OLA&apos;s web page&lt;/a&gt;.</source>
        <extracomment>%1: the port of OLA&apos;s web page</extracomment>
        <translation>DMX 输出和域在 &lt;a href=&quot;http://localhost:%1&quot;&gt;OLA 的网页&lt;/a&gt;中设置。</translation>
    </message>
    <message>
        <source>Sent:</source>
        <translation>已发送：</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>尚无</translation>
    </message>
    <message>
        <source>The level channel %1 sends now (Up, Down, Page Up, Page Down); the default stays as it is.</source>
        <translation>通道 %1 当前发送的数值（Up、Down、Page Up、Page Down）；默认值保持不变。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvia QX7 Profile Creator</source>
        <extracomment>The product&apos;s name, the caption of its window.</extracomment>
        <translation>Orvia QX7 配置文件编辑器</translation>
    </message>
    <message>
        <source>Fixture Properties </source>
        <translation>灯具属性</translation>
    </message>
    <message>
        <source>Open . . .</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Fixture As </source>
        <translation>灯具另存为</translation>
    </message>
    <message>
        <source>Library . . .</source>
        <translation>灯库…</translation>
    </message>
    <message>
        <source>The channel table: name, channels, attributes, labels and defaults (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>通道表：名称、通道、属性、标签和默认值（%1）</translation>
    </message>
    <message>
        <source>Levels of the red, green, blue, white, amber and UV channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>红、绿、蓝、白、琥珀和紫外通道逐步的数值（%1）</translation>
    </message>
    <message>
        <source>Levels of the cyan, magenta, yellow and colour-wheel channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>青、品红、黄和颜色盘通道逐步的数值（%1）</translation>
    </message>
    <message>
        <source>Levels of the gobo and show channels, step by step (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>图案盘和程序通道逐步的数值（%1）</translation>
    </message>
    <message>
        <source>Open a profile or import a QLC+ fixture definition (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>打开配置文件或导入 QLC+ 灯具定义（%1）</translation>
    </message>
    <message>
        <source>Find a fixture in the QLC+ and Open Fixture libraries and import it (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>在 QLC+ 与 Open Fixture Library 灯库中查找并导入灯具（%1）</translation>
    </message>
    <message>
        <source>Save the profile (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>保存配置文件（%1）</translation>
    </message>
    <message>
        <source>Save the profile to another file (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>将配置文件保存为另一个文件（%1）</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>尚未保存</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <extracomment>%1 is the name of the file &quot;Save&quot; writes.</extracomment>
        <translation>%1（已修改）</translation>
    </message>
    <message>
        <source>Save writes %1</source>
        <extracomment>%1 is the file &quot;Save&quot; writes, as &quot;spot.LDF (modified)&quot;.</extracomment>
        <translation>“保存”写入 %1</translation>
    </message>
    <message>
        <source>copy saved as %1</source>
        <extracomment>%1 is the file &quot;Save Fixture As &quot; wrote last.</extracomment>
        <translation>副本已另存为 %1</translation>
    </message>
    <message>
        <source>changed on disk</source>
        <translation>磁盘上已更改</translation>
    </message>
    <message>
        <source>restored from a recovery copy</source>
        <translation>已从恢复副本还原</translation>
    </message>
    <message>
        <source> · </source>
        <extracomment>Stands between the parts of the status line, blanks included.</extracomment>
        <translation> · </translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>关闭前保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to %1 before opening another file?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>打开其他文件前保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to %1 before importing?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>导入前保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to %1 before starting a new fixture?</source>
        <extracomment>%1 is the name of the file or of the fixture.</extracomment>
        <translation>新建灯具前保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before closing?</source>
        <translation>关闭前保存对新灯具的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before opening another file?</source>
        <translation>打开其他文件前保存对新灯具的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before importing?</source>
        <translation>导入前保存对新灯具的更改吗？</translation>
    </message>
    <message>
        <source>Save the changes to the new fixture before starting a new fixture?</source>
        <translation>新建灯具前保存对新灯具的更改吗？</translation>
    </message>
    <message>
        <source>Several files were dropped. Drop one profile (.LDF) or one fixture definition to import.</source>
        <translation>拖入了多个文件。请拖入一个配置文件（.LDF）或一个要导入的灯具定义。</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one profile (.LDF) or one fixture definition to import.</source>
        <extracomment>%1 is the folder dropped on the window.</extracomment>
        <translation>%1 是一个文件夹。请拖入一个配置文件（.LDF）或一个要导入的灯具定义。</translation>
    </message>
    <message>
        <source>%1 is neither a profile nor a fixture definition. Drop one profile (.LDF) or one fixture definition to import.</source>
        <extracomment>%1 is the file dropped on the window.</extracomment>
        <translation>%1 既不是配置文件也不是灯具定义。请拖入一个配置文件（.LDF）或一个要导入的灯具定义。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language of the editor&apos;s texts</source>
        <translation>编辑器界面文字的语言</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The entry of the language menu that follows the system&apos;s settings.</extracomment>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation>编辑器下次启动时将使用所选语言。</translation>
    </message>
    <message>
        <source>Open one of the last profiles opened, saved or imported (%1)</source>
        <extracomment>%1 is the shortcut that opens the list.</extracomment>
        <translation>打开最近打开、保存或导入的配置文件之一（%1）</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近使用的文件</translation>
    </message>
    <message>
        <source>&amp;%1  %2   (%3)</source>
        <extracomment>A line of the recent files: %1 its number (the key that chooses it), %2 the file&apos;s name, %3 its folder.</extracomment>
        <translation>&amp;%1  %2   （%3）</translation>
    </message>
    <message>
        <source>%1 is no longer there, or is not a file. It was taken off the recent files.</source>
        <extracomment>%1 is the recent file, with its folder.</extracomment>
        <translation>%1 已不存在，或不是文件。已将其从最近使用的文件中移除。</translation>
    </message>
    <message>
        <source>Print Chart . . .</source>
        <translation>打印图表…</translation>
    </message>
    <message>
        <source>Print the fixture&apos;s DMX chart, or save it as a PDF file (%1)</source>
        <extracomment>%1 is the shortcut that presses the button.</extracomment>
        <translation>打印灯具的 DMX 图表，或将其保存为 PDF 文件（%1）</translation>
    </message>
    <message>
        <source>DMX chart</source>
        <translation>DMX 图表</translation>
    </message>
    <message>
        <source>Save the DMX chart as PDF</source>
        <translation>将 DMX 图表保存为 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>OflReader</name>
    <message>
        <source>OFL: the JSON is broken at character %1 (%2).</source>
        <extracomment>Why a fixture was refused. %1 is the position of the character where the JSON breaks, %2 what is wrong there.</extracomment>
        <translation>OFL：JSON 在第 %1 个字符处损坏（%2）。</translation>
    </message>
    <message>
        <source>OFL: the JSON describes no fixture of the Open Fixture Library (it has no &quot;modes&quot;).</source>
        <translation>OFL：该 JSON 没有描述 Open Fixture Library 的灯具（没有“modes”）。</translation>
    </message>
    <message>
        <source>OFL: this is a profile written as JSON, not a fixture; &quot;ldf build&quot; makes a profile of it.</source>
        <translation>OFL：这是写成 JSON 的配置文件，不是灯具；“ldf build”可由它生成配置文件。</translation>
    </message>
    <message>
        <source>OFL: the file only points to the fixture &quot;%1&quot; of the library; import that one.</source>
        <extracomment>%1 is the key of the fixture the file points to (&quot;maker/fixture&quot;).</extracomment>
        <translation>OFL：该文件只指向灯库中的灯具“%1”；请导入那个灯具。</translation>
    </message>
    <message>
        <source>OFL: the fixture describes no mode, so there are no channels to import.</source>
        <translation>OFL：该灯具没有描述任何模式，因此没有可导入的通道。</translation>
    </message>
    <message>
        <source>OFL: the fixture describes more than %1 pixels or channels of a mode; no fixture has that many.</source>
        <translation>OFL：该灯具的某个模式描述了超过 %1 个像素或通道；没有灯具有这么多。</translation>
    </message>
    <message>
        <source>OFL: the fixture describes more than %1 modes; no fixture has that many.</source>
        <extracomment>%1 is a number of modes.</extracomment>
        <translation>OFL：该灯具描述了超过 %1 个模式；没有灯具有这么多。</translation>
    </message>
    <message>
        <source>OFL: the fixture&apos;s modes have more than %1 channels together; no fixture has that many.</source>
        <extracomment>%1 is a number of channels.</extracomment>
        <translation>OFL：该灯具各模式的通道合计超过 %1 个；没有灯具有这么多。</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a profile.</source>
        <translation>%1 是文件夹，不是配置文件。</translation>
    </message>
    <message>
        <source>%1 is not a profile: only files with the extension .LDF are opened.</source>
        <translation>%1 不是配置文件：只打开扩展名为 .LDF 的文件。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>%2: why, in the system&apos;s words or as permissionDenied/notRegularFile</extracomment>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Nothing was loaded.</source>
        <extracomment>%2: why the file is not a complete profile, one of the texts starting in lower case</extracomment>
        <translation>无法打开 %1：%2。未载入任何内容。</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than any profile</source>
        <translation>文件大于 %1 字节，远超任何配置文件</translation>
    </message>
    <message>
        <source>The file ends early: its FEND line is missing. It may have been cut.</source>
        <translation>文件提前结束：缺少 FEND 行。它可能被截断了。</translation>
    </message>
    <message>
        <source>it is not a fixture profile (it has no DEVICE line)</source>
        <translation>它不是灯具配置文件（没有 DEVICE 行）</translation>
    </message>
    <message>
        <source>the %1 line is missing</source>
        <translation>缺少 %1 行</translation>
    </message>
    <message>
        <source>the end marker %1 is missing</source>
        <translation>缺少结束标记 %1</translation>
    </message>
    <message>
        <source>the line of the fixture name does not end with CR LF</source>
        <translation>灯具名称行不以 CR LF 结尾</translation>
    </message>
    <message>
        <source>the line of the channel count does not end with CR LF</source>
        <translation>通道数行不以 CR LF 结尾</translation>
    </message>
    <message>
        <source>the line of the channel table tag does not end with CR LF</source>
        <translation>通道表标记行不以 CR LF 结尾</translation>
    </message>
    <message>
        <source>the line of channel %1 does not end with CR LF</source>
        <translation>通道 %1 的行不以 CR LF 结尾</translation>
    </message>
    <message>
        <source>the line of the %1 header does not end with CR LF</source>
        <translation>%1 表头行不以 CR LF 结尾</translation>
    </message>
    <message>
        <source>the line of a %1 table row does not end with CR LF</source>
        <translation>%1 表的某一行不以 CR LF 结尾</translation>
    </message>
    <message>
        <source>the channel count &quot;%1&quot; is not a number from 1 to %2</source>
        <extracomment>%1: the count as the file gives it; %2: the most channels a fixture has</extracomment>
        <translation>通道数“%1”不是 1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>the row of channel %1 is missing</source>
        <translation>缺少通道 %1 的行</translation>
    </message>
    <message>
        <source>there is a row for channel %1, but the fixture has %2 channels</source>
        <translation>有通道 %1 的行，但灯具只有 %2 个通道</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable attribute code</source>
        <translation>通道 %1 的行没有可读的属性代码</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable default value</source>
        <translation>通道 %1 的行没有可读的默认值</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable occurrence</source>
        <translation>通道 %1 的行没有可读的出现次序</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable tail block</source>
        <translation>通道 %1 的行没有可读的尾部数据块</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable strobe range</source>
        <translation>通道 %1 的行没有可读的频闪范围</translation>
    </message>
    <message>
        <source>the row of channel %1 has no readable attribute index</source>
        <translation>通道 %1 的行没有可读的属性序号</translation>
    </message>
    <message>
        <source>the fixture name holds characters the controller cannot store</source>
        <translation>灯具名称含有控台无法存储的字符</translation>
    </message>
    <message>
        <source>the label of channel %1 holds characters the controller cannot store</source>
        <translation>通道 %1 的标签含有控台无法存储的字符</translation>
    </message>
    <message>
        <source>the %1 table has more than %2 channels</source>
        <translation>%1 表的通道超过 %2 个</translation>
    </message>
    <message>
        <source>the %1 table has more than %2 rows</source>
        <translation>%1 表超过 %2 行</translation>
    </message>
    <message>
        <source>the %1 table is not readable: its header is not a count and channel numbers</source>
        <translation>%1 表无法读取：其表头不是数量和通道号</translation>
    </message>
    <message>
        <source>the %1 table is not readable: its header names %2 channels for a count of %3</source>
        <translation>%1 表无法读取：其表头列出了 %2 个通道，但数量为 %3</translation>
    </message>
    <message>
        <source>the %1 table is not readable: it names channel %2, which the fixture does not have</source>
        <translation>%1 表无法读取：它列出了灯具没有的通道 %2</translation>
    </message>
    <message>
        <source>the %1 table is not readable: it names channel %2 twice</source>
        <translation>%1 表无法读取：它两次列出通道 %2</translation>
    </message>
    <message>
        <source>the %1 table is not readable: a row holds something other than levels</source>
        <translation>%1 表无法读取：某一行含有数值以外的内容</translation>
    </message>
    <message>
        <source>the %1 table is not readable: a row gives %2 levels for %3 channels</source>
        <translation>%1 表无法读取：某一行为 %3 个通道给出了 %2 个数值</translation>
    </message>
    <message>
        <source>%1; the text ends at a NUL byte at offset %2</source>
        <extracomment>%1: why the file is not a complete profile, one of the texts starting in lower case</extracomment>
        <translation>%1；文本在偏移 %2 处的 NUL 字节结束</translation>
    </message>
    <message>
        <source>Channel %1: the attribute code &quot;%2&quot; is unknown; the channel was loaded without attribute.</source>
        <translation>通道 %1：属性代码“%2”未知；该通道已载入，但没有属性。</translation>
    </message>
    <message>
        <source>Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range; its range %3 to %4 was not kept.</source>
        <extracomment>%2: how many Shutter/Strobe channels carry a speed range</extracomment>
        <translation>通道 %1：只有前 %2 个 Shutter/Strobe 通道可以带速度范围；其范围 %3 到 %4 未保留。</translation>
    </message>
    <message>
        <source>The %1 table lists channel %2, which has no column of that table; its levels were not loaded.</source>
        <translation>%1 表列出了通道 %2，但该通道没有这个表的列；其数值未载入。</translation>
    </message>
    <message>
        <source>the fixture name</source>
        <translation>灯具名称</translation>
    </message>
    <message>
        <source>the label of channel %1</source>
        <translation>通道 %1 的标签</translation>
    </message>
    <message>
        <source>Longer than the controller stores, or ending in half a character, these fields were read cut: %1.</source>
        <extracomment>%1: the fields, named as &quot;the fixture name&quot; or &quot;the label of channel 5&quot;, joined by &quot;, &quot;</extracomment>
        <translation>这些字段超过控台存储的长度，或结尾是半个字符，读取时已截断：%1。</translation>
    </message>
</context>
<context>
    <name>PageEntry</name>
    <message>
        <source>Red 属性超出最大数量</source>
        <translation>红色属性超出最大数量</translation>
    </message>
    <message>
        <source>Green 属性超出最大数量</source>
        <translation>绿色属性超出最大数量</translation>
    </message>
    <message>
        <source>Blue 属性超出最大数量</source>
        <translation>蓝色属性超出最大数量</translation>
    </message>
    <message>
        <source>White 属性超出最大数量</source>
        <translation>白色属性超出最大数量</translation>
    </message>
    <message>
        <source>Amber 属性超出最大数量</source>
        <translation>琥珀色属性超出最大数量</translation>
    </message>
    <message>
        <source>Violet 属性超出最大数量</source>
        <translation>紫色属性超出最大数量</translation>
    </message>
    <message>
        <source>Gobo 属性超出最大数量</source>
        <translation>图案属性超出最大数量</translation>
    </message>
    <message>
        <source>Show 属性超出最大数量</source>
        <translation>程序属性超出最大数量</translation>
    </message>
    <message>
        <source>Cyan 属性超出最大数量</source>
        <translation>青色属性超出最大数量</translation>
    </message>
    <message>
        <source>Magenta 属性超出最大数量</source>
        <translation>品红属性超出最大数量</translation>
    </message>
    <message>
        <source>Yellow 属性超出最大数量</source>
        <translation>黄色属性超出最大数量</translation>
    </message>
    <message>
        <source>Color 属性超出最大数量</source>
        <translation>颜色属性超出最大数量</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Row %1, column %2: %3 is not a level from 0 to %4.</source>
        <extracomment>%3: the pasted cell; %4: the highest level</extracomment>
        <translation>第 %1 行，第 %2 列：%3 不是 0 到 %4 之间的数值。</translation>
    </message>
    <message>
        <source>%1 is not a level from 0 to %2.</source>
        <extracomment>%1: the pasted text; %2: the highest level</extracomment>
        <translation>%1 不是 0 到 %2 之间的数值。</translation>
    </message>
    <message>
        <source>The clipboard holds no channels: a channel is a line of attribute, label and default value, separated by tabs.</source>
        <translation>剪贴板中没有通道：一个通道是一行以制表符分隔的属性、标签和默认值。</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not an attribute of the list.</source>
        <extracomment>%2: the first field of the pasted line</extracomment>
        <translation>第 %1 行：“%2”不是列表中的属性。</translation>
    </message>
    <message>
        <source>Row %1 has %2 fields: a channel has 3 (attribute, label and default value, separated by tabs), a Shutter/Strobe channel 6 (with its minimum, default level and maximum).</source>
        <translation>第 %1 行有 %2 个字段：一个通道有 3 个（属性、标签和默认值，以制表符分隔），Shutter/Strobe 通道有 6 个（另加最小值、默认数值和最大值）。</translation>
    </message>
    <message>
        <source>Row %1: the label &quot;%2&quot; is longer than the %3 bytes a label takes in the profile (a Chinese character takes 2).</source>
        <extracomment>%3: the bytes a label takes in the profile</extracomment>
        <translation>第 %1 行：标签“%2”超过了配置文件中标签所占的 %3 字节（一个汉字占 2 字节）。</translation>
    </message>
    <message>
        <source>Row %1: the label &quot;%2&quot; contains characters the controller cannot store (only GBK text without tabs or line breaks).</source>
        <translation>第 %1 行：标签“%2”含有控台无法存储的字符（只能是不含制表符或换行的 GBK 文本）。</translation>
    </message>
</context>
<context>
    <name>ProfileJson</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>它不是 JSON（%1，位于第 %2 字节）</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any profile</source>
        <translation>它大于 %1 字节，远超任何配置文件</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>its &quot;format&quot; is not %1</source>
        <translation>其“format”不是 %1</translation>
    </message>
    <message>
        <source>&quot;channels&quot; must list 1 to %1 channels</source>
        <translation>“channels”必须列出 1 到 %1 个通道</translation>
    </message>
    <message>
        <source>the document is not an object of the documented layout</source>
        <translation>该文档不是符合文档所述结构的对象</translation>
    </message>
    <message>
        <source>channel %1 is not an object of the documented layout</source>
        <translation>通道 %1 不是符合文档所述结构的对象</translation>
    </message>
    <message>
        <source>%1 is not an object of the documented layout</source>
        <translation>%1 不是符合文档所述结构的对象</translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation>%1 不是字符串</translation>
    </message>
    <message>
        <source>channel %1 %2 is not a string</source>
        <translation>通道 %1 的 %2 不是字符串</translation>
    </message>
    <message>
        <source>channel %1 %2 is not a whole number from %3 to %4</source>
        <translation>通道 %1 的 %2 不是 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>%1 channel is not a whole number from %2 to %3</source>
        <translation>%1 通道不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>%1 level is not a whole number from %2 to %3</source>
        <translation>%1 数值不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>row %2 of the %1 table does not hold %3 levels</source>
        <translation>%1 表的第 %2 行没有 %3 个数值</translation>
    </message>
</context>
<context>
    <name>QlcFormat</name>
    <message>
        <source>%1 is not a readable QLC+ fixture definition: %2 (line %3, column %4).</source>
        <translation>%1 不是可读取的 QLC+ 灯具定义：%2（第 %3 行，第 %4 列）。</translation>
    </message>
    <message>
        <source>%1 is not a QLC+ fixture definition (no &lt;FixtureDefinition&gt;).</source>
        <translation>%1 不是 QLC+ 灯具定义（没有 &lt;FixtureDefinition&gt;）。</translation>
    </message>
    <message>
        <source>%1 is not a readable QLC+ fixture definition: an element has more than %2 attributes.</source>
        <extracomment>%1 is the file, %2 a number.</extracomment>
        <translation>%1 不是可读取的 QLC+ 灯具定义：某个元素有超过 %2 个属性。</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Minimum：</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Default：</source>
        <translation>默认值：</translation>
    </message>
    <message>
        <source>Maximum：</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Strobe speed range of CH%1</source>
        <translation>CH%1 的频闪速度范围</translation>
    </message>
    <message>
        <source>Three levels from 0 to %1: the slowest strobe, the level the channel starts at, and the fastest strobe.</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>0 到 %1 之间的三个数值：最慢的频闪、通道的起始数值和最快的频闪。</translation>
    </message>
    <message>
        <source>The slowest strobe, 0 to %1</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>最慢的频闪，0 到 %1</translation>
    </message>
    <message>
        <source>The channel&apos;s default level, 0 to %1; it goes into its value box</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>通道的默认数值，0 到 %1；它会填入数值框</translation>
    </message>
    <message>
        <source>The fastest strobe, 0 to %1</source>
        <extracomment>%1 is the highest DMX level.</extracomment>
        <translation>最快的频闪，0 到 %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery copy %1 could not be read and was set aside as %2. Nothing of it was restored.</source>
        <extracomment>%1: the damaged copy&apos;s file; %2: the name it was renamed to</extracomment>
        <translation>无法读取恢复副本 %1，已将其另存为 %2。没有恢复其中的任何内容。</translation>
    </message>
    <message>
        <source>An editor that is no longer running left unsaved work on %1, last changed %2. Restore it?</source>
        <extracomment>%1: the file or fixture name; %2: date and time of the last change</extracomment>
        <translation>一个已不再运行的编辑器在 %1 上留下了未保存的工作，最后更改于 %2。要恢复吗？</translation>
    </message>
    <message>
        <source>a new fixture</source>
        <translation>一个新灯具</translation>
    </message>
    <message>
        <source>No recovery copy of the work could be written to %1.</source>
        <translation>无法将工作的恢复副本写入 %1。</translation>
    </message>
</context>
<context>
    <name>SaveCheck</name>
    <message>
        <source>Please enter the fixtyre name </source>
        <translation>请输入灯具名称</translation>
    </message>
    <message>
        <source>The number of channels can not be 0</source>
        <translation>通道数不能为 0</translation>
    </message>
    <message>
        <source>There attribute is empty</source>
        <translation>有属性为空</translation>
    </message>
    <message>
        <source>There default value is empty</source>
        <translation>有默认值为空</translation>
    </message>
    <message>
        <source>There name is empty</source>
        <translation>有名称为空</translation>
    </message>
    <message>
        <source>Color input error</source>
        <translation>颜色输入错误</translation>
    </message>
    <message>
        <source>GoBo input error</source>
        <translation>图案输入错误</translation>
    </message>
    <message>
        <source>Show input error</source>
        <translation>程序输入错误</translation>
    </message>
    <message>
        <source>Gobo step %1 is empty while a later step holds levels; the controller would move the later steps up. Fill it or clear the later steps.</source>
        <translation>图案第 %1 步为空，但后面的步骤有数值；控台会把后面的步骤前移。请填写该步，或清空后面的步骤。</translation>
    </message>
    <message>
        <source>Show %1 is empty while a later show holds levels; the controller would move the later shows up. Fill it or clear the later shows.</source>
        <translation>程序 %1 为空，但后面的程序有数值；控台会把后面的程序前移。请填写该程序，或清空后面的程序。</translation>
    </message>
    <message>
        <source>Please enter RGBWAU value of</source>
        <translation>请输入 RGBWAU 的数值</translation>
    </message>
    <message>
        <source>Please enter GoBo_Show value of</source>
        <translation>请输入 GoBo_Show 的数值</translation>
    </message>
    <message>
        <source>Please enter CMY-Color_W value of</source>
        <translation>请输入 CMY-Color_W 的数值</translation>
    </message>
    <message>
        <source>A profile can carry at most %1 %2 channels.</source>
        <extracomment>%2: the attribute&apos;s name in the attribute list</extracomment>
        <translation>一个配置文件最多只能有 %1 个 %2 通道。</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <extracomment>%2: why, in the system&apos;s words or as one of the Saving texts that say why</extracomment>
        <translation>%1 无法保存：%2。磁盘上的文件未被更改。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <extracomment>%2: why, in the system&apos;s words or as one of the Saving texts that say why</extracomment>
        <translation>%1 无法保存：%2。</translation>
    </message>
    <message>
        <source>%1 is a FIFO, not a regular file: it was left as it is and nothing was saved.</source>
        <translation>%1 是 FIFO，不是普通文件：它保持原样，未保存任何内容。</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file: it was left as it is and nothing was saved.</source>
        <translation>%1 是设备，不是普通文件：它保持原样，未保存任何内容。</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file: it was left as it is and nothing was saved.</source>
        <translation>%1 是套接字，不是普通文件：它保持原样，未保存任何内容。</translation>
    </message>
    <message>
        <source>it is a link to a file that cannot be reached (%1)</source>
        <extracomment>%1: why, in the system&apos;s words</extracomment>
        <translation>它是指向无法访问的文件的链接（%1）</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <extracomment>%2: why, in the system&apos;s words</extracomment>
        <translation>无法写入文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2.</source>
        <extracomment>%1: the file or stream written to; %2: why, in the system&apos;s words</extracomment>
        <translation>写入 %1 失败：%2。</translation>
    </message>
    <message>
        <source>%1 is also an input file: nothing was written, the input would be lost</source>
        <translation>%1 也是输入文件：未写入任何内容，否则输入会丢失</translation>
    </message>
    <message>
        <source>%1 exists and was left alone: saved as %2</source>
        <translation>%1 已存在且未被改动：已保存为 %2</translation>
    </message>
    <message>
        <source>%1 and the next %2 names like it are taken: nothing was written</source>
        <extracomment>%2: how many further names were tried</extracomment>
        <translation>%1 以及之后 %2 个类似的名称都已被占用：未写入任何内容</translation>
    </message>
    <message>
        <source>the file itself may not be written (%1), and replacing it would take it from its owner</source>
        <extracomment>%1: why, in the system&apos;s words</extracomment>
        <translation>文件本身不允许写入（%1），替换它会使它不再归其所有者</translation>
    </message>
</context>
<context>
    <name>StrobeRange</name>
    <message>
        <source>Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range.</source>
        <extracomment>%2: how many Shutter/Strobe channels carry a speed range</extracomment>
        <translation>通道 %1：只有前 %2 个 Shutter/Strobe 通道可以带速度范围。</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>The fixture name takes at most %1 bytes in the profile (a Chinese character takes 2).</source>
        <extracomment>%1: the bytes the name takes in the profile</extracomment>
        <translation>灯具名称在配置文件中最多占 %1 字节（一个汉字占 2 字节）。</translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes in the profile (a Chinese character takes 2).</source>
        <extracomment>%1: the bytes a label takes in the profile</extracomment>
        <translation>标签在配置文件中最多占 %1 字节（一个汉字占 2 字节）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; contains characters the controller cannot store (only GBK text without tabs or line breaks).</source>
        <translation>“%1”含有控台无法存储的字符（只能是不含制表符或换行的 GBK 文本）。</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Import a QLC+ fixture</source>
        <translation>导入 QLC+ 灯具</translation>
    </message>
    <message>
        <source>The import went through. What the profile could not take over:</source>
        <translation>导入已完成。配置文件无法接收的内容：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
</TS>
