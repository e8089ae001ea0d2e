#pragma once

// The rules the source windows and the user modes share: which matrix feeds a source, the
// connection-map key of a unit, the delay table, and one unit's switching command.

#include "serial/serial_link.h"
#include "state/matrix_kind.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

class ProfileStore;

// A source of the source windows' list, in list order.
struct MatrixSourceEntry {
    const char* text;               // the list text; the cell label is a blank and this
    std::uint8_t code;              // its InputSourceCode on the wall link
    std::optional<MatrixKind> kind; // the matrix that feeds it; none for YPbPr and S-VIDEO
};
extern const std::array<MatrixSourceEntry, 8> kMatrixSources;

// The kind that feeds the source named by the text, compared exactly; none for any other text.
std::optional<MatrixKind> sourceMatrixKind(const QString& source);

// "Matrix_<source>_Output<u>": the connection-map key of a processor input and a unit.
QString connectionKey(const QString& source, int unit);
// The stored output of that key ("0" when missing), as text.
QString storedConnection(const ProfileStore& store, const QString& source, int unit);

// The kind's name as text: "AV", "VGA", "DVI", "HDMI".
QString matrixKindText(MatrixKind kind);

// "<KIND>_Company", "<KIND>_InputMax", "<KIND>_ID", "<KIND>_DelayTime" of [Matrix].
QString matrixKindKey(MatrixKind kind, const char* suffix);

// A DelayCode in milliseconds: 0, 50, 100 ... 1000, 1500, 2000, 3000, 4000, 5000; 0 past 16.
std::int32_t ConvertDelayCodeToMs(std::uint8_t code);

// One unit's switching command through the kind's driver. A value that does not fit its byte
// (an input or output outside 0..255, a brand outside 0..255) sends nothing, as does an address
// outside the 16-bit range: a wrong route is worse than none.
void switchUnitRoute(SerialLink& link, MatrixKind kind, long input, long output, long brand, long address);

} // namespace velmora
