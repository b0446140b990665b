// The analysis writes the wall file again beside a saved design: the design
// is fitted to the new concrete in the wall file's own frame and the
// engineer is told; the wall file written back carries the analysis's
// coordinates unchanged. A table of rewrites of the sample wall (a side
// moved in or out, the smallest x and the smallest y among them, a vertex
// added or removed, only the results changed) times designs (outline
// edited, perimeters moved, nothing edited, a file written before the
// outline the design was made on was recorded beside it).

#include "design/ArmaturaDiffusa.h"
#include "design/ArmaturaPosizioni.h"
#include "design/CaricaProgetto.h"
#include "design/ContornoAbbandonato.h"
#include "design/PredicatiEsatti.h"
#include "design/SalvaParete.h"
#include "design/ZoneNellaParete.h"
#include "drawing/Vista.h"
#include "interaction/EditorPerimetro.h"
#include "model/FileArmature.h"
#include "model/Sessione.h"

#include "BandaDaTela.h"
#include "ControlloAnelli.h"
#include "ControlloCordoli.h"
#include "ControlloZone.h"
#include "CordoloDiProva.h"
#include "DigitaVertice.h"
#include "EsempioAperto.h"
#include "FileParete.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FotoProgetto.h"
#include "RegioneDiProva.h"
#include "TelaRegistrata.h"
#include "TestoRiscritto.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sample's outline as the analysis lists it (its vertex at x 1650 on
// the bottom side lies on the line of its neighbours and is not kept).
const std::vector<VerticeFile> ContornoEsempio{{1250, 340}, {1650, 340}, {2050, 340}, {2050, 590},
                                              {1750, 590}, {1750, 740}, {1250, 740}};


std::vector<PuntoPreciso> Precisi(const std::vector<VerticeFile>& contorno) {
    std::vector<PuntoPreciso> anello;
    for (const VerticeFile& v : contorno) anello.push_back({static_cast<double>(v.X), static_cast<double>(v.Y)});
    return anello;
}

// A node line of a wall file: its number and where it stands.
struct NodoLetto {
    int Id = 0;
    double X = 0.0, Y = 0.0;
};

std::optional<NodoLetto> LeggiNodo(const std::string& riga) {
    std::istringstream valori(riga);
    NodoLetto n;
    if (!(valori >> n.Id >> n.X >> n.Y)) return std::nullopt;
    return n;
}

// The sample as the analysis writes it again with the outline given: the
// nodes outside it left out, the required areas 10 % up when the results
// changed; the openings stay where they are; a "PROGETTO" section at the
// end, which a save replaces by its block of results.
std::string EsempioRiscritto(const std::vector<VerticeFile>& contorno, bool risultatiCambiati) {
    const std::vector<std::string> righe = Righe(Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET")));
    const std::vector<PuntoPreciso> anello = Precisi(contorno);
    std::vector<std::string> scritte;
    std::size_t rigaNodi = 0;
    int nodi = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string& riga = righe[i];
        if (riga.find("Vertici contorno") != std::string::npos) {
            scritte.push_back(std::to_string(contorno.size()) + " Vertici contorno");
            for (const VerticeFile& v : contorno)
                scritte.push_back(std::to_string(v.X) + ".000 " + std::to_string(v.Y) + ".000 Vertice");
            i += ContornoEsempio.size();
            continue;
        }
        if (riga.find(" Nodi") != std::string::npos) rigaNodi = scritte.size();
        if (riga.find("Nodo") != std::string::npos) {
            const std::optional<NodoLetto> nodo = LeggiNodo(riga);
            if (!nodo || PosizioneNellAnello(anello, {nodo->X, nodo->Y}) != PosizioneInAnello::Dentro) continue;
            ++nodi;
            if (risultatiCambiati) {
                std::istringstream valori(riga);
                std::string id, x, y;
                valori >> id >> x >> y;
                std::string nuova = id + " " + x + " " + y;
                for (int k = 0; k < 4; ++k) {
                    double area = 0.0;
                    valori >> area;
                    std::ostringstream testo;
                    testo.setf(std::ios::fixed);
                    testo.precision(3);
                    testo << area * 1.1;
                    nuova += " " + testo.str();
                }
                scritte.push_back(nuova + " Nodo");
                continue;
            }
        }
        scritte.push_back(riga);
    }
    scritte[rigaNodi] = std::to_string(nodi) + " Nodi";
    std::string testo;
    for (const std::string& riga : scritte) testo += riga + "\r\n";
    return testo + "PROGETTO\r\n";
}

