// The sheet of sections on walls whose reinforcement directions are skewed.
// A section runs along its reinforcement direction, while the bars of a zone
// run along the axes of its bar frame: there a section is no bar line of the
// zones it crosses. Every bar developed beside a view lies on the section's
// own line: its straight stretch spans, in the abscissa of the section (the
// model x of a horizontal section, the model y of a vertical one), a stretch
// where the section runs inside the zone; it has an end leg where that
// stretch reaches the reinforcement contour along the section; and its
// length is the stretch plus its legs and laps. On a wall whose directions
// are the axes the section is a bar line, and the bars are the zone's own.

#include "design/LeggiParete.h"
#include "design/ListaPosizioni.h"
#include "drawing/FerriZona.h"
#include "drawing/IntersezSezione.h"
#include "drawing/PosTagliateDaSezione.h"
#include "drawing/TavolaSezioni.h"
#include "drawing/TavolaSezioniTelaio.h"
#include "model/FileArmature.h"
#include "model/Geometria.h"
#include "model/Sessione.h"
#include "model/Sezioni.h"
#include "model/Sovrapposizione.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "PareteGenerata.h"
#include "TelaRegistrata.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <random>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// A section placed through a point.
struct SezionePresa {
    int orizzontale;
    Punto centro;
};

// The generated wall of 300 nodes: 800 x 400 with the top right 300 x 150
// cut away, openings 100..220 x 120..260 and 600..700 x 60..180, 30 cm thick
// with 3 cm cover and 10 mm distributed bars.
struct CasoParete {
    const char* nome;
    float angolo1, angolo2;  // as the wall file gives them
    std::vector<ZonaPresa> zone;
    std::vector<SezionePresa> sezioni;
    // Some section meets a zone over more than 300 cm, the shortest longest
    // bar the settings take.
    bool ferriLunghi = false;
};

const CasoParete Casi[] = {
    {.nome = "directions 40 and 10 degrees",
     .angolo1 = 40.0f,
     .angolo2 = 10.0f,
     .zone = {{.lato = 0, .direzione = 0, .x1 = 260, .y1 = 40, .x2 = 460, .y2 = 220},
              {.lato = 1, .direzione = 0, .x1 = 280, .y1 = 120, .x2 = 420, .y2 = 360},
              {.lato = 0, .direzione = 1, .x1 = 240, .y1 = 60, .x2 = 480, .y2 = 200},
              {.lato = 1, .direzione = 1, .x1 = 300, .y1 = 20, .x2 = 560, .y2 = 140}},
     .sezioni = {{.orizzontale = 0, .centro = {360, 150}},
                 {.orizzontale = 0, .centro = {330, 250}},
                 {.orizzontale = 1, .centro = {380, 100}},
                 {.orizzontale = 1, .centro = {460, 60}}},
     .ferriLunghi = true},
    {.nome = "directions 75 and 165 degrees",
     .angolo1 = 75.0f,
     .angolo2 = 165.0f,
     .zone = {{.lato = 0, .direzione = 0, .x1 = 260, .y1 = 40, .x2 = 460, .y2 = 220},
              {.lato = 1, .direzione = 1, .x1 = 240, .y1 = 40, .x2 = 560, .y2 = 300}},
     .sezioni = {{.orizzontale = 0, .centro = {360, 130}},
                 {.orizzontale = 1, .centro = {340, 180}}}},
    {.nome = "directions along the axes",
     .angolo1 = 90.0f,
     .angolo2 = 90.0f,
     .zone = {{.lato = 0, .direzione = 0, .x1 = 260, .y1 = 40, .x2 = 460, .y2 = 220},
              {.lato = 1, .direzione = 0, .x1 = 60, .y1 = 30, .x2 = 300, .y2 = 380},
              {.lato = 0, .direzione = 1, .x1 = 40, .y1 = 60, .x2 = 780, .y2 = 200}},
     .sezioni = {{.orizzontale = 0, .centro = {160, 150}},
                 {.orizzontale = 0, .centro = {290, 150}},
                 {.orizzontale = 1, .centro = {400, 150}}}},
};

// A failing row names itself in the test output.
void PrintTo(const CasoParete& c, std::ostream* os) { *os << c.nome; }

// A zone picked on the canvas and confirmed at 20 cm with its reinforcement
// tail; false when the program refuses it (a pick that holds no wall).
bool PosaZona(Sessione& s, const ZonaPresa& z) {
    FinestraRegistrata finestra;
    PreparaZonaPresa(s.stato, z);
    s.stato.PosCorrente.Diametro = s.parete.DiamIntegrativa;
    return PosaZonaPresa(s, finestra, z, 20.0f);
}

