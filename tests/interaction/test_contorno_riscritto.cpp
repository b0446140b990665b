// A wall file written again by the analysis after the design kept an edited
// outline. The outline the analysis writes is the concrete: when it is no
// longer the one the kept outline was made on, the opening says so, the
// wall file's outline holds with perimeters equal to it, and the zones are
// cut to it with each removal told. When only the results changed the
// edited outline stays, and so it does for a file written before the wall
// file's outline was recorded beside it.

#include "design/ArmaturaPosizioni.h"
#include "design/CaricaProgetto.h"
#include "design/ContornoAbbandonato.h"
#include "design/PredicatiEsatti.h"
#include "design/SalvaParete.h"
#include "design/ZoneNellaParete.h"
#include "drawing/Vista.h"
#include "model/FileArmature.h"
#include "model/Poligoni.h"
#include "model/Sessione.h"

#include "ControlloCordoli.h"
#include "CordoloDiProva.h"
#include "DigitaVertice.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "TelaRegistrata.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sample wall (relative to its origin (1250, 340): the L (0, 0), (0,
// 400), (500, 400), (500, 250), (800, 250), (800, 0), openings 100-220 x
// 120-260 and 600-700 x 60-180) with three zones of "lato +": one in the
// left part, one across x = 650 above the right opening, one right of x =
// 700 above it; its outline edited (a vertex put halfway along the top side,
// so the design keeps an outline of seven vertices) and saved.
class ContornoRiscritto : public ::testing::Test {
protected:
    void SetUp() override {
        file = (cartella.Percorso() / "P.SET").string();
        fs::copy_file(PercorsoEsempio("PARETE_ESEMPIO.SET"), file);
        s.imp.CartellaUtente = cartella.Percorso().string();
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        FinestraRegistrata finestra;
        ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito());
        ASSERT_TRUE(PosaZoneDellEsempio(s, finestra));
        ASSERT_EQ(s.parete.UltPosizione, 2);
        ASSERT_NO_FATAL_FAILURE(InserisciVerticeAMeta(s, finestra, 0, 1));
        ASSERT_EQ(s.parete.NumPuntiContorno, 7);
        contornoModificato = s.parete.Contorno;
        ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito());
        salvato = fs::last_write_time(file);
        armature = Contenuto((cartella.Percorso() / "P.ARS").string());
        ASSERT_NE(armature.find("\r\nCONTORNO ORIGINALE\r\n"), std::string::npos);
    }

    // The wall file as the analysis writes it again: the sample's text with
    // the right side at x (absolute), the nodes beyond it left out and the
    // right opening too when it no longer fits; nodi more node lines before
    // the per-side data. Dated a day after the save unless stessaData.
    void Riscrivi(double destra, const std::vector<std::string>& nodi = {}, bool stessaData = false) {
        std::istringstream righe(Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET")));
        std::vector<std::string> tenute;
        int contaNodi = 0, rigaNodi = -1;
        for (std::string riga; std::getline(righe, riga);) {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            if (riga.rfind("2050.000 ", 0) == 0) riga = std::to_string(destra) + riga.substr(8);
            if (riga.find(" Nodi") != std::string::npos) rigaNodi = static_cast<int>(tenute.size());
            if (riga.find("Nodo") != std::string::npos) {
                std::istringstream valori(riga);
                int id = 0;
                double x = 0;
                valori >> id >> x;
                if (x >= destra) continue;
                ++contaNodi;
            }
            if (riga.find("Dati lati") != std::string::npos) {
                tenute.insert(tenute.end(), nodi.begin(), nodi.end());
                contaNodi += static_cast<int>(nodi.size());
            }
            tenute.push_back(riga);
        }
        tenute[rigaNodi] = std::to_string(contaNodi) + " Nodi";
        if (destra < 1950.0) {
            // The right opening (1850-1950 x 400-520): its five lines.
            const auto apertura = std::find(tenute.begin(), tenute.end(), "1850.000 400.000 Vertice");
            tenute.erase(apertura - 1, apertura + 4);
        }
        std::string testo;
        for (const std::string& riga : tenute) testo += riga + "\r\n";
        cartella.Scrivi("P.SET", testo);
        fs::last_write_time(file, stessaData ? salvato : salvato + std::chrono::hours(24));
    }

    // Opened again, answering Yes to "Vuoi conservarla?" when asked.
    void Riapri() {
        finestra.RisposteDomande = {true};
        ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito());
    }

    bool Chiesto() const {
        return std::any_of(finestra.Eventi.begin(), finestra.Eventi.end(), [](const std::string& e) {
            return e.rfind("Domanda", 0) == 0 && e.find("Vuoi conservarla?") != std::string::npos;
        });
    }

    bool Detto(const std::string& messaggio) const {
        const std::vector<std::string> messaggi = finestra.Messaggi();
        return std::find(messaggi.begin(), messaggi.end(), messaggio) != messaggi.end();
    }

    // The wall file's outline holds, with perimeters equal to it.
    void ContornoDelFile() {
        const Parete& p = s.parete;
        EXPECT_EQ(p.Contorno, p.ContornoDelFile);
        EXPECT_EQ(p.NumPuntiContorno, 6);
        EXPECT_EQ(p.PerimetroEsterno, p.Contorno);
        EXPECT_EQ(p.PerimetroInterno, p.Contorno);
    }

    // Every bar of the zones, as the DXF gets them, lies in the wall within
    // the cover: inside the outline and left of its right side less the
    // cover (a hundredth of a cm given).
    void ZoneNelMuro(float destra) {
        const Parete& p = s.parete;
        std::vector<PuntoPreciso> contorno;
        for (int i = 0; i < p.NumPuntiContorno; ++i) contorno.push_back({p.Contorno[i].X, p.Contorno[i].Y});
        int barre = 0;
        for (int faccia = 0; faccia < 2; ++faccia) {
            BancoDisegno banco;
            banco.Imp.ScalaDxf = 1.0f;
            ArmaturaPosizioni(p, 0, 0, faccia, banco.InDxf());
            for (const EntitaDxf& e : banco.Flusso.DiTipo("LINE")) {
                if (e.Layer != "ARM_INTEGR1" && e.Layer != "ARM_INTEGR2") continue;
                ++barre;
                for (int k = 0; k < 4; k += 2) {
                    const PuntoPreciso q{e.Valori[k], e.Valori[k + 1]};
                    EXPECT_EQ(PosizioneNellAnello(contorno, q), PosizioneInAnello::Dentro) << q.X << ", " << q.Y;
                    EXPECT_LE(q.X, destra - p.Copriferro + 0.01) << q.X << ", " << q.Y;
                }
            }
        }
        EXPECT_GT(barre, 0);
    }

    CartellaTemporanea cartella;
    std::string file;
    Sessione s;
    Vista vista;
    FinestraRegistrata finestra;
    std::vector<Punto> contornoModificato;
    fs::file_time_type salvato;
    std::string armature;
};

}  // namespace

