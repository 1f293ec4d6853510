// Draws every picture of the tutor's two windows at its exact pixel size.
//
//   art-generator --font TTF --library SO OUTDIR          write all pictures into OUTDIR
//   art-generator --check DIR                             verify the pictures in DIR
//   art-generator --font TTF --library SO --mock DIR OUT  compose a mock of the main
//                                                         window from DIR into OUT.png
//
// TTF is the tutor's display font Sorvane (Sorvane.ttf of the main build), SO the
// converter library Brontel (libBrontel.so); the Manchu word is drawn from the glyph
// codes the converter gives, with that font, as the tutor draws its script.
// Run it with QT_QPA_PLATFORM=offscreen; it needs no display.
// Geometry below is in window pixels, from the run core's layout in twips.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLibrary>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "brontel.h"
#include "core/layout.h"
#include "vector.h"

namespace {

// ---------------------------------------------------------------- palette

namespace ink {
const QColor skyTop(0x27, 0x5f, 0xa8);      // blue at the top of the main window
const QColor skyMid(0x86, 0xae, 0xdc);
const QColor skyBottom(0xf3, 0xf7, 0xfc);   // nearly white at the bottom
const QColor navy(0x1b, 0x3a, 0x66);        // text on light grounds
const QColor titleTop(0x3d, 0x80, 0xd4);    // title letters, gradient top
const QColor titleBottom(0x17, 0x3c, 0x78); // title letters, gradient bottom
const QColor red(0xc4, 0x2b, 0x22);         // the Manchu word, accents, the cross
const QColor green(0x2a, 0x9a, 0x43);       // the check mark
const QColor paleBlue(0xe4, 0xee, 0xfa);    // ground of check mark and cross
const QColor panelEdge(0x9c, 0xb8, 0xdc);   // thin edge around the white panels
const QColor buttonEdge(0x5a, 0x82, 0xb8);
} // namespace ink

// ---------------------------------------------------------------- layout (pixels)

// The windows' places come from the run core's layout (twips), in window pixels.
namespace layout = core::layout;

QRect pixels(const layout::Rect &r)
{
    return QRect(layout::pixels(r.left), layout::pixels(r.top), layout::pixels(r.width), layout::pixels(r.height));
}

// The background picture: as wide as the main window's client area, two pixels taller.
const int kWindowW = pixels(layout::kMainClient).width();
const int kWindowH = pixels(layout::kMainClient).height() + 2;

const QRect kPicture1 = pixels(layout::Picture1);
const QRect kPicture2 = pixels(layout::Picture2);
const QRect kHint = pixels(layout::Label1);
const QRect kInput = pixels(layout::txtInput);
const QRect kTime = pixels(layout::lbtime);
const QRect kSpeed = pixels(layout::lbshudu);
const QRect kScore = pixels(layout::lbZql);
const QPoint kStartButton = pixels(layout::ImgStart).topLeft();
const QPoint kAboutButton = pixels(layout::ImgAbout).topLeft();
const QPoint kMarkImage = pixels(layout::Image1).topLeft();   // Image2 stands there too
const QSize kButtonSize = pixels(layout::ImgStart).size();
const QSize kMarkSize = pixels(layout::Image1).size();
const QSize kTitleSize(298, 112);   // inside the About window's bordered aboutImage1
// Letter blocks: from the top of the first down to below lb12 (its caption is taller
// than its stored rectangle), 16 pixels wide as their caption draws. The strip behind
// them stays plain.
const QRect kBlockStrip(layout::pixels(layout::kBlockLeft), layout::pixels(layout::kBlockTops.front()), 16, 160);

// Manchu "manju", the name of the script, as the learner types it.
const char kManchuWord[] = "manju";
// The tutor turns its display font by an escapement of 270 degrees (counter-clockwise,
// y up), i.e. Qt's rotate(-270): the script runs from top to bottom.
constexpr qreal kScriptRotation = -270.0;
const QString kTitleText = QStringLiteral("Velmora");
const QString kSubtitle = QString::fromUtf16(u"满文打字练习");

// ---------------------------------------------------------------- fonts

struct Faces {
    QString latin;     // title letters
    QString ming;      // Chinese texts, a Ming/Song face
    QRawFont manchu;   // Sorvane, the tutor's display font, at kManchuPx
    QString manchuCodes; // glyph codes of kManchuWord, one character per glyph
};

// Where the Manchu word comes from: the display font file and the converter library.
struct ManchuInputs {
    QString font;
    QString library;
};

constexpr qreal kManchuPx = 200;

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "art-generator: %s\n", qPrintable(what));
    std::exit(1);
}

