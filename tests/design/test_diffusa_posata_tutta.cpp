// Every distributed bar the concrete holds is laid, and none crosses air or
// an opening, on outlines as the analysis writes them: slopes, arcs and
// stairs of one to thousands of sides, round openings of many vertices,
// slab bands, and bar lines through vertices on purpose. On each scan line
// the length laid is checked against the length of that line inside the
// layer's region (its contour, within its bound, less the enlarged
// openings) as Boost.Geometry cuts it, apart from the program's own scan.

#include "design/ArmaturaDiffusa.h"
#include "design/SalvaParete.h"
#include "interaction/FormSolaiDati.h"
#include "model/Geometria.h"
#include "model/LimiteScansione.h"
#include "model/Sessione.h"

#include "ApriDalFile.h"
#include "ContorniFitti.h"
#include "ControlloDiffusa.h"
#include "DigitaVertice.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"

#include <boost/geometry.hpp>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace bg = boost::geometry;
using PuntoBg = bg::model::d2::point_xy<double>;
using PoligonoBg = bg::model::polygon<PuntoBg>;  // clockwise, closed
using LineaBg = bg::model::linestring<PuntoBg>;
using LineeBg = bg::model::multi_linestring<LineaBg>;

using Anello = std::vector<PuntoPreciso>;

double AlDecimo(double v) { return std::round(v * 10.0) / 10.0; }

// A wall larghezza wide under a stair of gradini steps, each rising alzata:
// its treads lie at the heights base + alzata, base + 2 alzata, ... and the
// left side rises to the first one.
Anello Gradinata(int gradini, double larghezza, double alzata, double base = 0.0) {
    Anello r{{0, 0}};
    for (int k = 0; k < gradini; ++k) {
        const double x0 = AlDecimo(larghezza * k / gradini), x1 = AlDecimo(larghezza * (k + 1) / gradini);
        const double y = AlDecimo(base + alzata * (k + 1));
        r.push_back({x0, y});
        r.push_back({x1, y});
    }
    r.push_back({AlDecimo(larghezza), 0});
    return r;
}

// A circle of lati vertices, clockwise, at the file's tenth.
Anello Cerchio(double cx, double cy, double raggio, int lati) {
    Anello r;
    for (int k = 0; k < lati; ++k) {
        const double a = -2.0 * std::numbers::pi * k / lati;
        r.push_back({AlDecimo(cx + raggio * std::cos(a)), AlDecimo(cy + raggio * std::sin(a))});
    }
    return r;
}

struct Caso {
    std::string nome;
    Anello contorno;
    std::vector<Anello> aperture{};
    // A slab band's level, put in with the slab dialog after the opening.
    std::optional<float> solaio{};
    // A vertex put in the outer perimeter, halfway along its first side,
    // with the perimeter editor after the opening.
    bool modifica = false;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// A ring of the wall in the bar frame of the direction, for Boost.
PoligonoBg NelTelaio(int direzione, const std::vector<Punto>& punti, std::size_t n) {
    PoligonoBg poligono;
    for (std::size_t i = 0; i < n; ++i) {
        float x = 0.0f, y = 0.0f;
        RuotaInDirezione(direzione, punti[i].X, punti[i].Y, x, y);
        poligono.outer().push_back({x, y});
    }
    bg::correct(poligono);
    return poligono;
}

// The layer's region of a direction as the design leaves it, in its bar frame.
struct RegioneStrato {
    PoligonoBg contorno;
    std::vector<PoligonoBg> fori, pezzi, buchi;
    bool limita = false;