// The nodes of a wall file by number: where the analysis has them.
std::map<int, NodoLetto> NodiDelFile(const std::string& testo) {
    std::map<int, NodoLetto> nodi;
    for (const std::string& riga : Righe(testo))
        if (riga.find("Nodo") != std::string::npos)
            if (const std::optional<NodoLetto> nodo = LeggiNodo(riga)) nodi[nodo->Id] = *nodo;
    return nodi;
}

// The node lines of the block a save writes, by number.
std::map<int, NodoLetto> NodiDelBlocco(const std::string& testo) {
    const std::vector<std::string> righe = Righe(testo);
    std::map<int, NodoLetto> nodi;
    const auto inizio = std::find(righe.begin(), righe.end(), "VERIFICA");
    if (inizio == righe.end() || inizio + 1 == righe.end()) return nodi;
    for (auto riga = inizio + 2; riga != righe.end(); ++riga)
        if (const std::optional<NodoLetto> nodo = LeggiNodo(*riga)) nodi[nodo->Id] = *nodo;
    return nodi;
}

// The design text without the wall file's date, which a new wall file changes.
std::string SenzaData(const std::string& testo) {
    const std::size_t prima = testo.find("\r\n");
    const std::size_t seconda = testo.find("\r\n", prima + 2);
    return testo.substr(0, prima) + testo.substr(seconda);
}

// A line the plan draws of the bars of the layers and of the zones, both
// faces, in model cm.
struct Barra {
    std::string Layer;
    PuntoPreciso A, B;
};

std::vector<Barra> BarreDisegnate(const Parete& p, const Impostazioni& imp) {
    std::vector<Barra> barre;
    for (int faccia = 0; faccia < 2; ++faccia)
        for (const bool zone : {false, true}) {
            BancoDisegno banco;
            banco.Imp = imp;
            banco.Imp.ScalaDxf = 1.0f;
            if (zone)
                ArmaturaPosizioni(p, 0, 0, faccia, banco.InDxf());
            else
                ArmaturaDiffusa(p, 0.0f, 0.0f, faccia, banco.InDxf());
            for (const EntitaDxf& e : banco.Flusso.DiTipo("LINE"))
                if (e.Layer.rfind("ARM_DIFFUSA", 0) == 0 || e.Layer.rfind("ARM_INTEGR", 0) == 0)
                    barre.push_back({e.Layer, {e.Valori[0], e.Valori[1]}, {e.Valori[2], e.Valori[3]}});
        }
    return barre;
}

// The concrete of the wall's outline, less its openings, at the cover.
RegioneDiProva Calcestruzzo(const Parete& p) {
    RegioneDiProva r{Precisi(p.Contorno, p.NumPuntiContorno), {}, p.Copriferro, p.Copriferro};
    for (int k = 0; k < p.NumAperture; ++k) {
        AnelloEsatto foro;
        for (int j = 0; j < p.PuntiApertura[k]; ++j) foro.push_back({p.XApertura(k, j), p.YApertura(k, j)});
        r.Fori.push_back(foro);
    }
    return r;
}

// Every bar of the layers and the zones, and every ring beam, within the
// concrete of the outline; each ring beam on its side.
void NelCalcestruzzo(const Parete& p, const Impostazioni& imp) {
    const RegioneDiProva calcestruzzo = Calcestruzzo(p);
    int barre = 0;
    for (const Barra& b : BarreDisegnate(p, imp)) {
        ++barre;
        EXPECT_TRUE(calcestruzzo.ContieneSegmento(b.A, b.B))
            << b.Layer << " (" << b.A.X << ", " << b.A.Y << ")-(" << b.B.X << ", " << b.B.Y << ")";
    }
    EXPECT_GT(barre, 0);
    const RegioneDiProva contorno{calcestruzzo.Contorno, {}};
    for (int i = 0; i <= p.UltPosizione; ++i) {
        if (p.Posizioni[i].Tipo != Cordolo) continue;
        EXPECT_TRUE(CordoloSulLato(p, i));
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(contorno.Contiene({p.PoligoniPos[i][k].X, p.PoligoniPos[i][k].Y}))
                << "ring beam " << i + 1 << ", point " << k;
    }
    ControllaZone(p, imp);
}

