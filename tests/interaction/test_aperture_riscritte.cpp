// The analysis writes the wall file again with other openings, or moves the
// whole wall, beside a saved design. The openings are known by what they
// hold: the design is fitted to the new concrete (zones cut to it, a zone
// wholly in an opening removed, a ring beam whose opening side is gone or
// that now reaches into an opening removed) and the engineer is told which
// openings changed and what was removed; an opening only meshed again along
// its sides is no change. The same wall moved takes the design with it,
// whole, also 1e7 cm away, and that is told.

#include "design/CaricaProgetto.h"
#include "design/ContornoAbbandonato.h"
#include "design/SalvaParete.h"
#include "design/ZoneNellaParete.h"
#include "interaction/FormCordoloDati.h"
#include "drawing/QuoteFormato.h"
#include "drawing/Vista.h"
#include "model/ApertureParete.h"
#include "model/FileArmature.h"
#include "model/Sessione.h"

#include "ControlloCordoli.h"
#include "ControlloDiffusa.h"
#include "ControlloZone.h"
#include "CordoloDiProva.h"
#include "EsempioAperto.h"
#include "FileParete.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FotoProgetto.h"
#include "RegioneDiProva.h"
#include "TestoRiscritto.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The 1,000 x 400 wall at (1000, 500) of the analysis's coordinates, with
// opening A at 300-420 x 120-260 and opening B at 700-800 x 100-220 of the
// wall's own.
const std::vector<VerticeFile> Contorno{{1000, 500}, {1000, 900}, {2000, 900}, {2000, 500}};
const ForoRettangolare ForoA{1300, 620, 1420, 760};

AnelloFile Anello(const ForoRettangolare& f) { return RettangoloFile(f.X1, f.Y1, f.X2, f.Y2); }

// Opening B listed counter-clockwise from its lower left corner, so that a
// ring beam on its bottom side (its first) lies below it, in the concrete.
AnelloFile AnelloB(double dy = 0) { return {{1700, 600 + dy}, {1800, 600 + dy}, {1800, 720 + dy}, {1700, 720 + dy}}; }

// What the analysis writes again, from the text of the wall.
struct Riscrittura {
    const char* nome = "";
    std::function<std::string(const std::string&)> testo{};
    // The outline is another one: the design is fitted to it and told.
    bool contorno = false;
    // Which openings the message names; nothing told when all are empty and
    // the wall did not move.
    ConfrontoAperture confronto{};
    // The wall moved whole by this much.
    std::optional<PuntoPreciso> spostamento{};
    // The zone over the right top corner lies wholly in a new opening.
    bool zonaNellApertura = false;
    // The ring beam on opening B's bottom side loses its side.
    bool cordoloForoSenzaLato = false;
    // The ring beam on the top side reaches into a new opening.
    bool cordoloAltoNellApertura = false;
    // The dimension of opening A's top side measures a side no longer there.
    bool quotaForoEliminata = false;
    // A corner the engineer's dimension of the top side measured moved in:
    // the dimension follows it and spans the new top side.
    bool quotaAltaSegue = false;
};

std::function<std::string(const std::string&)> Fori(std::vector<AnelloFile> fori) {
    return [fori](const std::string& t) { return ConAperture(t, fori); };
}

// The wall with its outline so, its openings where they were.
std::function<std::string(const std::string&)> Lati(std::vector<VerticeFile> contorno) {
    return [contorno](const std::string&) {
        return ConAperture(TestoPareteDaContorno(contorno), {Anello(ForoA), AnelloB()});
    };
}

std::function<std::string(const std::string&)> Spostata(double dx, double dy) {
    return [dx, dy](const std::string& t) { return Spostato(t, dx, dy); };
}

// Opening A meshed along its sides: a vertex halfway on each.
AnelloFile ARimagliata() { return {{1300, 620}, {1300, 690}, {1300, 760}, {1360, 760}, {1420, 760}, {1420, 690}, {1420, 620}, {1360, 620}}; }

