// A ring beam on a side of the outer perimeter that a slab or transverse-wall
// band moves, puts back or moves again: it follows its side in the same
// change, is drawn and billed there, and the saved file reopens to the same
// ring beam, which a later edit of its side moves as it moves the one of the
// session.

#include "design/AnnullaModifica.h"
#include "design/ArmaturaPosizioniCordoli.h"
#include "design/SalvaPareteComando.h"
#include "drawing/BersaglioDxf.h"
#include "interaction/EditorPerimetro.h"
#include "model/Impostazioni.h"
#include "model/Sessione.h"

#include "BandaDaTela.h"
#include "ControlloCordoli.h"
#include "CordoloDiProva.h"
#include "EsempioAperto.h"
#include "FlussoDxfRegistrato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The sample wall's outer perimeter as read: (0, 0), (0, 400), (500, 400),
// (500, 250), (800, 250), (800, 0), clockwise; side j runs from vertex j.

struct CasoBanda {
    const char* nome;
    bool ritocco = false;  // outer vertex 3 first moved to (489.7, 254) by the perimeter editor
    // A vertex first inserted after vertex 1 by the perimeter editor, halfway
    // along the top side at (250, 400): the outline keeps it, sides 1 and 2
    // are the two halves of the top.
    bool verticeAMeta = false;
    int lato = 0;          // the ring beam's side
    std::vector<PassoBanda> passi;  // after the ring beam; the last is the change looked at
    bool verticale = true;  // where they leave the side: the line x = linea, else y = linea
    float linea = 0.0f;
    float lunghezza = 0.0f;  // the billed length worked by hand, 0 for none
};

void PrintTo(const CasoBanda& c, std::ostream* os) { *os << c.nome; }

class CordoloSegueBanda : public ::testing::TestWithParam<CasoBanda>, protected EsempioAperto {
protected:
    void SetUp() override { ApriEsempio(); }

    // The perimeter editor on the outer perimeter: vertex i to p, "Assegna perimetro".
    void SpostaVertice(int i, Punto p) {
        CaricaEditorPerimetro(s, 0);
        s.stato.OrdineVertici[i] = AggiungiVertice(s.stato, p);
        AssegnaPerimetro(s, finestra);
    }

    // The perimeter edits the case makes before its ring beam.
    void Prepara(const CasoBanda& caso) {
        if (caso.ritocco) SpostaVertice(3, {489.7f, 254.0f});
        if (caso.verticeAMeta) {
            finestra.RisposteDomande = {true};
            CaricaEditorPerimetro(s, 0);
            SelezionaVertice(s.stato, 1);
            ASSERT_TRUE(InserisciVertice(s.stato, finestra));
            ASSERT_TRUE(AssegnaPerimetro(s, finestra));
            ASSERT_EQ(s.parete.Contorno[2], (Punto{250.0f, 400.0f}));
        }
    }

    void Esegui(const PassoBanda& passo) { EXPECT_TRUE(bande.Esegui(passo)); }

    float Traverso(const CasoBanda& c, Punto p) const { return c.verticale ? p.X : p.Y; }

    BandaDaTela bande{s, vista, finestra};
};

// Ring beam i as stored, with what its bars measure.
struct CordoloMemorizzato {
    PosizioneArm pos;
    std::vector<Punto> poligono;
};

CordoloMemorizzato CordoloDi(const Parete& p, int i) { return {p.Posizioni[i], p.PoligoniPos[i]}; }

// The same ring beam, its band and polygon as the file keeps them (three decimals).
void VerificaUguali(const CordoloMemorizzato& a, const CordoloMemorizzato& b, const std::string& dove) {
    EXPECT_EQ(a.pos.LatoPerimetro, b.pos.LatoPerimetro) << dove;
    EXPECT_EQ(a.pos.PoligonoLato, b.pos.PoligonoLato) << dove;
    EXPECT_FLOAT_EQ(a.pos.CopriferroCordolo, b.pos.CopriferroCordolo) << dove;
    EXPECT_NEAR(a.pos.Angolo, b.pos.Angolo, 1e-5f) << dove;
    EXPECT_NEAR(a.pos.LungTotale, b.pos.LungTotale, 0.002f) << dove;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(a.pos.Vertici[k].X, b.pos.Vertici[k].X, 0.0006f) << dove << " " << k;
        EXPECT_NEAR(a.pos.Vertici[k].Y, b.pos.Vertici[k].Y, 0.0006f) << dove << " " << k;
    }
    ASSERT_GE(a.poligono.size(), 5u) << dove;
    ASSERT_GE(b.poligono.size(), 5u) << dove;
    for (int k = 0; k <= 4; ++k) {
        EXPECT_NEAR(a.poligono[k].X, b.poligono[k].X, 0.0006f) << dove << " " << k;
        EXPECT_NEAR(a.poligono[k].Y, b.poligono[k].Y, 0.0006f) << dove << " " << k;
    }
}

