#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

// GB18030 is a superset of GBK and reads every GBK byte sequence the same way; it is
// also the name Qt's ICU backend knows under every build.
static const char *const kCodePage = "GB18030";

QByteArray toAnsi(const QString &text)
{
    QStringEncoder enc(kCodePage);
    if (!enc.isValid())
        return text.toLocal8Bit();
    return enc.encode(text);
}

QString fromAnsi(const QByteArray &bytes)
{
    QStringDecoder dec(kCodePage);
    if (!dec.isValid())
        return QString::fromLocal8Bit(bytes);
    return dec.decode(bytes);
}

} // namespace platform