const Riscrittura Riscritture[] = {
    // Seen: the zone over the left half, cut, lost its leader to (0, 0) and
    // its label to y -25, below the wall.
    {.nome = "LatoSinistro150Dentro", .testo = Lati({{1150, 500}, {1150, 900}, {2000, 900}, {2000, 500}}), .contorno = true,
     .quotaAltaSegue = true},
    {.nome = "LatoSinistro50Fuori", .testo = Lati({{950, 500}, {950, 900}, {2000, 900}, {2000, 500}}), .contorno = true},
    {.nome = "LatoInferiore60Dentro", .testo = Lati({{1000, 560}, {1000, 900}, {2000, 900}, {2000, 560}}), .contorno = true},
    {.nome = "LatoInferiore40Fuori", .testo = Lati({{1000, 460}, {1000, 900}, {2000, 900}, {2000, 460}}), .contorno = true},
    {.nome = "LatoDestro100Dentro", .testo = Lati({{1000, 500}, {1000, 900}, {1900, 900}, {1900, 500}}), .contorno = true,
     .quotaAltaSegue = true},
    {.nome = "ApertureUguali", .testo = Fori({Anello(ForoA), AnelloB()})},
    {.nome = "ApertureRimagliata", .testo = Fori({ARimagliata(), AnelloB()})},
    {.nome = "ApertureInAltroOrdine", .testo = Fori({AnelloB(), Anello(ForoA)})},
    // Seen: 4 zone bars through it.
    {.nome = "AperturaAggiunta",
     .testo = Fori({Anello(ForoA), AnelloB(), RettangoloFile(1100, 700, 1200, 800)}),
     .confronto = {.Aggiunte = {3}}},
    {.nome = "AperturaTolta", .testo = Fori({AnelloB()}), .confronto = {.Tolte = {1}}, .quotaForoEliminata = true},
    // Seen: 9 zone bars through it.
    {.nome = "AperturaSpostata",
     .testo = Fori({RettangoloFile(1360, 640, 1480, 780), AnelloB()}),
     .confronto = {.Cambiate = {1}},
     .quotaForoEliminata = true},
    // Seen: 24 zone bars through it.
    {.nome = "AperturaIngrandita",
     .testo = Fori({RettangoloFile(1300, 600, 1470, 800), AnelloB()}),
     .confronto = {.Cambiate = {1}},
     .quotaForoEliminata = true},
    // The zone's polygon, 840-960 x 180-397 with its bars' anchorages, and
    // the top beam's end under an opening up to 5 cm below the top.
    {.nome = "ZonaTuttaInUnaNuovaApertura",
     .testo = Fori({Anello(ForoA), AnelloB(), RettangoloFile(1835, 675, 1965, 895)}),
     .confronto = {.Aggiunte = {3}},
     .zonaNellApertura = true,
     .cordoloAltoNellApertura = true},
    // Seen: a ring beam ran 12.6 cm into a moved opening.
    {.nome = "AperturaDelCordoloSpostata",
     .testo = Fori({Anello(ForoA), AnelloB(40)}),
     .confronto = {.Cambiate = {2}},
     .cordoloForoSenzaLato = true},
    {.nome = "AperturaSottoIlCordoloAlto",
     .testo = Fori({Anello(ForoA), AnelloB(), RettangoloFile(1500, 850, 1600, 880)}),
     .confronto = {.Aggiunte = {3}},
     .cordoloAltoNellApertura = true},
    // Seen: the outline-changed message, and a zone cut from 11,828 to 8,321 cm.
    {.nome = "PareteSpostata100_50", .testo = Spostata(100, 50), .spostamento = PuntoPreciso{100, 50}},
    {.nome = "PareteSpostataMeno250_Meno40", .testo = Spostata(-250, -40), .spostamento = PuntoPreciso{-250, -40}},
    // Seen: the whole design refused.
    {.nome = "PareteSpostata1e7", .testo = Spostata(1e7, 1e7), .spostamento = PuntoPreciso{1e7, 1e7}},
};

void PrintTo(const Riscrittura& r, std::ostream* os) { *os << r.nome; }

