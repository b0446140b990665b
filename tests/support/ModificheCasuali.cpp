/*
 * Drives seeded random edits of a wall design through the same calls the dialogs and canvas modes
 * make, and compares two designs. BancoAssi copies a fixture into a temporary folder, reads it
 * into a session and builds the mode bench from the wall read; every edit then works on that
 * bench's session through p.S() and its recorded window. Each edit draws its choices from the
 * Sorteggio in a fixed order, so a given seed replays the same sequence. The results of the
 * validation calls are cast away, so each edit reaches its confirm step whatever each typed value
 * produced. StessoProgetto checks section lines first, then the reinforcement text, then the
 * counts, and reports only the first kind of difference it finds.
 */
#include "ModificheCasuali.h"

#include "design/GeometriaZona.h"
#include "design/LeggiParete.h"
#include "design/ListaPosizioni.h"
#include "design/ListaPosizioniModifiche.h"
#include "design/ListaPosizioniSelezione.h"
#include "design/RitagliaZona.h"
#include "interaction/EditorPerimetro.h"
#include "interaction/FormCordoloDati.h"
#include "interaction/FormSolaiDati.h"
#include "interaction/FormZonaDati.h"
#include "interaction/ModiSezione.h"
#include "interaction/ModiSolaio.h"
#include "interaction/ModificaDiffusa.h"
#include "model/FileArmature.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

// The fixture is written into the bench's own folder as P5.SET and read into a local session; the
// mode bench is then built from the wall that was read. A failed read is recorded as a test
// failure, but construction still goes on.
BancoAssi::BancoAssi() {
    file = cartella.Scrivi("P5.SET", Contenuto(PercorsoFixture("PARETE_ASSI.SET")));
    Sessione letta;
    EXPECT_TRUE(LeggiParete(letta, file, finestra).Riuscito());
    banco = std::make_unique<BancoModi>(letta.parete);
}

void StratoDiffuso(BancoAssi& p, Sorteggio& c, int id) {
    // Odd ids draw from the first list, which holds a comma decimal and a random integer 6..40;
    // even ids draw from the second, which ends with c.Numero(2, 60). For example, id 3 takes the
    // first list and id 4 the second.
    const bool diametro = id % 2 == 1;
    std::string testo = diametro ? c.Uno({"2", "32767", "32767.4", "12,5", std::to_string(c.Intero(6, 40))})
                                 : c.Uno({"2", "2.004", "2.005", "100000", c.Numero(2, 60)});
    (void)ValidaModificaDiffusa(p.S(), p.finestra, id, testo, "", {});
}

void StratiDiffusi(BancoAssi& p, Sorteggio& c) {
    // Ids 1 to 8 in order, each with its own draws, so the seed fixes which text each item gets.
    for (int id = 1; id <= 8; ++id) StratoDiffuso(p, c, id);
}

void Zona(BancoAssi& p, Sorteggio& c) {
    Sessione& s = p.S();
    StatoInterfaccia& st = s.stato;
    st.Modo = ModoInput::NuovaZona;
    st.PosCorrente = PosizioneArm{};
    st.LatoAttivo = c.Intero(0, 1);
    st.DirezioneAttiva = c.Intero(0, 1);
    // The corner falls in 0..300 x 0..200 and the size in 40..200 x 40..100. For example, x1 = 100
    // and y1 = 50 with sizes 120 and 60 give the rectangle 100..220 x 50..110.
    const float x1 = c.Tra(0, 300), y1 = c.Tra(0, 200);
    ImpostaZonaDaPunti(st, s.parete, s.imp, x1, y1, x1 + c.Tra(40, 200), y1 + c.Tra(40, 100));
    // If no position can be made from the selection, the edit ends here and leaves the design as
    // it was.
    if (!CreaPosizioneDaSelezione(s, p.finestra, OrigineZona::Nuova, st.Modo)) return;
    // The new position takes the slot after the last one in use.
    st.IndiceCorrente = s.parete.UltPosizione + 1;
    st.Modo = ModoInput::NuovaZonaInCorso;
    DatiFormZona dati = ApriFormZona(st, s.imp);
    const Vista& vista = p.banco->vista;
    std::string testo = c.Uno({"6", "32767", std::to_string(c.Intero(6, 30))});
    (void)ValidaVoceZona(dati, st, s.imp, vista, p.finestra, VoceZona::Diametro, testo, "");
    testo = c.Uno({"4", "200", "12.3456", c.Numero(4, 200)});
    (void)ValidaVoceZona(dati, st, s.imp, vista, p.finestra, VoceZona::Passo, testo, "");
    // The choice to duplicate is typed only when DuplicaOffertaZona offers it for this zone; "1"
    // or "0" is drawn with a coin.
    if (DuplicaOffertaZona(s.parete, st)) {
        testo = c.Moneta() ? "1" : "0";
        (void)ValidaVoceZona(dati, st, s.imp, vista, p.finestra, VoceZona::DuplicaOpposto, testo, "");
    }
    OkFormZona(dati, s, p.finestra);
    // The edit stops when the dialog accepted no position or when RitagliaZona fails to clip the
    // zone; only a clipped zone reaches ConfermaPosizione.
    if (st.PosAccettata == 0 || !RitagliaZona(st, s.parete, s.imp)) return;
    st.LatoOpposto = TipoOpposto(st.PosCorrente.Tipo);
    (void)ConfermaPosizione(s, p.finestra);
}