// The wall as the wall file gives it, in its own frame: the origin its
// smallest x and y, the outline its vertices (and, when the design keeps an
// outline of its own, points on its sides), the openings where it has them.
void NelRiferimentoDelFile(const Parete& p, const std::vector<VerticeFile>& contorno) {
    const auto x = [](const VerticeFile& a, const VerticeFile& b) { return a.X < b.X; };
    const auto y = [](const VerticeFile& a, const VerticeFile& b) { return a.Y < b.Y; };
    EXPECT_EQ(p.OrigineX, std::min_element(contorno.begin(), contorno.end(), x)->X);
    EXPECT_EQ(p.OrigineY, std::min_element(contorno.begin(), contorno.end(), y)->Y);
    const AnelloEsatto delFile = Precisi(contorno);
    for (int i = 0; i < p.NumPuntiContorno; ++i) {
        const PuntoPreciso v{p.OrigineX + p.Contorno[i].X, p.OrigineY + p.Contorno[i].Y};
        EXPECT_LT(DistanzaDalBordo(delFile, v), 0.01) << "outline vertex (" << v.X << ", " << v.Y << ")";
    }
    for (const PuntoPreciso& v : delFile) {
        const bool tenuto = std::any_of(p.Contorno.begin(), p.Contorno.begin() + p.NumPuntiContorno, [&](Punto c) {
            return std::fabs(p.OrigineX + c.X - v.X) < 0.01 && std::fabs(p.OrigineY + c.Y - v.Y) < 0.01;
        });
        EXPECT_TRUE(tenuto || PosizioneNellAnello(Precisi(p.Contorno, p.NumPuntiContorno),
                                                  {v.X - p.OrigineX, v.Y - p.OrigineY}) != PosizioneInAnello::Fuori)
            << "wall file vertex (" << v.X << ", " << v.Y << ")";
    }
    // The sample's left opening, from its lower left corner.
    ASSERT_GE(p.NumAperture, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(p.OrigineX + p.XApertura(0, 0)), 1350.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(p.OrigineY + p.YApertura(0, 0)), 460.0f);
}

enum class Progetto { ContornoModificato, PerimetriSpostati, NienteModificato, FileDiPrima };

struct Riscrittura {
    const char* nome = "";
    std::vector<VerticeFile> contorno;
    bool risultatiCambiati = false;
    // The old outline reaches outside the new one: a file written before the
    // outline it was made on was recorded tells the change only so.
    bool stringe = false;
};

// The sample opened, designed, saved; then its wall file written again and
// the design opened beside it, "Vuoi conservarla?" answered Yes.
class PareteRiscritta : public ::testing::Test {
protected:
    void SetUp() override { esempio.ApriEsempio(); }

    // The three zones of the sample and a ring beam on the top side of the
    // left part (its left half when the outline was edited by a vertex put
    // halfway along it; the perimeters moved have their right side 10 cm
    // in); saved.
    void Progetta(Progetto progetto) {
        if (progetto == Progetto::ContornoModificato) {
            ASSERT_NO_FATAL_FAILURE(InserisciVerticeAMeta(s, finestra, 0, 1));
            ASSERT_EQ(s.parete.NumPuntiContorno, 7);
        }
        if (progetto == Progetto::PerimetriSpostati) {
            CaricaEditorPerimetro(s, 0);
            DigitaVertice(s.stato, finestra, 4, {790, 250});
            DigitaVertice(s.stato, finestra, 5, {790, 0});
            ASSERT_TRUE(AssegnaPerimetro(s, finestra));
            ASSERT_EQ(s.parete.PerimetroEsterno[5], (Punto{790, 0}));
        }
        ASSERT_TRUE(PosaZoneDellEsempio(s, finestra));
        ASSERT_EQ(s.parete.PerimetroEsterno[1].X, 0.0f);
        MettiCordolo(s, finestra, 1);
        ASSERT_EQ(s.parete.UltPosizione, 3);
        ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito());
        salvato = fs::last_write_time(file);
        armature = Contenuto((cartella.Percorso() / "P.ARS").string());
        progettoSalvato = s.parete;
        if (progetto == Progetto::FileDiPrima)
            cartella.Scrivi("P.ARS", armature.substr(0, armature.find("CONTORNO ORIGINALE\r\n")));
    }

    // The wall file written again, dated stessaData ? as the save : a day on.
    void Riscrivi(const std::string& testo, bool stessaData = false) {
        cartella.Scrivi("P.SET", testo);
        fs::last_write_time(file, stessaData ? salvato : salvato + std::chrono::hours(24));
    }

    void Riapri() {
        riapertura = FinestraRegistrata{};
        riapertura.RisposteDomande = {true};
        ASSERT_TRUE(CaricaProgetto(s, file, vista, riapertura).Riuscito());
    }

    bool Chiesto() const {
        return std::any_of(riapertura.Eventi.begin(), riapertura.Eventi.end(), [](const std::string& e) {
            return e.rfind("Domanda", 0) == 0 && e.find("Vuoi conservarla?") != std::string::npos;
        });
    }

    EsempioAperto esempio;
    CartellaTemporanea& cartella = esempio.cartella;
    const std::string& file = esempio.file;
    Sessione& s = esempio.s;
    Vista& vista = esempio.vista;
    FinestraRegistrata& finestra = esempio.finestra;
    FinestraRegistrata riapertura;
    fs::file_time_type salvato;
    std::string armature;
    Parete progettoSalvato;
};