// The openings of the wall as the wall holds them.
std::vector<AnelloEsatto> Aperture(const Parete& p) {
    std::vector<AnelloEsatto> fori;
    for (const std::vector<Punto>& f : ApertureDi(p)) fori.push_back(Precisi(f, static_cast<int>(f.size()) - 1));
    return fori;
}

// No point of ring beam i, over a grid across its polygon kept 0.2 cm inside
// its sides, lies inside an opening farther than 0.1 cm from its sides.
testing::AssertionResult CordoloFuoriDalleAperture(const Parete& p, int i) {
    const std::vector<Punto>& c = p.PoligoniPos[i];
    const auto interpola = [](Punto a, Punto b, double t) {
        return PuntoPreciso{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    };
    for (const AnelloEsatto& foro : Aperture(p))
        for (int u = 0; u <= 40; ++u)
            for (int v = 0; v <= 10; ++v) {
                const double s = 0.01 + 0.98 * u / 40.0, t = 0.01 + 0.98 * v / 10.0;
                const PuntoPreciso a = interpola(c[0], c[1], t), b = interpola(c[3], c[2], t);
                const PuntoPreciso q{a.X + s * (b.X - a.X), a.Y + s * (b.Y - a.Y)};
                if (PosizioneNellAnello(foro, q) == PosizioneInAnello::Dentro && DistanzaDalBordo(foro, q) > 0.1)
                    return testing::AssertionFailure()
                           << "ring beam " << i + 1 << " at (" << q.X << ", " << q.Y << ") in an opening";
            }
    return testing::AssertionSuccess();
}

// The zones as the analysis's coordinates place them, for the wall moved.
std::vector<std::vector<PuntoPreciso>> ZoneAssolute(const Parete& p) {
    std::vector<std::vector<PuntoPreciso>> zone;
    for (int i = 0; i <= p.UltPosizione; ++i) {
        std::vector<PuntoPreciso> zona;
        for (int j = 0; j <= p.Posizioni[i].UltVerticeZona; ++j)
            zona.push_back({p.OrigineX + p.PoligoniPos[i][j].X, p.OrigineY + p.PoligoniPos[i][j].Y});
        zone.push_back(zona);
    }
    return zone;
}

// Zone i keeps its leader across itself and its label beside the leader: the
// leader meets the zone's polygon, and the label lies within the 25 cm the
// layout puts it from the leader (20 cm on past its end, 25 cm aside).
testing::AssertionResult EtichettaSullaZona(const Parete& p, int i) {
    const PosizioneArm& pos = p.Posizioni[i];
    const PuntoPreciso a{pos.Richiamo[0], pos.Richiamo[1]}, b{pos.Richiamo[2], pos.Richiamo[3]};
    const AnelloEsatto zona = Precisi(p.PoligoniPos[i], pos.UltVerticeZona + 1);
    bool incontra = false;
    for (int k = 0; k <= 100 && !incontra; ++k) {
        const PuntoPreciso q{a.X + k / 100.0 * (b.X - a.X), a.Y + k / 100.0 * (b.Y - a.Y)};
        incontra = PosizioneNellAnello(zona, q) != PosizioneInAnello::Fuori;
    }
    if (!incontra)
        return testing::AssertionFailure() << "zone " << i + 1 << ": leader (" << a.X << ", " << a.Y << ")-(" << b.X
                                           << ", " << b.Y << ") off the zone";
    const PuntoPreciso e{pos.XEtichetta, pos.YEtichetta};
    const double distanza = DistanzaSegmenti(e, e, a, b);
    if (distanza > 40.0)
        return testing::AssertionFailure() << "zone " << i + 1 << ": label (" << e.X << ", " << e.Y << ") "
                                           << distanza << " cm from its leader";
    return testing::AssertionSuccess();
}

// No dimension measures a wall that is no longer there: every measured
// point lies on a side of the outline or of an opening; the automatic chains
// (in every view) reach both ends of the wall each way, and the engineer's
// dimension of the top side is there, its text its length, spanning the top
// side from end to end where altaIntera.
void ControllaQuote(const Parete& p, const FormatoQuote& formato, bool altaIntera) {
    const AnelloEsatto contorno = Precisi(p.Contorno, p.NumPuntiContorno);
    const std::vector<AnelloEsatto> fori = Aperture(p);
    const auto suUnLato = [&](float x, float y) {
        const PuntoPreciso q{x, y};
        return DistanzaDalBordo(contorno, q) <= 0.1 ||
               std::ranges::any_of(fori, [&](const AnelloEsatto& f) { return DistanzaDalBordo(f, q) <= 0.1; });
    };
    double xmin = contorno[0].X, xmax = xmin, ymin = contorno[0].Y, ymax = ymin;
    for (const PuntoPreciso& v : contorno)
        xmin = std::min(xmin, v.X), xmax = std::max(xmax, v.X), ymin = std::min(ymin, v.Y), ymax = std::max(ymax, v.Y);
    bool xmin_ = false, xmax_ = false, ymin_ = false, ymax_ = false, mia = false;
    for (int i = 0; i <= p.UltQuota; ++i) {
        const Quota& q = p.Quote[i];
        EXPECT_TRUE(suUnLato(q.XA, q.YA) && suUnLato(q.XB, q.YB))
            << "dimension " << i + 1 << " measures (" << q.XA << ", " << q.YA << ")-(" << q.XB << ", " << q.YB << ")";
        const auto vicino = [](float a, double b) { return std::fabs(a - b) <= 0.01; };
        if (q.Vista == -1) {
            for (const float x : {q.XA, q.XB}) xmin_ = xmin_ || vicino(x, xmin), xmax_ = xmax_ || vicino(x, xmax);
            for (const float y : {q.YA, q.YB}) ymin_ = ymin_ || vicino(y, ymin), ymax_ = ymax_ || vicino(y, ymax);
        } else if (vicino(q.YA, ymax) && vicino(q.YB, ymax)) {
            mia = !altaIntera || (vicino(q.XA, xmin) && vicino(q.XB, xmax) && vicino(q.X1, xmin) && vicino(q.X2, xmax));
            EXPECT_EQ(q.Testo, TestoQuota(std::hypot(q.X2 - q.X1, q.Y2 - q.Y1), formato));
        }
    }
    EXPECT_TRUE(xmin_ && xmax_ && ymin_ && ymax_) << "the automatic chains do not span the wall";
    EXPECT_TRUE(mia) << "the engineer's dimension of the top side is gone";
}

int Tipo(const Parete& p, int tipo) {
    int n = 0;
    for (int i = 0; i <= p.UltPosizione; ++i) n += p.Posizioni[i].Tipo == tipo ? 1 : 0;
    return n;
}

class ApertureRiscritte : public testing::TestWithParam<Riscrittura> {
protected:
    // Two zones of "lato +": one over the left half, across opening A, one
    // over the right top corner; ring beams on the top side and on opening
    // B's bottom side. Saved.
    void SetUp() override {
        e.ApriTesto(ConAperture(TestoPareteDaContorno(Contorno), {Anello(ForoA), AnelloB()}));
        Sessione& s = e.s;
        for (const ZonaPresa& zona : {ZonaPresa{.x1 = 20, .y1 = 20, .x2 = 480, .y2 = 380},
                                      ZonaPresa{.x1 = 840, .y1 = 240, .x2 = 960, .y2 = 360}}) {
            PreparaZonaPresa(s.stato, zona);
            s.stato.PosCorrente = PosizioneArm{};
            s.stato.PosCorrente.Diametro = 12;
            ASSERT_TRUE(PosaZonaPresa(s, e.finestra, zona, 15.0f));
        }
        MettiCordolo(s, e.finestra, 1);
        MettiCordolo(s, e.finestra, 0, 1);
        ASSERT_EQ(s.parete.UltPosizione, 3);
        for (int i = 0; i <= 3; ++i) {
            if (s.parete.Posizioni[i].Tipo == Cordolo) {
                ASSERT_TRUE(CordoloFuoriDalleAperture(s.parete, i));
            }
        }
        // The automatic chains the opening made, and two dimensions of the
        // engineer's own: the top side from corner to corner, 30 cm above
        // it, and opening A's top side, 20 cm above it.
        ASSERT_GE(s.parete.UltQuota, 3);
        const FormatoQuote formato = FormatoQuoteDa(s.imp);
        for (const Quota& q : {Quota{0, 430, 1000, 430, TestoQuota(1000, formato), 0, 0, 400, 1000, 400},
                               Quota{300, 280, 420, 280, TestoQuota(120, formato), 0, 300, 260, 420, 260}}) {
            s.parete.Quote.resize(static_cast<std::size_t>(++s.parete.UltQuota) + 1);
            s.parete.Quote[static_cast<std::size_t>(s.parete.UltQuota)] = q;
        }
        quotaForo = s.parete.UltQuota;
        ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());
        salvato = s.parete;
    }

    // The wall file written again, a day after the save, and the design
    // opened beside it, "Vuoi conservarla?" answered Yes.
    void Riapri(const std::string& testo) {
        const fs::file_time_type quando = fs::last_write_time(e.file);
        e.cartella.Scrivi("P.SET", testo);
        fs::last_write_time(e.file, quando + std::chrono::hours(24));
        e.finestra = FinestraRegistrata{};
        e.finestra.RisposteDomande = {true};
        e.Apri();
    }

    EsempioAperto e;
    Parete salvato;
    int quotaForo = 0;  // the index of the dimension of opening A
};

}  // namespace

