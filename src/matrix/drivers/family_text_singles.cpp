// The text entries with a layout of their own.
//
//   AV 27   "LCM+ " dec(IN) " " dec(OUT) 0D
//   AV 29   02 "00F" HEX2(IN) HEX2(OUT) 03           the numbers themselves, not counted from 0
//   AV 35   "L1" d3(IN) ">" d3(OUT) "V#"
//   AV 45   "[" IN "]*[" OUT "]!"                     IN and OUT as binary bytes
//   VGA 22  "A" d2(OUT) d2(IN)
//   VGA 29  "*" d2(IN) "N" d2(OUT) "#"
//   VGA 42  d2(OUT) d2(IN) "V"
//   DVI 5   "<open,0," dec(OUT) "," dec(IN) ",0,0,0,0," and dec(OUT) four times joined by "," then ">"
//   DVI 17  "<swit," dec(OUT) "," dec(IN) ">"
//   DVI 22  "[SWCH," dec(A) "," dec(IN) ",0," dec(OUT) "]"   the "0" is constant

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

Frame ltc8x00(const SwitchArgs& a)
{
    Frame f;
    f.text("LCM+ ").dec(a.in).text(" ").dec(a.out).push(0x0D);
    return f;
}

Frame eeMatrix(const SwitchArgs& a)
{
    Frame f;
    f.push(0x02).text("00F").hex2(a.in).hex2(a.out).push(0x03);
    return f;
}

Frame lbMatrix(const SwitchArgs& a)
{
    Frame f;
    f.text("L1").d3(a.in).text(">").d3(a.out).text("V#");
    return f;
}

Frame protocol(const SwitchArgs& a)
{
    Frame f;
    f.text("[").push(a.in).text("]*[").push(a.out).text("]!");
    return f;
}

Frame aaMatrix(const SwitchArgs& a)
{
    Frame f;
    f.text("A").d2(a.out).d2(a.in);
    return f;
}

Frame yunBang120920(const SwitchArgs& a)
{
    Frame f;
    f.text("*").d2(a.in).text("N").d2(a.out).text("#");
    return f;
}

Frame vdcm(const SwitchArgs& a)
{
    Frame f;
    f.d2(a.out).d2(a.in).text("V");
    return f;
}

Frame titans(const SwitchArgs& a)
{
    Frame f;
    f.text("<open,0,").dec(a.out).text(",").dec(a.in).text(",0,0,0,0,");
    for (int i = 0; i < 4; ++i)
        f.text(i ? "," : "").dec(a.out);
    f.text(">");
    return f;
}

Frame jkjsTitans(const SwitchArgs& a)
{
    Frame f;
    f.text("<swit,").dec(a.out).text(",").dec(a.in).text(">");
    return f;
}

Frame xinWang(const SwitchArgs& a)
{
    Frame f;
    f.text("[SWCH,").checkByte(a.addr).dec(a.addr).text(",").dec(a.in).text(",0,").dec(a.out).text("]");
    return f;
}

struct SingleRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    Frame (*frame)(const SwitchArgs&);
};

constexpr SingleRow kRows[]{
    {.kind = MatrixKind::AV, .index = 27, .brand = "LTC8x00", .frame = ltc8x00},
    {.kind = MatrixKind::AV, .index = 29, .brand = "EEMatrix", .frame = eeMatrix},
    {.kind = MatrixKind::AV, .index = 35, .brand = "LBMatrix", .frame = lbMatrix},
    {.kind = MatrixKind::AV, .index = 45, .brand = "Protocol", .frame = protocol},
    {.kind = MatrixKind::VGA, .index = 22, .brand = "AAMatrix", .frame = aaMatrix},
    {.kind = MatrixKind::VGA, .index = 29, .brand = "YunBang120920", .frame = yunBang120920},
    {.kind = MatrixKind::VGA, .index = 42, .brand = "VDCM", .frame = vdcm},
    {.kind = MatrixKind::DVI, .index = 5, .brand = "TITANS", .frame = titans},
    {.kind = MatrixKind::DVI, .index = 17, .brand = "JKJS_TITANS", .frame = jkjsTitans},
    {.kind = MatrixKind::DVI, .index = 22, .brand = "XinWang", .frame = xinWang},
};

Frame singleFrame(const SingleRow& row, const SwitchArgs& args)
{
    return row.frame(args);
}

} // namespace

std::vector<BrandEntry> singleEntries()
{
    return familyEntries(kRows, singleFrame);
}

} // namespace velmora::text_b