QString loadFace(const QString &file, const QString &preferred)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        fail(QStringLiteral("cannot load font file %1").arg(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    for (const QString &f : families)
        if (f == preferred)
            return f;
    if (families.isEmpty())
        fail(QStringLiteral("no family in %1").arg(file));
    return families.first();
}

// Sorvane from its file, without the font database: the same family name installed on
// the machine cannot stand in for it.
QRawFont loadManchuFont(const QString &file)
{
    if (file.isEmpty())
        fail(QStringLiteral("no display font given (--font path/to/Sorvane.ttf)"));
    if (!QFile::exists(file))
        fail(QStringLiteral("display font %1 does not exist (build the target sorvane_font)").arg(file));
    QRawFont raw(file, kManchuPx, QFont::PreferNoHinting);
    if (!raw.isValid())
        fail(QStringLiteral("cannot load font file %1").arg(file));
    if (raw.familyName() != QLatin1String("Sorvane"))
        fail(QStringLiteral("%1 holds the family %2, not Sorvane").arg(file, raw.familyName()));
    return raw;
}

// The glyph codes of kManchuWord from the converter's fQuorrin.
QString convertWord(const QString &library)
{
    if (library.isEmpty())
        fail(QStringLiteral("no converter library given (--library path/to/libBrontel.so)"));
    if (!QFile::exists(library))
        fail(QStringLiteral("converter library %1 does not exist (build the target Brontel)").arg(library));
    QLibrary lib(library);
    if (!lib.load())
        fail(QStringLiteral("cannot load %1: %2").arg(library, lib.errorString()));
    using Convert = const char *(BRONTEL_CALL *)(const char *, int32_t *);
    const auto convert = reinterpret_cast<Convert>(lib.resolve("fQuorrin"));
    if (!convert)
        fail(QStringLiteral("%1 has no fQuorrin: %2").arg(library, lib.errorString()));
    int32_t words = 0;
    const char *codes = convert(kManchuWord, &words);
    const QByteArray bytes = codes ? QByteArray(codes) : QByteArray();
    if (bytes.isEmpty() || words != 1 || bytes.contains(' '))
        fail(QStringLiteral("fQuorrin(\"%1\") gave \"%2\" (%3 word(s)), not one word's glyph codes")
                 .arg(QLatin1String(kManchuWord), QString::fromLatin1(bytes)).arg(words));
    // The library stays loaded until the program ends; the codes are copied here anyway.
    return QString::fromLatin1(bytes);
}

Faces loadFaces(const ManchuInputs &inputs)
{
    Faces faces;
    faces.latin = loadFace(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf"),
                           QStringLiteral("Liberation Serif"));
    faces.ming = loadFace(QStringLiteral("/usr/share/fonts/truetype/arphic/uming.ttc"),
                          QStringLiteral("AR PL UMing CN"));
    faces.manchu = loadManchuFont(inputs.font);
    faces.manchuCodes = convertWord(inputs.library);

    // A missing glyph would silently become a box (or nothing) in the icon; refuse instead.
    for (QChar c : faces.manchuCodes)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e || !faces.manchu.supportsCharacter(c))
            fail(QStringLiteral("Sorvane has no glyph for the code 0x%1 of \"%2\"")
                     .arg(c.unicode(), 2, 16, QChar('0')).arg(faces.manchuCodes));
    QFont ming(faces.ming);
    const QRawFont rawMing = QRawFont::fromFont(ming);
    for (QChar c : kSubtitle + QString::fromUtf16(u"开始练习关于时间速度得分"))
        if (!rawMing.supportsCharacter(c))
            fail(QStringLiteral("%1 lacks %2").arg(faces.ming, QString(c)));
    return faces;
}