class Tabella : public PareteRiscritta, public testing::WithParamInterface<std::tuple<Progetto, Riscrittura>> {};

const char* NomeProgetto(Progetto p) {
    switch (p) {
        case Progetto::ContornoModificato: return "ContornoModificato";
        case Progetto::PerimetriSpostati: return "PerimetriSpostati";
        case Progetto::NienteModificato: return "NienteModificato";
        case Progetto::FileDiPrima: return "FileDiPrima";
    }
    return "";
}

void PrintTo(Progetto p, std::ostream* os) { *os << NomeProgetto(p); }
void PrintTo(const Riscrittura& r, std::ostream* os) { *os << r.nome; }

}  // namespace

// In the wall file's frame every zone, bar and ring beam lies within the new
// concrete; the perimeters and the outline keep their rule, equal to the
// wall file's outline once it holds; the results block carries the wall
// file's coordinates; the outline is named exactly when the design was
// fitted to it: for a design that records the outline it was made on, when
// that outline changed; for a file written before, when its design reaches
// outside the new outline (otherwise it opens as before, its perimeters
// beside the new outline); with only the results changed the design is the
// one saved. Saved and opened again, the design is the one in hand.
TEST_P(Tabella, ProgettoNelNuovoCalcestruzzo) {
    const auto& [progetto, riscrittura] = GetParam();
    Progetta(progetto);
    if (HasFatalFailure()) return;
    const std::string testoParete = EsempioRiscritto(riscrittura.contorno, riscrittura.risultatiCambiati);
    Riscrivi(testoParete);
    Riapri();
    const Parete& p = s.parete;
    EXPECT_TRUE(Chiesto());

    const bool cambiato = !riscrittura.risultatiCambiati;
    const bool primaDelContorno = progetto == Progetto::FileDiPrima;
    const bool adattato = primaDelContorno ? riscrittura.stringe : cambiato;
    std::vector<std::string> detti;
    for (const std::string& m : riapertura.Messaggi())
        if (m.find("contorno della parete") != std::string::npos) detti.push_back(m);
    if (adattato) {
        EXPECT_EQ(detti, std::vector<std::string>{primaDelContorno ? MessaggioArmaturaFuoriDalContorno(file)
                                                                   : MessaggioContornoAbbandonato(file)});
    } else {
        EXPECT_EQ(detti, std::vector<std::string>{});
    }

    NelRiferimentoDelFile(p, riscrittura.contorno);
    NelCalcestruzzo(p, s.imp);
    if (p.NumPuntiEst == p.NumPuntiContorno) {
        EXPECT_TRUE(AnelliRegolari(p));
    }
    for (const std::vector<Punto>* perimetro : {&p.PerimetroEsterno, &p.PerimetroInterno})
        for (const Punto& v : *perimetro) EXPECT_EQ(VerticeScritto(v), v) << v.X << ", " << v.Y;
    if (adattato) {
        EXPECT_EQ(p.PerimetroEsterno, p.Contorno);
        EXPECT_EQ(p.PerimetroInterno, p.Contorno);
    } else {
        // The perimeters saved, in the wall file's frame.
        const double dx = progettoSalvato.OrigineX - p.OrigineX, dy = progettoSalvato.OrigineY - p.OrigineY;
        ASSERT_EQ(p.NumPuntiEst, progettoSalvato.NumPuntiEst);
        for (int i = 0; i <= p.NumPuntiEst; ++i) {
            EXPECT_NEAR(p.PerimetroEsterno[i].X, progettoSalvato.PerimetroEsterno[i].X + dx, 1e-3);
            EXPECT_NEAR(p.PerimetroEsterno[i].Y, progettoSalvato.PerimetroEsterno[i].Y + dy, 1e-3);
        }
    }
    if (riscrittura.risultatiCambiati) {
        EXPECT_EQ(SenzaData(TestoArmature(p)), SenzaData(armature));
        EXPECT_EQ(p.Contorno, progettoSalvato.Contorno);
    }

    // Saved: the analysis's own coordinates in the block.
    ASSERT_TRUE(SalvaParete(s, file, riapertura).Riuscito());
    const FotoProgetto foto = Fotografa(p);
    const std::map<int, NodoLetto> delFile = NodiDelFile(testoParete), scritti = NodiDelBlocco(Contenuto(file));
    ASSERT_EQ(scritti.size(), delFile.size());
    for (const auto& [id, nodo] : delFile) {
        ASSERT_EQ(scritti.count(id), 1u) << "node " << id;
        EXPECT_NEAR(scritti.at(id).X, nodo.X, 1e-3) << "node " << id;
        EXPECT_NEAR(scritti.at(id).Y, nodo.Y, 1e-3) << "node " << id;
    }
    Riapri();
    EXPECT_FALSE(Chiesto());
    EXPECT_EQ(riapertura.Messaggi(), std::vector<std::string>{});
    const FotoProgetto riaperto = Fotografa(s.parete);
    EXPECT_EQ(riaperto, foto) << Differenza(riaperto, foto);
}