void CordoloDalDialogo(BancoAssi& p, Sorteggio& c) {
    Sessione& s = p.S();
    StatoInterfaccia& st = s.stato;
    PosizioneArm& pos = st.PosCorrente;
    // The position is fully set before ApriFormCordolo runs, so the dialog opens on known stirrup,
    // bar, width and cover values. The side is a random index of the outer perimeter, and
    // PoligonoLato is -1.
    pos = PosizioneArm{};
    pos.Tipo = Cordolo;
    pos.Diametro = 8;
    pos.Passo = 10.0f;
    pos.NumBracci = 2;
    pos.CopriferroCordolo = 3.0f;
    pos.DiamCorrenti = 12;
    pos.Larghezza = 30.0f;
    pos.LatoPerimetro = c.Intero(0, s.parete.NumPuntiEst - 1);
    pos.PoligonoLato = -1;
    st.IndiceCorrente = s.parete.UltPosizione + 1;
    ApriFormCordolo(st, s.parete);
    const std::pair<int, std::string> voci[] = {
        {VoceCordolo::Diametro, c.Uno({"6", "32767", "10"})},
        {VoceCordolo::Passo, c.Uno({"4", "50", "12.345"})},
        {VoceCordolo::DiamCorrenti, c.Uno({"2", "32767", "14"})},
        {VoceCordolo::Larghezza, c.Uno({"10", "45.55", c.Numero(10, 80)})},
    };
    // The items are typed in array order; each text is copied out of the const array before it is
    // passed.
    for (const auto& [id, valore] : voci) {
        std::string testo = valore;
        (void)ValidaVoceCordolo(pos, p.finestra, id, testo, "");
    }
    CambiaBracciCordolo(pos, c.Moneta() ? 4 : 2);
    (void)OkFormCordolo(s, p.finestra);
}

void SolaioOParete(BancoAssi& p, Sorteggio& c) {
    BancoModi& b = *p.banco;
    const bool solaio = c.Moneta();
    // The mode calls this service when it needs the slab dialog. The service types the two
    // thicknesses and the inset in that order and then confirms the dialog.
    b.servizi.FormSolai = [&c](Sessione& s, InterfacciaFinestra& finestra) {
        for (const auto& [id, valore] :
             {std::pair{VoceSolaio::Spessore1, c.Uno({"0", "15", "12.3456"})},
              std::pair{VoceSolaio::Spessore2, c.Uno({"0", "20", "7.5"})},
              std::pair{VoceSolaio::Rientro1, c.Uno({"0", "10.25"})}}) {
            std::string testo = valore;
            (void)ValidaVoceSolaio(s, finestra, id, testo);
        }
        (void)ConfermaFormSolai(s, finestra);
    };
    b.sessione.stato.Modo = solaio ? ModoInput::NuovoSolaio : ModoInput::NuovaParete;
    // Wall coordinates inside 20..480 x 20..280 are turned into pixels. Pressing and releasing at
    // the same pixel makes a click, not a drag.
    const float x = b.PxX(c.Tra(20, 480)), y = b.PxY(c.Tra(20, 280));
    PremiSolaio(b.contesto, 1, x, y);
    RilasciaSolaio(b.contesto, 1, x, y);
}

void Sezione(BancoAssi& p, Sorteggio& c) {
    BancoModi& b = *p.banco;
    b.sessione.stato.Modo = c.Moneta() ? ModoInput::NuovaSezioneVerticale : ModoInput::NuovaSezioneOrizzontale;
    // Same click as for slabs, with a 10-unit margin and a coin that picks the vertical or
    // horizontal section mode.
    const float x = b.PxX(c.Tra(10, 490)), y = b.PxY(c.Tra(10, 290));
    PremiSezione(b.contesto, 1, x, y);
    RilasciaSezione(b.contesto, 1, x, y);
}

void Perimetro(BancoAssi& p, Sorteggio& c) {
    Sessione& s = p.S();
    StatoInterfaccia& st = s.stato;
    CaricaEditorPerimetro(s, c.Intero(0, 1));
    SelezionaVertice(st, 1);
    // The first text of each pair is the first coordinate typed and the second text the second.
    // Vertex 1 gets both before vertex 2 is selected for the insertion.
    st.Text1 = {c.Uno({"-5.05", "0", "3.3333"}), c.Uno({"300.04", "300", "310.5"})};
    (void)AssegnaCoordinate(st, p.finestra);
    SelezionaVertice(st, 2);
    st.Text1 = {c.Uno({"250", "251.27"}), c.Uno({"305", "320.96"})};
    (void)InserisciVertice(st, p.finestra);
    // The edited perimeter goes back into the session only here, after both vertex changes.
    AssegnaPerimetro(s, p.finestra);
}