void NuovaZona(Sessione& s, const ZonaPresa& z) { ASSERT_TRUE(PosaZona(s, z)); }

bool Vicini(float a, float b, float tolleranza = 0.01f) { return std::fabs(a - b) <= tolleranza; }

// One bar as the sheet draws it: its straight stretch along the section, in
// abscissae, and its legs.
struct FerroDisegnato {
    float Inizio = 0.0f, Fine = 0.0f;
    bool GambaInizio = false, GambaFine = false;
};

// The bars drawn on the line of the developed bars at across value linea:
// the straight lines along the section lying on it, each with the legs that
// leave it at its ends (lines across it, gamba long).
std::vector<FerroDisegnato> FerriSullaLineaDisegnati(const std::vector<EntitaDxf>& linee,
                                                     const TelaioSezione& t, float linea,
                                                     float gamba) {
    // (along, across) of a drawn point.
    const auto lungo = [&](float x, float y) { return t.Verticale ? y : x; };
    const auto attraverso = [&](float x, float y) { return t.Verticale ? x : y; };
    std::vector<FerroDisegnato> ferri;
    std::vector<std::pair<float, float>> gambe;  // along, length
    for (const EntitaDxf& e : linee) {
        const float x1 = e.Valori[0], y1 = e.Valori[1], x2 = e.Valori[2], y2 = e.Valori[3];
        const float a1 = attraverso(x1, y1), a2 = attraverso(x2, y2);
        const float l1 = lungo(x1, y1), l2 = lungo(x2, y2);
        if (Vicini(a1, linea) && Vicini(a2, linea))
            ferri.push_back({std::min(l1, l2) - t.Origine, std::max(l1, l2) - t.Origine});
        else if (Vicini(l1, l2) && (Vicini(a1, linea) || Vicini(a2, linea)))
            gambe.emplace_back(l1 - t.Origine, std::fabs(a2 - a1));
    }
    std::sort(ferri.begin(), ferri.end(),
              [](const FerroDisegnato& a, const FerroDisegnato& b) { return a.Inizio < b.Inizio; });
    for (FerroDisegnato& f : ferri) {
        for (const auto& [dove, lunghezza] : gambe) {
            if (!Vicini(lunghezza, gamba)) continue;
            f.GambaInizio = f.GambaInizio || Vicini(dove, f.Inizio);
            f.GambaFine = f.GambaFine || Vicini(dove, f.Fine);
        }
    }
    return ferri;
}

// The lengths written in the labels of position numero ("L=" and the
// number), in the order the labels lie along the section.
std::vector<int> LunghezzeEtichette(const std::vector<EntitaDxf>& testi, const TelaioSezione& t,
                                    int numero) {
    const std::regex forma(".* L=([0-9]+) \\(" + std::to_string(numero) + "\\)$");
    std::vector<std::pair<float, int>> trovate;
    for (const EntitaDxf& e : testi) {
        std::smatch m;
        if (e.Layer != "TESTO_FERRI" || !std::regex_match(e.Testo, m, forma)) continue;
        trovate.emplace_back(t.Verticale ? e.Valori[1] : e.Valori[0], std::stoi(m[1]));
    }
    std::sort(trovate.begin(), trovate.end());
    std::vector<int> lunghezze;
    for (const auto& [dove, l] : trovate) lunghezze.push_back(l);
    return lunghezze;
}

// The abscissae, ascending, where the section line crosses the direction-1
// reinforcement contour: the wall's edges along the section.
std::vector<float> BordiContorno(const Parete& p, const LineaSezione& sezione) {
    const int punti = std::min(p.NumPuntiArm, static_cast<int>(p.ContornoDir1.size()));
    std::vector<float> bordi;
    AggiungiAttraversamenti(sezione, std::span(p.ContornoDir1).first(punti), bordi);
    std::sort(bordi.begin(), bordi.end());
    return bordi;
}

// The end leg of a numbered position on a two-mesh wall: the clear depth
// between the direction-1 meshes, the anchorage length at most.
float GambaPosizione(const Parete& p, const Impostazioni& imp, int diametro) {
    const float profondita = p.SpessoreParete - 2.0f * p.Copriferro -
                             static_cast<float>(p.DiamDir1Piu + p.DiamDir1Meno) / 10.0f;
    return std::min(profondita, static_cast<float>(LunghezzaSovrapposizione(imp, diametro, 0)));
}

