// Every ring beam lies in the concrete: its polygon, every stirrup drawn and
// the stretch its bars are billed along, where the wall is narrower than
// the beam (an acute corner, a fin, a stub, the end of a wedge or a stair),
// on an opening listed either way, and beside a finely meshed slope; placed
// with its dialog or reached by a wall file the analysis wrote again. The
// bill's stirrups are the drawn ones. Judged by Boost.Geometry's distance
// from the concrete, apart from the program's own clipping.

#include "design/ArmaturaPosizioniCordoli.h"
#include "design/ContornoAbbandonato.h"
#include "design/SalvaParete.h"
#include "drawing/BersaglioDxf.h"
#include "export/ComputoQuantita.h"
#include "interaction/FormCordoloDati.h"
#include "model/Sessione.h"

#include "BancoModi.h"
#include "ControlloCordoli.h"
#include "ContorniFitti.h"
#include "CordoloDiProva.h"
#include "EsempioAperto.h"
#include "FileParete.h"
#include "FlussoDxfRegistrato.h"
#include "PareteDiProva.h"
#include "Sorteggio.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace bg = boost::geometry;
using PuntoBg = bg::model::d2::point_xy<double>;
using PoligonoBg = bg::model::polygon<PuntoBg>;

// How far out of the concrete a ring beam may reach: its polygon is stored
// to the file's decimals.
constexpr double Tolleranza = 0.5;  // cm

const char* const NessunoSpazio = "Il calcestruzzo lungo il lato non ha spazio per il cordolo.\nOperazione annullata.";

// The concrete: the outer perimeter less the openings.
PoligonoBg Calcestruzzo(const Parete& p) {
    PoligonoBg c;
    for (int i = 0; i < p.NumPuntiEst; ++i) c.outer().emplace_back(p.PerimetroEsterno[i].X, p.PerimetroEsterno[i].Y);
    for (int k = 0; k < p.NumAperture; ++k) {
        c.inners().emplace_back();
        for (int i = 0; i < p.PuntiApertura[k]; ++i) c.inners().back().emplace_back(p.XApertura(k, i), p.YApertura(k, i));
    }
    bg::correct(c);
    return c;
}

// How far the segment a-b reaches out of the concrete, looked at every
// tenth of the tolerance along it.
double FuoriDal(const PoligonoBg& c, Punto a, Punto b) {
    const double l = std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
    const int passi = std::max(1, static_cast<int>(std::ceil(l / (Tolleranza / 10.0))));
    double fuori = 0.0;
    for (int k = 0; k <= passi; ++k) {
        const double t = static_cast<double>(k) / passi;
        fuori = std::max(fuori, bg::distance(PuntoBg(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)), c));
    }
    return fuori;
}

// The lines ring beam i alone draws on layer "ARM_INTEGR2", its two leader
// ticks left out: its stirrup marks.
std::vector<EntitaDxf> SegniStaffe(const Parete& p, int i) {
    Parete solo = p;
    for (int k = 0; k <= solo.UltPosizione; ++k)
        if (k != i && solo.Posizioni[k].Tipo == Cordolo) solo.Posizioni[k].Tipo = IntegrativaPiu;
    Impostazioni imp;
    imp.ScalaDxf = 1.0f;
    FlussoDxfRegistrato flusso;
    const StatoDxf stato;
    DisSimboliPosizioni(solo, 0.0f, 0.0f, BersaglioDxf(flusso, stato, imp));
    std::vector<EntitaDxf> segni;
    for (const EntitaDxf& e : flusso.DiTipo("LINE"))
        if (e.Layer == "ARM_INTEGR2") segni.push_back(e);
    EXPECT_GE(segni.size(), 2u);
    segni.erase(segni.begin(), segni.begin() + std::min<std::ptrdiff_t>(2, std::ssize(segni)));
    return segni;
}

