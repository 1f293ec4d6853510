// The Linux window's drawing of glyph panes, as pictures: each word converted by the
// converter library and drawn in a pane of Picture1's size exactly as the Qt window
// draws it (Sorvane at 36 pt turned by 270 degrees, the pen at x = 50, y = 0, shaped by
// HarfBuzz, so with the font's calt), black on white. The Windows edition's panes are
// compared with these pictures.
//
//   pane_reference --font Sorvane.ttf [--dpi 96] [--pane 1|2] --out DIR WORD...
//
// writes DIR/1.png, DIR/2.png, ... in the size of Picture1 (or Picture2).
#include "brontel.h"
#include "core/layout.h"
#include "core/logfont.h"
#include "platform/textdraw.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString fontFile, out;
    int dpi = 96;
    int paneNumber = 1;
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst(), value = args.takeFirst();
        if (option == QLatin1String("--font"))
            fontFile = value;
        else if (option == QLatin1String("--out"))
            out = value;
        else if (option == QLatin1String("--dpi"))
            dpi = value.toInt();
        else if (option == QLatin1String("--pane"))
            paneNumber = value.toInt();
    }
    if (fontFile.isEmpty() || out.isEmpty() || args.isEmpty() || dpi <= 0 || (paneNumber != 1 && paneNumber != 2)) {
        std::fputs("usage: pane_reference --font Sorvane.ttf [--dpi N] [--pane 1|2] --out DIR WORD...\n", stderr);
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(fontFile));
        return 1;
    }
    namespace layout = core::layout;
    const auto px = [dpi](int twips) { return int(std::lround(double(twips) * dpi / 1440.0)); };
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(core::emPixels(layout::kPaneFont, dpi));
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferQuality));
    const layout::Rect &rect = paneNumber == 1 ? layout::Picture1 : layout::Picture2;
    const QSize pane(px(rect.width), px(rect.height));
    const QPointF pen(std::lround(double(layout::kScriptX) * dpi / 96.0), std::lround(double(layout::kScriptY) * dpi / 96.0));

    for (int i = 0; i < args.size(); ++i) {
        std::int32_t words = 0;
        const QString codes = QString::fromLatin1(fQuorrin(args[i].toLatin1().constData(), &words));
        QImage image(pane, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        platform::drawTopAlignedText(painter, font, pen, -270.0, codes);
        painter.end();
        const QString file = out + QStringLiteral("/%1.png").arg(i + 1);
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
