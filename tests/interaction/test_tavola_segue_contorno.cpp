// The sheet of sections cuts the distributed bars the elevation lays, after
// the outer perimeter alone has been moved in the perimeter editor, after an
// undo and a redo, and after the wall is saved and opened again.
//
// The wall: 3,000 x 300 cm (or 10,000 cm long), the reinforcement directions
// along the axes, 10 mm bars at 20 cm on every layer, cover 3 cm, a vertical
// section at x = 1,500 and a horizontal one at y = 150; the outer perimeter's
// right side moved to x = 2,000. A marker of a bar cut
// by a section is a circle on "ARM_DIFFUSA1"; the markers of one run lie on
// the grid 4 + 20 n (dm + c = 1 + 3 from the wall's origin), from 1 cm inside
// the reinforcement contour (dm + its edge) to 1 cm beyond its far edge:
// - the vertical section cuts the horizontal bars over y 3..297: 4, 24, ...,
//   284, 15 markers a face, 30 in all;
// - the horizontal section cuts the vertical bars over x 3..(L - 3): 4, 24,
//   ..., up to L - 2, that is 150 a face for L = 3,000 (4 + 20 x 149 =
//   2,984), 100 a face for L = 2,000 (1,984), 500 a face for L = 10,000.
// The elevation lays its vertical bars within the outer perimeter's reach
// (x 3..L - 3), one every 20 cm: as many as the markers of a face.

#include "design/AnnullaModifica.h"
#include "design/CaricaProgetto.h"
#include "design/Ridisegna.h"
#include "design/SalvaPareteComando.h"
#include "drawing/Vista.h"
#include "interaction/EditorPerimetro.h"
#include "model/Sessione.h"

#include "ControlloTavola.h"
#include "FileParete.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FlussoDxfRegistrato.h"
#include "SezioniDiProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct Caso {
    const char* nome;
    int lunghezza;       // the wall file's
    bool ancheInterno;   // the inner perimeter's side is moved too
    int markerPrima;     // on the whole sheet, before the edit
    int markerDopo;      // after it
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class TavolaSegueContorno : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        file = cartella.Scrivi("LUNGA.SET", TestoPareteRettangolare(GetParam().lunghezza));
        s.imp.CartellaUtente = cartella.Percorso().string();
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        Apri();
        ASSERT_NO_FATAL_FAILURE(SezioniPer(s.parete, {1500.0f, 150.0f}));
        ASSERT_TRUE(ComandoSalva(s, finestra).Riuscito());
    }

    void Apri() { ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito()); }

    // "Modifica perimetro esterno" (or interno): every vertex at x = da goes
    // to x = a, typed into the editor's boxes; then "Assegna perimetro".
    void SpostaLatoDestro(int perimetro, float da, float a) {
        StatoInterfaccia& st = s.stato;
        CaricaEditorPerimetro(s, perimetro);
        for (int i = 0; i <= st.UltVerticeLista; ++i) {
            if (PuntoVertice(st, i).X != da) continue;
            SelezionaVertice(st, i);
            st.Text1[0] = std::to_string(static_cast<int>(a));
            ASSERT_TRUE(AssegnaCoordinate(st, finestra));
        }
        AssegnaPerimetro(s, finestra);
    }

    // The markers of the bars cut on the sheet, as the DXF export draws it.
    int MarkerSulFoglio() const {
        FlussoDxfRegistrato flusso;
        StatoDxf stato;
        Ridisegna(s, DestinazioneDxf{flusso, stato});
        const auto cerchi = flusso.DiTipo("CIRCLE");
        return static_cast<int>(std::count_if(cerchi.begin(), cerchi.end(), [](const EntitaDxf& e) {
            return e.Layer == "ARM_DIFFUSA1";
        }));
    }

    // The sheet shows as many bars cut as the plan lays across the sections.
    void Controlla(int attesi, const char* quando) {
        SCOPED_TRACE(quando);
        EXPECT_EQ(MarkerSulFoglio(), attesi);
        EXPECT_EQ(BarreTagliateInPianta(s.parete, s.imp), attesi);
        ControllaTavola(s.parete, s.imp);
    }

    CartellaTemporanea cartella;
    std::string file;
    Sessione s;
    Vista vista;
    FinestraRegistrata finestra;
};

TEST_P(TavolaSegueContorno, IlFoglioTagliaLeBarreDellaPianta) {
    const Caso& c = GetParam();
    Controlla(c.markerPrima, "as opened");

    const float lato = static_cast<float>(c.lunghezza);
    SpostaLatoDestro(0, lato, 2000.0f);
    if (c.ancheInterno) SpostaLatoDestro(1, lato, 2000.0f);
    Controlla(c.markerDopo, "after the edit");

    AnnullaModifica(s, finestra);
    if (c.ancheInterno) AnnullaModifica(s, finestra);
    Controlla(c.markerPrima, "after the undo");
    RipetiModifica(s, finestra);
    if (c.ancheInterno) RipetiModifica(s, finestra);
    Controlla(c.markerDopo, "after the redo");

    ASSERT_TRUE(ComandoSalva(s, finestra).Riuscito());
    Apri();
    Controlla(c.markerDopo, "after reopening");
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, TavolaSegueContorno,
    ::testing::Values(
        // The reproduction: the outer perimeter's right side from 3,000 to
        // 2,000, the inner one left where it was.
        Caso{.nome = "SoloPerimetroEsterno", .lunghezza = 3000, .ancheInterno = false,
             .markerPrima = 2 * 150 + 30, .markerDopo = 2 * 100 + 30},
        Caso{.nome = "EntrambiIPerimetri", .lunghezza = 3000, .ancheInterno = true,
             .markerPrima = 2 * 150 + 30, .markerDopo = 2 * 100 + 30},
        Caso{.nome = "PareteDi10000SoloPerimetroEsterno", .lunghezza = 10000, .ancheInterno = false,
             .markerPrima = 2 * 500 + 30, .markerDopo = 2 * 100 + 30}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
