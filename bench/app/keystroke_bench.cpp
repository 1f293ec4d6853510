// Time from a key event in txtInput to both glyph panes repainted, over real words
// typed into a running practice run of the main window.
//
//   keystroke_bench [WORD_FILE] [KEYSTROKES]
//
// WORD_FILE holds one romanized word per line; without it the lessons beside the
// program are typed. Each keystroke is one key press sent to txtInput (the typing check
// converts and draws the input, and a finished word brings the next one), followed by a
// synchronous repaint of Picture1 and Picture2. Every seventh word gets one wrong letter
// and a Backspace first, as a learner's would.
#include "Form1.h"
#include "practice/qtext.h"
#include "controls/ImageBox.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "figures.h"
#include "desktopservices.h"
#include "dialoganswers.h"
#include "fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include "core/controls.h"

using core::layout::Row;


namespace {

QStringList readWords(const QStringList &files)
{
    QStringList words;
    for (const QString &name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QString w = QString::fromUtf8(f.readLine()).trimmed();
            if (!w.isEmpty() && !w.contains(u' '))
                words << w;
        }
    }
    return words;
}

int qtKeyFor(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return Qt::Key_A + (c.unicode() - u'a');
    if (c >= u'A' && c <= u'Z')
        return Qt::Key_A + (c.unicode() - u'A');
    if (c == u'\'')
        return Qt::Key_Apostrophe;
    return Qt::Key_unknown;
}

// Counts the paint events of the glyph panes, to show that every keystroke repainted both.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void press(QWidget *target, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installTutorFonts();

    const QStringList args = app.arguments();
    QStringList sources;
    if (args.size() > 1) {
        sources << args[1];
    } else {
        const QDir bin(QCoreApplication::applicationDirPath());
        for (const QString &name : bin.entryList({QStringLiteral("[0-9][0-9] *.txt")}, QDir::Files, QDir::Name))
            sources << bin.filePath(name);
    }
    const int keystrokes = args.size() > 2 ? args[2].toInt() : 1000;
    const QStringList words = readWords(sources);
    if (words.isEmpty() || keystrokes <= 0) {
        std::fprintf(stderr, "no words to type (give a word file, or build the lessons)\n");
        return 1;
    }

    QTemporaryDir dir;
    // The window's Open File dialog is answered with the word file at each start, the score
    // box at the end of the file with OK.
    DialogAnswers answers;
    const QString path = dir.filePath(QStringLiteral("bench.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(words.join(u'\n').toUtf8() + '\n');
    }
    DesktopServices services;
    Form1 form(services);
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    answers.files << path;
    emit form.control<Row::ImgStart>()->click();
    QCoreApplication::processEvents();

    PaintCounter counter;
    form.control<Row::Picture1>()->installEventFilter(&counter);
    form.control<Row::Picture2>()->installEventFilter(&counter);

    std::vector<double> ms;
    ms.reserve(size_t(keystrokes));
    int wordsPresented = 0;
    bool mistakeMade = false;
    auto timed = [&](int key, const QString &text) {
        const auto t0 = std::chrono::steady_clock::now();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.control<Row::txtInput>(), &down);
        form.control<Row::Picture1>()->repaint();
        form.control<Row::Picture2>()->repaint();
        const auto t1 = std::chrono::steady_clock::now();
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.control<Row::txtInput>(), &up);
        // The key that ends the file waits for the score box to be closed: that time is
        // the learner's, not the keystroke's.
        if (!form.run().bOver2)
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    };

    int16_t lastTypes = -1;
    while (int(ms.size()) < keystrokes) {
        if (form.run().bOver2) {
            answers.files << path;
            emit form.control<Row::ImgStart>()->click();
            continue;
        }
        if (form.run().Types != lastTypes) {
            lastTypes = form.run().Types;
            ++wordsPresented;
            mistakeMade = false;
        }
        const QString typed = form.control<Row::txtInput>()->text();
        if (!mistakeMade && wordsPresented % 7 == 0 && typed.size() == 1 && practice::qs(form.run().Temp).size() > 1) {
            timed(Qt::Key_Q, QStringLiteral("q"));
            timed(Qt::Key_Backspace, QString());
            mistakeMade = true;
            continue;
        }
        const QChar next = practice::qs(form.run().Temp).at(typed.size());
        timed(qtKeyFor(next), QString(next));
    }
    press(form.control<Row::txtInput>(), Qt::Key_Escape, QString());

    const Figures f = figuresOf(ms);
    std::printf("keystroke to both glyph panes repainted (%s, %zu keystrokes, %d words of %lld)\n",
                qPrintable(QGuiApplication::platformName()), ms.size(), wordsPresented,
                static_cast<long long>(words.size()));
    std::printf("  median %.3f ms   p99 %.3f ms   mean %.3f ms   max %.3f ms\n", f.median, f.p99,
                f.mean, f.max);
    std::printf("  glyph pane paint events per keystroke: %.2f\n", double(counter.paints) / double(ms.size()));
    std::printf("  targets: median < 2 ms %s, p99 < 10 ms %s\n", f.median < 2 ? "met" : "NOT met",
                f.p99 < 10 ? "met" : "NOT met");
    return 0;
}