// The section as the engineer places it: the line through the point picked
// along the reinforcement direction of its orientation (direction 2 for a
// horizontal section, direction 1 for a vertical one), or along its own axis
// where that direction runs square across it. Worked in double, apart from
// the program's crossing code, so that the sheet is checked against the
// line itself rather than against the record the program stored for it.
struct LineaVera {
    int orizzontale = 1;
    double cx = 0.0, cy = 0.0;  // the point picked
    double dx = 0.0, dy = 0.0;  // along the line

    LineaVera(const Parete& p, const SezionePresa& presa)
        : orizzontale(presa.orizzontale), cx(presa.centro.X), cy(presa.centro.Y) {
        dx = orizzontale != 0 ? p.CosDir2 : p.CosDir1;
        dy = orizzontale != 0 ? p.SinDir2 : p.SinDir1;
        // The abscissa along the section: x for a horizontal one, y for a vertical one.
        if (std::fabs(orizzontale != 0 ? dx : dy) < 1e-3) {
            dx = orizzontale != 0 ? 1.0 : 0.0;
            dy = orizzontale != 0 ? 0.0 : 1.0;
        }
    }

    double Ascissa(double x, double y) const { return orizzontale != 0 ? x : y; }

    // Where the line crosses the sides of the closed ring, as abscissae, ascending.
    std::vector<double> Incroci(std::span<const Punto> anello) const {
        std::vector<double> incroci;
        const std::size_t n = anello.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Punto& a = anello[i];
            const Punto& b = anello[(i + 1) % n];
            const double ex = b.X - a.X, ey = b.Y - a.Y;
            const double det = dx * ey - dy * ex;
            if (std::fabs(det) < 1e-12) continue;  // a side along the line
            const double ax = a.X - cx, ay = a.Y - cy;
            const double t = (ax * ey - ay * ex) / det;  // along the line
            const double u = (ax * dy - ay * dx) / det;  // along the side
            if (u >= 0.0 && u < 1.0) incroci.push_back(Ascissa(cx + t * dx, cy + t * dy));
        }
        std::sort(incroci.begin(), incroci.end());
        return incroci;
    }

    // The stretches of the line inside the ring, as pairs of abscissae.
    std::vector<std::pair<double, double>> Tratti(std::span<const Punto> anello) const {
        const std::vector<double> incroci = Incroci(anello);
        std::vector<std::pair<double, double>> tratti;
        for (std::size_t i = 0; i + 1 < incroci.size(); ++i) {
            const double a = incroci[i], b = incroci[i + 1];
            if (b - a < 1e-3) continue;
            const double t = ((a + b) / 2 - Ascissa(cx, cy)) / Ascissa(dx, dy);
            if (!PuntoNelPoligono(anello, cx + t * dx, cy + t * dy)) continue;
            if (!tratti.empty() && tratti.back().second == a)
                tratti.back().second = b;
            else
                tratti.emplace_back(a, b);
        }
        return tratti;
    }

    // Even-odd test, enough away from the sides.
    static bool PuntoNelPoligono(std::span<const Punto> anello, double x, double y) {
        bool dentro = false;
        const std::size_t n = anello.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Punto& a = anello[i];
            const Punto& b = anello[j];
            if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X)
                dentro = !dentro;
        }
        return dentro;
    }
};

// Where the line crosses the outer perimeter and the openings, ascending.
std::vector<double> IncrociMuro(const Parete& p, const LineaVera& linea) {
    std::vector<double> incroci =
        linea.Incroci(std::span(p.PerimetroEsterno).first(p.NumPuntiEst));
    for (int a = 0; a < p.NumAperture; ++a) {
        std::vector<Punto> apertura;
        for (int v = 0; v < p.PuntiApertura[a]; ++v)
            apertura.push_back({p.XApertura(a, v), p.YApertura(a, v)});
        const std::vector<double> suoi = linea.Incroci(apertura);
        incroci.insert(incroci.end(), suoi.begin(), suoi.end());
    }
    std::sort(incroci.begin(), incroci.end());
    return incroci;
}

// The section placed through presa as the canvas places it.
LineaSezione Posata(const Parete& p, const SezionePresa& presa, bool& tagliata) {
    LineaSezione sezione = LineaDiProva(p, presa.orizzontale, presa.centro);
    tagliata = RitagliaSezione(p, sezione);
    return sezione;
}

// The lap of two pieces of a split bar: twice the anchorage length, within
// SovrappMin..SovrappMax diameters.
float Sovrapposizione(const Impostazioni& imp, int diametro) {
    const float d = static_cast<float>(diametro);
    return std::clamp(2.0f * static_cast<float>(LunghezzaSovrapposizione(imp, diametro, 0)),
                      static_cast<float>(imp.SovrappMin) * d / 10.0f,
                      static_cast<float>(imp.SovrappMax) * d / 10.0f);
}

