/*
 * Stores computed numbers as the bytes of one command, in either of two ways: set and setZ fill a
 * frame of fixed length, while push and the text renderings append. Both go through the same range
 * check, and failed_ is sticky: nothing here clears it, so a builder can chain calls and leave the
 * test to the end.
 */
#include "frame.h"

#include <string>

namespace velmora {

// For 45 this gives 4 * 16 + 5 = 69, which is 0x45.
long BCD(long n)
{
    return (n / 10) * 16 + n % 10;
}

bool Frame::fits(long value)
{
    if (value < 0 || value > 0xFF) {
        failed_ = true;
        return false;
    }
    return true;
}

Frame& Frame::set(std::size_t pos, long value)
{
    if (pos >= bytes_.size()) {
        failed_ = true; // a layout fault, never a silent write past the end
        return *this;
    }
    if (fits(value))
        bytes_[pos] = static_cast<std::uint8_t>(value);
    return *this;
}

// In a frame built with a length the skipped byte is still 0, so n = 0 and n = 1 both end as 00.
Frame& Frame::setZ(std::size_t pos, long n)
{
    if (n != 0)
        set(pos, n - 1);
    return *this;
}

// A value that does not fit still appends a 0, so the length and later positions hold.
Frame& Frame::push(long value)
{
    if (fits(value))
        bytes_.push_back(static_cast<std::uint8_t>(value));
    else
        bytes_.push_back(0);
    return *this;
}

Frame& Frame::text(std::string_view ascii)
{
    for (char c : ascii)
        bytes_.push_back(static_cast<std::uint8_t>(c));
    return *this;
}

Frame& Frame::dec(long n)
{
    if (n < 0) {
        failed_ = true;
        return *this;
    }
    return text(std::to_string(n));
}

Frame& Frame::digits(long n, int width)
{
    if (n < 0) {
        failed_ = true;
        return *this;
    }
    // For d2(255) place is 10: 255 / 10 = 25 gives 0x49, "I", then 5 gives "5".
    long place = 1;
    for (int i = 1; i < width; ++i)
        place *= 10;
    // The leading place takes whatever is left above it, so a number too large for the width
    // yields a code past '9' (and fails once it passes FF), exactly as the field is defined.
    push(0x30 + n / place);
    for (place /= 10; place > 0; place /= 10)
        push(0x30 + (n / place) % 10);
    return *this;
}

Frame& Frame::p2(long n)
{
    if (n >= 0 && n < 10)
        text("0");
    return dec(n);
}

Frame& Frame::p3(long n)
{
    if (n >= 0 && n < 10)
        text("00");
    else if (n >= 10 && n < 100)
        text("0");
    return dec(n);
}

Frame& Frame::hex2(long v)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (!fits(v))
        return *this;
    const char pair[2] = {kHex[(v >> 4) & 0xF], kHex[v & 0xF]};
    return text(std::string_view(pair, 2));
}

Frame& Frame::hex1(long v)
{
    if (v < 0) {
        failed_ = true;
        return *this;
    }
    return push(v < 10 ? 0x30 + v : 0x41 + (v - 10));
}

Frame& Frame::checkByte(long value)
{
    fits(value);
    return *this;
}

// Positions past the end are skipped without failing the frame.
long Frame::sum(std::size_t from, std::size_t to) const
{
    long total = 0;
    for (std::size_t i = from; i <= to && i < bytes_.size(); ++i)
        total += bytes_[i];
    return total & 0xFF;
}

long Frame::xorOf(std::size_t from, std::size_t to) const
{
    long x = 0;
    for (std::size_t i = from; i <= to && i < bytes_.size(); ++i)
        x ^= bytes_[i];
    return x;
}

} // namespace velmora
