// The two windows' layout and fixed texts, shared by every edition: rectangles in twips
// (1/1440 inch; 15 twips to a pixel at 96 dots per inch) within the client area.
#ifndef TARNWICK_CORE_LAYOUT_H
#define TARNWICK_CORE_LAYOUT_H

#include <array>
#include <cmath>
#include <string_view>

namespace core::layout {

inline constexpr int kTwipsPerPixel = 15;
inline int pixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

struct Rect
{
    int left, top, width, height;   // twips
};

// ---- Form1, the main window ----
inline constexpr Rect kMainClient{0, 0, 9210, 5040};   // 614 x 336 pixels

inline constexpr Rect Picture2{1980, 1500, 1215, 2655};
inline constexpr Rect txtInput{4920, 3660, 3975, 495};
inline constexpr Rect Picture1{600, 1440, 915, 2715};
inline constexpr Rect Label2{6240, 1500, 2055, 315};      // hidden
inline constexpr Rect Image1{3480, 3360, 900, 855};       // check mark
inline constexpr Rect Image2{3480, 3360, 900, 855};       // cross
inline constexpr Rect ImgAbout{7500, 660, 1410, 330};
inline constexpr Rect ImgStart{5700, 660, 1410, 330};
inline constexpr Rect lbtime{1140, 4500, 735, 210};
inline constexpr Rect lbshudu{2760, 4500, 975, 255};
inline constexpr Rect lbZql{4620, 4500, 975, 255};
inline constexpr Rect lblianxi{7860, 6600, 2460, 1155};   // outside the client area
inline constexpr Rect Label1{4980, 2220, 3855, 555};      // the hint

// The letter blocks lb1..lb12: a column left of Picture1, each showing one step of it
// (the caption's cell is taller than the pitch; a pixel of the ground between blocks).
inline constexpr int kBlockLeft = 360, kBlockWidth = 1215, kBlockHeight = 180,
                     kBlockPitch = 196;
inline constexpr std::array<int, 12> kBlockTops = {1440, 1636, 1832, 2028, 2224, 2420,
                                                   2616, 2812, 3008, 3204, 3400, 3600};
inline constexpr char16_t kBlockCaption[] = u"█";

// Fonts: face, points, weight, character set.
struct Font
{
    std::u16string_view face;
    double points;
    int weight;
    int charset;
};
inline constexpr Font kWindowFont{u"宋体", 14.25, 400, 134};
inline constexpr Font kPaneFont{u"Sorvane", 36, 400, 0};
inline constexpr Font kInputFont{u"宋体", 18, 400, 134};
inline constexpr Font kStatusFont{u"宋体", 10.5, 400, 134};   // lbtime, lbshudu, lbZql
inline constexpr Font kBlockFont{u"宋体", 21.75, 400, 134};
inline constexpr Font kHintFont{u"Times New Roman", 18, 400, 0};
// The pen position of the script in a glyph pane, in pixels.
inline constexpr int kScriptX = 50, kScriptY = 0;
// The display font is turned by this much, counter-clockwise, so the script runs downwards.
inline constexpr int kScriptTurnDegrees = 270;
// The most characters the input box holds.
inline constexpr int kInputMaxLength = 32767;

// ---- frmAbout, the About window ----
inline constexpr char16_t kAboutCaption[] = u"About Pelquin";
inline constexpr Rect kAboutClient{0, 0, 8250, 4050};   // 550 x 270 pixels
inline constexpr Rect cmdOK{6060, 3120, 1260, 345};
inline constexpr Rect aboutLabel2{120, 3720, 4455, 255};     // contact line
inline constexpr Rect aboutLabel1{4920, 120, 3195, 2715};    // usage help
inline constexpr Rect aboutImage1{60, 60, 4530, 1740};       // title artwork, bordered
inline constexpr Rect lblDescription{120, 1920, 4245, 1710};
inline constexpr Font kDescriptionFont{u"MS Sans Serif", 9.75, 400, 0};
inline constexpr Font kDialogFont{u"宋体", 9, 400, 134};
inline constexpr char16_t kOkCaption[] = u"好";

// The usage help: the title and each item start a line of their own.
inline constexpr char16_t kHelpText[] =
    u"使用帮助：\n"
    u"1，打开练习文件，练习文件为文本格式，每行一个单词，可以自己随意编辑。\n"
    u"2，在输入框中输入左侧传统满文的满文罗马转写，如果输入正确，会在旁边打勾；错误则打叉。\n"
    u"3，软件有提示功能，可以按F1键开关，按一次F1键：提示功能开启，在输入框上方提示满文罗马转写；"
    u"再按一次，关闭提示。\n"
    u"4，单词若拼写正确，可以直接跳到下一个单词。不会拼写的单词可按ENTER键强行跳过。"
    u"按PageDown键可随时跳过当前单词。";
// The same help on a touch screen, whose keyboard has no F1, PageDown or Enter: the
// hint and the skip are the buttons 提示 and 跳过 there.
inline constexpr char16_t kTouchHelpText[] =
    u"使用帮助：\n"
    u"1，打开练习文件，练习文件为文本格式，每行一个单词，可以自己随意编辑。\n"
    u"2，在输入框中输入左侧传统满文的满文罗马转写，如果输入正确，会在旁边打勾；错误则打叉。\n"
    u"3，软件有提示功能，可以点“提示”键开关，点一次“提示”键：提示功能开启，在输入框上方提示满文罗马转写；"
    u"再点一次，关闭提示。\n"
    u"4，单词若拼写正确，可以直接跳到下一个单词。不会拼写的单词可点“跳过”键强行跳过。";
inline constexpr char16_t kDescriptionText[] =
    u"Velmora Version 1.0.0 Beta  满文通（Pelquin）\n"
    u"采用穆林德夫满文转写,字母ū在输入时请用v代替,s~用x代替。\n"
    u"特定字母写法为：k',g',h',ts',ts'i,dz,z~,sy,cy,jy。(z~输入时用z代替；输入' 时用半角字符) \n"
    u"本软件供满文学习者免费使用，欢迎转发。";
inline constexpr char16_t kContactText[] = u"发现问题请来信：velmora-help@example.org";

} // namespace core::layout

#endif
