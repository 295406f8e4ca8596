/*
 * Compares this machine's global piece records with another Machine's, record by record, and on a
 * mismatch prints both records field by field.
 */
#include "network/same_records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Every field, so whichever differs shows.
std::string fields(const PieceInfo& p)
{
    std::ostringstream text;
    // The int{} casts make the narrow fields print as numbers even if they are char-sized.
    text << "Cat " << int{p.Cat} << " Typ " << int{p.Typ} << " Loc " << p.Loc << " Own " << int{p.Own} << " Str "
         << p.Str << " Spd " << p.Spd << " Fue " << p.Fue << " Val " << p.Val << " Ord " << int{p.Ord} << " Mis "
         << int{p.Mis} << " Des " << p.Des << " Pat " << p.Pat << " PatStr \"" << p.PatStr << "\" Hnt " << p.Hnt
         << " Alv " << p.Alv << " Age " << p.Age << " Bat " << p.Bat << " Cry " << p.Cry << " OcT " << int{p.OcT}
         << " OcI " << p.OcI << " PathStr \"" << p.PathStr << "\"";
    return text.str();
}

} // namespace

void expectSameRecords(const Machine& there)
{
    // ASSERT stops the test here, so the loop never indexes past the end of there.pieces.
    ASSERT_EQ(there.pieces.size(), Gpiece.size());
    for (size_t i = 1; i < Gpiece.size(); ++i) {
        PieceInfo here = Gpiece[i];
        // Squares are indices 1 to squareCount(): their Mis and Ord come from there, so only the
        // other fields are compared.
        if (static_cast<int32_t>(i) <= squareCount()) {
            here.Mis = there.pieces[i].Mis;
            here.Ord = there.pieces[i].Ord;
        }
        EXPECT_TRUE(here == there.pieces[i])
            << "record " << i << ": " << fields(here) << " here, " << fields(there.pieces[i]) << " there";
    }
}