namespace {

// The nodes the analysis gives a wall 200 cm longer on the right: those of
// the sample right of x = 1850, 200 cm further right, numbered from 2001 on.
std::vector<std::string> NodiAggiunti() {
    std::vector<std::string> nuovi;
    std::istringstream righe(Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET")));
    for (std::string riga; std::getline(righe, riga);) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        std::istringstream valori(riga);
        int id = 0;
        double x = 0, y = 0;
        std::string resto;
        if (riga.find("Nodo") == std::string::npos || !(valori >> id >> x >> y) || x <= 1850.0) continue;
        std::getline(valori, resto);
        nuovi.push_back(std::to_string(id + 1000) + " " + std::to_string(x + 200.0) + " " + std::to_string(y) + resto);
    }
    return nuovi;
}

struct CasoRiscritto {
    const char* nome = "";
    double destra = 0.0;  // the right side, absolute x
    bool stessaData = false;
    bool nodiAggiunti = false;
    bool chiesto = true;          // "Vuoi conservarla?" asked
    std::vector<int> eliminate{};  // the zones removed, by number
};

void PrintTo(const CasoRiscritto& c, std::ostream* os) { *os << c.nome; }

class Riscritto : public ContornoRiscritto, public testing::WithParamInterface<CasoRiscritto> {};

}  // namespace

