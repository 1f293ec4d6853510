#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace practice {

QByteArray toAnsi(const QString &text)
{
    QStringEncoder enc(kCodePageName);
    if (!enc.isValid())
        return text.toUtf8();
    return enc.encode(text);
}

QString fromAnsi(const QByteArray &bytes)
{
    QStringDecoder dec(kCodePageName);
    if (!dec.isValid())
        return QString::fromUtf8(bytes);
    return dec.decode(bytes);
}

} // namespace practice