constexpr float X0 = 2000.0f, Y0 = 0.0f;

// The frame of the only view of the sheet, placed as DisTavolaSezioni
// places the first one.
TelaioSezione TelaioUnico(const Parete& p) {
    if (p.Sezioni[0].Orizzontale == 0)
        return TelaioVerticale(p, X0, Y0 - p.YmaxCornice + p.YminCornice);
    return TelaioOrizzontale(p, X0, Y0 - 150.0f);
}

class TavolaSezioniOblique : public testing::TestWithParam<CasoParete> {
protected:
    void SetUp() override {
        const CasoParete& c = GetParam();
        const std::string file = (cartella.Percorso() / "obliqua.set").string();
        ASSERT_NO_FATAL_FAILURE(ScriviPareteGenerata(file, 300, c.angolo1, c.angolo2));
        FinestraRegistrata finestra;
        const Esito letta = LeggiParete(s, file, finestra);
        ASSERT_TRUE(letta.Riuscito()) << letta.Motivo;
        s.parete.CartellaLavoro = cartella.Percorso().string();
        for (const ZonaPresa& z : c.zone) ASSERT_NO_FATAL_FAILURE(NuovaZona(s, z));
        ASSERT_EQ(s.parete.UltPosizione + 1, static_cast<int>(c.zone.size()));
    }

    // The sheet of the wall with the section through centro as its only one.
    std::vector<EntitaDxf> Tavola(const SezionePresa& presa) {
        LineaSezione sezione = LineaDiProva(s.parete, presa.orizzontale, presa.centro);
        EXPECT_TRUE(RitagliaSezione(s.parete, sezione));
        s.parete.Sezioni = {sezione};
        s.parete.UltSezione = 0;
        // The section has a view to develop its bars beside.
        EXPECT_GE(IntersezSezPerimEst(s.parete, 0).size(), 2u);
        BancoDisegno banco;
        banco.Imp = s.imp;
        banco.Imp.ScalaDxf = 1.0f;  // entities in model cm
        DisTavolaSezioni(s.parete, X0, Y0, banco.InDxf(true));
        return banco.Flusso.Entita;
    }

    CartellaTemporanea cartella;
    Sessione s;
};

}  // namespace

// The bars of every zone lying in the section's plane: one per stretch of the
// section inside the zone, on the line of the zone's face, each with a leg
// where the stretch reaches the contour, and the length in its label. The
// longest bar is set beyond every stretch so that no bar is split.
TEST_P(TavolaSezioniOblique, OgniFerroSviluppatoStaSullaLineaDellaSezioneNellaZona) {
    s.imp.LungMaxFerri = 100000.0f;
    int sviluppati = 0;
    for (const SezionePresa& presa : GetParam().sezioni) {
        SCOPED_TRACE(std::string(presa.orizzontale ? "horizontal" : "vertical") + " section through (" +
                     std::to_string(presa.centro.X) + ", " + std::to_string(presa.centro.Y) + ")");
        const std::vector<EntitaDxf> entita = Tavola(presa);
        std::vector<EntitaDxf> linee, testi;
        for (const EntitaDxf& e : entita) {
            if (e.Tipo == "LINE" && e.Layer == "ARMATURA_SEZ") linee.push_back(e);
            if (e.Tipo == "TEXT") testi.push_back(e);
        }
        const Parete& p = s.parete;
        const LineaSezione& sezione = p.Sezioni[0];
        const TelaioSezione t = TelaioUnico(p);
        const std::vector<float> bordi = BordiContorno(p, sezione);
        ASSERT_GE(bordi.size(), 2u);
        for (int j = 0; j <= p.UltPosizione; ++j) {
            const PosizioneArm& pos = p.Posizioni[j];
            if (pos.Direzione != sezione.Orizzontale) continue;
            SCOPED_TRACE("position " + std::to_string(j + 1));
            // The stretches of the section inside the zone, as the sheet's
            // own crossings give them.
            const std::vector<float> incroci = PosTagliateDaSezione(p, 0, j);
            const float linea = pos.Tipo == IntegrativaPiu ? t.LineaPosPiu : t.LineaPosMeno;
            const float gamba = GambaPosizione(p, s.imp, pos.Diametro);
            const std::vector<FerroDisegnato> ferri = FerriSullaLineaDisegnati(linee, t, linea, gamba);
            const std::vector<int> lunghezze = LunghezzeEtichette(testi, t, j + 1);
            ASSERT_EQ(ferri.size(), incroci.size() / 2);
            ASSERT_EQ(lunghezze.size(), ferri.size());
            for (std::size_t m = 0; m < ferri.size(); ++m) {
                const float a = incroci[2 * m], b = incroci[2 * m + 1];
                const FerroDisegnato& f = ferri[m];
                EXPECT_TRUE(Vicini(f.Inizio, a, 0.02f) && Vicini(f.Fine, b, 0.02f))
                    << f.Inizio << ".." << f.Fine << " drawn, " << a << ".." << b << " cut";
                const bool gambaInizio = a <= bordi.front() + 0.02f;
                const bool gambaFine = b >= bordi.back() - 0.02f;
                EXPECT_EQ(f.GambaInizio, gambaInizio) << a << " against " << bordi.front();
                EXPECT_EQ(f.GambaFine, gambaFine) << b << " against " << bordi.back();
                const float attesa = (b - a) + gamba * ((gambaInizio ? 1 : 0) + (gambaFine ? 1 : 0));
                EXPECT_NEAR(lunghezze[m], attesa, 1.0f);
                ++sviluppati;
            }
        }
    }
    // Every section of the table meets a zone of its direction.
    EXPECT_GE(sviluppati, static_cast<int>(GetParam().sezioni.size()));
}