// The wall file's outline holds, with perimeters equal to it; the zone
// across a side that moved in is cut to it, one beyond it removed, and that
// is told after the outline; every zone bar lies in the wall, every node in
// the outline the bars are laid in, and the design written again keeps no
// outline of its own.
TEST_P(Riscritto, TieneIlContornoDelFile) {
    const CasoRiscritto& caso = GetParam();
    const std::vector<std::string> nuovi = caso.nodiAggiunti ? NodiAggiunti() : std::vector<std::string>{};
    ASSERT_TRUE(!caso.nodiAggiunti || nuovi.size() > 40u);
    Riscrivi(caso.destra, nuovi, caso.stessaData);
    Riapri();
    EXPECT_EQ(Chiesto(), caso.chiesto);
    ContornoDelFile();
    const float destra = static_cast<float>(caso.destra - 1250.0);
    EXPECT_EQ(s.parete.Contorno[5], (Punto{destra, 0}));
    std::vector<std::string> messaggi{MessaggioContornoAbbandonato(file)};
    // The right opening left out with the nodes beyond the side.
    if (caso.destra < 1950.0) messaggi.push_back(MessaggioApertureCambiate(file, {.Tolte = {2}}));
    for (const int numero : caso.eliminate) messaggi.push_back(MessaggioZonaEliminata(numero));
    EXPECT_EQ(finestra.Messaggi(), messaggi);
    const Parete& p = s.parete;
    EXPECT_EQ(p.NumNodi, 300 - (caso.destra < 2050.0 ? 41 : 0) + static_cast<int>(nuovi.size()));
    EXPECT_EQ(p.UltPosizione, 2 - static_cast<int>(caso.eliminate.size()));
    ZoneNelMuro(destra);
    int fuori = 0;
    for (int i = 0; i < p.NumNodi; ++i)
        if (!PuntoInPerimetro(p, p.Nodi[i].X, p.Nodi[i].Y, -1)) ++fuori;
    EXPECT_EQ(fuori, 0) << "of " << p.NumNodi << " nodes";
    const auto destraDir1 =
        std::max_element(p.ContornoDir1.begin(), p.ContornoDir1.end(), [](Punto a, Punto b) { return a.X < b.X; });
    EXPECT_FLOAT_EQ(destraDir1->X, destra - p.Copriferro);
    const std::string scritto = TestoArmature(p);
    EXPECT_EQ(scritto.find("\r\nCONTORNO\r\n"), std::string::npos);
    EXPECT_NE(scritto.find("\r\nCONTORNO ORIGINALE\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Riscritto,
    testing::Values(
        // Seen: after "Vuoi conservarla?" answered Yes the kept outline
        // replaced the new wall's, reaching 150 cm beyond the concrete, and a
        // zone kept 13 of its 19 bars outside the wall.
        CasoRiscritto{.nome = "LatoDestroPiuCortoDi150", .destra = 1900.0, .eliminate = {3}},
        // Seen: with the wall file dated as the reinforcement file says, no
        // question at all was asked. The outline is told all the same.
        CasoRiscritto{.nome = "LatoDestroPiuCortoDi150ConLaStessaData",
                      .destra = 1900.0,
                      .stessaData = true,
                      .chiesto = false,
                      .eliminate = {3}},
        // Seen: 54 of 348 nodes lay outside the kept outline, their missing
        // area counting the distributed layer as provided.
        CasoRiscritto{.nome = "LatoDestroPiuLungoDi200", .destra = 2250.0, .nodiAggiunti = true}),
    [](const testing::TestParamInfo<CasoRiscritto>& info) { return info.param.nome; });

namespace {

class CordoloRiscritto : public ContornoRiscritto, public testing::WithParamInterface<CasoRiscritto> {};

}  // namespace

// A ring beam on the right side of the edited outline (side 6 of its seven)
// follows that side to where the analysis wrote it (side 5 of the wall
// file's six), as an edit of the outline has it, and is billed with it. Seen:
// it stayed on the old line, 150 cm outside the concrete (or 200 cm inside
// the longer wall), on no side, drawn and billed.
TEST_P(CordoloRiscritto, SegueIlSuoLato) {
    const CasoRiscritto& caso = GetParam();
    ASSERT_EQ(s.parete.PerimetroEsterno[5], (Punto{800, 250}));
    ASSERT_EQ(s.parete.PerimetroEsterno[6], (Punto{800, 0}));
    MettiCordolo(s, finestra, 5);
    ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito());
    salvato = fs::last_write_time(file);
    Riscrivi(caso.destra, caso.nodiAggiunti ? NodiAggiunti() : std::vector<std::string>{});
    Riapri();
    ContornoDelFile();
    const Parete& p = s.parete;
    const auto cordolo = std::find_if(p.Posizioni.begin(), p.Posizioni.begin() + p.UltPosizione + 1,
                                      [](const PosizioneArm& pos) { return pos.Tipo == Cordolo; });
    ASSERT_NE(cordolo, p.Posizioni.begin() + p.UltPosizione + 1);
    const int i = static_cast<int>(cordolo - p.Posizioni.begin());
    EXPECT_EQ(cordolo->LatoPerimetro, 4);
    EXPECT_TRUE(CordoloSulLato(p, i));
    // Its near edge, the 3 cm cover inside the right side.
    const float destra = static_cast<float>(caso.destra - 1250.0);
    EXPECT_FLOAT_EQ(p.PoligoniPos[i][0].X, destra - 3.0f);
    EXPECT_FLOAT_EQ(p.PoligoniPos[i][3].X, destra - 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CordoloRiscritto,
    testing::Values(CasoRiscritto{.nome = "LatoDestroPiuCortoDi150", .destra = 1900.0},
                    CasoRiscritto{.nome = "LatoDestroPiuLungoDi200", .destra = 2250.0, .nodiAggiunti = true}),
    [](const testing::TestParamInfo<CasoRiscritto>& info) { return info.param.nome; });

// The analysis wrote the wall again with the same outline (the results
// changed): the edited outline stays, as before.
TEST_F(ContornoRiscritto, SoloIRisultatiCambiatiTengonoIlContornoModificato) {
    Riscrivi(2050.0);
    Riapri();
    EXPECT_TRUE(Chiesto());
    EXPECT_EQ(s.parete.Contorno, contornoModificato);
    EXPECT_FALSE(Detto(MessaggioContornoAbbandonato(file)));
    EXPECT_EQ(s.parete.UltPosizione, 2);
    EXPECT_EQ(TestoArmature(s.parete).substr(TestoArmature(s.parete).find("\r\nCONTORNO\r\n")),
              armature.substr(armature.find("\r\nCONTORNO\r\n")));
}

// A reinforcement file written before the wall file's outline was kept
// beside the edited one opens as it did where the wall file's outline still
// holds its outline: only the results changed.
TEST_F(ContornoRiscritto, UnFileScrittoPrimaTieneIlSuoContornoComePrima) {
    const std::size_t originale = armature.find("CONTORNO ORIGINALE\r\n");
    cartella.Scrivi("P.ARS", armature.substr(0, originale));
    Riscrivi(2050.0);
    Riapri();
    EXPECT_EQ(s.parete.Contorno, contornoModificato);
    EXPECT_EQ(s.parete.NumPuntiContorno, 7);
    EXPECT_EQ(finestra.Messaggi(), std::vector<std::string>{});
    EXPECT_EQ(s.parete.UltPosizione, 2);
}

// The same file beside a wall file whose right side the analysis moved 150
// cm in: the outline it keeps reaches outside the concrete, so the wall
// file's outline holds and the design is fitted to it, as for a file that
// records the outline it was made on. Seen: the kept outline stayed,
// reaching 150 cm past the concrete, with a zone outside it.
TEST_F(ContornoRiscritto, UnFileScrittoPrimaCheEsceDallaParetESiAdatta) {
    const std::size_t originale = armature.find("CONTORNO ORIGINALE\r\n");
    cartella.Scrivi("P.ARS", armature.substr(0, originale));
    Riscrivi(1900.0);
    Riapri();
    ContornoDelFile();
    EXPECT_EQ(finestra.Messaggi(),
              (std::vector<std::string>{MessaggioArmaturaFuoriDalContorno(file), MessaggioZonaEliminata(3)}));
    EXPECT_EQ(s.parete.UltPosizione, 1);
    ZoneNelMuro(650.0f);
}
