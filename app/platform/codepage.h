// The system's 8-bit code page. The tutor runs under the Chinese one (GBK), so face
// names, practice files and text for the converter travel as GBK bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

} // namespace platform
