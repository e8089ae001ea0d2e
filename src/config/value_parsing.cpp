/*
 * Turns stored text into numbers, colours and switches, with nullopt or a clamped fallback for
 * unusable text. Decimal input goes through parseWholeNumber in each reader, so the same trimming
 * and limits apply.
 */
#include "value_parsing.h"

#include <algorithm>

namespace velmora {

std::optional<long> parseWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const long long v = t.toLongLong(&ok, 10);
    // The 32-bit limit gives the same result whether long has 32 or 64 bits: 2147483648 yields
    // nullopt.
    if (!ok || v < -2147483648LL || v > 2147483647LL)
        return std::nullopt;
    return static_cast<long>(v);
}

long numberInRange(const QString& text, long fallback, long lo, long hi)
{
    // The fallback is clamped too: fallback 0 with lo 1 and hi 9 gives 1. std::clamp requires lo
    // <= hi.
    return std::clamp(parseWholeNumber(text).value_or(fallback), lo, hi);
}

std::optional<long> parseColour(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = t.mid(2);
        // One closing & is optional: &HFF& and &HFF both give 255.
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        bool ok = false;
        const long v = static_cast<long>(digits.toLongLong(&ok, 16));
        if (!ok || v < 0 || v > 0xFFFFFF)
            return std::nullopt;
        return v;
    }
    const auto v = parseWholeNumber(t);
    if (!v || *v < 0 || *v > 0xFFFFFF)
        return std::nullopt;
    return v;
}

std::optional<bool> parseSwitch(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Reached only when neither word matched, so "-1" and "2" are on and "0" is off.
    if (const auto v = parseWholeNumber(t))
        return *v != 0;
    return std::nullopt;
}

} // namespace velmora
