// The wall's outline reworked in the perimeter editor: vertices moved inward
// and outward, deleted and inserted, on the outer and on the inner
// perimeter of walls with openings and zones on both faces and directions,
// and fins and slots narrower than two covers. After each change every zone
// lies within the wall at least the cover inside the outer perimeter, and
// within the reinforcement outline less the openings where that outline is
// the perimeter moved in by the cover, and lays its bars inside itself, and
// the bill is that of the bars drawn; one undo gives the design back exactly and one redo the
// changed one; and the design saved and reopened is the one that was
// checked: the same text, outline, contours, bars and bill of every position
// and distributed layer, and missing areas at every node.

#include "design/AnnullaModifica.h"
#include "design/Modifica.h"
#include "design/PredicatiEsatti.h"
#include "design/RegioneZona.h"
#include "design/SalvaParete.h"
#include "interaction/EditorPerimetro.h"
#include "model/FileArmature.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include "ApriDalFile.h"
#include "ControlloZone.h"
#include "DigitaVertice.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FotoProgetto.h"
#include "PareteGenerata.h"
#include "Sorteggio.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

// ---- The walls ----------------------------------------------------------

// The generated wall of 300 nodes (an L of 800 x 400 less a notch at the
// top right, two openings), with its directions at the given angles (the
// axes, or skewed), written into cartella.
struct Angoli {
    float Dir1 = 90.0f, Dir2 = 90.0f;
};
constexpr Angoli Assi{};
constexpr Angoli Obliqui{75.0f, 165.0f};
constexpr Angoli MoltoObliqui{40.0f, 10.0f};

std::string ScriviMuro(const CartellaTemporanea& cartella, Angoli angoli) {
    const std::string file = (cartella.Percorso() / "MURO.SET").string();
    ScriviPareteGenerata(file, 300, angoli.Dir1, angoli.Dir2);
    return file;
}

void Apri(Sessione& s, const std::string& file) {
    FinestraRegistrata finestra;
    const Esito esito = ApriDalFile(s, file, finestra);
    ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    // As the project's opening does.
    CodaArmatura(s.parete, s.imp);
}

// ---- Edits ---------------------------------------------------------------

// The editor's polygon as a ring.
Anello PoligonoEditor(const StatoInterfaccia& st) {
    Anello r;
    for (int i = 0; i <= st.UltVerticeLista; ++i) {
        const Punto v = PuntoVertice(st, i);
        r.push_back({v.X, v.Y});
    }
    return r;
}

// Whether the edits also give a side a fin or a slot a few cm wide, a part
// of the wall narrower than two covers.
enum class Pinne { No, Si };

