/*
 * Ties a source to its matrix, its settings and its stored connection, and checks ranges in front
 * of the driver call. A route is built by finding the kind from the source text, reading the
 * kind's settings and the unit's output under the keys made here, and passing the numbers to
 * switchUnitRoute.
 */
#include "matrix_route.h"

#include "config/profile_store.h"
#include "matrix/drivers/matrix_drivers.h"

namespace velmora {

const std::array<MatrixSourceEntry, 8> kMatrixSources{{
    {"VIDEO1", 0x00, MatrixKind::AV},
    {"VIDEO2", 0x01, MatrixKind::AV},
    {"VIDEO3", 0x02, MatrixKind::AV},
    {"VGA", 0x0C, MatrixKind::VGA},
    {"DVI", 0x0E, MatrixKind::DVI},
    {"HDMI", 0x0F, MatrixKind::HDMI},
    {"YPbPr", 0x0B, std::nullopt},
    {"S-VIDEO", 0x09, std::nullopt},
}};

std::optional<MatrixKind> sourceMatrixKind(const QString& source)
{
    // YPbPr and S-VIDEO match an entry but yield no kind, so a caller cannot tell them from an
    // unknown text.
    for (const MatrixSourceEntry& entry : kMatrixSources)
        if (source == QLatin1String(entry.text))
            return entry.kind;
    return std::nullopt;
}

QString connectionKey(const QString& source, int unit)
{
    return QStringLiteral("Matrix_") + source + QStringLiteral("_Output") + QString::number(unit);
}

QString storedConnection(const ProfileStore& store, const QString& source, int unit)
{
    return store.ReadIni(QStringLiteral("Matrix"), connectionKey(source, unit), QStringLiteral("0"));
}

QString matrixKindText(MatrixKind kind)
{
    const std::string_view name = matrixKindName(kind);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString matrixKindKey(MatrixKind kind, const char* suffix)
{
    return matrixKindText(kind) + QLatin1String(suffix);
}

std::int32_t ConvertDelayCodeToMs(std::uint8_t code)
{
    // The steps are uneven, hence a table: code 11 gives 1000 and code 12 gives 1500.
    static constexpr std::array<std::int32_t, 17> kMs{0,   50,  100,  200,  300,  400,  500,  600, 700,
                                                      800, 900, 1000, 1500, 2000, 3000, 4000, 5000};
    return code < kMs.size() ? kMs[code] : 0;
}

void switchUnitRoute(SerialLink& link, MatrixKind kind, long input, long output, long brand, long address)
{
    // The check works on the long values because the casts below would wrap: 256 would go out as
    // 0.
    auto fitsByte = [](long v) { return v >= 0 && v <= 0xFF; };
    if (!fitsByte(input) || !fitsByte(output) || !fitsByte(brand) || address < INT16_MIN ||
        address > INT16_MAX)
        return;
    switchMatrix(link, kind, static_cast<std::uint8_t>(input), static_cast<std::uint8_t>(output),
                 static_cast<std::uint8_t>(brand), static_cast<std::int16_t>(address));
}

} // namespace velmora