// A bar longer than the longest bar is drawn in pieces joined by laps: the
// labels of its pieces add up to the stretch, its legs and one lap a joint.
TEST_P(TavolaSezioniOblique, IPezziDiUnFerroLungoSommanoTrattoGambeESovrapposizioni) {
    s.imp.LungMaxFerri = 300.0f;
    int spezzati = 0;
    for (const SezionePresa& presa : GetParam().sezioni) {
        const std::vector<EntitaDxf> entita = Tavola(presa);
        const Parete& p = s.parete;
        const LineaSezione& sezione = p.Sezioni[0];
        const TelaioSezione t = TelaioUnico(p);
        const std::vector<float> bordi = BordiContorno(p, sezione);
        for (int j = 0; j <= p.UltPosizione; ++j) {
            const PosizioneArm& pos = p.Posizioni[j];
            if (pos.Direzione != sezione.Orizzontale) continue;
            const std::vector<float> incroci = PosTagliateDaSezione(p, 0, j);
            // One stretch only: every label of the position is one of its pieces.
            if (incroci.size() != 2) continue;
            const float a = incroci[0], b = incroci[1];
            if (b - a <= 300.0f) continue;
            SCOPED_TRACE("position " + std::to_string(j + 1));
            const std::vector<int> pezzi = LunghezzeEtichette(entita, t, j + 1);
            ASSERT_GE(pezzi.size(), 2u);
            const float gamba = GambaPosizione(p, s.imp, pos.Diametro);
            const int gambe = (a <= bordi.front() + 0.02f ? 1 : 0) + (b >= bordi.back() - 0.02f ? 1 : 0);
            const float sovrapposizione = Sovrapposizione(s.imp, pos.Diametro);
            int somma = 0;
            for (int l : pezzi) {
                EXPECT_LE(l, 300 + static_cast<int>(std::lround(gamba)) + 1);
                somma += l;
            }
            const float attesa = (b - a) + gamba * static_cast<float>(gambe) +
                                 sovrapposizione * static_cast<float>(pezzi.size() - 1);
            EXPECT_NEAR(somma, attesa, static_cast<float>(pezzi.size()));
            ++spezzati;
        }
    }
    if (GetParam().ferriLunghi) {
        EXPECT_GT(spezzati, 0);
    }
}

