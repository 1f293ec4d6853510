// Time from the program's start to the main window shown.
//
//   startup_bench [RUNS]
//
// Each run starts a fresh process: this program again, in its child role, which does
// what the tutor's main() does (application object, face substitutions, the embedded
// display font, Form1, show) and reports when Form1 first paints, then quits. Two
// figures per run: the wall time from starting the process to that report (process
// creation, loading the libraries, and everything main() does), and the time inside the
// child from entering main() to the first paint. One warm-up run is not counted.
#include "Form1.h"
#include "desktopservices.h"
#include "figures.h"
#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

const char kChildRole[] = "--child";

// Reports the first paint of the window it watches and ends the event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(Clock::time_point start) : m_start(start) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
            std::printf("shown %.3f\n", ms);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point m_start;
    bool m_seen = false;
};

int child(int argc, char *argv[], Clock::time_point start)
{
    QApplication app(argc, argv);
    setUpTutorApplication();
    DesktopServices services;
    Form1 form(services);
    FirstPaint watcher(start);
    form.installEventFilter(&watcher);
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const Clock::time_point start = Clock::now();
    if (argc > 1 && std::strcmp(argv[1], kChildRole) == 0)
        return child(argc, argv, start);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    std::vector<double> wall, inside;
    for (int i = 0; i <= runs; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const Clock::time_point t0 = Clock::now();
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildRole)});
        QByteArray line;
        while (!line.contains('\n') && p.waitForReadyRead(10000))
            line += p.readAllStandardOutput();
        const Clock::time_point t1 = Clock::now();
        p.waitForFinished(10000);
        if (!line.startsWith("shown ")) {
            std::fprintf(stderr, "the child did not report its window\n");
            return 1;
        }
        if (i == 0)
            continue;  // warm-up
        wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        inside.push_back(line.mid(6).trimmed().toDouble());
    }

    const Figures w = figuresOf(wall), in = figuresOf(inside);
    std::printf("start-up to the main window shown (%s, %d runs, each a new process)\n",
                qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("  process start to first paint: median %.1f ms   max %.1f ms\n", w.median, w.max);
    std::printf("  main() to first paint:        median %.1f ms   max %.1f ms\n", in.median, in.max);
    std::printf("  target: < 300 ms %s\n", w.median < 300 ? "met" : "NOT met");
    return 0;
}
