/*
 * Guesses what a chart's channel and each of its value ranges do from their words, in several
 * languages. Text is folded (NFKC, lower case) and digits are split from the letters before them,
 * then matched against '|'-separated word lists: Latin words only at word edges, CJK words
 * anywhere, a trailing '*' allowing any ending. guessChannel walks the Rows table in order and
 * takes the first row whose words, also-list and unless-list fit, so a row's place settles
 * overlapping words; guessRange then types each range by the channel's kind. isHeaderLine and
 * namesMode serve the reader's line classification.
 */
#include "chartwords.h"

#include <QRegularExpression>

#include <array>

namespace qx7::Import::Chart {

namespace {

using K = ChannelKind;
using E = Emitter;
using S = Sureness;

// Words shared by several rows. Each list holds English (with the manual English of
// Chinese-made fixtures), Chinese simplified and traditional, German, French, Spanish and
// Italian, in that order.
constexpr const char16_t *Rotation = u"rotation|rotate|rot|spin|spinning|turn|index|indexing|"
                                     u"pos|position|angle|自转|旋转|自轉|旋轉|转动|轉動|角度|"
                                     u"drehung|winkel|rotation|rotación|giro|ángulo|rotazione|"
                                     u"angolo";
// In Rows, speed words pair with Movement for a pan/tilt speed, with Strobe for the shutter, with
// Programs, Automatic, Effects or Macro for an effect speed, and alone give a weak Speed unless a
// rotation word appears; guessRange also reads them for Speed ranges.
constexpr const char16_t *SpeedWords = u"speed|速度|geschwindigkeit|tempo|vitesse|velocidad|"
                                       u"velocità";
// Serves only as an also-list, for the pan/tilt speed and macro rows, so a movement word alone
// never picks those rows.
constexpr const char16_t *Movement = u"pan|tilt|p/t|pt|xy|x/y|movement|motor|vector|position|"
                                     u"水平|垂直|运动|運動|运行|移动|移動|位置|"
                                     u"bewegung|mouvement|movimiento|movimento";
// A macro word goes by its company: with Movement a pan/tilt macro, with Colour a colour macro,
// with SpeedWords an effect speed, alone a late Effect row.
constexpr const char16_t *Macro = u"macro|macros|preset|presets|宏|预设|預設|makro|makros|"
                                  u"voreinstellung|préréglage|preajuste|preimpostazione";
// A light's presets are its colours.
constexpr const char16_t *Presets = u"preset|presets|预设|預設|voreinstellung|préréglage|"
                                    u"preajuste|preimpostazione";
// Paired with Strobe in an Intensity row placed before the plain Shutter row, so 'strobe
// intensity' is an intensity, not the shutter.
constexpr const char16_t *Brightness = u"intensity|brightness|亮度|光强|光強|helligkeit|"
                                       u"intensität|intensité|luminosité|intensidad|brillo|"
                                       u"intensità|luminosità";
// Used for colour mixers, colour macros and wheels; the emitter rows name single colours instead.
constexpr const char16_t *Colour = u"color|colour|colors|colours|颜色|顏色|色彩|"
                                   u"farbe|farben|couleur|couleurs|colores|colore|colori";
// 'gobo*' lets more letters follow, as in 'gobowheel'.
constexpr const char16_t *Gobo = u"gobo|gobos|gobo*|pattern|patterns|图案|圖案|图形|圖形|"
                                 u"goborad|gobos|motif|motifs|gobo|gobos";
constexpr const char16_t *Prism = u"prism|prisma|prisms|棱镜|稜鏡|三棱镜|prisme|prismen";
constexpr const char16_t *Laser = u"laser|lasers|激光|雷射|镭射|鐳射|láser";
// 'strob*' reaches any word starting so, such as 'strobing'; the shutter's own names share the
// list since both give the Shutter kind.
constexpr const char16_t *Strobe = u"strobe|strob*|shutter|flash|flashing|频闪|頻閃|爆闪|爆閃|"
                                   u"闪烁|閃爍|快门|快門|blitz|stroboskop|verschluss|shutter|"
                                   u"stroboscope|obturateur|estrobo|estroboscopio|obturador|"
                                   u"stroboscopio|otturatore|lampeggio";
// Used only by the late Intensity row, so a name holding an emitter colour ('red dimmer') is the
// emitter's.
constexpr const char16_t *Dimmer = u"dimmer|dimmers|dim|dimming|intensity|master|brightness|"
                                   u"total dimming|总调光|總調光|调光|調光|亮度|光强|光強|"
                                   u"dimmen|helligkeit|intensität|gradateur|intensité|"
                                   u"luminosité|atenuador|dimmer|intensidad|brillo|regolatore|"
                                   u"intensità|luminosità";
// Alone gives Effect near the end; with Colour a colour macro, with Rotation an effect rotation,
// with SpeedWords an effect speed.
constexpr const char16_t *Effects = u"effect|effects|animation|效果|特效|effekt|effekte|effet|"
                                    u"effets|efecto|efectos|effetto|effetti";
// Alone an Effect; with SpeedWords an effect speed. Playback words are a separate Program row
// placed before it.
constexpr const char16_t *Programs = u"program|programs|programme|programmes|programm|prog|"
                                     u"程序|程式|programm|"
                                     u"programme|programa|programma";
// Built-in shows and sound modes, which the libraries call effects.
constexpr const char16_t *Automatic
    = u"auto|automatic|self-propelled|self propelled|self-running|built-in|built in|sound|"
      u"sound active|sound control|music|voice|chase|chases|sensitivity|自走|自动|自動|内置|"
      u"內置|声控|聲控|声音|聲音|音乐|音樂|灵敏度|靈敏度|automatik|musik|ton|empfindlichkeit|"
      u"automatique|son|sensibilité|automático|sonido|música|sensibilidad|automatico|suono|"
      u"musica|sensibilità";
// Alone a weak Effect at the very end; with Automatic an Effect, with a feature word Maintenance.
// The reader also uses it, through namesMode, to spot headings.
constexpr const char16_t *ModeWords = u"mode|modes|模式|modus|modo|modalità|personality";
// What a channel sets up rather than shows: a setting of its feature, never a look.
constexpr const char16_t *Settings
    = u"curve|curves|response|calibration|correction|control|controls|"
      u"function|functions|settings|setting|special|maintenance|reset|lamp|曲线|曲線|校准|"
      u"校準|校正|设置|設定|控制|功能|特殊|复位|復位|重置|灯泡|燈泡|kurve|"
      u"kalibrierung|korrektur|einstellung|einstellungen|steuerung|kontrolle|funktion|lampe|"
      u"courbe|calibrage|réglage|réglages|contrôle|fonction|réinitialisation|curva|"
      u"calibración|corrección|ajuste|función|reinicio|lámpara|calibrazione|correzione|"
      u"regolazione|controllo|funzione|impostazioni|lampada";
// Parameters of an effect rather than a look of its own ("Strobe duration").
constexpr const char16_t *Parameters = u"duration|density|length|width|时长|時長|密度|宽度|"
                                       u"寬度|dauer|dichte|durée|densité|duración|densidad|"
                                       u"durata|densità";
// What a colour correction or temperature says: no single emitter, no wheel.
constexpr const char16_t *Correction
    = u"cto|ctb|ctc|cct|color temperature|colour temperature|temperature|kelvin|hue|"
      u"saturation|tint|g/m|green-magenta|magenta-green|color point|colour point|white "
      u"point|cie|colorspace|color space|"
      u"colour space|色温|色溫|色调|色調|饱和度|"
      u"飽和度|farbtemperatur|farbton|sättigung|température de couleur|teinte|saturation|"
      u"temperatura de color|tono|saturación|temperatura colore|tonalità|saturazione";

// Keep docs/chart-import.md in step. More specific rows come first: "Pan/Tilt speed" before
// "Pan", "Gobo rotation" before "Gobo", "Colour macro" before "Colour".
constexpr auto Rows = std::to_array<KindWords>({
    { K::Nothing, E::None, S::Sure,
        u"no function|not used|unused|reserved|none|nothing|dummy|无功能|無功能|预留|"
        u"保留|keine funktion|nicht belegt|ohne funktion|reserviert|sans fonction|non utilisé|"
        u"réservé|sin función|sin uso|reservado|nessuna funzione|non usato|riservato",
        nullptr, nullptr },
    // "Sound control" and "Sound mode" are effects; "Dimmer mode", "Pan mode" how a feature
    // works.
    { K::Effect, E::None, S::Sure, Automatic, Settings, nullptr },
    { K::Effect, E::None, S::Sure, Automatic, ModeWords, nullptr },
    // A shutter's own functions are the shutter ("Strobe functions", "Shutter, strobe, reset").
    { K::Maintenance, E::None, S::Sure, Settings, nullptr, Strobe },
    { K::Maintenance, E::None, S::Sure, ModeWords,
        u"dimmer|dimming|dim|pan|tilt|color|colour|strobe|shutter|zoom|focus|fan|display|led|"
        u"motor|调光|調光|颜色|顏色|频闪|頻閃|水平|垂直|风扇|風扇|显示|顯示|farbe|lüfter|anzeige|"
        u"couleur|ventilateur|affichage|ventilador|pantalla|colore|ventola",
        nullptr },
    { K::PanTiltSpeed, E::None, S::Sure, SpeedWords, Movement, nullptr },
    { K::PanTiltMacro, E::None, S::Sure, Macro, Movement, nullptr },
    { K::Shutter, E::None, S::Sure, Strobe, SpeedWords, nullptr },
    { K::EffectSpeed, E::None, S::Sure, SpeedWords, Programs, nullptr },
    { K::EffectSpeed, E::None, S::Sure, SpeedWords, Automatic, nullptr },
    { K::EffectSpeed, E::None, S::Sure, SpeedWords, Effects, nullptr },
    { K::EffectSpeed, E::None, S::Sure, SpeedWords, Macro, nullptr },
    // The speed of anything else but a rotation: no counterpart.
    { K::Speed, E::None, S::Weak, SpeedWords, nullptr, Rotation },
    { K::Pan, E::None, S::Sure,
        u"pan|x-axis|x axis|xaxis|horizontal|水平|x轴|x軸|水平旋转|水平旋轉|schwenk|schwenken|"
        u"panoramique|paneo|giro horizontal|panoramica|brandeggio",
        nullptr, nullptr },
    { K::Tilt, E::None, S::Sure,
        u"tilt|y-axis|y axis|yaxis|vertical|垂直|俯仰|y轴|y軸|垂直旋转|垂直旋轉|neigen|neigung|"
        u"kippen|inclinaison|inclinación|inclinazione",
        nullptr, nullptr },
    { K::ColourMixer, E::None, S::Sure, Correction, nullptr, nullptr },
    { K::ColourMixer, E::None, S::Sure,
        u"fade|crossfade|cross fade|xfade|fading|base|add|additive|渐变|漸變|überblendung|fondu|"
        u"fundido|dissolvenza",
        Colour, nullptr },
    { K::ColourMacro, E::None, S::Sure, Macro, Colour, nullptr },
    { K::ColourMacro, E::None, S::Sure, Presets, nullptr, nullptr },
    { K::ColourMacro, E::None, S::Sure, Effects, Colour, nullptr },
    { K::ColourMacro, E::None, S::Sure,
        u"color mix|colour mix|color mixing|colour mixing|virtual|混色|变色|變色|跳变|"
        u"farbmischung|mélange de couleurs|mezcla de colores|miscelazione colori",
        nullptr, nullptr },
    { K::WheelRotation, E::None, S::Sure, Rotation, Colour, nullptr },
    { K::ColourWheel, E::None, S::Sure, Colour, nullptr, nullptr },
    { K::ColourWheel, E::None, S::Sure, u"farbrad|farbrad*", nullptr, nullptr },
    { K::GoboRotation, E::None, S::Sure, Rotation, Gobo, nullptr },
    { K::GoboRotation, E::None, S::Sure, u"goborotation|gobodrehung|goborot|gobo-rotation|gobo rot",
        nullptr, nullptr },
    { K::GoboWheel, E::None, S::Sure, Gobo, nullptr, nullptr },
    { K::PrismRotation, E::None, S::Sure, Prism, Rotation, nullptr },
    { K::Prism, E::None, S::Sure, Prism, nullptr, nullptr },
    { K::Frost, E::None, S::Sure,
        u"frost|atomization|atomize|atomizing|diffusion|diffuser|雾化|霧化|柔光|frostfilter|"
        u"weichzeichner|givre|diffuseur|esmerilado|difusor|diffusore|diffusione",
        nullptr, nullptr },
    { K::Iris, E::None, S::Sure, u"iris|光圈|光阑|光闌|irisblende|iride|diaframma", nullptr,
        nullptr },
    { K::Focus, E::None, S::Sure,
        u"focus|调焦|調焦|聚焦|对焦|對焦|焦距|fokus|scharf|mise au point|foco|enfoque|fuoco|"
        u"messa a fuoco",
        nullptr, nullptr },
    { K::Zoom, E::None, S::Sure, u"zoom|变焦|變焦|光束角|beam angle", nullptr, nullptr },
    { K::Blade, E::None, S::Sure,
        u"blade|blades|framing|shaper|切割|刀片|blende|blenden|couteau|couteaux|cuchilla|"
        u"cuchillas|lama|lame",
        nullptr, nullptr },
    { K::EffectRotation, E::None, S::Sure, Effects, Rotation, nullptr },
    { K::LaserRotation, E::None, S::Sure, Laser, Rotation, nullptr },
    { K::Effect, E::None, S::Sure, Parameters, nullptr, nullptr },
    { K::Intensity, E::None, S::Sure, Brightness, Strobe, nullptr },
    // Emitters after the wheels ("Colour wheel red" is a wheel) and before the dimmer ("Red
    // dimmer" is red) and the strobe ("Strobe red" is the red of a strobe's emitters).
    { K::ColourIntensity, E::WarmWhite, S::Sure,
        u"warm white|warmwhite|ww|暖白|暖白光|warmweiß|warmweiss|blanc chaud|blanco cálido|"
        u"bianco caldo",
        nullptr, nullptr },
    { K::ColourIntensity, E::ColdWhite, S::Sure,
        u"cold white|cool white|coldwhite|coolwhite|cw|冷白|冷白光|kaltweiß|kaltweiss|"
        u"blanc froid|blanco frío|bianco freddo",
        nullptr, nullptr },
    { K::ColourIntensity, E::UV, S::Sure,
        u"uv|ultraviolet|ultra violet|ultra-violet|紫外|紫外线|紫外線|ultraviolett|ultravioleta|"
        u"ultravioletto",
        nullptr, nullptr },
    { K::ColourIntensity, E::Red, S::Sure, u"red|红|紅|红色|紅色|rot|rouge|rojo|rosso", nullptr,
        nullptr },
    { K::ColourIntensity, E::Green, S::Sure, u"green|绿|綠|绿色|綠色|grün|gruen|vert|verde",
        nullptr, nullptr },
    { K::ColourIntensity, E::Blue, S::Sure, u"blue|蓝|藍|蓝色|藍色|blau|bleu|azul|blu", nullptr,
        nullptr },
    { K::ColourIntensity, E::White, S::Sure, u"white|白|白色|weiß|weiss|blanc|blanco|bianco",
        nullptr, nullptr },
    { K::ColourIntensity, E::Amber, S::Sure, u"amber|琥珀|琥珀色|黄琥珀|ambre|ámbar|ambar|ambra",
        nullptr, nullptr },
    { K::ColourIntensity, E::Lime, S::Sure, u"lime|青柠|lindgrün|citron vert|lima", nullptr,
        nullptr },
    { K::ColourIntensity, E::Cyan, S::Sure, u"cyan|青|青色|cian|ciano", nullptr, nullptr },
    { K::ColourIntensity, E::Magenta, S::Sure, u"magenta|品红|品紅|洋红|洋紅", nullptr, nullptr },
    { K::ColourIntensity, E::Yellow, S::Sure, u"yellow|黄|黃|黄色|黃色|gelb|jaune|amarillo|giallo",
        nullptr, nullptr },
    { K::ColourIntensity, E::Other, S::Sure,
        u"orange|pink|purple|violet|indigo|橙|粉|紫|violett|rosa|viola|arancione|naranja", nullptr,
        nullptr },
    { K::Shutter, E::None, S::Sure, Strobe, nullptr, nullptr },
    { K::Laser, E::None, S::Sure, Laser, nullptr, nullptr },
    { K::Intensity, E::None, S::Sure, Dimmer, nullptr, nullptr },
    // The libraries call a fixture's macros effects.
    { K::Effect, E::None, S::Sure, Macro, nullptr, nullptr },
    { K::Show, E::None, S::Sure, u"show|shows|场景|場景|表演|scene|scenes|szene|scène|escena|scena",
        nullptr, nullptr },
    // Playing back what the user stored is a program; built-in programs are effects to the
    // libraries too.
    { K::Program, E::None, S::Sure,
        u"playmode|play mode|playback|wiedergabe|lecture|reproducción|riproduzione", nullptr,
        nullptr },
    { K::Effect, E::None, S::Sure, Programs, nullptr, nullptr },
    { K::Effect, E::None, S::Sure, Automatic, nullptr, nullptr },
    { K::FogOutput, E::None, S::Sure,
        u"fog|smoke|haze|hazer|pump|output|烟|煙|雾|霧|出雾|喷雾|nebel|dunst|brouillard|fumée|"
        u"humo|niebla|fumo|nebbia",
        nullptr, nullptr },
    { K::Fan, E::None, S::Sure,
        u"fan|fans|风扇|風扇|风机|風機|lüfter|ventilator|ventilateur|ventilador|ventola", nullptr,
        nullptr },
    { K::Effect, E::None, S::Sure, Effects, nullptr, nullptr },
    // Single letters last: "Dimmer A" is a dimmer.
    { K::Pan, E::None, S::Weak, u"x", nullptr, nullptr },
    { K::Tilt, E::None, S::Weak, u"y", nullptr, nullptr },
    { K::ColourIntensity, E::Red, S::Weak, u"r", nullptr, nullptr },
    { K::ColourIntensity, E::Green, S::Weak, u"g", nullptr, nullptr },
    { K::ColourIntensity, E::Blue, S::Weak, u"b", nullptr, nullptr },
    { K::ColourIntensity, E::White, S::Weak, u"w", nullptr, nullptr },
    { K::ColourIntensity, E::Amber, S::Weak, u"a", nullptr, nullptr },
    { K::Effect, E::None, S::Weak, ModeWords, nullptr, nullptr },
});

// Checked apart from the rows: a fine word sets Guess.fine and leaves the kind to the rest of the
// name, so 'pan fine' is Pan and fine.
constexpr const char16_t *Fine = u"fine|lsb|16-bit|16 bit|16bit|low byte|微调|微調|细调|細調|"
                                 u"精调|精調|fein|feinpositionierung|fin|fine|preciso|precisión";

// What ranges say, whatever the language.
constexpr const char16_t *NoFunction = u"no function|not used|unused|reserved|nothing|none|blank|"
                                       u"无功能|無功能|无效|無效|空|keine funktion|ohne funktion|"
                                       u"sans fonction|aucune|sin función|nessuna funzione";
// Short words such as 'on' or 'auf' match only whole, so 'function' does not read as open.
constexpr const char16_t *Open = u"open|opened|on|light on|full|white|no gobo|全开|全開|开|開|"
                                 u"常亮|开孔|開孔|白光|offen|auf|ouvert|ouverte|abierto|aperto";
// Likewise 'off' does not match inside 'offset'. On a shutter, Closed is tested before Open.
constexpr const char16_t *Closed = u"closed|close|blackout|off|dark|关|關|关闭|關閉|全关|黑|"
                                   u"geschlossen|zu|aus|fermé|fermée|cerrado|chiuso";
// A single CJK character such as '闪' matches inside any text holding it.
constexpr const char16_t *StrobeRange = u"strobe|strob*|flash|flashing|频闪|頻閃|闪|閃|blitz|"
                                        u"stroboskop|stroboscope|estrobo|stroboscopio|lampeggio";
// On a shutter a pulse word wins over every other range word.
constexpr const char16_t *Pulse = u"pulse|pulses|ramp|ramp up|ramp down|lightning|burst|脉冲|"
                                  u"脈衝|渐亮|渐暗|puls|impulsion|pulso|impulso";
constexpr const char16_t *Random = u"random|随机|隨機|zufall|zufällig|aléatoire|aleatorio|"
                                   u"casuale";
// speedOf tests this list before FastToSlow, so a text naming both reads as slow to fast.
constexpr const char16_t *SlowToFast = u"slow to fast|slow-fast|slow - fast|slow>fast|"
                                       u"slow->fast|slow→fast|由慢到快|慢到快|从慢到快|從慢到快|"
                                       u"慢-快|慢→快|langsam nach schnell|langsam-schnell|"
                                       u"lent à rapide|lent-rapide|lento a rápido|"
                                       u"lento-rápido|da lento a veloce|lento-veloce|"
                                       u"increasing|increase";
constexpr const char16_t *FastToSlow = u"fast to slow|fast-slow|fast - slow|fast>slow|"
                                       u"fast->slow|fast→slow|由快到慢|快到慢|从快到慢|從快到慢|"
                                       u"快-慢|快→慢|schnell nach langsam|schnell-langsam|"
                                       u"rapide à lent|rapide-lent|rápido a lento|"
                                       u"rápido-lento|da veloce a lento|veloce-lento|"
                                       u"decreasing|decrease";
constexpr const char16_t *Shake = u"shake|shaking|wobble|抖动|抖動|摇摆|搖擺|schütteln|wackeln|"
                                  u"secouer|agitar|vibrazione";
// On a wheel, tested after Shake and before randomness and rotation.
constexpr const char16_t *Scroll = u"rainbow|scroll|scrolling|flow|cycle|流水|彩虹|跑马|循环|"
                                   u"regenbogen|arc-en-ciel|arcoíris|arcobaleno";
// Includes lamp words, so 'lamp on' on a channel that is no shutter or wheel is a Maintenance
// range.
constexpr const char16_t *Reset = u"reset|复位|復位|重置|lamp|灯泡|zurücksetzen|réinitialisation|"
                                  u"reinicio|ripristino";

// One row of the wheel colour table: alternatives in the same '|' form as the word lists, and the
// colour they give.
struct NamedColour
{
    const char16_t *words;
    Rgb rgb;
};

// The colours a wheel's slot may name, the longer names first ("light blue" before "blue").
// White is the open slot of a colour wheel.
constexpr auto Colours = std::to_array<NamedColour>({
    { u"light blue|浅蓝|淺藍|hellblau|bleu clair|azul claro|azzurro", 0x80C0FF },
    { u"light green|浅绿|淺綠|hellgrün|vert clair|verde claro|verde chiaro", 0x80FF80 },
    { u"red|红|紅|rot|rouge|rojo|rosso", 0xFF0000 },
    { u"green|绿|綠|grün|gruen|vert|verde", 0x00FF00 },
    { u"blue|蓝|藍|blau|bleu|azul|blu", 0x0000FF },
    { u"yellow|黄|黃|gelb|jaune|amarillo|giallo", 0xFFFF00 },
    { u"cyan|青|cian|ciano", 0x00FFFF },
    { u"magenta|品红|品紅|洋红", 0xFF00FF },
    { u"orange|橙|orangé|naranja|arancione", 0xFF8000 },
    { u"pink|粉|粉红|粉紅|rosa|rose", 0xFF80C0 },
    { u"purple|violet|紫|lila|violett|morado|viola", 0x8000FF },
    { u"amber|琥珀|ambre|ámbar|ambra", 0xFFBF00 },
    { u"cto|warm|暖", 0xFFC080 },
    { u"ctb", 0xC0D8FF },
    { u"uv|紫外", 0x6000FF },
});

constexpr Rgb WhiteRgb = 0xFFFFFF;
// A colour wheel slot naming white is its open slot and gets WhiteRgb rather than an entry from
// Colours.
constexpr const char16_t *WhiteWords = u"white|白|weiß|weiss|blanc|blanco|bianco";

// Every word of a header line must be one of these.
constexpr const char16_t *HeaderWords
    = u"ch|chn|channel|channels|dmx|no|nr|number|function|functions|value|values|description|"
      u"name|range|mode|address|percent|%|通道|功能|数值|數值|值|说明|說明|描述|名称|名稱|"
      u"kanal|funktion|wert|werte|beschreibung|bereich|canal|fonction|valeur|valeurs|"
      u"description|nom|plage|función|valor|valores|descripción|nombre|rango|canale|funzione|"
      u"valore|valori|descrizione|nome|intervallo";
// At least one word of a header line must be one of these, so 'value description' alone is no
// header.
constexpr const char16_t *ChannelHeader
    = u"ch|chn|channel|dmx|通道|kanal|canal|canale|function|功能|funktion|fonction|función|"
      u"funzione";

// Characters in the ranges tested here, and every surrogate half and so every character beyond the
// BMP, count as CJK: they make no word edges and their words match anywhere.
bool isCjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0xFF00 && u <= 0xFFEF) || c.isSurrogate();
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() && !isCjk(c);
}