TEST_P(CordoloSegueBanda, TheRingBeamLiesDrawnAndBilledOnTheSideTheBandMoved) {
    const CasoBanda& caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepara(caso));
    const int i = MettiCordolo(s, finestra, caso.lato);
    for (const PassoBanda& passo : caso.passi) Esegui(passo);

    const Parete& p = s.parete;
    const PosizioneArm& pos = p.Posizioni[i];
    const std::vector<Punto>& poligono = p.PoligoniPos[i];
    // The side is where the band put it.
    ASSERT_EQ(pos.Tipo, Cordolo);
    EXPECT_EQ(pos.LatoPerimetro, caso.lato);
    EXPECT_EQ(pos.PoligonoLato, -1);
    EXPECT_NEAR(Traverso(caso, p.PerimetroEsterno[caso.lato]), caso.linea, 0.01f);
    EXPECT_NEAR(Traverso(caso, p.PerimetroEsterno[caso.lato + 1]), caso.linea, 0.01f);
    // The ring beam on it, with its own width, cover and bars: its near edge
    // the cover inside the side, where
    EXPECT_EQ(pos.Larghezza, 30.0f);
    EXPECT_FLOAT_EQ(pos.CopriferroCordolo, 3.0f);
    // the band may reach past the outline: inside is the outer perimeter's.
    ASSERT_TRUE(CordoloSulLato(p, i));
    EXPECT_TRUE(CordoloNelPerimetro(p, i));
    for (const int k : {0, 3}) {
        EXPECT_NEAR(std::fabs(Traverso(caso, poligono[k]) - caso.linea), 3.0f, 0.01f) << k;
    }

    // Drawn there: the band's near end line from polygon point 3 to point 0.
    Impostazioni imp;
    imp.ScalaDxf = 1.0f;
    FlussoDxfRegistrato flusso;
    const StatoDxf stato;
    DisSimboliPosizioni(p, 0.0f, 0.0f, BersaglioDxf(flusso, stato, imp));
    std::vector<EntitaDxf> bordi;
    for (const EntitaDxf& e : flusso.DiTipo("LINE"))
        if (e.Layer == "PILASTRI_ACCIAIO") bordi.push_back(e);
    ASSERT_EQ(bordi.size(), 2u);
    EXPECT_NEAR(std::fabs((caso.verticale ? bordi[0].Valori[0] : bordi[0].Valori[1]) - caso.linea),
                3.0f, 0.01f);
    EXPECT_NEAR(std::fabs((caso.verticale ? bordi[0].Valori[2] : bordi[0].Valori[3]) - caso.linea),
                3.0f, 0.01f);

    // Billed with the length of its band along the new side.
    const std::vector<LunghezzaPosizione> lunghezze = LunghezzeCordoli(p);
    ASSERT_EQ(lunghezze.size(), 1u);
    EXPECT_FLOAT_EQ(pos.LungTotale, lunghezze[0].LungTotale);
    if (caso.lunghezza > 0.0f) {
        EXPECT_NEAR(pos.LungTotale, caso.lunghezza, 0.01f);
    }
}

TEST_P(CordoloSegueBanda, TheReopenedRingBeamIsTheSessionsAndALaterEditMovesBothAlike) {
    const CasoBanda& caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepara(caso));
    const int i = MettiCordolo(s, finestra, caso.lato);
    for (const PassoBanda& passo : caso.passi) Esegui(passo);
    const CordoloMemorizzato sessione = CordoloDi(s.parete, i);
    ASSERT_TRUE(ComandoSalva(s, finestra).Riuscito());

    // A later edit of the side: its end moved 10 cm further along it.
    const int fine = (caso.lato + 1) % s.parete.NumPuntiEst;
    const Punto a = s.parete.PerimetroEsterno[caso.lato], b = s.parete.PerimetroEsterno[fine];
    const float l = std::hypot(b.X - a.X, b.Y - a.Y);
    const Punto oltre{b.X + (b.X - a.X) / l * 10.0f, b.Y + (b.Y - a.Y) / l * 10.0f};
    SpostaVertice(fine, oltre);
    const CordoloMemorizzato sessioneDopo = CordoloDi(s.parete, i);
    EXPECT_GT(sessioneDopo.pos.LungTotale, sessione.pos.LungTotale + 5.0f);

    Apri();
    VerificaUguali(CordoloDi(s.parete, i), sessione, "riaperto");
    SpostaVertice(fine, oltre);
    VerificaUguali(CordoloDi(s.parete, i), sessioneDopo, "riaperto e modificato");
}