// One random edit in the editor on a random perimeter, "Assegna perimetro"
// when it leaves a simple polygon of at least three vertices (the editor
// refuses no polygon; a crossed outline is no wall to check). False when
// nothing was assigned.
bool Modifica(Sessione& s, FinestraRegistrata& finestra, Sorteggio& c, std::string& descrizione,
              Pinne pinne) {
    StatoInterfaccia& st = s.stato;
    const int perimetro = c.Intero(0, 1);
    CaricaEditorPerimetro(s, perimetro);
    const int n = st.UltVerticeLista + 1;
    const int i = c.Intero(0, n - 1);
    const int tipo = c.Intero(0, pinne == Pinne::Si ? 4 : 3);
    const auto scarto = [&] { return static_cast<float>(c.Intero(-150, 150)); };
    const Punto v = PuntoVertice(st, i);
    descrizione = std::string(perimetro == 0 ? "outer" : "inner") + " vertex " + std::to_string(i + 1);
    if (tipo <= 1) {
        // Moved along one axis or both.
        const Punto nuovo{v.X + scarto(), tipo == 0 ? v.Y : v.Y + scarto()};
        DigitaVertice(st, finestra, i, nuovo);
        descrizione += " moved to (" + FormatoDec(nuovo.X, 1) + ", " + FormatoDec(nuovo.Y, 1) + ")";
    } else if (tipo == 2) {
        SelezionaVertice(st, i);
        finestra.RisposteDomande.push_back(true);
        if (!EliminaVertice(st, finestra)) {
            st.ModificaPoligono = 0;
            return false;
        }
        descrizione += " deleted";
    } else if (tipo == 4) {
        // Three vertices inserted on the side that leaves vertex i: a fin
        // outward (h > 0) or a slot inward, 2 w wide at its foot.
        const Punto b = PuntoVertice(st, (i + 1) % n);
        const float lx = b.X - v.X, ly = b.Y - v.Y, l = std::hypot(lx, ly);
        const float tx = lx / l, ty = ly / l;
        const float w = static_cast<float>(c.Intero(5, 50)) / 10.0f, h = static_cast<float>(c.Intero(-600, 600)) / 10.0f;
        const Punto medio{(v.X + b.X) / 2, (v.Y + b.Y) / 2};
        // Outward is left of a side of the clockwise ring.
        const Punto piede1{medio.X - tx * w, medio.Y - ty * w}, cima{medio.X - ty * h, medio.Y + tx * h},
            piede2{medio.X + tx * w, medio.Y + ty * w};
        int dove = i;
        for (const Punto q : {piede1, cima, piede2}) {
            SelezionaVertice(st, dove);
            finestra.RisposteDomande.push_back(true);
            EXPECT_TRUE(InserisciVertice(st, finestra));
            DigitaVertice(st, finestra, ++dove, q);
        }
        descrizione += " followed by a fin " + FormatoDec(2 * w, 1) + " wide and " + FormatoDec(h, 1) + " high";
    } else {
        SelezionaVertice(st, i);
        finestra.RisposteDomande.push_back(true);
        EXPECT_TRUE(InserisciVertice(st, finestra));
        const Punto medio = PuntoVertice(st, i + 1);
        const Punto nuovo{medio.X + scarto() / 2, medio.Y + scarto() / 2};
        DigitaVertice(st, finestra, i + 1, nuovo);
        descrizione += " followed by a new vertex at (" + FormatoDec(nuovo.X, 1) + ", " + FormatoDec(nuovo.Y, 1) + ")";
    }
    if (!AnelloSemplice(PoligonoEditor(st))) {
        st.ModificaPoligono = 0;
        return false;
    }
    AssegnaPerimetro(s, finestra);
    return true;
}

// The wall saved with the program's save (which dates the design anew) and
// opened again as the project's opening does: the design as saved, and as
// reopened.
std::pair<FotoProgetto, FotoProgetto> SalvataERiaperta(Sessione& s) {
    FinestraRegistrata finestra;
    const Esito salvata = SalvaParete(s, s.parete.FileCorrente, finestra);
    EXPECT_TRUE(salvata.Riuscito()) << salvata.Motivo;
    Sessione riaperta;
    Apri(riaperta, s.parete.FileCorrente);
    return {Fotografa(s.parete), Fotografa(riaperta.parete)};
}

void ProvaMuro(Angoli angoli, unsigned seme, int modifiche, Pinne pinne = Pinne::No) {
    SCOPED_TRACE("wall at " + FormatoDec(angoli.Dir1, 0) + "/" + FormatoDec(angoli.Dir2, 0) + " degrees, seed " +
                 std::to_string(seme));
    CartellaTemporanea cartella;
    Sessione s;
    ASSERT_NO_FATAL_FAILURE(Apri(s, ScriviMuro(cartella, angoli)));
    Sorteggio c(seme);
    for (int z = 0; z < 6; ++z) ZonaACaso(s, c);
    ASSERT_GE(s.parete.UltPosizione, 2);
    FinestraRegistrata finestra;
    for (int m = 0; m < modifiche; ++m) {
        const FotoProgetto prima = Fotografa(s.parete);
        std::string descrizione;
        if (!Modifica(s, finestra, c, descrizione, pinne)) continue;
        SCOPED_TRACE("edit " + std::to_string(m + 1) + ": " + descrizione);
        ASSERT_NO_FATAL_FAILURE(ControllaZone(s.parete, s.imp));
        const FotoProgetto dopo = Fotografa(s.parete);

        AnnullaModifica(s, finestra);
        const FotoProgetto annullato = Fotografa(s.parete);
        EXPECT_TRUE(annullato == prima) << "undo: " << Differenza(annullato, prima);
        RipetiModifica(s, finestra);
        const FotoProgetto ripetuto = Fotografa(s.parete);
        EXPECT_TRUE(ripetuto == dopo) << "redo: " << Differenza(ripetuto, dopo);

        const auto [salvato, riaperto] = SalvataERiaperta(s);
        EXPECT_TRUE(riaperto == salvato) << "reopened: " << Differenza(riaperto, salvato);
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace

TEST(ContornoModificato, SeededEditsKeepTheZonesInTheWallAndReopenAsChecked) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        ProvaMuro(Assi, seme, 10);
        ProvaMuro(Obliqui, 100 + seme, 10);
    }
}