// Every bar, zone and ring beam lies in the new concrete and out of every
// opening; the engineer is told exactly when the design was fitted, which
// openings changed and what was removed; a save reopened gives the same
// design.
TEST_P(ApertureRiscritte, IlProgettoStaNelNuovoCalcestruzzo) {
    const Riscrittura& r = GetParam();
    const std::string testo = r.testo(Contenuto(e.file));
    Riapri(testo);
    const Parete& p = e.s.parete;

    std::vector<std::string> attesi;
    if (r.contorno) attesi.push_back(MessaggioContornoAbbandonato(e.file));
    if (r.spostamento) attesi.push_back(MessaggioPareteSpostata(e.file, *r.spostamento));
    if (!r.confronto.Uguali()) attesi.push_back(MessaggioApertureCambiate(e.file, r.confronto));
    // Positions by number as saved: the two zones, then the beams on the
    // top side and on opening B, as the list sorts them.
    std::vector<int> zone, cordoli;
    for (int i = 0; i <= salvato.UltPosizione; ++i)
        (salvato.Posizioni[i].Tipo == Cordolo ? cordoli : zone).push_back(i);
    ASSERT_EQ(zone.size(), 2u);
    ASSERT_EQ(cordoli.size(), 2u);
    const int cordoloAlto = salvato.Posizioni[cordoli[0]].PoligonoLato == -1 ? cordoli[0] : cordoli[1];
    const int cordoloForo = cordoloAlto == cordoli[0] ? cordoli[1] : cordoli[0];
    int zonaAngolo = zone[0];
    for (const int i : zone)
        if (salvato.Posizioni[i].XMin > salvato.Posizioni[zonaAngolo].XMin) zonaAngolo = i;
    std::vector<std::pair<int, std::string>> eliminate;
    if (r.zonaNellApertura) eliminate.push_back({zonaAngolo + 1, MessaggioZonaEliminata(zonaAngolo + 1)});
    if (r.cordoloForoSenzaLato) eliminate.push_back({cordoloForo + 1, MessaggioCordoloEliminato(cordoloForo + 1)});
    if (r.cordoloAltoNellApertura)
        eliminate.push_back({cordoloAlto + 1, MessaggioCordoloNellApertura(cordoloAlto + 1)});
    std::ranges::sort(eliminate);
    for (const auto& [numero, testoEliminata] : eliminate) attesi.push_back(testoEliminata);
    if (r.quotaForoEliminata) attesi.push_back(MessaggioQuotaEliminata(quotaForo + 1));
    EXPECT_EQ(e.finestra.Messaggi(), attesi);

    EXPECT_EQ(Tipo(p, IntegrativaPiu), r.zonaNellApertura ? 1 : 2);
    EXPECT_EQ(Tipo(p, Cordolo), 2 - (r.cordoloForoSenzaLato ? 1 : 0) - (r.cordoloAltoNellApertura ? 1 : 0));
    const EsameDiffusa diffusa = EsaminaDiffusa(p, e.s.imp);
    EXPECT_EQ(diffusa.Fuori, 0) << "distributed bars, of " << diffusa.Totale << "; first: " << diffusa.Prima;
    ControllaZone(p, e.s.imp);
    for (int i = 0; i <= p.UltPosizione; ++i) {
        if (p.Posizioni[i].Tipo != Cordolo) {
            EXPECT_TRUE(EtichettaSullaZona(p, i));
            continue;
        }
        EXPECT_TRUE(CordoloFuoriDalleAperture(p, i));
        EXPECT_TRUE(CordoloNelPerimetro(p, i));
    }

    if (!r.contorno && (r.spostamento || r.confronto.Uguali())) {
        // Nothing cut: the design is the one saved, where the wall now is.
        EXPECT_EQ(ZoneAssolute(p).size(), ZoneAssolute(salvato).size());
        Parete comeSalvato = p;
        comeSalvato.OrigineX = salvato.OrigineX;
        comeSalvato.OrigineY = salvato.OrigineY;
        comeSalvato.DataFileSet = salvato.DataFileSet;
        // The openings recorded are the wall file's as it lists them.
        const auto progetto = [](const Parete& q) {
            const std::string testo = TestoArmature(q);
            return testo.substr(0, testo.find("APERTURE ORIGINALI"));
        };
        EXPECT_EQ(progetto(comeSalvato), progetto(salvato));
        if (r.spostamento) {
            EXPECT_EQ(p.OrigineX, salvato.OrigineX + r.spostamento->X);
            EXPECT_EQ(p.OrigineY, salvato.OrigineY + r.spostamento->Y);
        }
    }

    ControllaQuote(p, FormatoQuoteDa(e.s.imp), r.quotaAltaSegue);

    ASSERT_TRUE(SalvaParete(e.s, e.file, e.finestra).Riuscito());
    const FotoProgetto foto = Fotografa(p);
    e.finestra = FinestraRegistrata{};
    e.Apri();
    EXPECT_EQ(e.finestra.Messaggi(), std::vector<std::string>{});
    const FotoProgetto riaperto = Fotografa(e.s.parete);
    EXPECT_EQ(riaperto, foto) << Differenza(riaperto, foto);
}