// With the directions along the axes the section is a bar line of the zone:
// the sheet draws the very bars the zone lays on that line.
TEST(TavolaSezioniOblique, SulleDirezioniDegliAssiIFerriDellaZonaSullaLinea) {
    CartellaTemporanea cartella;
    Sessione s;
    ASSERT_NO_FATAL_FAILURE(LeggiPareteGenerata(s, cartella.Percorso(), 300));
    s.parete.CartellaLavoro = cartella.Percorso().string();
    s.imp.LungMaxFerri = 100000.0f;
    const CasoParete& assi = Casi[2];
    int confrontati = 0;
    for (const ZonaPresa& z : assi.zone) ASSERT_NO_FATAL_FAILURE(NuovaZona(s, z));
    for (const SezionePresa& presa : assi.sezioni) {
        LineaSezione sezione = LineaDiProva(s.parete, presa.orizzontale, presa.centro);
        ASSERT_TRUE(RitagliaSezione(s.parete, sezione));
        s.parete.Sezioni = {sezione};
        s.parete.UltSezione = 0;
        BancoDisegno banco;
        banco.Imp = s.imp;
        banco.Imp.ScalaDxf = 1.0f;
        DisTavolaSezioni(s.parete, X0, Y0, banco.InDxf(true));
        std::vector<EntitaDxf> linee;
        for (const EntitaDxf& e : banco.Flusso.Entita)
            if (e.Tipo == "LINE" && e.Layer == "ARMATURA_SEZ") linee.push_back(e);
        const Parete& p = s.parete;
        const TelaioSezione t = TelaioUnico(p);
        const int direzione = sezione.Orizzontale;
        Punto p0, p1;
        RuotaInDirezione(direzione, sezione.P0.X, sezione.P0.Y, p0.X, p0.Y);
        RuotaInDirezione(direzione, sezione.P1.X, sezione.P1.Y, p1.X, p1.Y);
        ASSERT_EQ(p0.Y, p1.Y);
        for (int j = 0; j <= p.UltPosizione; ++j) {
            const PosizioneArm& pos = p.Posizioni[j];
            if (pos.Direzione != direzione) continue;
            const int vertici = pos.UltVerticeZona + 1;
            LineaFerri zona;
            FerriSullaLinea(RuotaAnello(direzione, std::span(p.PoligoniPos[j]).first(vertici)),
                            ContornoGambe(p, direzione), std::min(p0.X, p1.X), std::max(p0.X, p1.X),
                            p0.Y, zona);
            const std::vector<FerroDisegnato> ferri = FerriSullaLineaDisegnati(
                linee, t, pos.Tipo == IntegrativaPiu ? t.LineaPosPiu : t.LineaPosMeno,
                GambaPosizione(p, s.imp, pos.Diametro));
            ASSERT_EQ(ferri.size(), zona.Ferri.size());
            confrontati += static_cast<int>(ferri.size());
            for (std::size_t m = 0; m < ferri.size(); ++m) {
                EXPECT_TRUE(Vicini(ferri[m].Inizio, zona.Ferri[m].Inizio) &&
                            Vicini(ferri[m].Fine, zona.Ferri[m].Fine));
                EXPECT_EQ(ferri[m].GambaInizio, zona.Ferri[m].GambaInizio);
                EXPECT_EQ(ferri[m].GambaFine, zona.Ferri[m].GambaFine);
            }
        }
    }
    EXPECT_GE(confrontati, static_cast<int>(assi.sezioni.size()));
}

