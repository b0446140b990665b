// Random long zones on generated walls: every bar the sheet of sections
// develops, the bill and the plan label count the same pieces. The sheet is
// the reference: a section laid on each scan line of the zone develops the
// bars of that line; the bill is the sum of all of them, and the label names
// the pieces of the shortest and of the longest.

#include "design/ArmaturaPosizioni.h"
#include "design/ArmaturaPosizioniScansione.h"
#include "design/ArmaturaPosizioniTesti.h"
#include "drawing/TavolaSezioni.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "PareteGenerata.h"
#include "Sorteggio.h"
#include "TelaRegistrata.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

int Somma(const std::vector<int>& pezzi) { return std::accumulate(pezzi.begin(), pezzi.end(), 0); }

// The pieces the sheet of sections develops for position 1 on a section
// laid along the scan line yLinea of a zone of the direction, in drawing
// order.
std::vector<int> PezziDelFoglio(Parete parete, const Impostazioni& imp, int direzione,
                                float yLinea) {
    LineaSezione sezione;
    sezione.Orizzontale = direzione;
    if (direzione == 1) {
        sezione.P0 = {parete.XminParete - 25.0f, yLinea};
        sezione.P1 = {parete.XmaxParete + 25.0f, yLinea};
    } else {
        // The bar frame of direction 1 takes the model x to -y.
        sezione.P0 = {-yLinea, parete.YminParete - 25.0f};
        sezione.P1 = {-yLinea, parete.YmaxParete + 25.0f};
    }
    parete.Sezioni = {sezione};
    parete.UltSezione = 0;
    BancoDisegno banco;
    banco.Imp = imp;
    // Placed off any round number, as a sheet beside a real elevation is:
    // where a bar is drawn must change none of its lengths.
    DisTavolaSezioni(parete, 1017.3f, -417.7f, banco.InDxf());
    static const std::regex pezzo(R"(L=(\d+) \(1\))");
    std::vector<int> pezzi;
    std::smatch m;
    for (const EntitaDxf& e : banco.Flusso.DiTipo("TEXT"))
        if (e.Layer == "TESTO_FERRI" && std::regex_search(e.Testo, m, pezzo))
            pezzi.push_back(std::stoi(m[1]));
    return pezzi;
}

// The length line of the zone's plan label, drawn in DXF.
std::string TestoLunghezze(const Parete& parete, const Impostazioni& imp) {
    BancoDisegno banco;
    banco.Imp = imp;
    ArmaturaPosizioni(parete, 0.0f, 0.0f, parete.Posizioni[0].Tipo, banco.InDxf());
    for (const EntitaDxf& e : banco.Flusso.DiTipo("TEXT")) {
        const std::size_t l = e.Testo.find("L=");
        if (l != std::string::npos) return e.Testo.substr(l);
        if (e.Testo.rfind("L var.", 0) == 0) return e.Testo;
    }
    return "";
}

// A bar too short to lay (below 0.9 cm) has no piece and reads 0.
std::string Unisci(const std::vector<int>& pezzi) {
    if (pezzi.empty()) return "0";
    std::string t;
    for (const int p : pezzi) t += (t.empty() ? "" : "+") + std::to_string(p);
    return t;
}

}  // namespace

