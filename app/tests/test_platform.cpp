// The layer over Qt: fonts made from request records, device contexts, text geometry,
// and the face substitutions.
#include "CLogFont.h"
#include "fonts.h"
#include "platform/devicecontext.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cstring>

using namespace platform;

namespace {

core::LogFont record(int height, int escapement, const char *face = "Liberation Sans")
{
    core::LogFont lf;
    lf.lfHeight = height;
    lf.lfEscapement = lf.lfOrientation = escapement;
    lf.lfWeight = 400;
    std::strncpy(lf.lfFaceName, face, core::kFaceNameSize - 1);
    return lf;
}

// Bounding box of the dark pixels of an image.
QRect inkBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage drawRun(const TextRun &run, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintTextRun(p, run);
    return img;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFaceSubstitutions(); }

    void recordToQFont()
    {
        core::LogFont lf = record(-48, 2700, "Sorvane");
        lf.lfWeight = 700;
        lf.lfItalic = 255;
        lf.lfOutPrecision = core::kOutTtOnlyPrecis;
        const QFont f = qFontFromLogFont(lf);
        QCOMPARE(f.pixelSize(), 48);
        QCOMPARE(f.family(), QStringLiteral("Sorvane"));
        QCOMPARE(f.weight(), QFont::Bold);
        QVERIFY(f.italic());
        QVERIFY(!f.underline());
        QVERIFY(f.styleStrategy() & QFont::ForceOutline);

        // A positive height is the cell: the em comes out smaller than it.
        const QFont cell = qFontFromLogFont(record(48, 0));
        QVERIFY(cell.pixelSize() > 30 && cell.pixelSize() < 48);
    }

    void handlesAreCountedAndNeverReused()
    {
        const int live = liveFontCount();
        const FontHandle a = createFont(record(-20, 0));
        const FontHandle b = createFont(record(-20, 2700));
        QVERIFY(a != 0 && b != 0 && a != b);
        QCOMPARE(liveFontCount(), live + 2);
        QCOMPARE(fontObject(b)->qtRotation(), -270.0);
        QVERIFY(deleteFont(a));
        QVERIFY(!deleteFont(a));
        QVERIFY(!deleteFont(0));
        QVERIFY(fontObject(a) == nullptr);
        const FontHandle c = createFont(record(-20, 0));
        QVERIFY(c != a);
        deleteFont(b);
        deleteFont(c);
        QCOMPARE(liveFontCount(), live);
    }

    // The Qt window's rotated font: its handle is the table's font for the record at the
    // screen's resolution, deleted with it (the rest of CLogFont is the core's).
    void rotatedFontIsATableFont()
    {
        const int live = liveFontCount();
        platform::overrideScreenDpiY(120);
        {
            CLogFont rot;
            const core::StdFont pane(u"Sorvane", 36);
            rot.setLogFont(&pane);
            rot.setRotation(270);
            const FontObject *made = fontObject(rot.Handle());
            QVERIFY(made);
            QCOMPARE(made->font.pixelSize(), 60);
            QCOMPARE(made->escapement, 2700);
            QCOMPARE(made->font.family(), QStringLiteral("Sorvane"));
            QCOMPARE(liveFontCount(), live + 1);
        }
        platform::overrideScreenDpiY(0);
        QCOMPARE(liveFontCount(), live);
    }

    void selectReturnsPrevious()
    {
        const FontHandle stock = createFont(record(-20, 0));
        const FontHandle rot = createFont(record(-20, 2700));
        std::vector<TextRun> runs;
        DeviceContext dc(stock, [&](TextRun r) { runs.push_back(std::move(r)); });

        QCOMPARE(dc.selectFont(rot), stock);
        QCOMPARE(dc.selectFont(0), 0u);  // refused: the rotated font stays selected
        QCOMPARE(dc.selectedFont(), rot);
        dc.setCurrentX(50);
        dc.printLine(QStringLiteral("abc"));
        QCOMPARE(dc.selectFont(stock), rot);
        dc.printLine(QStringLiteral("abc"));

        QCOMPARE(runs.size(), size_t(2));
        QCOMPARE(runs[0].origin, QPointF(50, 0));
        QCOMPARE(runs[0].rotation, -270.0);
        QCOMPARE(runs[1].origin.x(), 0.0);  // the next line starts at the left edge
        QVERIFY(runs[1].origin.y() > 0);
        QCOMPARE(runs[1].rotation, 0.0);

        // A selected font deleted meanwhile falls back to the stock font.
        dc.selectFont(rot);
        deleteFont(rot);
        dc.printLine(QStringLiteral("abc"));
        QCOMPARE(runs.back().rotation, 0.0);
        deleteFont(stock);
    }

    // At 2700 tenths the text runs downwards with the top of its cell at the origin,
    // so in a 61-pixel pane drawn at x = 50 the word lies left of x = 50.
    void rotatedTextLiesLeftOfOrigin()
    {
        const FontHandle h = createFont(record(-24, 2700));
        TextRun run{QPointF(50, 0), fontObject(h)->font, fontObject(h)->qtRotation(), Qt::black,
                    QStringLiteral("HHHHH")};
        const QRect ink = inkBox(drawRun(run, QSize(61, 181)));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.right() < 50, qPrintable(QString::number(ink.right())));
        QVERIFY(ink.left() > 50 - 24 - 2);
        QVERIFY(ink.height() > 3 * ink.width());  // a column, not a row
        QVERIFY(ink.top() < 10);
        deleteFont(h);
    }

    void unrotatedTextHangsBelowOrigin()
    {
        const FontHandle h = createFont(record(-24, 0));
        TextRun run{QPointF(10, 20), fontObject(h)->font, 0, Qt::black, QStringLiteral("HHH")};
        const QRect ink = inkBox(drawRun(run, QSize(120, 80)));
        QVERIFY(ink.left() >= 10 && ink.top() >= 20 && ink.top() < 20 + 12);
        QVERIFY(ink.width() > ink.height());
        deleteFont(h);
    }

    void faceSubstitutions_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        QTest::newRow("宋体") << QStringLiteral("宋体") << QStringLiteral("AR PL UMing CN");
        QTest::newRow("SimSun") << QStringLiteral("SimSun") << QStringLiteral("AR PL UMing CN");
        QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
        QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
    }

    void faceSubstitutions()
    {
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        QCOMPARE(substitutesFor(requested).value(0), expected);
        if (!QFontDatabase::families().contains(expected))
            QSKIP("the substitute face is not installed here");
        QCOMPARE(QFontInfo(QFont(requested)).family(), expected);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