// Ring beam i of p lies in the concrete, its polygon and its stirrup marks,
// its bars billed along a stretch it has; the bill's stirrups are the drawn
// ones, each as narrow as the concrete cut its mark.
void NelCalcestruzzo(const Parete& p, int i) {
    SCOPED_TRACE("ring beam " + std::to_string(i + 1));
    const PoligonoBg c = Calcestruzzo(p);
    const PosizioneArm& pos = p.Posizioni[i];
    const std::vector<Punto>& poligono = p.PoligoniPos[i];
    ASSERT_GE(pos.UltVerticeZona, 3);
    ASSERT_GE(static_cast<int>(poligono.size()), pos.UltVerticeZona + 1);
    for (int k = 0; k < pos.UltVerticeZona; ++k)
        EXPECT_LE(FuoriDal(c, poligono[k], poligono[k + 1]), Tolleranza) << "polygon side " << k;
    EXPECT_GT(pos.LungTotale, 0.0f) << "stored with no length";

    const std::vector<EntitaDxf> segni = SegniStaffe(p, i);
    // Each mark by where it lies along the side; a cut one may be in pieces.
    const double cx = std::cos(pos.Angolo), cy = std::sin(pos.Angolo);
    std::map<long long, double> staffe;
    for (const EntitaDxf& e : segni) {
        const Punto a{e.Valori[0], e.Valori[1]}, b{e.Valori[2], e.Valori[3]};
        EXPECT_LE(FuoriDal(c, a, b), Tolleranza)
            << "stirrup (" << a.X << ", " << a.Y << ")-(" << b.X << ", " << b.Y << ")";
        const double lungo = ((a.X + b.X) * cx + (a.Y + b.Y) * cy) / 2.0;
        staffe[std::llround(lungo * 10.0)] += std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
    }
    if (staffe.empty()) return;
    double manca = 0.0;
    for (const auto& [dove, lunghezza] : staffe) {
        const double corta = pos.Larghezza - lunghezza;
        if (corta > 0.01) manca += 2.0 * corta;
    }
    const float intera = Staffe(pos, p).Lunghezza;
    EXPECT_NEAR(Staffe(p, i).Lunghezza, intera - manca / static_cast<double>(staffe.size()), 0.01);
}

void CordoliNelCalcestruzzo(const Parete& p) {
    for (int i = 0; i <= p.UltPosizione; ++i)
        if (p.Posizioni[i].Tipo == Cordolo) NelCalcestruzzo(p, i);
}

// A ring beam placed with its dialog on side lato of the outer perimeter
// (poligono -1) or of opening poligono: stirrups of 8 mm every 10 cm with 2
// legs, bars of 12 mm, 30 cm wide with a 3 cm cover. Whether "Ok" stored it.
bool PosaConDialogo(Sessione& s, InterfacciaFinestra& finestra, int lato, int poligono = -1) {
    PreparaCordolo(s, lato, poligono);
    const int prima = s.parete.UltPosizione;
    const bool ok = OkFormCordolo(s, finestra);
    EXPECT_EQ(s.parete.UltPosizione, ok ? prima + 1 : prima);
    return ok;
}

struct Lato {
    int poligono = -1;
    int lato = 0;
};

struct CasoCalcestruzzo {
    const char* nome;
    std::vector<VerticeFile> decimi;  // the outline, clockwise, in tenths of a cm
    std::vector<Lato> cordoli;
    std::vector<ForoRettangolare> aperture = {};  // each listed clockwise from its lower left corner
    bool rifiutato = false;  // the dialog refuses them: no room for the band
    // A point the polygon of the first ring beam reaches, within a tenth.
    std::optional<Punto> raggiunge = std::nullopt;
};

void PrintTo(const CasoCalcestruzzo& c, std::ostream* os) { *os << c.nome; }

std::vector<Punto> InCm(const std::vector<VerticeFile>& decimi) {
    std::vector<Punto> r;
    for (const VerticeFile& v : decimi) r.push_back({static_cast<float>(v.X) / 10.0f, static_cast<float>(v.Y) / 10.0f});
    return r;
}


void Raggiunge(const Parete& p, const CasoCalcestruzzo& caso) {
    if (!caso.raggiunge) return;
    for (int i = 0; i <= p.UltPosizione; ++i) {
        if (p.Posizioni[i].Tipo != Cordolo) continue;
        const auto& poligono = p.PoligoniPos[i];
        const bool arriva = std::ranges::any_of(poligono, [&](Punto v) {
            return std::hypot(v.X - caso.raggiunge->X, v.Y - caso.raggiunge->Y) <= 0.1;
        });
        EXPECT_TRUE(arriva) << "the ring beam does not reach (" << caso.raggiunge->X << ", " << caso.raggiunge->Y << ")";
        return;
    }
}