    // The length of the scan line y, xa to xb, inside the region.
    [[nodiscard]] double Lunghezza(double y, double xa, double xb) const {
        const LineaBg linea{{xa, y}, {xb, y}};
        LineeBg dentro;
        bg::intersection(linea, contorno, dentro);
        const auto togli = [](LineeBg& linee, const PoligonoBg& p) {
            LineeBg resto;
            bg::difference(linee, p, resto);
            linee = resto;
        };
        for (const PoligonoBg& f : fori) togli(dentro, f);
        if (!limita) return bg::length(dentro);
        double l = 0.0;
        for (const PoligonoBg& pezzo : pezzi) {
            LineeBg nelPezzo;
            bg::intersection(dentro, pezzo, nelPezzo);
            for (const PoligonoBg& b : buchi) togli(nelPezzo, b);
            l += bg::length(nelPezzo);
        }
        return l;
    }
};

RegioneStrato Regione(const Parete& p, int direzione) {
    const std::vector<Punto>& contorno = direzione == 0 ? p.ContornoDir1 : p.ContornoDir2;
    RegioneStrato r;
    r.contorno = NelTelaio(direzione, contorno, static_cast<std::size_t>(p.NumPuntiArm));
    for (int k = 0; k < p.NumAperture; ++k)
        r.fori.push_back(NelTelaio(direzione, p.ForiArmatura[k], static_cast<std::size_t>(p.PuntiApertura[k])));
    r.limita = p.PortataStrati.Limita;
    for (const std::vector<Punto>& pezzo : p.PortataStrati.Pezzi)
        r.pezzi.push_back(NelTelaio(direzione, pezzo, pezzo.size()));
    for (const std::vector<Punto>& buco : p.PortataStrati.Buchi)
        r.buchi.push_back(NelTelaio(direzione, buco, buco.size()));
    return r;
}

// The scan lines of a layer, as its sweep takes them.
std::vector<float> LineeDelloStrato(const Parete& p, int direzione, float passo) {
    const Rettangolo& box = direzione == 0 ? p.EstArmDir1 : p.EstArmDir2;
    const TrattoScansione tratto = TrattoStrato(p, direzione);
    std::vector<float> linee;
    float y = PrimaLineaNelTratto(box.Ymin + 1.0f, passo, tratto.Min);
    do {
        linee.push_back(y);
        y += passo;
    } while (y < tratto.Max);
    return linee;
}

// The length laid on each line of each direction of "lato +", by the line's
// place in the bar frame to a thousandth.
std::map<long long, double> LunghezzePosate(const std::vector<BarraDiffusa>& barre, int direzione) {
    std::map<long long, double> r;
    for (const BarraDiffusa& b : barre) {
        if (b.Lato != 0 || b.Direzione != direzione) continue;
        float x = 0.0f, y = 0.0f;
        RuotaInDirezione(direzione, static_cast<float>(b.A.X), static_cast<float>(b.A.Y), x, y);
        r[std::llround(y * 1000.0)] += std::hypot(b.B.X - b.A.X, b.B.Y - b.A.Y);
    }
    return r;
}

struct Aperta {
    CartellaTemporanea cartella;
    Sessione s;
    FinestraRegistrata finestra;
    std::string file;
};

void Apri(Aperta& a, const std::string& testo) {
    a.file = a.cartella.Scrivi("P.SET", testo);
    ASSERT_TRUE(ApriDalFile(a.s, a.file, a.finestra).Riuscito());
}

void PosaSolaio(Aperta& a, float livello) {
    a.s.stato.Modo = ModoInput::NuovoSolaio;
    a.s.stato.SolaioCorrente = SolaioParete{.Coordinata = livello, .Spessore1 = 20, .Spessore2 = 15};
    a.s.stato.IndiceCorrente = 0;
    ASSERT_TRUE(ConfermaFormSolai(a.s, a.finestra));
}

// Every line of both directions lays the length its region holds, to 1 cm,
// and every bar lies in the concrete.
void VerificaStrati(const Parete& p, const Impostazioni& imp) {
    const std::vector<BarraDiffusa> barre = BarreDiffuse(p, imp);
    for (int direzione = 0; direzione < 2; ++direzione) {
        SCOPED_TRACE(direzione == 0 ? "direzione 1" : "direzione 2");
        const RegioneStrato regione = Regione(p, direzione);
        const std::map<long long, double> posate = LunghezzePosate(barre, direzione);
        const Rettangolo& box = direzione == 0 ? p.EstArmDir1 : p.EstArmDir2;
        double totalePosato = 0.0, totaleAtteso = 0.0;
        int sbagliate = 0;
        for (const float y : LineeDelloStrato(p, direzione, 20.0f)) {
            const double attesa = regione.Lunghezza(y, box.Xmin - 1000.0, box.Xmax + 1000.0);
            const auto trovata = posate.find(std::llround(y * 1000.0));
            const double posata = trovata == posate.end() ? 0.0 : trovata->second;
            totalePosato += posata;
            totaleAtteso += attesa;
            if (std::fabs(posata - attesa) > 1.0 && ++sbagliate <= 3)
                ADD_FAILURE() << "linea " << y << ": posati " << posata << " cm, la regione ne tiene " << attesa;
        }
        EXPECT_EQ(sbagliate, 0) << "posati " << totalePosato << " cm di " << totaleAtteso;
    }
    const EsameDiffusa esame = EsaminaDiffusa(p, imp);
    EXPECT_GT(esame.Totale, 0);
    EXPECT_EQ(esame.Fuori, 0) << esame.Prima;
}

class DiffusaPosataTutta : public ::testing::TestWithParam<Caso> {};

TEST_P(DiffusaPosataTutta, OgniLineaPosaCioCheLaRegioneTiene) {
    const Caso& c = GetParam();
    Aperta a;
    Apri(a, TestoPareteDaAnelli(c.contorno, c.aperture));
    if (HasFatalFailure()) return;
    if (c.solaio) PosaSolaio(a, *c.solaio);
    if (c.modifica) InserisciVerticeAMeta(a.s, a.finestra, 0, 0);
    if (HasFatalFailure()) return;
    VerificaStrati(a.s.parete, a.s.imp);
}

std::vector<Caso> Righe() {
    std::vector<Caso> righe = {
        {.nome = "Scala1", .contorno = ContornoFitto(FormaFitta::Scala, 1)},
        {.nome = "Scala150", .contorno = ContornoFitto(FormaFitta::Scala, 150)},
        {.nome = "Scala700", .contorno = ContornoFitto(FormaFitta::Scala, 700)},
        {.nome = "Scala1000", .contorno = ContornoFitto(FormaFitta::Scala, 1000)},
        {.nome = "Scala4000", .contorno = ContornoFitto(FormaFitta::Scala, 4000)},
        {.nome = "ArcoACuneo400", .contorno = ContornoFitto(FormaFitta::ArcoACuneo, 400)},
        {.nome = "Capanna300", .contorno = ContornoFitto(FormaFitta::Capanna, 300),
         .aperture = ApertureFitte(FormaFitta::Capanna)},
        // Stairs under the top: 3.5 and 0.7 cm a step.
        {.nome = "Gradini100", .contorno = Gradinata(100, 1000, 3.5)},
        {.nome = "Gradini500", .contorno = Gradinata(500, 1000, 0.7)},
        // Treads at 27, 47, ..., 3 cm (the cover) above the scan lines 24, 44,
        // ...: every line of the horizontal layer above the first runs along
        // a tread of the contour.
        {.nome = "GradiniSulleLinee", .contorno = Gradinata(17, 1000, 20, 7)},
        {.nome = "GradiniConSolaio", .contorno = Gradinata(17, 1000, 20, 7), .solaio = 247.0f},
        {.nome = "Tonda4000ConForo1000", .contorno = Cerchio(2000, 2000, 2000, 4000),
         .aperture = {Cerchio(1400, 2300, 500, 1000)}},
        // Seen: after an outline edit away from the opening, a vertical bar
        // ran straight through it.
        {.nome = "Tonda4000ConForo1000DopoUnaModifica", .contorno = Cerchio(2000, 2000, 2000, 4000),
         .aperture = {Cerchio(1400, 2300, 500, 1000)}, .modifica = true},
    };
    // Seeded: slopes, arcs and stairs of 1 to 4,000 sides, some with a
    // round opening, bar lines through vertices where the tenth puts them.
    std::mt19937 caso(55);
    for (int i = 0; i < 12; ++i) {
        const int lati = std::uniform_int_distribution<int>(1, 4000)(caso);
        const int forma = i % 3;
        Caso c;
        c.nome = "Casuale" + std::to_string(i) + "_" + std::to_string(lati);
        if (forma == 0) {
            const double alto = std::uniform_real_distribution<double>(50, 600)(caso);
            for (int k = 0; k <= lati; ++k) c.contorno.push_back({AlDecimo(1000.0 * k / lati), AlDecimo(alto * k / lati + 40)});
            c.contorno.insert(c.contorno.begin(), PuntoPreciso{0, 0});
            c.contorno.push_back({1000, 0});
        } else if (forma == 1) {
            c.contorno = Gradinata(std::min(lati, 400), 1000, std::uniform_int_distribution<int>(1, 40)(caso) * 0.5);
        } else {
            c.contorno = Cerchio(1000, 1000, 1000, std::max(lati, 8));
            c.aperture = {Cerchio(800, 1100, std::uniform_real_distribution<double>(100, 400)(caso),
                                  std::max(lati / 4, 3))};
        }
        righe.push_back(std::move(c));
    }
    return righe;
}

INSTANTIATE_TEST_SUITE_P(Pareti, DiffusaPosataTutta, ::testing::ValuesIn(Righe()),
                         [](const auto& info) { return info.param.nome; });

// The gable placed by the analysis away from its zero: its slopes' vertices
// relative to the origin once kept residues of the float shift (1.199951 for
// 1.2), which the reinforcement file rounded away, so a save and reopening
// laid other bars and billed another weight than the first opening showed.
TEST(DiffusaPosataTutta, LaPrimaAperturaPosaCioCheLaRiaperturaPosa) {
    Aperta a;
    Apri(a, TestoPareteDaAnelli(ContornoFitto(FormaFitta::Capanna, 300), ApertureFitte(FormaFitta::Capanna), 50.0,
                                {1001.2, 1237.3}));
    if (HasFatalFailure()) return;
    const Parete& p = a.s.parete;
    const std::vector<BarraDiffusa> prima = BarreDiffuse(p, a.s.imp);
    const float peso1 = p.PesoDir1Piu, peso2 = p.PesoDir2Piu, lung1 = p.LungDir1Piu, lung2 = p.LungDir2Piu;
    ASSERT_TRUE(SalvaParete(a.s, a.file, a.finestra).Riuscito());
    Sessione riaperta;
    ASSERT_TRUE(ApriDalFile(riaperta, a.file, a.finestra).Riuscito());
    EXPECT_TRUE(BarreDiffuse(riaperta.parete, riaperta.imp) == prima);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(riaperta.parete.LungDir1Piu), std::bit_cast<std::uint32_t>(lung1));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(riaperta.parete.LungDir2Piu), std::bit_cast<std::uint32_t>(lung2));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(riaperta.parete.PesoDir1Piu), std::bit_cast<std::uint32_t>(peso1));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(riaperta.parete.PesoDir2Piu), std::bit_cast<std::uint32_t>(peso2));
    for (int i = 0; i <= p.NumPuntiContorno; ++i) EXPECT_EQ(riaperta.parete.Contorno[i], p.Contorno[i]) << i;
}

}  // namespace
