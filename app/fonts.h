// The faces the tutor's windows ask for by name, mapped to faces that a Debian
// machine has, and the display font Sorvane that the program carries inside itself.
#pragma once

#include <QString>
#include <QStringList>

// Registers the face substitutions. Call once after the application object exists.
void installFaceSubstitutions();

// Registers the embedded display font. Returns false when the program carries none.
bool registerDisplayFont();

// Both of the above: what the program does at start, before its first window.
void installTutorFonts();

// What a requested face resolves to, first choice first.
QStringList substitutesFor(const QString &face);