class CordoloNelCalcestruzzo : public ::testing::TestWithParam<CasoCalcestruzzo> {};

TEST_P(CordoloNelCalcestruzzo, PlacedWithTheDialogItLiesInTheConcrete) {
    const CasoCalcestruzzo& caso = GetParam();
    Parete parete = PareteArmataDaContorno(InCm(caso.decimi));
    for (const ForoRettangolare& f : caso.aperture)
        AggiungiApertura(parete, static_cast<float>(f.X1), static_cast<float>(f.Y1), static_cast<float>(f.X2),
                         static_cast<float>(f.Y2));
    BancoModi b(std::move(parete));
    for (const Lato& l : caso.cordoli) {
        SCOPED_TRACE("side " + std::to_string(l.lato) + " of polygon " + std::to_string(l.poligono));
        b.finestra = FinestraRegistrata{};
        const bool posato = PosaConDialogo(b.sessione, b.finestra, l.lato, l.poligono);
        EXPECT_EQ(posato, !caso.rifiutato);
        if (!posato) EXPECT_EQ(b.finestra.Messaggi(), std::vector<std::string>{NessunoSpazio});
    }
    CordoliNelCalcestruzzo(b.sessione.parete);
    Raggiunge(b.sessione.parete, caso);
}

// The wall file of the row: its outline, each side cut at its middle to the
// tenth when cut, as a re-mesh writes it again; its openings whole.
std::string TestoDelCaso(const CasoCalcestruzzo& caso, bool tagliati) {
    std::vector<PuntoPreciso> contorno;
    const std::size_t n = caso.decimi.size();
    for (std::size_t i = 0; i < n; ++i) {
        const VerticeFile a = caso.decimi[i], b = caso.decimi[(i + 1) % n];
        contorno.push_back({a.X / 10.0, a.Y / 10.0});
        if (tagliati)
            contorno.push_back({std::round((a.X + b.X) / 2.0) / 10.0, std::round((a.Y + b.Y) / 2.0) / 10.0});
    }
    std::vector<std::vector<PuntoPreciso>> aperture;
    for (const ForoRettangolare& f : caso.aperture)
        aperture.push_back({{f.X1 * 1.0, f.Y1 * 1.0}, {f.X1 * 1.0, f.Y2 * 1.0}, {f.X2 * 1.0, f.Y2 * 1.0},
                            {f.X2 * 1.0, f.Y1 * 1.0}});
    return TestoPareteDaAnelli(contorno, aperture);
}

// The side of the wall opened from the row's file that holds the middle of
// the row's side l: opening a file joins sides in line, so the count and
// the numbers of the outer perimeter's sides may differ from the row's.
int LatoAperto(const Parete& p, const CasoCalcestruzzo& caso, const Lato& l) {
    if (l.poligono >= 0) return l.lato;
    const std::size_t n = caso.decimi.size();
    const VerticeFile a = caso.decimi[l.lato], b = caso.decimi[(l.lato + 1) % n];
    const PuntoBg medio((a.X + b.X) / 20.0, (a.Y + b.Y) / 20.0);
    for (int j = 0; j < p.NumPuntiEst; ++j) {
        const Punto u = p.PerimetroEsterno[j], v = p.PerimetroEsterno[j + 1];
        const bg::model::segment<PuntoBg> lato(PuntoBg(u.X, u.Y), PuntoBg(v.X, v.Y));
        if (bg::distance(medio, lato) <= 0.1) return j;
    }
    ADD_FAILURE() << "no side holds side " << l.lato << " of the row";
    return l.lato;
}

// Whether a neighbouring side of the row's side l goes on along its line,
// its far end within the tenth of it.
bool InLineaConUnVicino(const CasoCalcestruzzo& caso, const Lato& l) {
    if (l.poligono >= 0) return false;
    const std::size_t n = caso.decimi.size(), j = static_cast<std::size_t>(l.lato);
    const auto punto = [&](std::size_t k) {
        const VerticeFile v = caso.decimi[k % n];
        return PuntoBg(v.X / 10.0, v.Y / 10.0);
    };
    const PuntoBg a = punto(j), b = punto(j + 1);
    const auto distanzaDallaRetta = [&](const PuntoBg& v) {
        const double ux = b.x() - a.x(), uy = b.y() - a.y();
        return std::fabs((v.x() - a.x()) * uy - (v.y() - a.y()) * ux) / std::hypot(ux, uy);
    };
    return distanzaDallaRetta(punto(j + n - 1)) <= 0.1 || distanzaDallaRetta(punto(j + 2)) <= 0.1;
}

