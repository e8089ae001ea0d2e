#pragma once

// Stored values that should be numbers. A value that is not one never ends the program: the
// readers decide what it means (usually the key's missing-key default).

#include <QString>

#include <optional>

namespace velmora {

// A decimal whole number, blanks around it allowed; nothing else ("x", "", "1.5", "3a").
std::optional<long> parseWholeNumber(const QString& text);

// The number, or the fallback when the text is not a number; then clamped to lo..hi.
long numberInRange(const QString& text, long fallback, long lo, long hi);

// A colour as stored: decimal, or the hexadecimal literal form "&HFFFFFF".
std::optional<long> parseColour(const QString& text);

// A switch as stored: "True"/"False" or a number, any non-zero number meaning on.
std::optional<bool> parseSwitch(const QString& text);

} // namespace velmora
