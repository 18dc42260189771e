#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The escaping of keys and values in the store file, as QSettings writes its INI
// format, so that the files it wrote read here and the files written here read there.
namespace varnok::ini {

// UTF-8 as text, a leading U+FEFF kept: QString::fromUtf8 drops it, and a name may
// begin with it. Bytes that are not UTF-8 read as U+FFFD.
QString fromUtf8(QByteArrayView bytes);

// A key or section name: letters, digits and "_-." as they are, "/" as "\", every other
// character as %XX or %UXXXX.
QByteArray escapedKey(QStringView key);
QString unescapedKey(QByteArrayView bytes);

// A text as the value of a line: escaped and, where it must be, quoted, so that it reads
// back exactly.
QByteArray escapedText(QStringView text);

// What the value of a line holds as text. Nothing when it holds a typed value
// (@Variant, @Rect, ...), which the game never writes: a damaged field, never decoded.
// A list reads as its items joined by ", ".
std::optional<QString> textOfValue(QByteArrayView bytes);

}  // namespace varnok::ini