// The same beams placed on the wall opened from its file, then the file
// written again with every side of the outline cut in two: each beam keeps
// its side, spans the two pieces in the concrete, is billed as before, and
// stays so through a save and a reopening.
TEST_P(CordoloNelCalcestruzzo, ReachedByARewrittenWallFileItLiesInTheConcrete) {
    const CasoCalcestruzzo& caso = GetParam();
    EsempioAperto e;
    e.ApriTesto(TestoDelCaso(caso, false));
    Sessione& s = e.s;
    if (caso.rifiutato) {
        // Opened from its file as well, the side has no room for the band.
        for (const Lato& l : caso.cordoli) {
            e.finestra = FinestraRegistrata{};
            EXPECT_FALSE(PosaConDialogo(s, e.finestra, LatoAperto(s.parete, caso, l), l.poligono));
            EXPECT_EQ(e.finestra.Messaggi(), std::vector<std::string>{NessunoSpazio});
        }
        return;
    }
    for (const Lato& l : caso.cordoli)
        ASSERT_TRUE(PosaConDialogo(s, e.finestra, LatoAperto(s.parete, caso, l), l.poligono));
    const std::vector<LunghezzaPosizione> prima = LunghezzeCordoli(s.parete);
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());

    e.Riscrivi(TestoDelCaso(caso, true));
    const Parete& p = s.parete;
    for (const std::string& m : e.finestra.Messaggi()) EXPECT_EQ(m.find("non ha più il suo lato"), std::string::npos) << m;
    ASSERT_EQ(p.UltPosizione + 1, std::ssize(caso.cordoli));
    for (int i = 0; i <= p.UltPosizione; ++i)
        if (p.Posizioni[i].PoligonoLato < 0) EXPECT_TRUE(CordoloSulLato(p, i));
    CordoliNelCalcestruzzo(p);
    Raggiunge(p, caso);
    const std::vector<LunghezzaPosizione> dopo = LunghezzeCordoli(p);
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        // A side already in line with its neighbour was one piece of a line:
        // its beam now runs the whole line.
        if (InLineaConUnVicino(caso, caso.cordoli[i]))
            EXPECT_GE(dopo[i].LungTotale, prima[i].LungTotale) << "ring beam " << i + 1;
        else
            EXPECT_NEAR(dopo[i].LungTotale, prima[i].LungTotale, 0.1f) << "ring beam " << i + 1;
    }

    const ProgettoParete adattato = p.Progetto();
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());
    e.Apri();
    EXPECT_TRUE(s.parete.Progetto() == adattato);
}

// The end of a side of a gable's slope from the eave (0, 300) to the ridge
// (500, 500), cut into pezzi sides, then down to (1000, 300) and the ground.
std::vector<VerticeFile> Timpano(int pezzi) {
    std::vector<VerticeFile> r{{0, 0}};
    for (int k = 0; k <= pezzi; ++k) r.push_back({5000 * k / pezzi, 3000 + 2000 * k / pezzi});
    r.push_back({10000, 3000});
    r.push_back({10000, 0});
    return r;
}

// A wedge rising from the ground at (0, 0) by steps of 2.65 cm high and
// 5 cm deep, gradini of them, then down to the ground.
std::vector<VerticeFile> Scala(int gradini) {
    std::vector<VerticeFile> r{{0, 0}};
    for (int k = 1; k <= gradini; ++k) {
        r.push_back({50 * (k - 1), static_cast<int>(std::lround(26.5 * k))});
        r.push_back({50 * k, static_cast<int>(std::lround(26.5 * k))});
    }
    r.push_back({50 * gradini, 0});
    return r;
}

// A wedge 2 cm high at x = 0 whose top arches up to (600, 200) in pezzi
// sides, then down to the ground.
std::vector<VerticeFile> CuneoAdArco(int pezzi) {
    std::vector<VerticeFile> r{{0, 0}};
    for (int k = 0; k <= pezzi; ++k) {
        const double x = 6000.0 * k / pezzi;
        r.push_back({static_cast<int>(std::lround(x)),
                     static_cast<int>(std::lround(20.0 + 1980.0 * std::sin(x / 6000.0 * M_PI / 2.0)))});
    }
    r.push_back({6000, 0});
    return r;
}

