/*
 * Supplies the fixed table of eight elements, with their names, prefixes and colours, through a
 * single accessor.
 */
#include "data/generator/palette.h"

namespace mrv::data {

const std::array<Element, 8>& elements() {
    // Built on the first call and kept afterwards, so the returned reference stays valid. Values
    // are matched by position: base, dark, light, accent.
    static const std::array<Element, 8> all{{
        {"Aura", "au", QColor("#E9C95A"), QColor("#9A7418"), QColor("#FFF9DC"), QColor("#FFFFFF")},
        {"Trevas", "tr", QColor("#3A1F4E"), QColor("#0E0714"), QColor("#6E4A8E"), QColor("#B98CE8")},
        {"Planta", "pl", QColor("#4F9A3C"), QColor("#1F4D17"), QColor("#A8DB8A"), QColor("#F4D95C")},
        {"Lua", "lu", QColor("#A9A4D0"), QColor("#4E4878"), QColor("#F0EEFF"), QColor("#FFFFFF")},
        {"Fogo", "fo", QColor("#E0521A"), QColor("#7E1408"), QColor("#FFB23A"), QColor("#FFF07A")},
        {"Água", "ag", QColor("#2A82C6"), QColor("#0C3568"), QColor("#9FE2F8"), QColor("#FFFFFF")},
        {"Terra", "te", QColor("#8C6238"), QColor("#432A14"), QColor("#CFA977"), QColor("#7C9A44")},
        {"Ar", "ar", QColor("#A9D2F2"), QColor("#5A80AE"), QColor("#FFFFFF"), QColor("#FFFFFF")},
    }};
    return all;
}

}  // namespace mrv::data
