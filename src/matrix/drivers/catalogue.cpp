/*
 * Maps a matrix kind and a brand position to the builder that makes the switching frames. The
 * brand tables fix the positions, and the family functions supply entries that name the kind and
 * position they serve. On first use both are joined into one shared Catalogue, which is not
 * changed afterwards. planSwitch then looks up the builder and runs it, while brandList reads the
 * tables without building the catalogue.
 */
#include "catalogue.h"

#include "families.h"

#include <array>
#include <vector>

namespace velmora {

namespace {

// The row order is the data: inserting or removing a row in the middle shifts every later position
// away from its stored value and its family row, so new brands go at the end. The size must grow
// with the list; too large a size compiles and leaves empty texts at the end. Texts can repeat, as
// ITAV does at 31 and 60.
constexpr std::array<std::string_view, 70> kAVBrands{
    "NotUsed",        // 0
    "BaoAnTong",      // 1
    "IMatrix",        // 2
    "ADT8096x",       // 3
    "ForeTell1",      // 4
    "ForeTell2",      // 5
    "TC8800",         // 6
    "MyTech",         // 7
    "Vinet",          // 8
    "GKD",            // 9
    "YINGMENG",       // 10
    "MVII",           // 11
    "JCMatrix",       // 12
    "ChirKing",       // 13
    "Infinova",       // 14
    "ACMatrix",       // 15
    "SISO",           // 16
    "Jhlguard",       // 17
    "PanGu",          // 18
    "Mcom",           // 19
    "SYYT",           // 20
    "PEMatrix",       // 21
    "Trufeel2",       // 22
    "RedApple",       // 23
    "XJMatrix",       // 24
    "YMatrix",        // 25
    "MTMatrix",       // 26
    "LTC8x00",        // 27
    "TFMatrix",       // 28
    "EEMatrix",       // 29
    "YSMatrix",       // 30
    "ITAV",           // 31
    "JND",            // 32
    "BATMatrix",      // 33
    "Teching",        // 34
    "LBMatrix",       // 35
    "LeBo120823",     // 36
    "JDLMatrix",      // 37
    "BYMatrix",       // 38
    "MMTMatrix",      // 39
    "JuHongLiGao",    // 40
    "LeBo",           // 41
    "LeBo120820",     // 42
    "LXD",            // 43
    "CangLong120828", // 44
    "Protocol",       // 45
    "YunBang1",       // 46
    "ADT8200",        // 47
    "SISO20120925",   // 48
    "AV02",           // 49
    "ADT9096x",       // 50
    "JC",             // 51
    "ANCEND",         // 52
    "麦卡伦2",        // 53
    "6601B",          // 54
    "RS232_1215",     // 55
    "蓝宝RGB",        // 56
    "JIAHE",          // 57
    "FuTaiEr",        // 58
    "AnDiWeiShi",     // 59
    "ITAV",           // 60
    "AE",             // 61
    "SITO",           // 62
    "SMATO-V3",       // 63
    "HuaTong",        // 64
    "ShenLing",       // 65
    "HuaTianCheng",   // 66
    "TianDi",         // 67
    "SISO20140616",   // 68
    "LeiXing",        // 69
};

// Positions count separately for each kind: EXTRON is 55 here but 14 in the HDMI list.
constexpr std::array<std::string_view, 57> kVGABrands{
    "NotUsed",       // 0
    "VIDEO0808",     // 1
    "IMatrix",       // 2
    "ATER",          // 3
    "MERVIK",        // 4
    "LeBo120823",    // 5
    "HMT",           // 6
    "CREATEK",       // 7
    "JND",           // 8
    "YMVGA0404",     // 9
    "Jhlguard",      // 10
    "Teching",       // 11
    "Mcom",          // 12
    "Trufeel2",      // 13
    "XJMatrix",      // 14
    "TOPTRON",       // 15
    "SISO",          // 16
    "JCMatrix",      // 17
    "HMTMatrix",     // 18
    "JSBB",          // 19
    "Trutom",        // 20
    "FTMatrix",      // 21
    "AAMatrix",      // 22
    "JuHongLiGao",   // 23
    "JiaXinJie",     // 24
    "LeBo",          // 25
    "XinShiMei",     // 26
    "YouSe",         // 27
    "YunBang1",      // 28
    "YunBang120920", // 29
    "SISO20120925",  // 30
    "VGA121015",     // 31
    "ShiTou",        // 32
    "JC",            // 33
    "VGA130116",     // 34
    "蓝宝RGB",       // 35
    "MyTech",        // 36
    "Quendra",       // 37
    "FuTaiEr",       // 38
    "JC2",           // 39
    "ITAV",          // 40
    "SMATO-V3",      // 41
    "VDCM",          // 42
    "VGA130930",     // 43
    "HuaTong",       // 44
    "YunBang_VGA",   // 45
    "SITO",          // 46
    "JIAHE",         // 47
    "JIAHE1206",     // 48
    "Teching2",      // 49
    "PC-VGA",        // 50
    "AE",            // 51
    "MoLong",        // 52
    "ShenLing",      // 53
    "HuaTianCheng",  // 54
    "EXTRON",        // 55
    "LeiXing",       // 56
};

// SISO stands at both 13 and 21, so a search by text cannot tell the two apart.
constexpr std::array<std::string_view, 25> kDVIBrands{
    "NotUsed",         // 0
    "PanGu",           // 1
    "USER",            // 2
    "CHM-88M",         // 3
    "LOFTY",           // 4
    "TITANS",          // 5
    "AIMatrix",        // 6
    "ASCMatrix",       // 7
    "CKMatrix",        // 8
    "YunTaiDa",        // 9
    "YunBang",         // 10
    "YunBang1",        // 11
    "LeBo120910",      // 12
    "SISO",            // 13
    "JuHongLiGao1230", // 14
    "ITAV",            // 15
    "Teching",         // 16
    "JKJS_TITANS",     // 17
    "Teching2",        // 18
    "CKMatrix2",       // 19
    "Teching3",        // 20
    "SISO",            // 21
    "XinWang",         // 22
    "JCMatrix",        // 23
    "DVI140819",       // 24
};

// The two YingJia positions have different layouts: the row for 13 sends a text command, the row
// for 17 eight binary bytes.
constexpr std::array<std::string_view, 18> kHDMIBrands{
    "NotUsed",      // 0
    "Teching",      // 1
    "WUZHOU",       // 2
    "SISO",         // 3
    "WUZHOU2",      // 4
    "ROHA",         // 5
    "Teching2",     // 6
    "JCMatrix",     // 7
    "XSM",          // 8
    "HuaTianCheng", // 9
    "KeWeiQi",      // 10
    "Teching3",     // 11
    "JXJ",          // 12
    "YingJia",      // 13
    "EXTRON",       // 14
    "IM44_IM88",    // 15
    "MERVIK",       // 16
    "YingJia",      // 17
};

// Owns the entries and an index into them. The pointers in byKind refer to elements of entries, so
// entries must not grow or be reallocated once they are taken, and a copy of this struct would
// still point into the original.
struct Catalogue {
    std::vector<BrandEntry> entries;
    // Indexed by the kind's numeric value, then by brand position; nullptr marks a position
    // without a builder.
    std::array<std::vector<const PlanBuilder*>, 4> byKind;