// The 3 cm cover inside the eave's slope of 2 in 5, met by the near line 3
// cm inside the left side, and by its far line 38 cm inside.
constexpr float SottoLaFalda = 3.0f * 1.0770330f;  // 3 / cos(atan 0.4)

INSTANTIATE_TEST_SUITE_P(
    Tabella, CordoloNelCalcestruzzo,
    ::testing::Values(
        // Seen: stirrups rose 22-26 cm out near the 10.6 degree tip, and
        // every one was billed at its full length.
        CasoCalcestruzzo{.nome = "Triangolo800x150",
                         .decimi = {{0, 0}, {0, 1500}, {8000, 0}},
                         .cordoli = {{-1, 0}, {-1, 1}, {-1, 2}}},
        // Seen: stirrups and polygon up to 20.5 cm out beside the spike.
        CasoCalcestruzzo{.nome = "Punta25Gradi",
                         .decimi = {{0, 0}, {0, 3000}, {5000, 3000}, {3187, 2155}, {5000, 0}},
                         .cordoli = {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}}},
        // Seen: the beam on the 500 cm top hung 33 cm below the 5 cm fin
        // for 200 cm. It ends the cover short of the fin's end.
        CasoCalcestruzzo{.nome = "Pinna5cm",
                         .decimi = {{0, 0}, {0, 3000}, {5000, 3000}, {5000, 2950}, {3000, 2950}, {3000, 0}},
                         .cordoli = {{-1, 1}},
                         .raggiunge = Punto{497.0f, 297.0f}},
        // Seen: the polygon 34 cm below the wall on the first riser, 2.65
        // cm, of a stair of 400 sides: the concrete has no room for it.
        CasoCalcestruzzo{.nome = "PrimaAlzataDiUnaScala", .decimi = Scala(200), .cordoli = {{-1, 0}},
                         .rifiutato = true},
        // Seen: a 30 cm bar above the slope from the 2 cm end of an arched
        // wedge.
        CasoCalcestruzzo{.nome = "FineDiUnCuneoAdArco", .decimi = CuneoAdArco(200),
                         .cordoli = {{-1, 0}, {-1, 1}, {-1, 202}}},
        // Seen: 31.8 cm and 7.4 cm out beside a stub 3.5 cm high.
        CasoCalcestruzzo{.nome = "CuneoAccantoAUnMozzicone",
                         .decimi = {{0, 0}, {0, 35}, {6000, 1500}, {6000, 0}},
                         .cordoli = {{-1, 1}, {-1, 2}, {-1, 3}}},
        CasoCalcestruzzo{.nome = "FondoInclinatoAccantoAUnMozzicone",
                         .decimi = {{0, 600}, {0, 3000}, {5000, 3000}, {5000, 0}, {4965, 0}},
                         .cordoli = {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 4}}},
        // Seen: the whole band inside an opening listed clockwise.
        CasoCalcestruzzo{.nome = "AperturaElencataInSensoOrario",
                         .decimi = {{0, 0}, {0, 3000}, {6000, 3000}, {6000, 0}},
                         .cordoli = {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
                         .aperture = {{200, 100, 300, 200}}},
        // Seen: the beam stopped 67.5 cm below the eave beside a slope of
        // 1,000 sides, and 406.5 cm below it beside one of 200.
        CasoCalcestruzzo{.nome = "TimpanoFalda1000", .decimi = Timpano(1000), .cordoli = {{-1, 0}},
                         .raggiunge = Punto{38.0f, 300.0f + 0.4f * 38.0f - SottoLaFalda}},
        CasoCalcestruzzo{.nome = "TimpanoFalda200", .decimi = Timpano(200), .cordoli = {{-1, 0}},
                         .raggiunge = Punto{38.0f, 300.0f + 0.4f * 38.0f - SottoLaFalda}}),
    [](const auto& info) { return std::string(info.param.nome); });