// Zones picked at random on both faces and in both directions, and
// sections of both orientations placed at random as the canvas places them.
// For every zone that a section of its direction meets, the sheet develops,
// in each dialect, one bar per stretch of the section's own line inside the
// zone, on the line of the zone's face, each with a leg where the stretch
// reaches the reinforcement contour along that line, its label giving the
// stretch plus its legs; for every zone the section misses, nothing. The
// view spans the line's own crossings with the wall. Each zone is drawn on a
// sheet of its own, so that bars of zones of one face, which share a line,
// are told apart.
TEST_P(TavolaSezioniOblique, OgniZonaIncrociataSviluppaITrattiDellaSezioneVera) {
    s.imp.LungMaxFerri = 100000.0f;
    std::mt19937 caso(40);
    std::uniform_real_distribution<float> x(-20.0f, 820.0f), y(-20.0f, 420.0f);
    std::uniform_int_distribution<int> moneta(0, 1);
    for (int z = 0; z < 40 && s.parete.UltPosizione < 15; ++z) {
        const float x1 = x(caso), x2 = x(caso), y1 = y(caso), y2 = y(caso);
        if (std::fabs(x1 - x2) < 30.0f || std::fabs(y1 - y2) < 30.0f) continue;
        (void)PosaZona(s, {.lato = moneta(caso), .direzione = moneta(caso), .x1 = std::min(x1, x2),
                           .y1 = std::min(y1, y2), .x2 = std::max(x1, x2), .y2 = std::max(y1, y2)});
    }
    std::vector<SezionePresa> prese = GetParam().sezioni;
    for (int k = 0; k < 24; ++k) prese.push_back({.orizzontale = moneta(caso), .centro = {x(caso), y(caso)}});

    const Parete base = s.parete;
    // The shortest longest bar the settings take.
    constexpr float LungaCorta = 300.0f;
    int incrociate = 0, spezzate = 0;
    for (const SezionePresa& presa : prese) {
        SCOPED_TRACE(std::string(presa.orizzontale ? "horizontal" : "vertical") + " section through (" +
                     std::to_string(presa.centro.X) + ", " + std::to_string(presa.centro.Y) + ")");
        const LineaVera linea(base, presa);
        const std::vector<double> muro = IncrociMuro(base, linea);
        bool tagliata = false;
        const LineaSezione sezione = Posata(base, presa, tagliata);
        if (muro.size() < 2) {
            EXPECT_FALSE(tagliata);
            continue;
        }
        ASSERT_TRUE(tagliata);
        const std::vector<double> bordi =
            linea.Incroci(std::span(base.ContornoDir1).first(base.NumPuntiArm));
        for (int j = 0; j <= base.UltPosizione; ++j) {
            const PosizioneArm& pos = base.Posizioni[j];
            if (pos.Direzione != presa.orizzontale) continue;
            SCOPED_TRACE("position " + std::to_string(j + 1));
            const float gamba = GambaPosizione(base, s.imp, pos.Diametro);
            const auto tratti =
                linea.Tratti(std::span(base.PoligoniPos[j]).first(pos.UltVerticeZona + 1));
            // A sliver below a bar's shortest length is no test of the line.
            if (std::any_of(tratti.begin(), tratti.end(),
                            [](const auto& t) { return t.second - t.first < 1.0; }))
                continue;
            Parete p = base;
            p.Posizioni = {pos};
            p.PoligoniPos = {base.PoligoniPos[j]};
            p.UltPosizione = 0;
            p.Sezioni = {sezione};
            p.UltSezione = 0;
            // The view spans the line's own crossings with the wall.
            const std::vector<float> vista = IntersezSezPerimEst(p, 0);
            ASSERT_EQ(vista.size(), muro.size());
            for (std::size_t i = 0; i < muro.size(); ++i) EXPECT_NEAR(vista[i], muro[i], 0.02);
            const TelaioSezione t = TelaioUnico(p);
            const float lineaFerri = pos.Tipo == IntegrativaPiu ? t.LineaPosPiu : t.LineaPosMeno;
            for (const bool r12 : {true, false}) {
                SCOPED_TRACE(r12 ? "R12" : "R2000");
                BancoDisegno banco;
                banco.Imp = s.imp;
                banco.Imp.ScalaDxf = 1.0f;  // entities in model cm
                DisTavolaSezioni(p, X0, Y0, banco.InDxf(r12));
                const std::vector<EntitaDxf> linee = banco.Flusso.DiTipo("LINE");
                const std::vector<FerroDisegnato> ferri =
                    FerriSullaLineaDisegnati(linee, t, lineaFerri, gamba);
                const std::vector<int> lunghezze = LunghezzeEtichette(banco.Flusso.DiTipo("TEXT"), t, 1);
                ASSERT_EQ(ferri.size(), tratti.size());
                ASSERT_EQ(lunghezze.size(), tratti.size());
                for (std::size_t m = 0; m < tratti.size(); ++m) {
                    const auto [a, b] = tratti[m];
                    EXPECT_NEAR(ferri[m].Inizio, a, 0.02);
                    EXPECT_NEAR(ferri[m].Fine, b, 0.02);
                    const bool gambaInizio = a <= bordi.front() + 0.02;
                    const bool gambaFine = b >= bordi.back() - 0.02;
                    EXPECT_EQ(ferri[m].GambaInizio, gambaInizio);
                    EXPECT_EQ(ferri[m].GambaFine, gambaFine);
                    EXPECT_NEAR(lunghezze[m], (b - a) + gamba * (gambaInizio + gambaFine), 1.0);
                }
            }
            // A stretch longer than the longest bar is drawn in pieces joined
            // by laps: their labels add up to the stretch, its legs and a lap
            // a joint.
            if (tratti.size() == 1 && tratti[0].second - tratti[0].first > LungaCorta) {
                const auto [a, b] = tratti[0];
                BancoDisegno banco;
                banco.Imp = s.imp;
                banco.Imp.ScalaDxf = 1.0f;
                banco.Imp.LungMaxFerri = LungaCorta;
                DisTavolaSezioni(p, X0, Y0, banco.InDxf(true));
                const std::vector<int> pezzi = LunghezzeEtichette(banco.Flusso.DiTipo("TEXT"), t, 1);
                ASSERT_GE(pezzi.size(), 2u);
                const int gambe = (a <= bordi.front() + 0.02 ? 1 : 0) + (b >= bordi.back() - 0.02 ? 1 : 0);
                const double attesa = (b - a) + gamba * gambe +
                                      Sovrapposizione(s.imp, pos.Diametro) * static_cast<double>(pezzi.size() - 1);
                EXPECT_NEAR(std::accumulate(pezzi.begin(), pezzi.end(), 0), attesa,
                            static_cast<double>(pezzi.size()));
                ++spezzate;
            }
            if (!tratti.empty()) ++incrociate;
        }
    }
    // Most sections meet zones of their direction, some over a long stretch.
    EXPECT_GE(incrociate, 20);
    EXPECT_GT(spezzate, 0);
}