TEST(PezziZoneCasuali, FoglioComputoEdEtichettaContanoGliStessiPezzi) {
    CartellaTemporanea cartella;
    std::vector<Sessione> pareti;
    for (const int nodi : {300, 1200, 2700}) {
        Sessione s;
        ASSERT_NO_FATAL_FAILURE(LeggiPareteGenerata(s, cartella.Percorso(), nodi));
        pareti.push_back(s);
    }
    Sorteggio caso(41);
    int confrontate = 0;
    for (int prova = 0; prova < 200; ++prova) {
        Sessione s = pareti[prova % pareti.size()];
        s.imp.LungMaxFerri = static_cast<float>(10 * caso.Intero(25, 100));
        s.imp.DescrizioneCompleta = 1;
        s.parete.MagliaUnica = caso.Intero(0, 3) == 0 ? 1 : 0;
        s.parete.PiegaAncoraggio = caso.Intero(0, 1);
        const int direzione = caso.Intero(0, 1);
        const int lato = s.parete.MagliaUnica != 0 ? 1 : caso.Intero(0, 1);
        const float w = s.parete.XmaxParete, h = s.parete.YmaxParete;
        const float x1 = caso.Tra(-30, w / 3), x2 = caso.Tra(2 * w / 3, w + 30);
        const float y1 = caso.Tra(-30, h / 3), y2 = caso.Tra(2 * h / 3, h + 30);
        const int diametro = 2 * caso.Intero(4, 10);
        const float passo = static_cast<float>(5 * caso.Intero(4, 20));
        const std::string nome = "trial " + std::to_string(prova) + ": " +
                                 std::to_string(static_cast<int>(w)) + " wide, direction " +
                                 std::to_string(direzione + 1) + ", lato " + std::to_string(lato) +
                                 ", single mesh " + std::to_string(s.parete.MagliaUnica) +
                                 ", bent " + std::to_string(s.parete.PiegaAncoraggio) + ", max " +
                                 std::to_string(static_cast<int>(s.imp.LungMaxFerri));
        SCOPED_TRACE(nome);

        FinestraRegistrata finestra;
        const ZonaPresa presa{.lato = lato, .direzione = direzione, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
        StatoInterfaccia& st = s.stato;
        PreparaZonaPresa(st, presa);
        st.PosCorrente.Tipo = lato;
        s.parete.DiamIntegrativa = diametro;
        st.PosCorrente.Diametro = diametro;
        if (!PrendiZonaPresa(s, finestra, presa)) continue;
        st.PosCorrente.Passo = passo;
        ASSERT_TRUE(ConfermaZonaPresa(s, finestra));
        ASSERT_EQ(s.parete.UltPosizione, 0);
        const PosizioneArm& pos = s.parete.Posizioni[0];

        // Every bar as the bill measures it, line by line.
        const std::optional<ZonaRuotata> zona = RuotaZona(s.parete, 0);
        ASSERT_TRUE(zona.has_value());
        const std::vector<Punto> contorno = ContornoGambe(s.parete, direzione);
        std::vector<std::pair<float, std::vector<std::vector<int>>>> linee;
        std::vector<int> solai;
        PercorriZona(*zona, contorno, pos.Passo, FineScansione::PrimaDelBordo,
                     [&](const LineaZona& l) {
                         if (l.Ferri.Ferri.empty()) return;
                         linee.push_back({l.YLinea, {}});
                         for (const FerroZona& f : l.Ferri.Ferri) {
                             std::vector<int> pezzi;
                             DisFerroZona(s.parete, s.imp, direzione, f, pos.Diametro, pos.Passo,
                                          PosaFerro{.Posizione = 1}, solai,
                                          BersaglioMisura(s.imp, pezzi));
                             linee.back().second.push_back(pezzi);
                         }
                     });
        long long totale = 0;
        const std::vector<int>* minima = nullptr;
        const std::vector<int>* massima = nullptr;
        for (const auto& [y, barre] : linee) {
            std::vector<int> tutti;
            for (const std::vector<int>& b : barre) {
                tutti.insert(tutti.end(), b.begin(), b.end());
                totale += Somma(b);
                if (minima == nullptr || Somma(b) < Somma(*minima)) minima = &b;
                if (massima == nullptr || Somma(b) > Somma(*massima)) massima = &b;
            }
            EXPECT_EQ(PezziDelFoglio(s.parete, s.imp, direzione, y), tutti)
                << "the sheet on the line " << y;
            ++confrontate;
        }
        EXPECT_FLOAT_EQ(pos.LungTotale, static_cast<float>(totale)) << "the bill";
        if (massima == nullptr) continue;
        const std::string atteso =
            Somma(*minima) != Somma(*massima)
                ? "L var. min." + Unisci(*minima) + ", max." + Unisci(*massima)
                : "L=" + Unisci(*massima);
        EXPECT_EQ(TestoLunghezze(s.parete, s.imp), atteso) << "the label";
    }
    EXPECT_GT(confrontate, 200);
}
