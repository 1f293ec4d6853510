// web_reference: what the Linux window draws, to hold the web edition against.
//
//   web_reference --panes DIR WORD...
//       For each word, DIR/WORD.png: the target pane Picture1 of the main window with the
//       word drawn as the window draws it; and DIR/codes.txt: "WORD<TAB>glyph codes".
//   web_reference --window FILE.png [WORD [TYPED]]
//       A picture of the main window (QT_SCALE_FACTOR=2 for 200 %), with WORD in Picture1
//       and TYPED in Picture2 when given, and the About window beside it as FILE-about.png.
#include "Form1.h"
#include "brontel.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/units.h"
#include "desktopservices.h"
#include "frmAbout.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include "core/controls.h"

using core::layout::Row;


namespace {

QString codesOf(const QString &word)
{
    int32_t count = 0;
    return QString::fromLatin1(fQuorrin(word.toLatin1().constData(), &count));
}

// The window's script display steps on a pane: cleared, RotFont selected, the pen at
// x = 50, y = 0, one line printed.
void drawInto(Form1 &form, controls::PictureBox *pane, const QString &codes)
{
    pane->cls();
    platform::DeviceContext &dc = pane->hDC();
    const platform::FontHandle kept = dc.selectFont(form.RotFont->Handle());
    pane->setCurrentX(50);
    pane->setCurrentY(0);
    pane->print(codes);
    dc.selectFont(kept);
}

int usage()
{
    std::fprintf(stderr, "usage: web_reference --panes DIR WORD... | --window FILE.png [WORD [TYPED]]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    setUpTutorApplication();
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();

    DesktopServices services;
    Form1 form(services);
    form.show();
    app.processEvents();

    if (args[0] == QLatin1String("--panes")) {
        const QDir dir(args[1]);
        QDir().mkpath(dir.path());
        QFile list(dir.filePath(QStringLiteral("codes.txt")));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream out(&list);
        for (const QString &word : args.mid(2)) {
            const QString codes = codesOf(word);
            drawInto(form, form.control<Row::Picture1>(), codes);
            if (!form.control<Row::Picture1>()->grab().toImage().save(dir.filePath(word + QStringLiteral(".png"))))
                return 1;
            out << word << '\t' << codes << '\n';
        }
        return 0;
    }
    if (args[0] == QLatin1String("--window")) {
        if (args.size() > 2) {
            drawInto(form, form.control<Row::Picture1>(), codesOf(args[2]));
            form.control<Row::lb1>()->setForeColor(controls::bgrColor(0x00C000));
        }
        if (args.size() > 3) {
            drawInto(form, form.control<Row::Picture2>(), codesOf(args[3]));
            for (int p = 1; p <= args[3].size() && p <= 12; ++p) {
                const bool right = p <= args[2].size() && args[2][p - 1] == args[3][p - 1];
                form.letterBlock(p)->setForeColor(controls::bgrColor(right ? 0x00C000 : 0x0000FF));
            }
            (args[3] == args[2] ? form.control<Row::Image1>() : form.control<Row::Image2>())->show();
        }
        app.processEvents();
        if (!form.grab().toImage().save(args[1]))
            return 1;
        frmAbout about(&form);
        about.show();
        app.processEvents();
        const QFileInfo f(args[1]);
        return about.grab().toImage().save(f.dir().filePath(f.completeBaseName() + QStringLiteral("-about.png"))) ? 0 : 1;
    }
    return usage();
}
