// Starting a run: the extension check, the message texts, the dialog filter and CountSpaces.
#include "counters.h"
#include "practicetexts.h"

#include <QTest>

using namespace practice;

// Test cases for starting a run; each slot ending in _data supplies the rows that its namesake
// checks one at a time.
class TestPracticeTexts : public QObject
{
    Q_OBJECT

private slots:
    void extension_data();
    void extension();
    void messages();
    void nameFilter_data();
    void nameFilter();
    void countSpaces_data();
    void countSpaces();
    void countersStopAtTheTop();
};

// A name is accepted only when it ends in a dot followed by "txt" in any case: ".txt" alone
// passes, "txt" fails for want of the dot, and "a.txt.bak" fails because only the final extension
// counts.
void TestPracticeTexts::extension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper") << "C:/lessons/LESSON.TXT" << true;
    QTest::newRow("mixed case") << "LESSON.TxT" << true;
    QTest::newRow("lower") << "/home/a/lesson-01.txt" << true;
    QTest::newRow("just the extension") << ".txt" << true;
    QTest::newRow("longer extension") << "lesson.text" << false;
    QTest::newRow("extension not last") << "a.txt.bak" << false;
    QTest::newRow("no dot") << "lessontxt" << false;
    QTest::newRow("shorter than four") << "t" << false;
    QTest::newRow("three characters") << "txt" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPracticeTexts::extension()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(hasPracticeExtension(name), accepted);
}

// The not-a-practice-file text starts with a line break before the path. The cannot-open text is
// only required to contain both the path and the reason, so their order and the words around them
// may change.
void TestPracticeTexts::messages()
{
    QCOMPARE(notPracticeFileMessage("/tmp/a.doc"),
             QStringLiteral("\n/tmp/a.doc 不是练习文本文件（*.TXT）！"));
    QCOMPARE(badFormatMessage(), QStringLiteral("练习文件格式不正确。"));
    const QString cannot = cannotOpenMessage("/tmp/x.txt", "文件不存在。");
    QVERIFY(cannot.contains("/tmp/x.txt"));
    QVERIFY(cannot.contains("文件不存在。"));
    QCOMPARE(QString::fromUtf16(kProgramTitle), QStringLiteral("Velmora"));
}

void TestPracticeTexts::nameFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // The first row expects no space before the parenthesis. The other rows show a
    // description|pattern pair becoming "description (pattern)", with several pairs joined by
    // ";;".
    QTest::newRow("practice files") << QString::fromUtf16(kPracticeFilter) << QStringLiteral("练习文件(*.txt)");
    QTest::newRow("pattern added") << "Text|*.txt" << "Text (*.txt)";
    QTest::newRow("two entries") << "Text|*.txt|All|*.*" << "Text (*.txt);;All (*.*)";
}

void TestPracticeTexts::nameFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(qtNameFilter(filter), qt);
}

// Only U+0020 counts, so tabs, U+3000 and U+00A0 give 0. A run of 40000 blanks yields 32767, so
// the count stops at the top of qint16 instead of wrapping.
void TestPracticeTexts::countSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spaces");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "manju" << 0;
    QTest::newRow("inner") << "ab cd" << 1;
    QTest::newRow("ends and runs") << " a  b " << 4;
    QTest::newRow("tab") << "a\tb" << 0;
    QTest::newRow("full-width space") << QStringLiteral("a\u3000b") << 0;
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << 0;
    QTest::newRow("more than 16 bits hold") << QString(40000, u' ') << 32767;
}

void TestPracticeTexts::countSpaces()
{
    QFETCH(QString, text);
    QFETCH(int, spaces);
    QCOMPARE(int(CountSpaces(text)), spaces);
}

// The increment stops at 32767 without wrapping; from -1 it gives 0, so negative values are not
// clamped.
void TestPracticeTexts::countersStopAtTheTop()
{
    QCOMPARE(saturatingIncrement(0), qint16(1));
    QCOMPARE(saturatingIncrement(32766), qint16(32767));
    QCOMPARE(saturatingIncrement(32767), qint16(32767));
    QCOMPARE(saturatingIncrement(-1), qint16(0));
}

QTEST_GUILESS_MAIN(TestPracticeTexts)
#include "tst_practicetexts.moc"