// Sections whose stored cut left the line they were placed on, each end 25
// cm along x past its crossing at that crossing's level, on the wall of
// directions 40 and 10 degrees: there a horizontal section runs along
// direction 2, at 130 degrees, x = xc - (y - yc) cot 50 (cot 50 = 0.8391),
// and crosses the wall's bottom (y = 0) and top (y = 400).
TEST(TavolaSezioniOblique, LaVistaDiUnaSezioneObliquaSiStendeTraISuoiIncroci) {
    const struct {
        const char* caso;
        SezionePresa presa;
        float attraversamenti[2];
    } casi[] = {
        // 420 + 80 x 0.8391 and 420 - 320 x 0.8391: its end fell on the line of
        // the bottom edge, one crossing only, and the section had no view.
        {.caso = "through (420, 80): no view", .presa = {.orizzontale = 1, .centro = {420, 80}},
         .attraversamenti = {151.49f, 487.13f}},
        // 380 + 100 x 0.8391 and 380 - 300 x 0.8391: its ends fell on the lines
        // of both edges, and the view ran 25 cm past the cut either side.
        {.caso = "through (380, 100): 25 cm past the cut",
         .presa = {.orizzontale = 1, .centro = {380, 100}},
         .attraversamenti = {128.27f, 463.91f}},
    };
    CartellaTemporanea cartella;
    const std::string file = (cartella.Percorso() / "obliqua.set").string();
    ASSERT_NO_FATAL_FAILURE(ScriviPareteGenerata(file, 300, 40.0f, 10.0f));
    Sessione s;
    FinestraRegistrata finestra;
    ASSERT_TRUE(LeggiParete(s, file, finestra).Riuscito());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        bool tagliata = false;
        s.parete.Sezioni = {Posata(s.parete, c.presa, tagliata)};
        ASSERT_TRUE(tagliata);
        s.parete.UltSezione = 0;
        const std::vector<float> vista = IntersezSezPerimEst(s.parete, 0);
        ASSERT_EQ(vista.size(), 2u);
        EXPECT_NEAR(vista[0], c.attraversamenti[0], 0.01f);
        EXPECT_NEAR(vista[1], c.attraversamenti[1], 0.01f);
        // Both ends lie on the line picked, 25 cm along x beyond the crossings.
        const LineaSezione& sezione = s.parete.Sezioni[0];
        for (const Punto& estremo : {sezione.P0, sezione.P1}) {
            EXPECT_NEAR(estremo.X, c.presa.centro.X - (estremo.Y - c.presa.centro.Y) * 0.8391f, 0.02f);
        }
        EXPECT_NEAR(sezione.P0.X, c.attraversamenti[0] - 25.0f, 0.01f);
        EXPECT_NEAR(sezione.P1.X, c.attraversamenti[1] + 25.0f, 0.01f);
    }
}

// On a skewed wall each end of a cut stands on the level of the side it
// crosses: read back from its file, whose decimals move the end along that
// side, the section lost every crossing and with it its view on the sheet.
TEST_P(TavolaSezioniOblique, OgniSezioneRilettaDalFileHaLeSueIntersezioni) {
    for (const SezionePresa& presa : GetParam().sezioni) {
        SCOPED_TRACE(std::string(presa.orizzontale ? "horizontal" : "vertical") + " section through (" +
                     std::to_string(presa.centro.X) + ", " + std::to_string(presa.centro.Y) + ")");
        LineaSezione sezione = LineaDiProva(s.parete, presa.orizzontale, presa.centro);
        ASSERT_TRUE(RitagliaSezione(s.parete, sezione));
        s.parete.Sezioni = {sezione};
        s.parete.UltSezione = 0;
        const std::vector<float> prima = IntersezSezPerimEst(s.parete, 0);
        ASSERT_GE(prima.size(), 2u);

        Parete riletta = s.parete;
        ASSERT_TRUE(LeggiArmatureDaTesto(riletta, TestoArmature(s.parete), "obliqua.ars",
                                         VersioneArmature)
                        .Riuscito());
        ASSERT_EQ(riletta.UltSezione, 0);
        const std::vector<float> dopo = IntersezSezPerimEst(riletta, 0);
        ASSERT_EQ(dopo.size(), prima.size());
        for (std::size_t i = 0; i < dopo.size(); ++i) EXPECT_NEAR(dopo[i], prima[i], 0.01f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pareti, TavolaSezioniOblique, testing::ValuesIn(Casi),
                         [](const testing::TestParamInfo<CasoParete>& info) {
                             return std::to_string(static_cast<int>(info.param.angolo1)) + "_" +
                                    std::to_string(static_cast<int>(info.param.angolo2));
                         });