namespace {

std::vector<VerticeFile> Con(std::vector<VerticeFile> contorno, int x, int y, int nuovoX, int nuovoY) {
    for (VerticeFile& v : contorno) {
        if (v.X == x) v.X = nuovoX;
        if (v.Y == y) v.Y = nuovoY;
    }
    return contorno;
}

const Riscrittura Riscritture[] = {
    {.nome = "SoloRisultati", .contorno = ContornoEsempio, .risultatiCambiati = true},
    // Seen on a design with nothing edited: 32 of 202 distributed bars
    // outside the concrete.
    {.nome = "LatoDestro60Dentro", .contorno = Con(ContornoEsempio, 2050, -1, 1990, -1), .stringe = true},
    {.nome = "LatoDestro60Fuori", .contorno = Con(ContornoEsempio, 2050, -1, 2110, -1)},
    // Seen: the outline read 1250-2150 instead of 1150-2050, the openings
    // and the zones 100 cm off the concrete, and a save wrote node 1001 at
    // 1364.3 where the wall file holds 1264.3.
    {.nome = "LatoSinistroDa1250A1150", .contorno = Con(ContornoEsempio, 1250, -1, 1150, -1)},
    {.nome = "LatoSinistro40Dentro", .contorno = Con(ContornoEsempio, 1250, -1, 1290, -1), .stringe = true},
    {.nome = "LatoInferiore40Fuori", .contorno = Con(ContornoEsempio, -1, 340, -1, 300)},
    {.nome = "LatoInferiore30Dentro", .contorno = Con(ContornoEsempio, -1, 340, -1, 370), .stringe = true},
    // Seen on a design with nothing edited: 22 bars outside the outer
    // perimeter the design kept, the zones, ring beams and editor on the old
    // perimeter.
    {.nome = "Vertice37FuoriAggiunto",
     .contorno = {{1250, 340}, {2050, 340}, {2087, 465}, {2050, 590}, {1750, 590}, {1750, 740}, {1250, 740}}},
    {.nome = "VerticeTolto", .contorno = {{1250, 340}, {2050, 340}, {2050, 590}, {1750, 740}, {1250, 740}}},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Casi, Tabella,
                         testing::Combine(testing::Values(Progetto::ContornoModificato, Progetto::PerimetriSpostati,
                                                          Progetto::NienteModificato, Progetto::FileDiPrima),
                                          testing::ValuesIn(Riscritture)),
                         [](const testing::TestParamInfo<Tabella::ParamType>& info) {
                             return std::string(NomeProgetto(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).nome;
                         });

namespace {

// Every zone's polygon in the analysis program's coordinates.
std::vector<std::vector<PuntoPreciso>> ZoneAssolute(const Parete& p) {
    std::vector<std::vector<PuntoPreciso>> zone;
    for (int i = 0; i <= p.UltPosizione; ++i) {
        if (p.Posizioni[i].Tipo == Cordolo) continue;
        std::vector<PuntoPreciso> zona;
        for (int j = 0; j <= p.Posizioni[i].UltVerticeZona; ++j)
            zona.push_back({p.OrigineX + p.PoligoniPos[i][j].X, p.OrigineY + p.PoligoniPos[i][j].Y});
        zone.push_back(zona);
    }
    return zone;
}

}  // namespace

// The wall file's left side moved from x 1250 to 1150, on a design with
// nothing edited: the outline reads 1150-2050, and the zones, which lie
// within the new concrete, stay where the engineer put them in the
// analysis's coordinates. Seen: the outline read 1250-2150 and the zones
// lay 100 cm right of the concrete.
TEST_F(PareteRiscritta, LatoSinistroDa1250A1150LeZoneRestanoDoveErano) {
    Progetta(Progetto::NienteModificato);
    const std::vector<std::vector<PuntoPreciso>> prima = ZoneAssolute(s.parete);
    Riscrivi(EsempioRiscritto(Con(ContornoEsempio, 1250, -1, 1150, -1), false));
    Riapri();
    const Parete& p = s.parete;
    const auto [xmin, xmax] = std::minmax_element(p.Contorno.begin(), p.Contorno.end(),
                                                  [](Punto a, Punto b) { return a.X < b.X; });
    EXPECT_EQ(p.OrigineX + xmin->X, 1150.0);
    EXPECT_EQ(p.OrigineX + xmax->X, 2050.0);
    const std::vector<std::vector<PuntoPreciso>> dopo = ZoneAssolute(p);
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t i = 0; i < prima.size(); ++i) {
        ASSERT_EQ(dopo[i].size(), prima[i].size()) << "zone " << i;
        for (std::size_t j = 0; j < prima[i].size(); ++j) {
            EXPECT_NEAR(dopo[i][j].X, prima[i][j].X, 1e-3) << "zone " << i << ", vertex " << j;
            EXPECT_NEAR(dopo[i][j].Y, prima[i][j].Y, 1e-3) << "zone " << i << ", vertex " << j;
        }
    }
}

// The wall file written again in the same minute as the save, so that its
// date asks nothing: the outline that changed is known all the same, the
// design fitted and the engineer told. Seen: no question and no word, the
// design beside the old concrete.
TEST_F(PareteRiscritta, StessoMinutoSenzaDomandaMaAdattato) {
    Progetta(Progetto::NienteModificato);
    Riscrivi(EsempioRiscritto(Con(ContornoEsempio, 2050, -1, 1990, -1), false), true);
    Riapri();
    EXPECT_FALSE(Chiesto());
    EXPECT_EQ(riapertura.Messaggi(), std::vector<std::string>{MessaggioContornoAbbandonato(file)});
    EXPECT_EQ(s.parete.PerimetroEsterno, s.parete.Contorno);
    NelCalcestruzzo(s.parete, s.imp);
}

// The right side moved 90 cm in, on a design with nothing edited: the zone
// right of x = 1960 lies wholly outside the concrete and is removed, and
// that is told after the outline. Seen: the zone was kept outside the wall.
TEST_F(PareteRiscritta, ZonaTuttaFuoriEliminataEDetta) {
    Progetta(Progetto::NienteModificato);
    Riscrivi(EsempioRiscritto(Con(ContornoEsempio, 2050, -1, 1960, -1), false));
    Riapri();
    EXPECT_EQ(riapertura.Messaggi(),
              (std::vector<std::string>{MessaggioContornoAbbandonato(file), MessaggioZonaEliminata(3)}));
    EXPECT_EQ(s.parete.UltPosizione, 2);
    NelCalcestruzzo(s.parete, s.imp);
}

// A recorded outline listed counter-clockwise, beside the wall file it was
// made on: the edited outline holds, nothing is told. Seen: it counted as
// another outline and the edited one was dropped on its own wall.
TEST_F(PareteRiscritta, ContornoOriginaleAntiorarioTieneIlContornoModificato) {
    Progetta(Progetto::ContornoModificato);
    const std::size_t inizio = armature.find("CONTORNO ORIGINALE\r\n");
    const std::size_t aperture = armature.find("APERTURE ORIGINALI\r\n");
    ASSERT_NE(inizio, std::string::npos);
    ASSERT_NE(aperture, std::string::npos);
    std::vector<std::string> righe = Righe(armature.substr(inizio, aperture - inizio));
    ASSERT_EQ(righe.size(), 8u);  // the line, the count, six vertices
    std::reverse(righe.begin() + 2, righe.end());
    std::string testo = armature.substr(0, inizio);
    for (const std::string& riga : righe) testo += riga + "\r\n";
    testo += armature.substr(aperture);
    cartella.Scrivi("P.ARS", testo);
    Riapri();
    EXPECT_EQ(riapertura.Messaggi(), std::vector<std::string>{});
    EXPECT_EQ(s.parete.Contorno, progettoSalvato.Contorno);
    EXPECT_EQ(s.parete.NumPuntiContorno, 7);
    EXPECT_EQ(s.parete.UltPosizione, 3);
}

namespace {

// The ring beams of the wall and the sides they lie on.
std::vector<int> LatiDeiCordoli(const Parete& p) {
    std::vector<int> lati;
    for (int i = 0; i <= p.UltPosizione; ++i)
        if (p.Posizioni[i].Tipo == Cordolo) lati.push_back(p.Posizioni[i].LatoPerimetro);
    return lati;
}

// A slab on the top side of the left part, 15 cm thick on each side of it:
// the outer perimeter runs through the slab, above the outline, the inner
// one 15 cm below the top.
void SolaioSulLatoAlto(Sessione& s, Vista& vista, FinestraRegistrata& finestra) {
    BandaDaTela bande{s, vista, finestra};
    ASSERT_TRUE(bande.Esegui({.tipo = Banda::NuovoSolaio, .coordinata = 400.0f, .spessore1 = 15.0f, .spessore2 = 15.0f}));
    ASSERT_EQ(s.parete.PerimetroEsterno[1], (Punto{0, 415}));
    ASSERT_EQ(s.parete.PerimetroInterno[1], (Punto{0, 385}));
}

}  // namespace

// A file written before the record, with that slab, beside a wall file
// whose results alone changed: its outer perimeter leaves the outline only
// where the slab takes it, which tells no change, and it opens as before.
TEST_F(PareteRiscritta, UnFileDiPrimaConUnSolaioSiApreComePrima) {
    SolaioSulLatoAlto(s, vista, finestra);
    Progetta(Progetto::FileDiPrima);
    Riscrivi(EsempioRiscritto(ContornoEsempio, true));
    Riapri();
    EXPECT_EQ(riapertura.Messaggi(), std::vector<std::string>{});
    EXPECT_EQ(SenzaData(TestoArmature(s.parete)), SenzaData(armature));
}

// The design with that slab beside a wall file whose right side moved 60 cm
// in: the perimeters brought onto the new outline keep the slab's band, as
// placing it there gives, and the ring beam on it stays on its side.
TEST_F(PareteRiscritta, IlSolaioTieneLaSuaBandaSulNuovoContorno) {
    SolaioSulLatoAlto(s, vista, finestra);
    Progetta(Progetto::NienteModificato);
    Riscrivi(EsempioRiscritto(Con(ContornoEsempio, 2050, -1, 1990, -1), false));
    Riapri();
    const Parete& p = s.parete;
    EXPECT_EQ(riapertura.Messaggi(), std::vector<std::string>{MessaggioContornoAbbandonato(file)});
    const std::vector<Punto> esterno{{0, 0}, {0, 415}, {500, 415}, {500, 250}, {740, 250}, {740, 0}, {0, 0}};
    const std::vector<Punto> interno{{0, 0}, {0, 385}, {500, 385}, {500, 250}, {740, 250}, {740, 0}, {0, 0}};
    EXPECT_EQ(p.PerimetroEsterno, esterno);
    EXPECT_EQ(p.PerimetroInterno, interno);
    EXPECT_TRUE(AnelliRegolari(p));
    EXPECT_EQ(LatiDeiCordoli(p), std::vector<int>{1});
    EXPECT_TRUE(CordoloSulLato(p, 3));
    ControllaZone(p, s.imp);
}

// A design whose outline the engineer notched (the 700 x 300 rectangle with
// its top right corner cut back to x 494, y 200), with a ring beam along
// its 494 cm top face; the analysis writes the wall again as the rectangle
// with its two top corners chamfered 100 cm, six vertices as the notched
// outline has. The beam follows its line to the top face. Seen: paired by
// index, it went to the 141 cm chamfer of the same index.
TEST(ParetiRiscritteCordoli, CordoloSullaFacciaSuperioreNonSulloSmusso) {
    EsempioAperto e;
    e.ApriTesto(TestoPareteRettangolare(700, 300));
    Sessione& s = e.s;
    e.finestra.RisposteDomande = {true, true};
    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 1);
    for (int volta = 0; volta < 2; ++volta) ASSERT_TRUE(InserisciVertice(s.stato, e.finestra));
    DigitaVertice(s.stato, e.finestra, 2, {494, 300});
    DigitaVertice(s.stato, e.finestra, 3, {494, 200});
    DigitaVertice(s.stato, e.finestra, 4, {700, 200});
    ASSERT_TRUE(AssegnaPerimetro(s, e.finestra));
    ASSERT_EQ(s.parete.Contorno, (std::vector<Punto>{{0, 0}, {0, 300}, {494, 300}, {494, 200}, {700, 200}, {700, 0}, {0, 0}}));
    MettiCordolo(s, e.finestra, 1);
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());

    e.Riscrivi(TestoPareteDaContorno({{0, 0}, {0, 200}, {100, 300}, {600, 300}, {700, 200}, {700, 0}}));
    const Parete& p = s.parete;
    EXPECT_EQ(e.finestra.Messaggi(), std::vector<std::string>{MessaggioContornoAbbandonato(e.file)});
    ASSERT_EQ(p.PerimetroEsterno[2], (Punto{100, 300}));
    ASSERT_EQ(p.PerimetroEsterno[3], (Punto{600, 300}));
    EXPECT_EQ(LatiDeiCordoli(p), std::vector<int>{2});
    for (int i = 0; i <= p.UltPosizione; ++i) EXPECT_TRUE(CordoloSulLato(p, i));
}