bool hasOne(QStringView text, QStringView word)
{
    // 'strob*' loses its star and then needs only a free start, not a free end.
    const bool prefix = word.endsWith(u'*');
    if (prefix)
        word.chop(1);
    // An empty alternative matches nothing.
    if (word.isEmpty())
        return false;
    // Scripts written without blanks have no word edges to find.
    const bool anywhere = isCjk(word.front());
    // Every occurrence is tried: in 'expand pan' the 'pan' inside 'expand' fails its edges and the
    // later one passes.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (anywhere)
            return true;
        const qsizetype after = at + word.size();
        const bool freeBefore = at == 0 || !isWordCharacter(text[at - 1]);
        const bool freeAfter = prefix || after == text.size() || !isWordCharacter(text[after]);
        if (freeBefore && freeAfter)
            return true;
    }
    return false;
}

// A number stuck to a word ("Red1", "Gobo2", "CH5") stands apart from it.
QString apart(QStringView text)
{
    // A blank goes between a non-CJK letter and a digit after it, only in that order: 'red1'
    // becomes 'red 1' and 'ch5' 'ch 5', while '5ch' and '红1' stay, so 'red' gets its word edge.
    QString spaced;
    spaced.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && text[i].isDigit() != text[i - 1].isDigit() && text[i - 1].isLetter()
            && !isCjk(text[i - 1]))
            spaced += u' ';
        spaced += text[i];
    }
    return spaced;
}

