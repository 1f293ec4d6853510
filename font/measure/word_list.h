// The measured words: a recipe of line ranges over the shared word list, read at run time.
#pragma once
#include <QByteArrayList>
#include <QString>

namespace sorvane {

// A recipe holds lines "lines FIRST-LAST" or "lines FIRST-LAST step N" (1-based,
// inclusive) and '#' comments. Returns the words of those lines of `wordFile`, in
// recipe order, or sets `error`.
QByteArrayList wordsFromRecipe(const QString &recipeFile, const QString &wordFile, QString *error);

// The words of a practice file (a word a line, blank lines skipped), or false when the
// file cannot be read.
bool practiceFileWords(const QString &path, QByteArrayList *words);

}  // namespace sorvane
