#pragma once

// The byte array of one switching command and the number renderings every layout is written in.
//
// Every field is computed as a whole number and then stored; a value outside 0..255 marks the
// frame as failed, and a failed frame is never sent (nor anything after it in its command).
//
//   dec(n)   decimal digits, no leading zeros        "3" "12" "255"
//   d2(n)    '0'+n\10, '0'+n mod 10 (always 2 wide)  "03"; 100 -> ":0", 255 -> "I5"
//   d3, d4   likewise 3 and 4 wide                  "003" "0255"
//   p2(n)    dec(n) with "0" in front below 10       "03" "12" "123"
//   p3(n)    dec(n) with "00" below 10, "0" below 100 "003" "045" "255"
//   z(n)     n-1, the byte left unwritten for n = 0
//   a(n)     n-1; a(0) = -1 fails the frame
//   BCD(n)   (n\10)*16 + n mod 10; from 160 up it passes FF and fails
//   HEX2(v)  two upper-case hex digits of the byte v
//   hex1(v)  one upper-case hex digit, the letters continued past F
//   SUM(i..j), XOR(i..j)  over the bytes already in place

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

using FrameBytes = std::vector<std::uint8_t>;

long BCD(long n);
inline long a(long n)
{
    return n - 1;
}

class Frame {
public:
    Frame() = default;
    explicit Frame(std::size_t length) : bytes_(length, 0) {}

    // Binary layouts: set one position; a value that does not fit a byte fails the frame.
    Frame& set(std::size_t pos, long value);
    // z(n): n-1 at pos, or nothing at all when n is 0.
    Frame& setZ(std::size_t pos, long n);

    // Text layouts: append characters or computed bytes at the end.
    Frame& push(long value);
    Frame& text(std::string_view ascii);
    Frame& dec(long n);
    Frame& d2(long n) { return digits(n, 2); }
    Frame& d3(long n) { return digits(n, 3); }
    Frame& d4(long n) { return digits(n, 4); }
    Frame& p2(long n);
    Frame& p3(long n);
    Frame& hex2(long v);
    // One upper-case hex digit; past F the letters go on ("G" for 16), failing once the code passes
    // FF. A negative value has no digit and fails the frame.
    Frame& hex1(long v);
    // A number that stands for a byte but is written as text (the address as d2 or dec): outside
    // 0..255 it fails the frame. Appends nothing.
    Frame& checkByte(long value);

    // Check bytes over the bytes now in place; positions are inclusive.
    long sum(std::size_t from, std::size_t to) const; // low byte of the sum
    long xorOf(std::size_t from, std::size_t to) const;

    std::uint8_t at(std::size_t pos) const { return bytes_.at(pos); }
    std::size_t size() const { return bytes_.size(); }
    bool failed() const { return failed_; }
    const FrameBytes& bytes() const { return bytes_; }

private:
    Frame& digits(long n, int width);
    bool fits(long value);

    FrameBytes bytes_;
    bool failed_ = false;
};

} // namespace velmora