INSTANTIATE_TEST_SUITE_P(Casi, ApertureRiscritte, testing::ValuesIn(Riscritture),
                         [](const testing::TestParamInfo<Riscrittura>& info) { return std::string(info.param.nome); });

// A ring beam cut to the concrete keeps more than the band's four corners,
// and a new opening is judged against all of them. The beam on the top of a
// wedge 10 cm high at its right end is cut there to (533.4, 0), (3, 256.3),
// (3, 295.2), (597, 8.1), (597, 0); the opening 575-596 x 0.5-5 lies wholly
// in the corner the first four leave out (at x 575 the polygon reaches y
// 5.3), and its 94.5 cm2 pass the 66 the files' tenth along the beam's 660
// cm side allows.
// Seen: the beam kept, running through the opening.
TEST(ApertureRiscritte, ARingBeamCutToTheConcreteIsJudgedByItsWholePolygon) {
    EsempioAperto e;
    const std::string cuneo = TestoPareteDaContorno({{0, 0}, {0, 300}, {600, 10}, {600, 0}});
    e.ApriTesto(cuneo);
    Sessione& s = e.s;
    PreparaCordolo(s, 1);
    ASSERT_TRUE(OkFormCordolo(s, e.finestra));
    ASSERT_EQ(s.parete.Posizioni[0].UltVerticeZona, 5);
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());

    e.Riscrivi(ConAperture(cuneo, {RettangoloFile(575, 0.5, 596, 5)}));
    EXPECT_EQ(s.parete.UltPosizione, -1);
    const std::vector<std::string> messaggi = e.finestra.Messaggi();
    EXPECT_TRUE(std::ranges::any_of(messaggi, [](const std::string& m) {
        return m.find(MessaggioCordoloNellApertura(1)) != std::string::npos;
    }));
}