// The 600 x 300 rectangle with a ring beam on its left side and one on its
// top side, and a zone in its top right corner; the analysis writes the
// wall again as the triangle below its diagonal: the top side is gone, its
// beam is removed as the zone outside is, each told by its number after the
// outline; the beam on the left side stays on it. Seen: the top beam kept
// its place, almost wholly outside the concrete, drawn and billed, and the
// message named only perimeters and zones.
TEST(ParetiRiscritteCordoli, CordoloSenzaLatoEliminatoEDetto) {
    EsempioAperto e;
    e.ApriTesto(TestoPareteRettangolare(600, 300));
    Sessione& s = e.s;
    const ZonaPresa zona{.x1 = 400, .y1 = 180, .x2 = 590, .y2 = 290};
    PreparaZonaPresa(s.stato, zona);
    s.stato.PosCorrente = PosizioneArm{};
    s.stato.PosCorrente.Diametro = 12;
    ASSERT_TRUE(PosaZonaPresa(s, e.finestra, zona, 15.0f));
    MettiCordolo(s, e.finestra, 0);
    MettiCordolo(s, e.finestra, 1);
    ASSERT_EQ(s.parete.UltPosizione, 2);
    int numeroZona = 0, numeroCordolo = 0;
    for (int i = 0; i <= 2; ++i) {
        if (s.parete.Posizioni[i].Tipo != Cordolo) numeroZona = i + 1;
        if (s.parete.Posizioni[i].Tipo == Cordolo && s.parete.Posizioni[i].LatoPerimetro == 1) numeroCordolo = i + 1;
    }
    ASSERT_TRUE(SalvaParete(s, e.file, e.finestra).Riuscito());

    e.Riscrivi(TestoPareteDaContorno({{0, 0}, {0, 300}, {600, 0}}));
    const Parete& p = s.parete;
    std::vector<std::string> attesi{MessaggioContornoAbbandonato(e.file)};
    for (int numero = 1; numero <= 3; ++numero) {
        if (numero == numeroZona) attesi.push_back(MessaggioZonaEliminata(numero));
        if (numero == numeroCordolo) attesi.push_back(MessaggioCordoloEliminato(numero));
    }
    EXPECT_EQ(e.finestra.Messaggi(), attesi);
    ASSERT_EQ(p.UltPosizione, 0);
    EXPECT_EQ(LatiDeiCordoli(p), std::vector<int>{0});
    EXPECT_TRUE(CordoloSulLato(p, 0));
    NelCalcestruzzo(p, s.imp);
}

