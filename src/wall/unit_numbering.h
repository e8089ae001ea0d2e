#pragma once

// Units are numbered 1..Hnumber x Vnumber row by row from the top-left.

#include <QString>

namespace velmora {

constexpr int unitNumber(int hnumber, int col, int row)
{
    return hnumber * (row - 1) + col;
}
constexpr int unitColumn(int hnumber, int unit)
{
    return (unit - 1) % hnumber + 1;
}
constexpr int unitRow(int hnumber, int unit)
{
    return (unit - unitColumn(hnumber, unit)) / hnumber + 1;
}

// " u", then the source label and the matrix label. Unless the full caption is asked for, a
// source label of exactly one blank (a recalled mode that stored no source) shows " u" alone.
QString cellCaption(int unit, const QString& sourceLabel, const QString& matrixLabel, bool full);

} // namespace velmora