// An opening listed counter-clockwise, as an enlarged one is, carries the
// same ring beams as listed clockwise: on its sides, in the concrete.
TEST(CordoloNelCalcestruzzo, AnOpeningListedEitherWayCarriesItsBeamsInTheConcrete) {
    for (const bool orario : {true, false}) {
        SCOPED_TRACE(orario ? "clockwise" : "counter-clockwise");
        Parete parete = PareteArmataDaContorno(AnelloRettangolare(600, 300));
        std::vector<Punto> foro{{200, 100}, {200, 200}, {300, 200}, {300, 100}};
        if (!orario) std::ranges::reverse(foro);
        AggiungiApertura(parete, foro);
        BancoModi b(std::move(parete));
        for (int lato = 0; lato < 4; ++lato) ASSERT_TRUE(PosaConDialogo(b.sessione, b.finestra, lato, 0));
        const Parete& p = b.sessione.parete;
        CordoliNelCalcestruzzo(p);
        // Each the width and cover outside its side, all round the opening.
        for (int i = 0; i < 4; ++i)
            for (const Punto& v : p.PoligoniPos[i]) {
                const bool fuori = v.X <= 200.0f - 2.99f || v.X >= 300.0f + 2.99f || v.Y <= 100.0f - 2.99f ||
                                   v.Y >= 200.0f + 2.99f;
                EXPECT_TRUE(fuori) << "ring beam " << i + 1 << " reaches into the opening at (" << v.X << ", "
                                   << v.Y << ")";
            }
    }
}

// A side of the wall file written again cut into pieces in line with it to
// 0.05 cm, or joined with its neighbour it was bent 2 cm from, keeps its
// ring beam: the beam runs the line, once, and stays so through a save and
// a reopening. Seen: "non ha più il suo lato", the beams deleted.
TEST(CordoloNelCalcestruzzo, ASideCutIntoPiecesInLineKeepsItsBeamAlongTheWholeLine) {
    EsempioAperto e;
    e.ApriTesto(TestoPareteDaAnelli({{0, 0}, {0, 300}, {500, 333}, {500, 0}}, {}));
    Sessione& s = e.s;
    ASSERT_TRUE(PosaConDialogo(s, e.finestra, 1));
    const float lunghezza = LunghezzeCordoli(s.parete)[0].LungTotale;
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());

    // 311.0 and 322.1 lie 0.048 and 0.049 cm off the line at x 167.4 and 334.1.
    e.Riscrivi(TestoPareteDaAnelli({{0, 0}, {0, 300}, {167.4, 311.0}, {334.1, 322.1}, {500, 333}, {500, 0}}, {}));
    const Parete& p = s.parete;
    EXPECT_EQ(e.finestra.Messaggi(), std::vector<std::string>{MessaggioContornoAbbandonato(e.file)});
    ASSERT_EQ(p.UltPosizione, 0);
    EXPECT_TRUE(CordoloSulLato(p, 0));
    const std::vector<LunghezzaPosizione> lunghezze = LunghezzeCordoli(p);
    ASSERT_EQ(lunghezze.size(), 1u);
    EXPECT_NEAR(lunghezze[0].LungTotale, lunghezza, 0.1f);
    CordoliNelCalcestruzzo(p);

    const ProgettoParete adattato = p.Progetto();
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());
    e.Apri();
    EXPECT_TRUE(s.parete.Progetto() == adattato);
    EXPECT_TRUE(CordoloSulLato(s.parete, 0));
}

TEST(CordoloNelCalcestruzzo, TwoHalvesOfABentTopJoinedKeepTheirBeamsOnTheJoinedSide) {
    EsempioAperto e;
    e.ApriTesto(TestoPareteDaAnelli({{0, 0}, {0, 300}, {250, 302}, {500, 300}, {500, 0}}, {}));
    Sessione& s = e.s;
    ASSERT_TRUE(PosaConDialogo(s, e.finestra, 1));
    ASSERT_TRUE(PosaConDialogo(s, e.finestra, 2));
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());

    e.Riscrivi(TestoPareteDaAnelli({{0, 0}, {0, 300}, {500, 300}, {500, 0}}, {}));
    const Parete& p = s.parete;
    EXPECT_EQ(e.finestra.Messaggi(), std::vector<std::string>{MessaggioContornoAbbandonato(e.file)});
    ASSERT_EQ(p.UltPosizione, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p.Posizioni[i].LatoPerimetro, 1);
        EXPECT_TRUE(CordoloSulLato(p, i));
    }
    CordoliNelCalcestruzzo(p);
    const ProgettoParete adattato = p.Progetto();
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());
    e.Apri();
    EXPECT_TRUE(s.parete.Progetto() == adattato);
}