QFont pixelFont(const QString &family, qreal px, QFont::HintingPreference hinting = QFont::PreferNoHinting)
{
    QFont f(family);
    f.setPixelSize(qRound(px));
    f.setHintingPreference(hinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------- helpers

QImage newImage(QSize size, QColor fill)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(1.0);
    img.fill(fill);
    return img;
}

void beginPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// A soft shadow under a rounded rectangle: stacked translucent outlines.
void softShadow(QPainter &p, const QRectF &r, qreal radius, int spread, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = spread; i >= 1; --i) {
        QColor c(0x10, 0x2a, 0x50, alpha / spread);
        p.setBrush(c);
        const QRectF s = r.adjusted(-i * 0.5, -i * 0.5 + 1.0, i * 0.5, i * 0.5 + 1.5);
        p.drawRoundedRect(s, radius + i * 0.5, radius + i * 0.5);
    }
    p.restore();
}

// A white panel with rounded corners and a thin edge, a little larger than `inner`.
void whitePanel(QPainter &p, const QRect &inner, int margin, qreal radius)
{
    const QRectF r = QRectF(inner).adjusted(-margin, -margin, margin, margin);
    softShadow(p, r, radius, 5, 60);
    p.save();
    p.setPen(QPen(ink::panelEdge, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

// The Manchu word as an outline: Sorvane's glyphs for the converter's codes set one
// after another on their advances (one code, one glyph, no shaping), turned as the tutor
// turns its display font so that the script runs downwards, and scaled to fit `box`
// (centred).
QPainterPath manchuWordPath(const Faces &faces, const QRectF &box)
{
    const QList<quint32> glyphs = faces.manchu.glyphIndexesForString(faces.manchuCodes);
    const QList<QPointF> advances = faces.manchu.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    // Glyphs overlap where the letters join, and outlines overlap within a glyph: the
    // font's non-zero rule fills them whole (the even-odd default would cut the overlaps
    // out as white seams).
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(faces.manchu.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    if (path.isEmpty())
        fail(QStringLiteral("Sorvane draws nothing for \"%1\"").arg(faces.manchuCodes));
    path = QTransform().rotate(kScriptRotation).map(path);
    const QRectF b = path.boundingRect();
    const qreal scale = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// ---------------------------------------------------------------- title

// The program's name and subtitle. `onDark` draws the light variant for the blue top
// of the main window; otherwise the coloured letters on white of the About window.
void drawTitle(QPainter &p, const Faces &faces, QPointF origin, qreal letterPx, qreal subPx, bool onDark)
{
    QFont letters = pixelFont(faces.latin, letterPx);
    letters.setBold(true);
    letters.setItalic(true);
    const QFontMetricsF lm(letters);
    const qreal baseline = origin.y() + lm.ascent();
    QPainterPath word;
    word.addText(origin.x(), baseline, letters, kTitleText);
    const QRectF wb = word.boundingRect();

    p.save();
    p.setPen(Qt::NoPen);
    if (onDark) {
        p.setBrush(QColor(0x0c, 0x24, 0x4a, 90));
        p.drawPath(word.translated(1.2, 1.6));
        p.setBrush(Qt::white);
        p.drawPath(word);
    } else {
        p.setBrush(QColor(0xd4, 0xe3, 0xf5));
        p.drawPath(word.translated(2.0, 2.0));
        QLinearGradient g(wb.topLeft(), wb.bottomLeft());
        g.setColorAt(0.0, ink::titleTop);
        g.setColorAt(1.0, ink::titleBottom);
        p.setBrush(g);
        p.drawPath(word);
    }

    // A red rule under the letters, fading out to the right.
    const qreal ruleY = baseline + lm.descent() * 0.55;
    const qreal ruleW = lm.horizontalAdvance(kTitleText);
    QLinearGradient rule(origin.x(), 0, origin.x() + ruleW, 0);
    const QColor ruleColour = onDark ? QColor(0xff, 0xff, 0xff) : ink::red;
    QColor faded = ruleColour;
    faded.setAlpha(0);
    rule.setColorAt(0.0, ruleColour);
    rule.setColorAt(0.7, ruleColour);
    rule.setColorAt(1.0, faded);
    p.setBrush(rule);
    p.drawRect(QRectF(origin.x() + 2, ruleY, ruleW, onDark ? 1.0 : 2.0));

    // Subtitle, spaced out under the rule.
    QFont sub = pixelFont(faces.ming, subPx, QFont::PreferFullHinting);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, subPx * 0.28);
    p.setFont(sub);
    p.setPen(onDark ? QColor(0xea, 0xf2, 0xfc) : ink::navy);
    const QFontMetricsF sm(sub);
    p.drawText(QPointF(origin.x() + 3, ruleY + 4 + sm.ascent()), kSubtitle);
    p.restore();
}

void paintTitle(QPainter &p, const Faces &faces)
{
    p.fillRect(QRect(QPoint(0, 0), kTitleSize), Qt::white);
    // Emblem: the word "manju" in Manchu script, as on the icon, its strokes a little
    // heavier to stand beside the bold letters.
    p.setPen(Qt::NoPen);
    p.setBrush(ink::red);
    // The group of emblem and letters is centred across the picture.
    QFont letters = pixelFont(faces.latin, 60);
    letters.setBold(true);
    letters.setItalic(true);
    const qreal group = 40 + QFontMetricsF(letters).horizontalAdvance(kTitleText);
    const qreal left = std::floor((kTitleSize.width() - group) / 2);
    p.drawPath(manchuWordPath(faces, QRectF(left, 14, 26, 84)));
    drawTitle(p, faces, QPointF(left + 40, 6), 60, 17, false);
}

QImage makeTitle(const Faces &faces)
{
    QImage img = newImage(kTitleSize, Qt::white);
    QPainter p(&img);
    beginPainter(p);
    paintTitle(p, faces);
    p.end();
    return img;
}

// ---------------------------------------------------------------- main window

void paintBackground(QPainter &p, const Faces &faces)
{
    const QRect window(0, 0, kWindowW, kWindowH);
    QLinearGradient sky(0, 0, 0, kWindowH);
    sky.setColorAt(0.0, ink::skyTop);
    sky.setColorAt(0.42, ink::skyMid);
    sky.setColorAt(0.85, ink::skyBottom);
    sky.setColorAt(1.0, ink::skyBottom);
    p.fillRect(window, sky);

    // A faint glow behind the title; nothing near the buttons at the top right.
    QRadialGradient glow(QPointF(90, 20), 170);
    glow.setColorAt(0.0, QColor(255, 255, 255, 46));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(window, glow);

    drawTitle(p, faces, QPointF(20, 6), 38, 13, true);

    // A plain rail behind the column of white letter blocks, so that they stay visible
    // where the ground turns pale; the first glyph pane overlaps its right side.
    {
        const QRectF rail(kBlockStrip.left() - 4, kBlockStrip.top() - 4, 26, kBlockStrip.height() + 8);
        QLinearGradient g(rail.topLeft(), rail.bottomLeft());
        g.setColorAt(0.0, QColor(0x3f, 0x73, 0xb8));
        g.setColorAt(1.0, QColor(0x6d, 0x96, 0xcc));
        softShadow(p, rail, 5, 4, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(rail, 5, 5);
    }

    // Glyph panes at the left, hint and input fields at the right.
    whitePanel(p, kPicture1, 3, 6);
    whitePanel(p, kPicture2, 3, 6);
    whitePanel(p, kHint, 3, 6);
    whitePanel(p, kInput, 3, 6);

    // Status row: a light band with the three captions.
    const QRectF band(28, kTime.top() - 5, kScore.right() + 10 - 28, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(band, 6, 6);
    QFont captions = pixelFont(faces.ming, 14, QFont::PreferFullHinting);
    p.setFont(captions);
    p.setPen(ink::navy);
    const QFontMetricsF cm(captions);
    const auto caption = [&](const QString &text, const QRect &label) {
        const qreal w = cm.horizontalAdvance(text);
        // On the label's baseline: its font is 14 px too and starts at its top.
        p.drawText(QPointF(label.left() - 6 - w, label.top() + cm.ascent()), text);
    };
    caption(QString::fromUtf16(u"时间"), kTime);
    caption(QString::fromUtf16(u"速度"), kSpeed);
    caption(QString::fromUtf16(u"得分"), kScore);
}

QImage makeBackground(const Faces &faces)
{
    QImage img = newImage(QSize(kWindowW, kWindowH), Qt::white);
    QPainter p(&img);
    beginPainter(p);
    paintBackground(p, faces);
    p.end();
    return img;
}

// A light button face over the background at the button's own place, so the corners
// outside its rounded outline blend in.
void paintButton(QPainter &p, const Faces &faces, const QString &text)
{
    const QRectF face = QRectF(QPointF(0, 0), kButtonSize).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(0, 0, 0, kButtonSize.height());
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.5, QColor(0xf1, 0xf6, 0xfc));
    g.setColorAt(1.0, QColor(0xd6, 0xe3, 0xf3));
    p.setPen(QPen(ink::buttonEdge, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(face, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawLine(QPointF(5, 1.5), QPointF(kButtonSize.width() - 5, 1.5));

    QFont f = pixelFont(faces.ming, 14, QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(ink::navy);
    p.drawText(QRectF(0, 0, kButtonSize.width(), kButtonSize.height() + 1), Qt::AlignCenter, text);
}

QImage makeButton(const QImage &background, QPoint at, const Faces &faces, const QString &text)
{
    QImage img = background.copy(QRect(at, kButtonSize)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    beginPainter(p);
    paintButton(p, faces, text);
    p.end();
    return img;
}

enum class Mark { Check, Cross };

void paintMark(QPainter &p, Mark mark)
{
    const QRectF card = QRectF(QPointF(0, 0), kMarkSize).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ink::panelEdge, 1.0));
    p.setBrush(ink::paleBlue);
    p.drawRoundedRect(card, 8, 8);

    QPainterPath stroke;
    if (mark == Mark::Check) {
        stroke.moveTo(15, 30);
        stroke.lineTo(26, 41);
        stroke.lineTo(46, 16);
    } else {
        stroke.moveTo(18, 16);
        stroke.lineTo(42, 41);
        stroke.moveTo(42, 16);
        stroke.lineTo(18, 41);
    }
    const QColor colour = mark == Mark::Check ? ink::green : ink::red;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stroke.translated(0, 1));
    p.setPen(QPen(colour, 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stroke);
}

QImage makeMark(const QImage &background, Mark mark)
{
    QImage img = background.copy(QRect(kMarkImage, kMarkSize)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    beginPainter(p);
    paintMark(p, mark);
    p.end();
    return img;
}

// ---------------------------------------------------------------- icon

QImage makeIcon(const Faces &faces, int size)
{
    QImage img = newImage(QSize(size, size), Qt::transparent);
    QPainter p(&img);
    beginPainter(p);
    const qreal margin = size / 32.0;
    const QPainterPath word = manchuWordPath(faces, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    // A line of the same red around the outline, a sixty-fourth of the size wide, makes
    // the strokes a little heavier, so that they stay solid when scaled down.
    p.setPen(QPen(ink::red, size / 64.0));
    p.setBrush(ink::red);
    p.drawPath(word);
    p.end();
    return img;
}

// The icon's master: every size of the program's icon is made from it during the build
// (app/art/icons.py).
constexpr int kIconMasterSize = 1024;

// ---------------------------------------------------------------- output

void save(const QImage &img, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(name);
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    const QImage out = jpeg ? img.convertToFormat(QImage::Format_RGB32) : img;
    if (!out.save(path, jpeg ? "JPEG" : "PNG", jpeg ? 95 : -1))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// The window pictures again as vector pictures, for the web page, which shows them at
// any scale on screens of any pixel density: vector/NAME.svg for each NAME.png or .jpg.
// The button faces and the marks have a clear ground outside their outlines there (the
// page draws the window's background under them).
void saveVector(const QString &dir, const QString &name, QSize size, const std::function<void(QPainter &)> &paint)
{
    VectorPicture picture(size);
    QPainter p(&picture);
    beginPainter(p);
    paint(p);
    p.end();
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture.svg()) < 0)
        fail(QStringLiteral("cannot write %1").arg(path));
}

void generateVector(const QString &dir, const Faces &faces)
{
    const QString vectorDir = QDir(dir).filePath(QStringLiteral("vector"));
    QDir().mkpath(vectorDir);
    saveVector(vectorDir, QStringLiteral("background.svg"), QSize(kWindowW, kWindowH),
               [&](QPainter &p) { paintBackground(p, faces); });
    saveVector(vectorDir, QStringLiteral("button-start.svg"), kButtonSize,
               [&](QPainter &p) { paintButton(p, faces, QString::fromUtf16(u"开始练习")); });
    saveVector(vectorDir, QStringLiteral("button-about.svg"), kButtonSize,
               [&](QPainter &p) { paintButton(p, faces, QString::fromUtf16(u"关 于")); });
    saveVector(vectorDir, QStringLiteral("check.svg"), kMarkSize, [](QPainter &p) { paintMark(p, Mark::Check); });
    saveVector(vectorDir, QStringLiteral("cross.svg"), kMarkSize, [](QPainter &p) { paintMark(p, Mark::Cross); });
    saveVector(vectorDir, QStringLiteral("title.svg"), kTitleSize, [&](QPainter &p) { paintTitle(p, faces); });
}

int generate(const QString &dir, const ManchuInputs &inputs)
{
    const Faces faces = loadFaces(inputs); // first: a missing input leaves nothing behind
    QDir().mkpath(dir);
    const QImage background = makeBackground(faces);
    save(background, dir, QStringLiteral("background.jpg"));
    save(makeButton(background, kStartButton, faces, QString::fromUtf16(u"开始练习")), dir,
         QStringLiteral("button-start.png"));
    save(makeButton(background, kAboutButton, faces, QString::fromUtf16(u"关 于")), dir,
         QStringLiteral("button-about.png"));
    save(makeMark(background, Mark::Check), dir, QStringLiteral("check.png"));
    save(makeMark(background, Mark::Cross), dir, QStringLiteral("cross.png"));
    save(makeIcon(faces, kIconMasterSize), dir, QStringLiteral("icon-master.png"));
    save(makeTitle(faces), dir, QStringLiteral("title.jpg"));
    generateVector(dir, faces);
    return 0;
}

// ---------------------------------------------------------------- check

struct Expected {
    const char *name;
    const char *format; // as QImageReader names it
    QSize size;
    bool transparentGround;
};

int check(const QString &dir)
{
    std::vector<Expected> expected = {
        {"background.jpg", "jpeg", QSize(kWindowW, kWindowH), false},
        {"button-start.png", "png", kButtonSize, false},
        {"button-about.png", "png", kButtonSize, false},
        {"check.png", "png", kMarkSize, false},
        {"cross.png", "png", kMarkSize, false},
        {"icon-master.png", "png", QSize(kIconMasterSize, kIconMasterSize), true},
        {"title.jpg", "jpeg", kTitleSize, false},
    };
    int faults = 0;
    const auto fault = [&faults](const QString &msg) {
        std::fprintf(stderr, "FAIL %s\n", qPrintable(msg));
        ++faults;
    };
    for (const Expected &e : expected) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(e.name));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format(); // from the file's content, not its name
        const QImage img = reader.read();
        if (img.isNull()) {
            fault(QStringLiteral("%1: %2").arg(path, reader.errorString()));
            continue;
        }
        if (format != e.format)
            fault(QStringLiteral("%1: stored as %2, expected %3").arg(path, QString::fromLatin1(format),
                                                                      QString::fromLatin1(e.format)));
        if (img.size() != e.size)
            fault(QStringLiteral("%1: %2x%3 pixels, expected %4x%5").arg(path).arg(img.width()).arg(img.height())
                      .arg(e.size.width()).arg(e.size.height()));
        if (e.transparentGround) {
            const QImage a = img.convertToFormat(QImage::Format_ARGB32);
            int clear = 0, inked = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb px = a.pixel(x, y);
                    if (qAlpha(px) == 0)
                        ++clear;
                    else if (qAlpha(px) > 200 && qRed(px) > 2 * qGreen(px) && qRed(px) > 2 * qBlue(px))
                        ++inked;
                }
            if (clear < a.width() * a.height() / 3)
                fault(QStringLiteral("%1: ground is not transparent").arg(path));
            if (inked < a.width() * a.height() / 16)
                fault(QStringLiteral("%1: too little red ink for the word").arg(path));
        }
    }
    std::printf("%d picture(s) checked, %d fault(s)\n", int(expected.size()), faults);
    return faults == 0 ? 0 : 1;
}

// ---------------------------------------------------------------- mock

// The main window as the learner would see it mid-word, composed from the pictures in
// `dir` with stand-ins for the controls; for checking placement by eye.
int mock(const QString &dir, const QString &out, const ManchuInputs &inputs)
{
    const Faces faces = loadFaces(inputs);
    const auto load = [&dir](const char *name) {
        QImage img(QDir(dir).filePath(QString::fromLatin1(name)));
        if (img.isNull())
            fail(QStringLiteral("cannot read %1").arg(QString::fromLatin1(name)));
        return img;
    };
    QImage img = load("background.jpg").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    beginPainter(p);
    p.drawImage(kStartButton, load("button-start.png"));
    p.drawImage(kAboutButton, load("button-about.png"));

    for (std::size_t i = 0; i < layout::kBlockTops.size(); ++i) {
        const QColor c = i < 3 ? QColor(0, 0xc0, 0) : i == 3 ? QColor(0xff, 0, 0) : QColor(Qt::white);
        p.fillRect(QRect(kBlockStrip.left(), layout::pixels(layout::kBlockTops[i]), kBlockStrip.width(), 12), c);
    }
    for (const QRect &pane : {kPicture1, kPicture2}) {
        p.fillRect(pane, Qt::white);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(pane).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(manchuWordPath(faces, QRectF(kPicture1.left() + 16, kPicture1.top() + 8, 30, 120)));
    p.drawPath(manchuWordPath(faces, QRectF(kPicture2.left() + 26, kPicture2.top() + 8, 30, 120)));
    p.drawImage(kMarkImage, load("check.png"));

    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(kInput).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::black);
    p.setFont(pixelFont(faces.ming, 24, QFont::PreferFullHinting));
    p.drawText(QRectF(kInput).adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("manj"));
    QFont times(QStringLiteral("Liberation Serif"));
    times.setPixelSize(24);
    p.setFont(times);
    p.drawText(kHint, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("manju"));
    p.setFont(pixelFont(faces.ming, 14, QFont::PreferFullHinting));
    p.drawText(kTime, Qt::AlignRight | Qt::AlignTop, QStringLiteral("0:00:07"));
    p.drawText(kSpeed, Qt::AlignRight | Qt::AlignTop, QStringLiteral("34 CPM"));
    p.drawText(kScore, Qt::AlignRight | Qt::AlignTop, QStringLiteral("100%"));
    p.end();
    if (!img.save(out))
        fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // --font PATH and --library PATH may stand anywhere; the rest picks the mode.
    QStringList args;
    ManchuInputs inputs;
    bool usage = false;
    const QStringList all = app.arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        const QString &a = all[i];
        if (a == QLatin1String("--font") || a == QLatin1String("--library")) {
            if (i + 1 >= all.size()) {
                usage = true;
                break;
            }
            (a == QLatin1String("--font") ? inputs.font : inputs.library) = all[++i];
        } else {
            args.append(a);
        }
    }
    if (!usage) {
        if (args.size() == 2 && args[0] == QLatin1String("--check"))
            return check(args[1]);
        if (args.size() == 3 && args[0] == QLatin1String("--mock"))
            return mock(args[1], args[2], inputs);
        if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
            return generate(args[0], inputs);
    }
    std::fprintf(stderr, "usage: art-generator --font Sorvane.ttf --library libBrontel.so OUTDIR\n"
                         "       art-generator --check DIR\n"
                         "       art-generator --font Sorvane.ttf --library libBrontel.so --mock DIR OUT.png\n");
    return 2;
}
