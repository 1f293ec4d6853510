/*
 * Maps requested face names to installed fallbacks and registers the embedded display font. One
 * static table drives both the Qt-wide substitutions and the lookup substitutesFor answers, so the
 * two give the same list for a face.
 */
#include "fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <vector>

namespace {

// Song-style CJK faces in order of preference: the Debian package fonts-arphic-uming
// first, then faces that other distributions ship.
const QStringList kSongFaces = {
    QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
    QStringLiteral("AR PL SungtiL GB"), QStringLiteral("Noto Serif CJK SC"),
    QStringLiteral("Source Han Serif SC"),
};

// Latin faces are followed by the Song face, so Chinese text in them still looks alike.
QStringList withSong(QStringList faces) { return faces + kSongFaces; }

struct Substitution {
    const char *face;
    QStringList substitutes;
};

const std::vector<Substitution> &substitutions()
{
    // A function-local static built on the first call. Face names stay UTF-8 literals and become
    // QStrings only where they are compared or registered.
    static const std::vector<Substitution> table = {
        {"宋体", kSongFaces},
        {"SimSun", kSongFaces},
        {"新宋体", kSongFaces},
        {"NSimSun", kSongFaces},
        {"Times New Roman", withSong({QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                      QStringLiteral("DejaVu Serif")})},
        {"MS Sans Serif", withSong({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans")})},
    };
    return table;
}

} // namespace

QStringList substitutesFor(const QString &face)
{
    for (const auto &s : substitutions())
        if (face.compare(QString::fromUtf8(s.face), Qt::CaseInsensitive) == 0)
            return s.substitutes;
    return {};
}

void installFaceSubstitutions()
{
    for (const auto &s : substitutions())
        QFont::insertSubstitutions(QString::fromUtf8(s.face), s.substitutes);
}

void installTutorFonts()
{
    installFaceSubstitutions();
    registerDisplayFont();
}

bool registerDisplayFont()
{
    const QString path = QStringLiteral(":/fonts/Sorvane.ttf");
    // A missing resource returns false without trying to add it. addApplicationFont returns -1
    // when it fails.
    if (!QFile::exists(path))
        return false;
    return QFontDatabase::addApplicationFont(path) >= 0;
}