TEST_P(CordoloSegueBanda, OneUndoBringsBackTheSideAndTheRingBeamTogether) {
    const CasoBanda& caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepara(caso));
    const int i = MettiCordolo(s, finestra, caso.lato);
    for (std::size_t k = 0; k + 1 < caso.passi.size(); ++k) Esegui(caso.passi[k]);
    const std::vector<Punto> esterno = s.parete.PerimetroEsterno;
    const CordoloMemorizzato prima = CordoloDi(s.parete, i);
    Esegui(caso.passi.back());
    const CordoloMemorizzato dopo = CordoloDi(s.parete, i);

    AnnullaModifica(s, finestra);
    EXPECT_EQ(s.parete.PerimetroEsterno, esterno);
    VerificaUguali(CordoloDi(s.parete, i), prima, "annullato");
    RipetiModifica(s, finestra);
    VerificaUguali(CordoloDi(s.parete, i), dopo, "ripetuto");
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CordoloSegueBanda,
    ::testing::Values(
        // The reproduction: the outline's side 2 lies at x = 500 and the
        // click at 502.2 takes the band there; the wall beside it lies to
        // its left, so the outer perimeter goes to the band's right face,
        // 500 + 21 = 521: vertex 2 to (521, 400), vertex 3 along the side
        // to (800, 250) to (521, 253.6). The polygon's near edge lies at
        // x = 521 - 3 = 518, from y = 400 - 3 = 397 down to the next side
        // moved 3 cm in, which it would meet past both ends (y 250.64), so
        // that side is moved 40 diameters (48 cm) further: 51 cm in from
        // the line of (521, 253.6) and (800, 250), y = 202.634 at x = 518
        // and 203.086 at the far edge x = 483. Billed 397 - 202.634.
        CasoBanda{.nome = "RiproduzioneParete", .ritocco = true, .lato = 2,
                  .passi = {{.tipo = Banda::NuovaParete, .coordinata = 502.2f, .spessore1 = 21.0f,
                             .spessore2 = 21.0f}},
                  .linea = 521.0f, .lunghezza = 194.366f},
        CasoBanda{.nome = "PareteAllargata", .ritocco = true, .lato = 2,
                  .passi = {{.tipo = Banda::NuovaParete, .coordinata = 502.2f, .spessore1 = 21.0f,
                             .spessore2 = 21.0f},
                            {.tipo = Banda::ModificaParete, .k = 0, .spessore1 = 30.0f,
                             .spessore2 = 30.0f}},
                  .linea = 530.0f},
        CasoBanda{.nome = "PareteEliminata", .ritocco = true, .lato = 2,
                  .passi = {{.tipo = Banda::NuovaParete, .coordinata = 502.2f, .spessore1 = 21.0f,
                             .spessore2 = 21.0f},
                            {.tipo = Banda::EliminaParete, .k = 0}},
                  .linea = 500.0f},
        CasoBanda{.nome = "SolaioSulLatoAlto", .lato = 1,
                  .passi = {{.tipo = Banda::NuovoSolaio, .coordinata = 400.0f, .spessore1 = 15.0f,
                             .spessore2 = 15.0f}},
                  .verticale = false, .linea = 415.0f},
        CasoBanda{.nome = "SolaioSulLatoBasso", .lato = 5,
                  .passi = {{.tipo = Banda::NuovoSolaio, .coordinata = 0.0f, .spessore1 = 20.0f,
                             .spessore2 = 20.0f}},
                  .verticale = false, .linea = -20.0f},
        CasoBanda{.nome = "PareteSulLatoDestro", .lato = 4,
                  .passi = {{.tipo = Banda::NuovaParete, .coordinata = 800.0f, .spessore1 = 15.0f,
                             .spessore2 = 25.0f}},
                  .linea = 825.0f},
        // Seen: a slab on the top side with a vertex halfway along it took
        // that vertex to the side's first corner, (0, 420): the first half
        // became a side of no length, its ring beam stayed 20 cm inside the
        // new edge with no side, and the ring beam of the second half ran
        // over the whole top; taking the slab away left the vertex there.
        // The halfway vertex goes across to (250, 420) with the corners, so
        // each half keeps its ring beam: near edge at 420 - 3 = 417, from
        // x = 3 (the cover off the left side) to 250, and from 250 to 497;
        // billed 247 each.
        CasoBanda{.nome = "SolaioSulPrimoMezzoLato", .verticeAMeta = true, .lato = 1,
                  .passi = {{.tipo = Banda::NuovoSolaio, .coordinata = 400.0f, .spessore1 = 20.0f,
                             .spessore2 = 20.0f}},
                  .verticale = false, .linea = 420.0f, .lunghezza = 247.0f},
        CasoBanda{.nome = "SolaioSulSecondoMezzoLato", .verticeAMeta = true, .lato = 2,
                  .passi = {{.tipo = Banda::NuovoSolaio, .coordinata = 400.0f, .spessore1 = 20.0f,
                             .spessore2 = 20.0f}},
                  .verticale = false, .linea = 420.0f, .lunghezza = 247.0f},
        CasoBanda{.nome = "SolaioEliminatoSulPrimoMezzoLato", .verticeAMeta = true, .lato = 1,
                  .passi = {{.tipo = Banda::NuovoSolaio, .coordinata = 400.0f, .spessore1 = 20.0f,
                             .spessore2 = 20.0f},
                            {.tipo = Banda::EliminaSolaio, .k = 0}},
                  .verticale = false, .linea = 400.0f, .lunghezza = 247.0f},
        // Only one end of the top side moves: it stays on y = 400.
        CasoBanda{.nome = "PareteAllaFineDelLato", .lato = 1,
                  .passi = {{.tipo = Banda::NuovaParete, .coordinata = 500.0f, .spessore1 = 21.0f,
                             .spessore2 = 21.0f}},
                  .verticale = false, .linea = 400.0f}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