Speed speedOf(QStringView text)
{
    if (hasChartWord(text, SlowToFast))
        return Speed::SlowToFast;
    if (hasChartWord(text, FastToSlow))
        return Speed::FastToSlow;
    return Speed::Unspecified;
}

// The colour of each part of a slot's text: "Red / Green" is a split slot of two, "Light blue"
// one colour.
QList<Rgb> coloursOf(const QString &text)
{
    // Parts split at '/', '+', '&', '、', '和' or a joining word between blanks; the text is folded,
    // so ' and ' matches any case.
    static const QRegularExpression parts(QStringLiteral("[/+&、和]| and | und | et | y | e "));
    QList<Rgb> found;
    for (const QString &part : text.split(parts, Qt::SkipEmptyParts)) {
        // The first matching entry ends the part, so 'light blue' gives only its own colour, not
        // blue too; a part naming no colour adds nothing, and the list may end up empty.
        for (const NamedColour &colour : Colours) {
            if (hasChartWord(part, colour.words)) {
                found << colour.rgb;
                break;
            }
        }
    }
    return found;
}

// Only colour and gobo wheels have slots; their rotation channels are other kinds.
bool isWheel(ChannelKind kind)
{
    return kind == K::ColourWheel || kind == K::GoboWheel;
}

} // namespace