namespace {

// The counts and whole numbers of the design, which the text of the file
// alone could hide (a perimeter one vertex short reads as another design).
std::string ConteggiDiversi(const ProgettoParete& a, const ProgettoParete& b) {
    std::ostringstream diversi;
    // Appends "name va != vb; " for each pair that differs, so the result is empty only when every
    // pair matches.
    const auto confronta = [&diversi](const char* nome, int va, int vb) {
        if (va != vb) diversi << nome << " " << va << " != " << vb << "; ";
    };
    confronta("UltPosizione", a.UltPosizione, b.UltPosizione);
    // Only indices up to the shorter list's last one are compared. For example, UltPosizione 3
    // against 5 reports "UltPosizione 3 != 5; " and then compares positions 0..3.
    for (int i = 0; i <= std::min(a.UltPosizione, b.UltPosizione); ++i) {
        const PosizioneArm& pa = a.Posizioni[i];
        const PosizioneArm& pb = b.Posizioni[i];
        const std::string pos = " of position " + std::to_string(i);
        confronta(("Tipo" + pos).c_str(), pa.Tipo, pb.Tipo);
        confronta(("Diametro" + pos).c_str(), pa.Diametro, pb.Diametro);
        confronta(("DiamCorrenti" + pos).c_str(), pa.DiamCorrenti, pb.DiamCorrenti);
        confronta(("NumBracci" + pos).c_str(), pa.NumBracci, pb.NumBracci);
        confronta(("UltVerticeZona" + pos).c_str(), pa.UltVerticeZona, pb.UltVerticeZona);
    }
    confronta("UltSezione", a.UltSezione, b.UltSezione);
    confronta("UltQuota", a.UltQuota, b.UltQuota);
    confronta("NumQuoteLivello", a.NumQuoteLivello, b.NumQuoteLivello);
    confronta("NumPuntiEst", a.NumPuntiEst, b.NumPuntiEst);
    confronta("NumPuntiInt", a.NumPuntiInt, b.NumPuntiInt);
    confronta("UltSolaio", a.UltSolaio, b.UltSolaio);
    confronta("UltParete", a.UltParete, b.UltParete);
    confronta("DiamDir1Piu", a.DiamDir1Piu, b.DiamDir1Piu);
    confronta("DiamDir1Meno", a.DiamDir1Meno, b.DiamDir1Meno);
    confronta("DiamDir2Piu", a.DiamDir2Piu, b.DiamDir2Piu);
    confronta("DiamDir2Meno", a.DiamDir2Meno, b.DiamDir2Meno);
    return diversi.str();
}

// The section lines, which every geometry tail cuts again, bit for bit.
std::string SezioniDiverse(const Parete& a, const Parete& b) {
    // A difference in length is reported alone, since the per-index comparison below would read
    // past the shorter list.
    if (a.UltSezione != b.UltSezione) return "the section lists differ in length";
    std::ostringstream diverse;
    for (int i = 0; i <= a.UltSezione; ++i)
        if (!(a.Sezioni[i] == b.Sezioni[i])) diverse << "section " << i << " differs; ";
    return diverse.str();
}

// The first line in which the two texts differ, both ways; empty for equal texts.
std::string PrimaRigaDiversa(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::istringstream righeA(a), righeB(b);
    std::string rigaA, rigaB;
    // The loop always ends, because equal texts returned above: the two texts either yield a
    // differing line or both run out.
    for (int n = 1;; ++n) {
        const bool conA = static_cast<bool>(std::getline(righeA, rigaA));
        const bool conB = static_cast<bool>(std::getline(righeB, rigaB));
        // std::getline drops the newline, so texts such as "a\n" and "a" give the same lines and
        // differ only at the end.
        if (!conA && !conB) return "the reinforcement files differ in their line ends";
        // A text that runs out first shows "(end)" against the other text's next line.
        if (!conA) rigaA = "(end)";
        if (!conB) rigaB = "(end)";
        if (rigaA != rigaB)
            return "the reinforcement files differ at line " + std::to_string(n) + ": " + rigaA + " / " + rigaB;
    }
}

}  // namespace

// Sections are compared first, then the reinforcement text, then the counts; the first check that
// finds a difference becomes the failure message.
testing::AssertionResult StessoProgetto(const Parete& a, const Parete& b) {
    const std::string sezioni = SezioniDiverse(a, b);
    if (!sezioni.empty()) return testing::AssertionFailure() << sezioni;
    const std::string riga = PrimaRigaDiversa(TestoArmature(a), TestoArmature(b));
    if (!riga.empty()) return testing::AssertionFailure() << riga;
    const std::string conteggi = ConteggiDiversi(a.Progetto(), b.Progetto());
    if (!conteggi.empty()) return testing::AssertionFailure() << conteggi;
    return testing::AssertionSuccess();
}
