// The shipped lessons: every word can be read, typed and converted.
#include "brontelbinding.h"
#include "core/practicefile.h"
#include "core/practicerun.h"
#include "core/texts.h"
#include "qtext.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace practice;

// Runs once for each lesson file, reading it with the core reader and converting every word with
// the real library.
class TestLessons : public QObject
{
    Q_OBJECT

private slots:
    void lessons_data();
    void lessons();
};

void TestLessons::lessons_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(LESSONS_DIR));
    // Only names that start with two digits and a space count, sorted by name. At least five must
    // exist, so an empty or moved folder fails instead of passing with no rows.
    const QStringList names = dir.entryList({"[0-9][0-9] *.txt"}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 5);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestLessons::lessons()
{
    QFETCH(QString, path);
    QVERIFY(core::hasPracticeExtension(u16(path)));
    std::u16string error;
    std::unique_ptr<core::ByteSource> source = core::openPlainFile(u16(path), error);
    QVERIFY2(source, qPrintable(qs(error)));
    core::PracticeFile reader(std::move(source));
    // A single binding serves every word of the file, so the library is bound at the first
    // conversion and reused after that.
    BrontelBinding binding(QStringLiteral(BRONTEL_DIR));
    static const QRegularExpression romanized(QStringLiteral("^[a-z']+$"));
    int words = 0;
    while (!reader.atEnd()) {
        const QString word = qs(reader.readField());
        ++words;
        // Each word must be lower-case letters or apostrophes with no space, and it must convert
        // to non-empty glyphs without spaces that the library counts as one word.
        QVERIFY2(romanized.match(word).hasMatch(), qPrintable(u'"' + word + u'"'));
        QCOMPARE(core::PracticeRun::CountSpaces(u16(word)), qint16(0));
        std::int32_t count = 0;
        const QString glyphs = qs(core::convertText(binding, u16(word), count).value_or(std::u16string()));
        QVERIFY2(!glyphs.isEmpty() && !glyphs.contains(u' '), qPrintable(word));
        QCOMPARE(count, 1);
    }
    // A file with no words would leave the binding unbound and fail here, as well as at the
    // word-count range below.
    QVERIFY(binding.isBound());
    QVERIFY(binding.takeFailure().empty());
    QVERIFY2(words >= 12 && words <= 80, qPrintable(QString::number(words)));
}

QTEST_GUILESS_MAIN(TestLessons)
#include "tst_lessons.moc"