// The Rows table in its priority order, for callers outside this file.
std::span<const KindWords> kindWords()
{
    return Rows;
}

QString folded(QStringView text)
{
    // NFKC maps full-width and compatibility forms to plain ones ('ＣＨ１' to 'CH1') before
    // lower-casing; the word lists are lower case to match.
    return text.toString().normalized(QString::NormalizationForm_KC).toLower();
}

bool hasChartWord(QStringView foldedText, const char16_t *alternatives)
{
    const QStringView all(alternatives);
    // Stops at the first alternative found.
    for (const QStringView word : all.tokenize(u'|')) {
        if (hasOne(foldedText, word))
            return true;
    }
    return false;
}

Guess guessChannel(QStringView name)
{
    // Folding before apart means 'Red1' and 'ＲＥＤ１' both become 'red 1'.
    const QString text = apart(folded(name));
    Guess guess;
    guess.fine = hasChartWord(text, Fine);
    for (const KindWords &row : Rows) {
        // A row fits when a word occurs, its also-list (if set) occurs too and its unless-list (if
        // set) does not. 'pan/tilt speed' fits PanTiltSpeed before Pan is reached; 'strobe speed'
        // fits Shutter through Strobe with SpeedWords.
        if (hasChartWord(text, row.words) && (!row.also || hasChartWord(text, row.also))
            && (!row.unless || !hasChartWord(text, row.unless))) {
            guess.kind = row.kind;
            guess.colour = row.colour;
            guess.sureness = row.sureness;
            return guess;
        }
    }
    // With no fitting row the guess keeps Guess's defaults, fine flag aside.
    return guess;
}

