/*
 * Holds the controller's fixed profile template as UTF-8 text and hands out each line in GBK,
 * without its line end. encodeAll() converts every line and checks that each reads back unchanged.
 * line() keeps the result in a function-local static, so the lines are encoded once, on the first
 * call, and every later call returns a reference into that same array. If encoding fails, the
 * exception leaves that first call to line() and nothing is cached.
 */
#include "profiletemplate.h"

#include "text/gbktext.h"

#include <QString>

#include <stdexcept>

namespace qx7::ProfileTemplate {

namespace {

// The template every profile starts from, as the controller expects it. The comments explain the
// columns to whoever edits a profile by hand; the controller reads none of them. Tabs and trailing
// blanks are part of the template and must stay byte for byte.
// clang-format off
constexpr const char *Lines[LineCount] = {
    "DMX CONTROLLER PROFILE   ;********", // 0
    "VERSIONS  VER1.0         ;********", // 1
    ";以上信息不用修改，灯库版本规划当前为1.0，后续有新规划时需要改动", // 2
    ";|----------------------------设备名称标志，不能改", // 3
    ";|     |----------------------设备名称开始位置", // 4
    ";|     |               |------设备名称结束位置，名字最大16个字符，不能超过此位置", // 5
    ";|     |               |", // 6
    "DEVICE  YYYYYYY", // 7
    "; |---------------------------设备通道数量标签，不能改", // 8
    "; |     |---------------------通道数量，最大不能超过36通道，与标签部分要有两个空格位置隔开", // 9
    "; |     |", // 10
    "CHANNEL  34", // 11
    "", // 12
    ";Red,//\t\t\t\t 'A'\t\t  //红色", // 13
    ";Green,//\t\t\t 'B'\t\t  //绿色", // 14
    ";Blue,//\t\t\t 'C'\t\t  //蓝色", // 15
    ";Amber,//\t\t\t 'D'\t\t  //琥珀色", // 16
    ";White,//                        'E'\t\t  //白色", // 17
    ";Cyan,//\t\t\t 'F'\t\t  //颜色 C", // 18
    ";Magenta,//\t\t\t 'G'\t\t  //颜色 M", // 19
    ";Yellow,//\t\t\t 'H'\t\t  //颜色 Y", // 20
    ";Color_Wheel,// \t\t 'I'\t\t  //色盘", // 21
    ";Iris,//\t\t         'J'\t\t  //彩虹", // 22
    ";Pan,//\t\t\t\t 'K'\t\t  //x轴", // 23
    ";Tilt,//\t\t\t 'L'\t\t  //y轴", // 24
    ";Pan_fine,//\t\t\t 'M'\t\t  //x轴微调", // 25
    ";Tilt_fine,//\t\t\t 'N'\t\t  //y轴微调", // 26
    ";Gobo ,//\t\t\t 'O'\t\t  //图形", // 27
    ";Gobo_Rotate,//\t\t         'P'\t\t  //图形旋转", // 28
    ";Frost,//\t\t\t 'Q'\t\t  //图形效果", // 29
    ";Focus,//\t\t\t 'R'\t\t  //聚焦", // 30
    ";Dimmer,//\t\t\t 'S'\t\t  //亮度", // 31
    ";Shutter,//\t\t\t 'T'\t\t  //闭光", // 32
    ";Prism,//\t\t\t 'U'\t\t  //凌镜", // 33
    ";Zoom,//\t\t\t 'V'\t\t  //放大", // 34
    ";Effect_Rotate,//\t\t 'W'\t\t  //效果旋转", // 35
    ";pan/tilt speed,//               'X'              //xy轴速度", // 36
    ";dimmer fine,//                  'Y'              //亮度微调", // 37
    ";p/t macro,//                    'Z'              //xy的宏", // 38
    ";undefine //\t\t         '0'\t\t  //未定义", // 39
    "", // 40
    ";通道表", // 41
    ";|---------------------------通道号1-36              灯具最多不能超过36个通道 ", // 42
    ";|   |-----------------------属性值", // 43
    ";|   |   |-------------------默认输出数值", // 44
    ";|   |   |", // 45
    ";|   |   |", // 46
    "DMX                ", // 47
    "", // 48
    "DMXEND", // 49
    "", // 50
    ";颜色表", // 51
    "", // 52
    ";|---------------------------颜色表标签", // 53
    ";|      |--------------------颜色表通道数量，最大24通道", // 54
    ";|      |    |---------------通道号", // 55
    ";|      |    |    |----------通道号", // 56
    ";|      |    |    |    |-----通道号", // 57
    ";|      |    |    |    |", // 58
    ";COLOUR   ;Colour ", // 59
    "                                     ", // 60
    "CEND", // 61
    "", // 62
    ";图形表", // 63
    "", // 64
    ";|---------------------------图形表标签", // 65
    ";|    |----------------------图形表通道数量，最大5通道", // 66
    ";|    |    |-----------------通道号", // 67
    ";|    |    |    |------------通道号", // 68
    ";|    |    |    |    |-------通道号", // 69
    ";|    |    |    |    |", // 70
    "GOBO  1    1   ;GOBO                                  ", // 71
    "GEND", // 72
    "", // 73
    ";内置程序表", // 74
    "", // 75
    ";|---------------------------内置程序表标签", // 76
    ";|    |----------------------内置程序表通道数量，最大1通道", // 77
    ";|    |    |-----------------通道地址", // 78
    ";|    |    |    |------------通道号", // 79
    ";|    |    |    |    |------通道号            最多12个show", // 80
    ";|    |    |    |    |                    ", // 81
    ";SHOW ;show                      如果没有SHOW功能,就在SHOW前面加;号         ", // 82
    "SHEND", // 83
    "", // 84
    ";频闪通道属性", // 85
    "", // 86
    ";|-----------------------------频闪通道属性标签", // 87
    ";|      |----------------------频闪通道数量，最大1通道", // 88
    ";|      |    |-----------------通道号", // 89
    ";|      |    |    ", // 90
    ";|      |    |    ", // 91
    ";|      |    |   ", // 92
    "STROBE  1    4;strobe", // 93
    ";|-----------------------------最慢速度值", // 94
    ";|    |------------------------最快速度值", // 95
    ";|    |   ", // 96
    ";|    |    ", // 97
    "0    255   ", // 98
    "STEND", // 99
    "", // 100
    "FEND", // 101
    "", // 102
    ";文件结束", // 103
    "", // 104
};
// clang-format on

std::array<QByteArray, LineCount> encodeAll()
{
    // Every entry starts as an empty QByteArray and is overwritten in order. The array is only
    // returned once all LineCount entries are filled.
    std::array<QByteArray, LineCount> encoded;
    for (int n = 0; n < LineCount; ++n) {
        // The literals hold the Chinese comment text as UTF-8 source bytes. Decoding them first
        // gives the GBK encoder characters rather than raw bytes.
        const QString text = QString::fromUtf8(Lines[n]);
        QByteArray bytes = Gbk::encode(text);
        // Decoding the encoded bytes and comparing them with the source text refuses any line
        // whose GBK bytes would not read back as written. This keeps a profile from ever being
        // built on a template that differs from Lines, byte for byte, once decoded.
        if (Gbk::decode(bytes) != text)
            throw std::runtime_error("profile template line cannot be encoded in GBK");
        // The encoded bytes are moved in, so each line's buffer is built once and not copied.
        encoded[static_cast<std::size_t>(n)] = std::move(bytes);
    }
    // Reached only when all 105 lines passed the round trip. A single bad line throws instead,
    // leaving no partly filled template behind.
    return encoded;
}

} // namespace

const QByteArray &line(int n)
{
    // The static is initialised on the first call, and C++ makes that initialisation thread-safe.
    // If encodeAll() throws, the static counts as not initialised, so the next call to line() runs
    // encodeAll() again.
    static const std::array<QByteArray, LineCount> encoded = encodeAll();
    return encoded.at(static_cast<std::size_t>(n));
}

} // namespace qx7::ProfileTemplate
