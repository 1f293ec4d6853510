// The recipe picks lines of the shared word list by range and step.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

#include "word_list.h"

namespace {

void write(const QString &path, const QByteArray &text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(WordsFromRecipe, TakesRangesAndStepsInRecipeOrder) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt"), recipe = dir.filePath("r.recipe");
    write(words, "w1\nw2\nw3\nw4\nw5\nw6\nw7\n");
    write(recipe, "# every other line of the first five, then the last two\n"
                  "lines 2-5 step 2\n\nlines 6-7  # tail\n");
    QString error;
    EXPECT_EQ(sorvane::wordsFromRecipe(recipe, words, &error), (QByteArrayList{"w2", "w4", "w6", "w7"}));
    EXPECT_TRUE(error.isEmpty());
}

TEST(WordsFromRecipe, RefusesRangesBeyondTheListAndUnknownLines) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt"), recipe = dir.filePath("r.recipe");
    write(words, "w1\nw2\n");
    for (const QByteArray &bad : {QByteArray("lines 1-3\n"), QByteArray("words 1-2\n"), QByteArray("lines 2-1\n")}) {
        write(recipe, bad);
        QString error;
        EXPECT_TRUE(sorvane::wordsFromRecipe(recipe, words, &error).isEmpty()) << bad.constData();
        EXPECT_FALSE(error.isEmpty()) << bad.constData();
    }
    QString error;
    sorvane::wordsFromRecipe(recipe, dir.filePath("absent.txt"), &error);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
