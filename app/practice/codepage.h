// The system's 8-bit code page, the Chinese one (GBK): font face names are handed to the
// font table as GBK bytes, as the record of a font holds them.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

} // namespace platform