// Fins and slots narrower than two covers fold the reinforcement outline
// over: the zones stay within the cover all the same, on three walls.
TEST(ContornoModificato, SeededEditsWithNarrowFinsKeepTheZonesWithinTheCover) {
    for (unsigned seme = 1; seme <= 2; ++seme) {
        ProvaMuro(Assi, 200 + seme, 10, Pinne::Si);
        ProvaMuro(Obliqui, 300 + seme, 10, Pinne::Si);
        ProvaMuro(MoltoObliqui, 400 + seme, 10, Pinne::Si);
    }
}

namespace {

// Seeds that found a zone left partly outside the wall, or would with a
// check of the zone's vertices alone.
struct SemeTrovato {
    const char* nome;
    Angoli angoli;
    unsigned seme;
};

void PrintTo(const SemeTrovato& c, std::ostream* os) { *os << c.nome; }

class SemiTrovati : public testing::TestWithParam<SemeTrovato> {};

}  // namespace

TEST_P(SemiTrovati, TheZonesStayInTheWall) { ProvaMuro(GetParam().angoli, GetParam().seme, 10); }

INSTANTIATE_TEST_SUITE_P(
    Righe, SemiTrovati,
    testing::Values(
        // The notch's bottom tilted up from its corner: the contour's corner
        // went 0.05 cm below a zone's corner on it, a sliver 3 cm long that
        // was taken for the rounding of the geometry and left uncut.
        SemeTrovato{.nome = "notch_tilted_under_a_zone_corner", .angoli = Obliqui, .seme = 112},
        // The notch's corner moved down past a zone: its two sides cross the
        // zone's bottom side and leave through its top with no vertex of
        // either inside the other; only the zone's sides tell it is cut.
        SemeTrovato{.nome = "notch_corner_moved_down_through_a_zone", .angoli = Assi, .seme = 184},
        SemeTrovato{.nome = "notch_side_across_a_skewed_zone", .angoli = Obliqui, .seme = 390}),
    [](const testing::TestParamInfo<SemeTrovato>& i) { return std::string(i.param.nome); });

namespace {

// One edit of the editor's list of perimetro, then "Assegna perimetro".
template <typename Azione>
void Assegna(Sessione& s, int perimetro, Azione&& azione) {
    FinestraRegistrata finestra;
    finestra.RisposteDomande = {true};
    CaricaEditorPerimetro(s, perimetro);
    azione(s.stato, finestra);
    AssegnaPerimetro(s, finestra);
}

// The outer perimeter loses its first vertex: one vertex fewer than the wall
// file's outline, which the reinforcement file then keeps.
void EliminaPrimoVertice(Sessione& s) {
    Assegna(s, 0, [](StatoInterfaccia& st, FinestraRegistrata& f) {
        SelezionaVertice(st, 0);
        EXPECT_TRUE(EliminaVertice(st, f));
    });
}

constexpr std::string_view RigaContorno = "\r\nCONTORNO\r\n";

bool ConContorno(const Parete& p) { return TestoArmature(p).find(RigaContorno) != std::string::npos; }

// The reinforcement file of p up to the outline it keeps, its keyword left
// out; empty when it keeps none.
std::string ArmatureFinoAlContorno(const Parete& p) {
    std::string testo = TestoArmature(p);
    const std::size_t contorno = testo.find(RigaContorno);
    if (contorno == std::string::npos) return {};
    testo.resize(contorno + 2);
    return testo;
}

}  // namespace