// Walls drawn at random: around a point, with acute and reflex corners;
// with a fin or a stub narrower than the beam; with a slope of many sides;
// with an opening listed either way. A ring beam placed on any side lies in
// the concrete, or the dialog refuses it with its message.
std::vector<Punto> Stellata(Sorteggio& c) {
    const int n = c.Intero(4, 10);
    std::vector<double> passi(n);
    double giro = 0.0;
    for (double& passo : passi) giro += passo = c.Tra(1.0f, 2.0f);
    std::vector<Punto> vertici;
    double angolo = 0.0;
    for (const double passo : passi) {
        angolo -= passo / giro * 2.0 * M_PI;
        const double r = c.Tra(30.0f, 500.0f);
        vertici.push_back({std::round(static_cast<float>(600.0 + r * std::cos(angolo)) * 10.0f) / 10.0f,
                           std::round(static_cast<float>(600.0 + r * std::sin(angolo)) * 10.0f) / 10.0f});
    }
    return vertici;
}

std::vector<Punto> ConPinna(Sorteggio& c) {
    const float spessore = std::round(c.Tra(1.0f, 30.0f) * 10.0f) / 10.0f;
    const float lunghezza = std::round(c.Tra(20.0f, 300.0f));
    if (c.Moneta())  // a fin along the top
        return {{0, 0}, {0, 300}, {400 + lunghezza, 300}, {400 + lunghezza, 300 - spessore}, {400, 300 - spessore}, {400, 0}};
    // a stub standing on the top
    return {{0, 0}, {0, 300}, {200, 300}, {200, 300 + lunghezza}, {200 + spessore, 300 + lunghezza},
            {200 + spessore, 300}, {500, 300}, {500, 0}};
}

std::vector<Punto> ConFalda(Sorteggio& c) {
    const int pezzi = c.Intero(20, 300);
    const float alto = std::round(c.Tra(10.0f, 300.0f));
    std::vector<Punto> r{{0, 0}, {0, 100}};
    for (int k = 1; k <= pezzi; ++k)
        r.push_back({std::round(600.0f * static_cast<float>(k) / static_cast<float>(pezzi) * 10.0f) / 10.0f,
                     std::round((100.0f + alto * static_cast<float>(k) / static_cast<float>(pezzi)) * 10.0f) / 10.0f});
    r.push_back({600, 0});
    return r;
}

TEST(CordoloNelCalcestruzzo, OnSeededWallsEveryRingBeamLiesInTheConcrete) {
    Sorteggio c(57);
    for (int prova = 0; prova < 60; ++prova) {
        const int tipo = prova % 4;
        std::vector<Punto> vertici = tipo == 0 ? Stellata(c) : tipo == 1 ? ConPinna(c) : tipo == 2 ? ConFalda(c)
                                                                                      : AnelloRettangolare(600, 300);
        Parete parete = PareteArmataDaContorno(vertici);
        int lati = static_cast<int>(vertici.size());
        if (tipo == 3) {
            // A triangle or a square opening, listed either way.
            std::vector<Punto> foro = c.Moneta() ? std::vector<Punto>{{250, 50}, {260, 250}, {400, 60}}
                                                 : std::vector<Punto>{{100, 100}, {100, 200}, {200, 200}, {200, 100}};
            if (c.Moneta()) std::ranges::reverse(foro);
            AggiungiApertura(parete, foro);
            lati = static_cast<int>(foro.size());
        }
        // Some sides of a slope of many.
        const int passo = lati > 12 ? lati / 6 : 1;
        for (int lato = 0; lato < lati; lato += passo) {
            SCOPED_TRACE("wall " + std::to_string(prova) + ", side " + std::to_string(lato));
            BancoModi b(parete);
            if (PosaConDialogo(b.sessione, b.finestra, lato, tipo == 3 ? 0 : -1))
                CordoliNelCalcestruzzo(b.sessione.parete);
            else
                EXPECT_EQ(b.finestra.Messaggi(), std::vector<std::string>{NessunoSpazio});
        }
    }
}

}  // namespace