// The right side written again at x 1990.3: the outline is kept at the
// file's tenth from the origin (it once took 150.30005 for 1400.3 less 1250,
// which the file cannot keep), and once the wall file's outline holds over
// the edited one the perimeters brought onto it are kept at that tenth too,
// so the design saved and opened again is the one in hand. Seen: they took
// the outline's floats and the reopened contours moved.
TEST_F(PareteRiscritta, PerimetriAlDecimoDelFileQuandoVinceIlContornoDelFile) {
    Progetta(Progetto::ContornoModificato);
    std::string testo = EsempioRiscritto(Con(ContornoEsempio, 2050, -1, 1990, -1), false);
    for (int volta = 0; volta < 2; ++volta) testo = Sostituisci(testo, "1990.000 ", "1990.300 ");
    Riscrivi(testo);
    Riapri();
    const Parete& p = s.parete;
    for (const Punto& v : p.Contorno) EXPECT_EQ(VerticeScritto(v), v) << v.X << ", " << v.Y;
    EXPECT_EQ(riapertura.Messaggi()[0], MessaggioContornoAbbandonato(file));
    ASSERT_EQ(p.NumPuntiEst, p.NumPuntiContorno);
    for (int i = 0; i <= p.NumPuntiContorno; ++i) {
        EXPECT_EQ(p.PerimetroEsterno[i], VerticeScritto(p.Contorno[i])) << i;
        EXPECT_EQ(p.PerimetroInterno[i], VerticeScritto(p.Contorno[i])) << i;
    }
    ASSERT_TRUE(SalvaParete(s, file, riapertura).Riuscito());
    const FotoProgetto foto = Fotografa(p);
    Riapri();
    const FotoProgetto riaperto = Fotografa(s.parete);
    EXPECT_EQ(riaperto, foto) << Differenza(riaperto, foto);
}