    Catalogue()
    {
        // All entries are collected before any address is taken, because push_back may move the
        // elements. The group order also decides which entry wins a shared position.
        for (auto group : {binaryFamiliesA, binaryFamiliesB, textFamiliesA, textFamiliesB})
            for (auto& e : group())
                entries.push_back(std::move(e));
        // Each slot list gets the length of its brand list, so the bounds check below follows the
        // tables.
        for (MatrixKind kind : kMatrixKinds)
            byKind[static_cast<int>(kind)].assign(brandList(kind).size(), nullptr);
        for (const auto& e : entries) {
            auto& slots = byKind[static_cast<int>(e.kind)];
            // The first entry for a position is kept. Later duplicates, position 0 and positions
            // past the list get no slot, though they stay in entries: AV index 70 is skipped
            // because the list ends at 69.
            if (e.index > 0 && e.index < static_cast<int>(slots.size()) && !slots[e.index])
                slots[e.index] = &e.build;
        }
    }
};

const Catalogue& catalogue()
{
    // Built on the first call, once even with several threads, and kept until the program exits,
    // so the pointers and spans handed out stay valid until then.
    static const Catalogue instance;
    return instance;
}

} // namespace

std::span<const std::string_view> brandList(MatrixKind kind)
{
    switch (kind) {
    case MatrixKind::AV:
        return kAVBrands;
    case MatrixKind::VGA:
        return kVGABrands;
    case MatrixKind::DVI:
        return kDVIBrands;
    case MatrixKind::HDMI:
        return kHDMIBrands;
    }
    // Reached only by a value outside the four kinds, which gets an empty list.
    return {};
}

// Also returns nullptr for a listed position that no family registered. Only index is checked;
// kind selects the array element directly and must be one of the four kinds.
const PlanBuilder* brandBuilder(MatrixKind kind, int index)
{
    const auto& slots = catalogue().byKind[static_cast<int>(kind)];
    if (index <= 0 || index >= static_cast<int>(slots.size()))
        return nullptr;
    return slots[index];
}

std::span<const BrandEntry> catalogueEntries()
{
    return catalogue().entries;
}

// With the EXTRON row at HDMI 14, input 3 and output 5 give one frame, "3*5!". Without a builder
// the plan is empty, so callers need no null check.
SwitchPlan planSwitch(MatrixKind kind, int brand, const SwitchArgs& args)
{
    const PlanBuilder* build = brandBuilder(kind, brand);
    return build ? (*build)(args) : SwitchPlan{};
}

} // namespace velmora
