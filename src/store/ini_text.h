#pragma once

#include <optional>
#include <string>
#include <string_view>

// The escaping of keys and values in the store file, as QSettings writes its INI
// format, so that the files it wrote read here and the files written here read there.
// Texts are held as QSettings holds them, in UTF-16 code units: a key's %UXXXX escape
// and a value's \x escape name one unit each, a lone surrogate included.
namespace varnok::ini {

using Text = std::u16string;

// UTF-8 as text, a leading U+FEFF kept (a name may begin with it). Every byte that is
// not part of a well-formed sequence reads as one U+FFFD.
Text fromUtf8(std::string_view bytes);
// Text as UTF-8; a lone surrogate, which UTF-8 cannot hold, as "?".
std::string toUtf8(std::u16string_view text);

// A key or section name: letters, digits and "_-." as they are, "/" as "\", every other
// character as %XX or %UXXXX.
std::string escapedKey(std::u16string_view key);
Text unescapedKey(std::string_view bytes);

// A text as the value of a line: escaped and, where it must be, quoted, so that it reads
// back exactly.
std::string escapedText(std::u16string_view text);

// What the value of a line holds as text. Nothing when it holds a typed value
// (@Variant, @Rect, ...), which the game never writes: a damaged field, never decoded.
// A list reads as its items joined by ", ".
std::optional<Text> textOfValue(std::string_view bytes);

}  // namespace varnok::ini