// Seen on the generated wall of 300 nodes: four edits, one of which deletes
// vertex 1 of the outer perimeter; saved and reopened with the same design
// text, the distributed layers were laid in the wall file's outline (the
// perimeters no longer matched it): "lato +" direction 1 from 4,711 to
// 10,714 cm, direction 2 from 5,122 to 14,038 cm.
TEST(ContornoModificato, ADeletedVertexReopensAsSaved) {
    CartellaTemporanea cartella;
    Sessione s;
    ASSERT_NO_FATAL_FAILURE(Apri(s, ScriviMuro(cartella, Assi)));
    const std::vector<Punto> delFile = s.parete.Contorno;
    ASSERT_EQ(s.parete.NumPuntiContorno, 6);  // the L, its collinear vertex dropped

    // Moved vertices keep the vertex count: the outline stays the file's.
    Assegna(s, 0, [](StatoInterfaccia& st, FinestraRegistrata& f) { DigitaVertice(st, f, 2, {560, 400}); });
    EXPECT_EQ(s.parete.Contorno, delFile);
    EXPECT_FALSE(ConContorno(s.parete));
    EliminaPrimoVertice(s);
    ASSERT_EQ(s.parete.NumPuntiContorno, 5);
    EXPECT_TRUE(ConContorno(s.parete));
    Assegna(s, 1, [](StatoInterfaccia& st, FinestraRegistrata& f) { DigitaVertice(st, f, 1, {540, 380}); });
    Assegna(s, 0, [](StatoInterfaccia& st, FinestraRegistrata& f) {
        SelezionaVertice(st, 3);
        EXPECT_TRUE(InserisciVertice(st, f));
        DigitaVertice(st, f, 4, {830, 120});
    });
    ASSERT_EQ(s.parete.NumPuntiContorno, 6);
    EXPECT_NE(s.parete.Contorno, delFile);

    const auto [salvato, riaperto] = SalvataERiaperta(s);
    EXPECT_TRUE(riaperto == salvato) << Differenza(riaperto, salvato);

    // Undone to before the deletion, the wall file's outline is back.
    FinestraRegistrata finestra;
    for (int passo = 0; passo < 3; ++passo) AnnullaModifica(s, finestra);
    EXPECT_EQ(s.parete.Contorno, delFile);
    EXPECT_EQ(s.parete.NumPuntiContorno, 6);
}

// A reinforcement file written before the outline was kept, whose outer
// perimeter has a vertex fewer than the wall file's outline, opens as it
// did: the outline is the wall file's, and the contours of the distributed
// layers follow its own sides.
TEST(ContornoModificato, AFileWithoutTheOutlineOpensAsBefore) {
    CartellaTemporanea cartella;
    const std::string file = ScriviMuro(cartella, Assi);
    Sessione nuda;
    ASSERT_NO_FATAL_FAILURE(Apri(nuda, file));
    Sessione s;
    ASSERT_NO_FATAL_FAILURE(Apri(s, file));
    EliminaPrimoVertice(s);
    const std::string testo = ArmatureFinoAlContorno(s.parete);
    ASSERT_FALSE(testo.empty());
    cartella.Scrivi("MURO.ARS", testo);

    Sessione riaperta;
    ASSERT_NO_FATAL_FAILURE(Apri(riaperta, file));
    const Parete& p = riaperta.parete;
    EXPECT_EQ(p.NumPuntiEst, 5);
    EXPECT_EQ(p.NumPuntiContorno, 6);
    EXPECT_EQ(p.Contorno, nuda.parete.Contorno);
    EXPECT_EQ(p.ContornoDir1, nuda.parete.ContornoDir1);
    EXPECT_EQ(p.ContornoDir2, nuda.parete.ContornoDir2);
}

// The outline a file keeps is read with the checks of a perimeter.
TEST(ContornoModificato, ADamagedOutlineRefusesTheFile) {
    CartellaTemporanea cartella;
    Sessione s;
    ASSERT_NO_FATAL_FAILURE(Apri(s, ScriviMuro(cartella, Assi)));
    EliminaPrimoVertice(s);
    std::string testo = ArmatureFinoAlContorno(s.parete);
    ASSERT_FALSE(testo.empty());
    testo += "CONTORNO\r\n 2 \r\n0.0           0.0\r\n10.0          0.0\r\n";
    Parete letta = s.parete;
    const Esito esito = LeggiArmatureDaTesto(letta, testo, "MURO.ARS", VersioneArmature);
    EXPECT_FALSE(esito.Riuscito());
    EXPECT_NE(esito.Motivo.find("vertici del contorno della parete"), std::string::npos) << esito.Motivo;
    EXPECT_EQ(letta, s.parete);
}