Capability guessRange(int min, int max, const QString &text, ChannelKind channel)
{
    using C = CapabilityKind;
    Capability c;
    c.min = min;
    c.max = max;
    c.text = text.simplified();
    // The shown text is only simplified; matching uses a folded, digit-split copy. Speed and
    // randomness are read once, for the kind and as flags on the range.
    const QString words = apart(folded(c.text));
    c.speed = speedOf(words);
    c.random = hasChartWord(words, Random);
    const auto kind = [&]() -> CapabilityKind {
        // 'no function' text is Nothing on any channel kind, before any other test.
        if (hasChartWord(words, NoFunction))
            return C::Nothing;
        // On a shutter the tests run pulse, strobe (or any speed direction or randomness), closed,
        // open: '0-9 closed' is ShutterClosed, '10-99 slow to fast' Strobe, '100-255 open'
        // ShutterOpen.
        if (channel == K::Shutter || channel == K::StrobeSpeed) {
            if (hasChartWord(words, Pulse))
                return C::Pulse;
            if (hasChartWord(words, StrobeRange) || c.speed != Speed::Unspecified || c.random)
                return C::Strobe;
            if (hasChartWord(words, Closed))
                return C::ShutterClosed;
            if (hasChartWord(words, Open))
                return C::ShutterOpen;
            return C::Unknown;
        }
        // On a wheel, text without shake, scroll, random, rotation or speed words is a slot: 'red'
        // is WheelSlot, 'rotation slow to fast' WheelRotation.
        if (isWheel(channel)) {
            if (hasChartWord(words, Shake))
                return C::WheelShake;
            if (hasChartWord(words, Scroll))
                return C::WheelScroll;
            if (c.random)
                return C::WheelRandom;
            if (hasChartWord(words, Rotation) || c.speed != Speed::Unspecified)
                return C::WheelRotation;
            return C::WheelSlot;
        }
        if (hasChartWord(words, Reset))
            return C::Maintenance;
        // Dimmers and emitters give Intensity unless the range speaks of strobing.
        if (channel == K::Intensity || channel == K::ColourIntensity)
            return hasChartWord(words, StrobeRange) ? C::Strobe : C::Intensity;
        if (hasChartWord(words, Rotation))
            return C::Rotation;
        if (hasChartWord(words, SpeedWords) || c.speed != Speed::Unspecified)
            return C::Speed;
        if (channel == K::FogOutput)
            return C::FogOutput;
        // Program-like channels give Effect ranges for whatever text reaches here.
        if (channel == K::Program || channel == K::Show || channel == K::Effect
            || channel == K::EffectMacro || channel == K::ColourMacro)
            return C::Effect;
        return C::Unknown;
    };
    c.kind = kind();
    // Only slots get a name and an open flag; a colour wheel's open slot gets the single WhiteRgb,
    // another slot whatever coloursOf finds.
    if (c.kind == C::WheelSlot) {
        c.name = c.text;
        if (channel == K::ColourWheel) {
            c.open = hasChartWord(words, WhiteWords)
                || hasChartWord(words,
                    u"open|no color|"
                    u"no colour|开孔");
            c.colours = c.open ? QList<Rgb> { WhiteRgb } : coloursOf(words);
        } else {
            // On a gobo wheel the Open list decides, which includes 'white', plus 'no gobo'.
            c.open = hasChartWord(words, Open) || hasChartWord(words, u"no gobo|空白|无图案");
        }
    }
    return c;
}

bool isHeaderLine(QStringView foldedLine)
{
    // Words are runs of letters and '%'; digits, blanks and punctuation only end them. 'ch
    // function  value' is a header, 'pan  0-255' is not ('pan' is no header word), and a CJK run
    // like '通道功能' passes since its words match anywhere.
    bool any = false;
    QString word;
    const auto take = [&] {
        // An empty word, from separators in a row, neither passes nor fails the line.
        if (word.isEmpty())
            return true;
        const bool known = hasChartWord(word, HeaderWords);
        any = any || hasChartWord(word, ChannelHeader);
        word.clear();
        return known;
    };
    for (QChar c : foldedLine) {
        if (c.isLetter() || c == u'%') {
            word += c;
        } else if (!take()) {
            return false;
        }
    }
    // The last word has no separator after it, so it is checked here; a line of digits alone has
    // no word and fails on any.
    return take() && any;
}

bool namesMode(QStringView foldedText)
{
    // Finds a mode word anywhere, so 'mode 2' and 'dmx mode' both name one; takeHeading adds its
    // own length and shape checks.
    return hasChartWord(foldedText, ModeWords);
}

} // namespace qx7::Import::Chart
