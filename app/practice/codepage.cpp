#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace practice {

namespace {

// GB18030 is a superset of GBK and reads every GBK byte sequence the same way; it is
// also the name Qt's ICU backend knows under every build.
constexpr char kCodePageName[] = "GB18030";

// One converter each way per thread, opened once: opening one costs several times more
// than converting a word, and the binding converts at every keystroke. Stateless, since
// every call converts one whole text.
QStringEncoder &encoder()
{
    thread_local QStringEncoder enc(kCodePageName, QStringConverter::Flag::Stateless);
    return enc;
}

QStringDecoder &decoder()
{
    thread_local QStringDecoder dec(kCodePageName, QStringConverter::Flag::Stateless);
    return dec;
}

} // namespace

QByteArray toAnsi(const QString &text)
{
    QStringEncoder &enc = encoder();
    if (!enc.isValid())
        return text.toUtf8();
    return enc.encode(text);
}

QString fromAnsi(QByteArrayView bytes)
{
    QStringDecoder &dec = decoder();
    if (!dec.isValid())
        return QString::fromUtf8(bytes);
    return dec.decode(bytes);
}

} // namespace practice
