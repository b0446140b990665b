/*
 * Tests of MacchinaTela, the canvas state machine, driven by mouse, wheel, double-click and Enter
 * events in the order a user would make them. Each test builds a Banco, which wires a session
 * holding the sample wall, a view, a recording canvas, a recording window and a PortaRegistrata
 * into one machine. The tests then check the view window, the input mode, the wall's positions,
 * the undo steps and the recorded calls. PortaRegistrata answers the zone and ring-beam dialogs
 * through scripts that set the StatoInterfaccia fields the machine reads once the dialog returns.
 * Model points go in through Px and Py, because the machine takes canvas pixels.
 */
#include "drawing/ComandiVista.h"
#include "drawing/Vista.h"
#include "interaction/StatoMacchina.h"
#include "model/Sessione.h"
#include "FinestraRegistrata.h"
#include "SessionePosizioni.h"
#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The window's part, recorded; the dialogs answer through a script.
class PortaRegistrata : public PortaTela {
public:
    // Each call the machine makes on the port appends one string, so tests can compare whole
    // sequences, order included.
    std::vector<std::string> Eventi;
    // Script run at the end of MostraDialogoZona; when empty, the defaults that method sets stay,
    // which the "close box ends the action" case relies on.
    std::function<void(StatoInterfaccia&)> DialogoZona;
    std::function<void(StatoInterfaccia&)> DialogoCordolo;
    // Both dialog methods dereference it, so Banco points it at the session's state in its
    // constructor before any event is sent.
    StatoInterfaccia* stato = nullptr;
    // Counts redraw requests; the wheel tests use it to tell an applied zoom from a refused one.
    int Ridisegni = 0;

    void Ridisegna() override { ++Ridisegni; }
    void ImpostaPrompt(const std::string& testo) override { Eventi.push_back("Prompt " + testo); }
    void InfoNodo(int i) override { Eventi.push_back("InfoNodo " + std::to_string(i)); }
    void RipetiComando(int id) override { Eventi.push_back("Ripeti " + std::to_string(id)); }
    // Resets PosAccettata, DuplicaOpposto and ErroreOperazione before the script, so a dialog with
    // no script reads as refused, with no twin.
    void MostraDialogoZona() override {
        Eventi.push_back("DialogoZona");
        stato->PosAccettata = 0;
        stato->DuplicaOpposto = 0;
        stato->ErroreOperazione = -1;
        if (DialogoZona) DialogoZona(*stato);
    }
    // Same as the zone dialog, without the twin flag, which this dialog does not reset.
    void MostraDialogoCordolo() override {
        Eventi.push_back("DialogoCordolo");
        stato->PosAccettata = 0;
        stato->ErroreOperazione = -1;
        if (DialogoCordolo) DialogoCordolo(*stato);
    }
};

// "Ok" of the dialog with enough bars, optionally with the twin ticked.
std::function<void(StatoInterfaccia&)> Ok(bool gemella = false) {
    // ErroreOperazione 0 with PosAccettata 1 is what the machine takes as an accepted dialog;
    // DuplicaOpposto 1 asks for a copy on the other face, which the NuovaZona table expects as a
    // second position of a different Tipo.
    return [gemella](StatoInterfaccia& s) {
        s.ErroreOperazione = 0;
        s.Modo = ModoInput::Inattivo;
        s.PosAccettata = 1;
        s.DuplicaOpposto = gemella ? 1 : 0;
    };
}

// PosAccettata is left at the 0 set by the dialog method, so nothing is stored.
std::function<void(StatoInterfaccia&)> Annulla() {
    return [](StatoInterfaccia& s) {
        s.ErroreOperazione = -1;
        s.Modo = ModoInput::Inattivo;
    };
}

// The 400 x 300 wall of SessionePosizioni on an 800 x 600 canvas at 2 px per
// cm: model (x, y) is pixel (2x, 600 - 2y).
struct Banco {
    // FinXmin and FinYmin stay at 0, so the window spans 0..400 by 0..300 and exactly fills the
    // 800 x 600 canvas at 2 px per unit.
    Banco() {
        porta.stato = &s().stato;
        vista.Scala = 2.0f;
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        vista.FinXmax = 400.0f;
        vista.FinYmax = 300.0f;
        s().stato.StatoVista = 14;  // zone view of "lato +"
    }
    Sessione& s() { return sp.S; }
    // With the mapping above, Px(75) = 150 and Py(25) = 600 - 50 = 550.
    float Px(float x) const { return XSchermo(vista, x); }
    float Py(float y) const { return YSchermo(vista, y); }
    // Read by the tests as the number of undo steps taken since the Banco was built: 0 before any
    // change, 1 after one.
    int PassiAnnulla() { return s().storia.UltimoAnnulla; }
    // Drags a new zone between the model points.
    void NuovaZona(float x1, float y1, float x2, float y2) {
        // The mode is set first because the press is interpreted by Modo; the left-held press,
        // move and release make one rubber-band drag, after which the machine shows the zone
        // dialog.
        s().stato.Modo = ModoInput::NuovaZona;
        m.Picture1_MouseDown(Pulsante::Sinistro, Px(x1), Py(y1));
        m.Picture1_MouseMove(Pulsante::Sinistro, Px(x2), Py(y2));
        m.Picture1_MouseUp(Pulsante::Sinistro, Px(x2), Py(y2));
    }
    // A stored zone of "lato +" with its label at (ex, ey).
    void Zona(float x1, float y1, float x2, float y2, float ex, float ey, int tipo = 0) {
        // Appends the position directly, with no undo step, so the tests below still expect
        // PassiAnnulla() == 0 until their own edit.
        PosizioneArm p = ZonaRettangolare(tipo, 0, x1, y1, x2, y2);
        p.XEtichetta = ex;
        p.YEtichetta = ey;
        // The leader runs from 7 to 40 units below the label; TrascinaEtichettaSpostaSoloIlCentro
        // checks that it stays put when the label moves.
        p.Richiamo = {ex, ey - 7, ex, ey - 40};
        AccodaPosizione(s().parete, p, Riquadro(x1, y1, x2, y2));
    }

    SessionePosizioni sp;
    Vista vista;
    TelaRegistrata tela{800, 600};
    FinestraRegistrata finestra;
    PortaRegistrata porta;
    // Declared last because members are built in declaration order, and the context refers to sp,
    // vista, tela, finestra and porta, which must already exist.
    MacchinaTela m{ContestoTela{sp.S, vista, tela, finestra, porta}};
};

}  // namespace

TEST(MacchinaTela, TrascinaSpostaLaFinestraEFinisceInattiva) {
    Banco b;
    AvviaTrascina(b.s().stato.Modo, b.s().stato.ModoPrec);
    // A drag of 40 px right and 20 px down is 20 units and 10 units at 2 px per unit. The window
    // moves the other way: x goes 0..400 to -20..380, and y goes 0..300 to 10..310.
    b.m.Picture1_MouseDown(Pulsante::Sinistro, 100, 100);
    b.m.Picture1_MouseMove(Pulsante::Sinistro, 140, 120);
    b.m.Picture1_MouseUp(Pulsante::Sinistro, 140, 120);
    EXPECT_FLOAT_EQ(b.vista.FinXmin, -20.0f);
    EXPECT_FLOAT_EQ(b.vista.FinXmax, 380.0f);
    EXPECT_FLOAT_EQ(b.vista.FinYmin, 10.0f);
    EXPECT_FLOAT_EQ(b.vista.FinYmax, 310.0f);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::Inattivo);
}

// A middle-button pan between the two corners of a zoom box keeps the first corner and the
// ZoomSecondoAngolo mode. The second left click then completes the zoom and returns to
// CopiaPosizione, the mode active before the zoom began.
TEST(MacchinaTela, PanCentraleDuranteUnBoxLoConserva) {
    Banco b;
    b.s().stato.Modo = ModoInput::CopiaPosizione;
    AvviaZoomFinestra(b.vista, b.s().stato.Modo, b.s().stato.ModoPrec);
    b.m.Picture1_MouseDown(Pulsante::Sinistro, 100, 100);  // first corner
    // A move with no button draws the rubber box on the transient layer, which the completed zoom
    // must clear.
    b.m.Picture1_MouseMove(0, 150, 150);
    EXPECT_FALSE(b.tela.DelloStrato(StratoTela::Transitorio).empty());
    b.m.Picture1_MouseDown(Pulsante::Centrale, 300, 300);
    b.m.Picture1_MouseMove(Pulsante::Centrale, 310, 300);
    b.m.Picture1_MouseUp(Pulsante::Centrale, 310, 300);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::ZoomSecondoAngolo);
    EXPECT_EQ(b.vista.BoxX1, 100);
    EXPECT_EQ(b.vista.BoxY1, 100);
    b.m.Picture1_MouseDown(Pulsante::Sinistro, 300, 250);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::CopiaPosizione);
    EXPECT_TRUE(b.tela.DelloStrato(StratoTela::Transitorio).empty());
    // The box spans 200 by 150 px, 100 by 75 units, so the check only asks that the window shrink
    // below half its 400-unit width.
    EXPECT_LT(b.vista.FinXmax - b.vista.FinXmin, 200.0f);
}

TEST(MacchinaTela, BoxDi10PixelIgnorato) {
    Banco b;
    AvviaZoomFinestra(b.vista, b.s().stato.Modo, b.s().stato.ModoPrec);
    b.m.Picture1_MouseDown(Pulsante::Sinistro, 100, 100);
    // The second corner is only 10 px to the right of the first, so the box is ignored. The
    // machine stays waiting for a second corner, and the window keeps its 400 width.
    b.m.Picture1_MouseDown(Pulsante::Sinistro, 110, 300);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::ZoomSecondoAngolo);
    EXPECT_FLOAT_EQ(b.vista.FinXmax, 400.0f);
}

TEST(MacchinaTela, InfoNodiPrendeIlNodoIlCentralePanoramica) {
    Banco b;
    b.s().stato.InfoNodiAttivo = 1;
    b.s().stato.Modo = ModoInput::NuovaZona;
    // With InfoNodiAttivo, a left press reports the node under the cursor (node 1 at model (75,
    // 25)) and leaves the NuovaZona mode untouched.
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(75), b.Py(25));
    EXPECT_EQ(b.porta.Eventi, (std::vector<std::string>{"InfoNodo 1"}));
    EXPECT_EQ(b.s().stato.Modo, ModoInput::NuovaZona);
    b.m.Picture1_MouseDown(Pulsante::Centrale, 10, 10);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::TrascinaCentrale);
}

TEST(MacchinaTela, PulsanteDestro) {
    Banco b;
    b.s().stato.Modo = ModoInput::QuotaOrizzontale + 1;
    // With UltimoComando unset, the right button records nothing; once it is 77, the same press
    // asks the window to repeat it.
    b.m.Picture1_MouseDown(Pulsante::Destro, 10, 10);
    EXPECT_TRUE(b.porta.Eventi.empty());  // no repeatable command yet
    b.s().stato.UltimoComando = 77;
    b.m.Picture1_MouseDown(Pulsante::Destro, 10, 10);
    EXPECT_EQ(b.porta.Eventi, (std::vector<std::string>{"Ripeti 77"}));
    // A drag under way (a pan here) keeps the canvas until its release.
    b.porta.Eventi.clear();
    b.m.Picture1_MouseDown(Pulsante::Centrale, 10, 10);
    // The right press during the middle pan neither repeats the command nor ends the pan. After
    // both releases, the mode returns to the one held before the pan.
    b.m.Picture1_MouseDown(Pulsante::Destro, 10, 10);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::TrascinaCentrale);
    b.m.Picture1_MouseUp(Pulsante::Destro, 10, 10);
    b.m.Picture1_MouseUp(Pulsante::Centrale, 10, 10);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::QuotaOrizzontale + 1);
    EXPECT_TRUE(std::find(b.porta.Eventi.begin(), b.porta.Eventi.end(), "Ripeti 77") == b.porta.Eventi.end());

    // In 200 it closes the zone even without a command.
    Banco z;
    z.NuovaZona(60, 60, 160, 160);  // "Modifica perimetro" then
    ASSERT_EQ(z.porta.Eventi.back(), "DialogoZona");
    z.s().stato.UltimoComando = 0;
    // After the dialog answered in the drag, the zone stays under edit in ModificaZona. The right
    // button reopens the dialog, and Ok stores position 0 with one step, even with UltimoComando
    // at 0.
    z.s().stato.Modo = ModoInput::ModificaZona;
    z.porta.DialogoZona = Ok();
    z.m.Picture1_MouseDown(Pulsante::Destro, 10, 10);
    EXPECT_EQ(z.s().parete.UltPosizione, 0);
    EXPECT_EQ(z.PassiAnnulla(), 1);
}

TEST(MacchinaTela, RotellaDentroEFuori) {
    Banco b;
    b.m.Picture1_MouseMove(0, b.Px(100), b.Py(100));
    // 60 is half of a 120 notch, so the wheel accumulates it and zooms only once the second 60
    // completes the notch.
    b.m.Rotella(60);
    EXPECT_FLOAT_EQ(b.vista.FinXmax, 400.0f);  // half a notch: nothing yet
    b.m.Rotella(60);
    b.m.Rotella(-120);
    // One notch in and one out leave the window at 0.99 of its size rather than restoring it, so
    // the two factors are not reciprocal.
    EXPECT_NEAR(b.vista.FinXmax - b.vista.FinXmin, 400.0f * 0.99f, 1e-3);
    EXPECT_NEAR(b.vista.FinYmax - b.vista.FinYmin, 300.0f * 0.99f, 1e-3);

    // The window here is only 5 units wide, and the notch in is refused. The span and the redraw
    // count stay the same, yet the current window is still saved as the previous one (FinPrecXmin
    // becomes 10).
    Banco c;
    c.vista.FinXmin = 10;
    c.vista.FinXmax = 15;
    c.vista.FinPrecXmin = -50;
    c.m.MouseWheel(120);
    EXPECT_FLOAT_EQ(c.vista.FinXmax, 15.0f);
    EXPECT_FLOAT_EQ(c.vista.FinPrecXmin, 10.0f);
    EXPECT_EQ(c.porta.Ridisegni, 0);

    Banco vuota;  // no window at all: nothing
    // A zero-width window gives the wheel nothing to scale.
    vuota.vista.FinXmax = vuota.vista.FinXmin = 0;
    vuota.m.MouseWheel(-120);
    EXPECT_FLOAT_EQ(vuota.vista.FinXmax, 0.0f);
}

// A notch out 5 % short of the widest window takes only that 5 %, the point
// under the cursor keeping its place; the next notch changes nothing, asks no
// redraw and leaves the previous view the current one, as a refused zoom in.
TEST(MacchinaTela, RotellaFuoriSiFermaAlLimite) {
    Banco b;
    // The window starts at limite/1.05, with height 0.75 of the width and Scala set so that 800 px
    // span it, keeping the canvas's 4:3 shape.
    const float limite = CampataMassimaZoom(b.s().parete.Estensione);
    b.vista.FinXmax = limite / 1.05f;
    b.vista.FinYmax = 0.75f * b.vista.FinXmax;
    b.vista.Scala = 800.0f / b.vista.FinXmax;
    b.m.Picture1_MouseMove(0, 200.0f, 300.0f);  // a quarter across, half way up
    // The move stores the cursor in model units; the ratios below check that this point keeps its
    // relative place across the zoom.
    const float x = b.s().stato.XMouse, y = b.s().stato.YMouse;
    b.m.MouseWheel(-120);
    const float larghezza = b.vista.FinXmax - b.vista.FinXmin;
    EXPECT_NEAR(larghezza, limite, 1e-5f * limite);
    EXPECT_NEAR(b.vista.FinYmax - b.vista.FinYmin, 0.75f * limite, 1e-5f * limite);
    EXPECT_NEAR((x - b.vista.FinXmin) / larghezza, 0.25f, 1e-5f);
    EXPECT_NEAR((y - b.vista.FinYmin) / (b.vista.FinYmax - b.vista.FinYmin), 0.5f, 1e-5f);
    EXPECT_EQ(b.porta.Ridisegni, 1);

    // A full copy of the view, for comparing every field after the second notch.
    const Vista prima = b.vista;
    b.m.MouseWheel(-120);
    EXPECT_EQ(b.vista.FinXmin, prima.FinXmin);
    EXPECT_EQ(b.vista.FinXmax, prima.FinXmax);
    EXPECT_EQ(b.vista.FinYmin, prima.FinYmin);
    EXPECT_EQ(b.vista.FinYmax, prima.FinYmax);
    EXPECT_EQ(b.vista.Scala, prima.Scala);
    // The refused notch still saves the current window as the previous one, as a refused zoom in
    // does.
    EXPECT_EQ(b.vista.FinPrecXmin, prima.FinXmin);
    EXPECT_EQ(b.vista.FinPrecYmax, prima.FinYmax);
    EXPECT_EQ(b.porta.Ridisegni, 1);
}

TEST(MacchinaTela, NuovaZona) {
    struct Caso {
        const char* nome;
        float x2, y2;
        std::function<void(StatoInterfaccia&)> dialogo;
        std::string messaggio;
        int posizioni, passi, modo;
    } casi[] = {
        {"too small", 70, 70, Ok(), "Rettangolo troppo piccolo, input non valido.", 0, 0, 0},
        {"no node", 70, 70, Ok(), "La selezione deve contenere almeno un nodo", 0, 0, 0},
        {"Annulla", 160, 160, Annulla(), "", 0, 0, 0},
        {"close box ends the action", 160, 160, nullptr, "", 0, 0, 0},
        {"Ok", 160, 160, Ok(), "", 1, 1, 0},
        {"Ok with the twin", 160, 160, Ok(true), "", 2, 1, 0},
    };
    for (const Caso& c : casi) {
        Banco b;
        b.porta.DialogoZona = c.dialogo;
        // "no node" starts at 30, giving a 40-unit rectangle large enough to pass the size check
        // but holding no node. "too small" spans only 60..70, 20 px on screen.
        const float x1 = std::string(c.nome) == "no node" ? 30 : 60;
        b.NuovaZona(x1, x1, c.x2, c.y2);
        const auto m = b.finestra.Messaggi();
        if (c.messaggio.empty())
            EXPECT_TRUE(m.empty()) << c.nome;
        else
            EXPECT_EQ(m, std::vector<std::string>{c.messaggio}) << c.nome;
        // UltPosizione is the last index, so it is -1 on an empty wall, and adding 1 gives the
        // count.
        EXPECT_EQ(b.s().parete.UltPosizione + 1, c.posizioni) << c.nome;
        EXPECT_EQ(b.PassiAnnulla(), c.passi) << c.nome;
        EXPECT_EQ(b.s().stato.Modo, c.modo) << c.nome;
        if (c.posizioni == 2) {
            EXPECT_NE(b.s().parete.Posizioni[0].Tipo, b.s().parete.Posizioni[1].Tipo) << c.nome;
        }
    }
}

TEST(MacchinaTela, GemellaDopoModificaPerimetro) {
    Banco b;
    // The first answer leaves the zone under edit (ModificaZona, NuovoElemento 1) and replaces its
    // own script with Ok(true) for the next time the dialog opens.
    b.porta.DialogoZona = [&b](StatoInterfaccia& s) {
        s.ErroreOperazione = -1;
        s.Modo = ModoInput::ModificaZona;
        s.NuovoElemento = 1;
        b.porta.DialogoZona = Ok(true);
    };
    b.NuovaZona(60, 60, 160, 160);
    EXPECT_EQ(b.s().parete.UltPosizione, -1);
    // Enter reopens the dialog; zone and twin are stored together as indices 0 and 1, under a
    // single undo step.
    b.m.TastoInvio();
    EXPECT_EQ(b.s().parete.UltPosizione, 1);
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

TEST(MacchinaTela, ManiglieDellaZona) {
    Banco b;
    auto& st = b.s().stato;
    st.PosCorrente = ZonaRettangolare(0, 0, 100, 100, 200, 200);
    st.Modo = ModoInput::ModificaZona;
    // 30 px right of the centre of a 100-unit square is inside the zone but beside every grip, so
    // the mode does not change.
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(150) + 30, b.Py(150));
    EXPECT_EQ(st.Modo, ModoInput::ModificaZona);  // beside every grip
    // Centre grip: the first move puts the centre on the cursor.
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(150) + 3, b.Py(150));
    EXPECT_EQ(st.Modo, ModoInput::TrascinaZona);
    b.m.Picture1_MouseMove(Pulsante::Sinistro, b.Px(250), b.Py(150));
    // XMedio and the midpoint of XA and XB are in pixels; they jump to the cursor on the first
    // move.
    EXPECT_FLOAT_EQ(st.XMedio, b.Px(250));
    EXPECT_FLOAT_EQ((st.XA + st.XB) / 2, b.Px(250));
    b.m.Picture1_MouseUp(Pulsante::Sinistro, b.Px(250), b.Py(150));
    EXPECT_EQ(st.Modo, ModoInput::ModificaZona);
    // Corner grip: its opposite corner stays.
    const Punto opposto = st.PosCorrente.Vertici[2];
    const Punto angolo = st.PosCorrente.Vertici[0];
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(angolo.X), b.Py(angolo.Y));
    EXPECT_EQ(st.Modo, ModoInput::TrascinaAngoloZona);
    b.m.Picture1_MouseUp(Pulsante::Sinistro, b.Px(angolo.X - 40), b.Py(angolo.Y - 40));
    bool trovato = false;
    for (const Punto& p : st.PosCorrente.Vertici)
        trovato |= std::abs(p.X - opposto.X) < 5.1f && std::abs(p.Y - opposto.Y) < 5.1f;
    EXPECT_TRUE(trovato);
}

TEST(MacchinaTela, CopiaAccodaSpostaSostituisce) {
    for (const int modo : {ModoInput::CopiaPosizione, ModoInput::SpostaPosizione}) {
        Banco b;
        b.Zona(60, 60, 160, 160, 110, 110);
        const PosizioneArm prima = b.s().parete.Posizioni[0];
        b.porta.DialogoZona = Ok();
        b.s().stato.Modo = modo;
        // The press on the label picks the zone and starts the drag without an undo step; the step
        // comes when the right button closes the edit through the dialog.
        b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(110), b.Py(110));
        EXPECT_EQ(b.s().stato.Modo, ModoInput::TrascinaZona);
        EXPECT_EQ(b.PassiAnnulla(), 0);
        b.m.Picture1_MouseMove(Pulsante::Sinistro, b.Px(260), b.Py(160));
        b.m.Picture1_MouseUp(Pulsante::Sinistro, b.Px(260), b.Py(160));
        b.m.Picture1_MouseDown(Pulsante::Destro, 0, 0);
        const Parete& p = b.s().parete;
        EXPECT_EQ(b.PassiAnnulla(), 1) << modo;
        if (modo == ModoInput::CopiaPosizione) {
            ASSERT_EQ(p.UltPosizione, 1);
            // The list may be reordered when the copy is stored, so the original is looked for at
            // either index.
            EXPECT_TRUE(p.Posizioni[0] == prima || p.Posizioni[1] == prima);
        } else {
            ASSERT_EQ(p.UltPosizione, 0);
            // The drag was +150 units in x, so the moved zone's XMin goes from 60 to about 210.
            // The original at index 0 is replaced, not kept.
            EXPECT_GT(p.Posizioni[0].XMin, 150.0f);
        }
    }
}

TEST(MacchinaTela, CopiaSulLatoOppostoInverteIlTipo) {
    Banco b;
    b.Zona(60, 60, 160, 160, 110, 110);
    b.porta.DialogoZona = Ok();
    b.s().stato.Modo = ModoInput::CopiaLatoOpposto;
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(110), b.Py(110));
    ASSERT_EQ(b.s().parete.UltPosizione, 1);
    // Types summing to 1 means the copy took the other face, 0 and 1.
    EXPECT_EQ(b.s().parete.Posizioni[0].Tipo + b.s().parete.Posizioni[1].Tipo, 1);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

TEST(MacchinaTela, CancellaRispondendoNo) {
    Banco b;
    b.Zona(20, 20, 60, 60, 40, 40);
    b.Zona(60, 60, 100, 100, 80, 80);
    b.Zona(110, 110, 160, 160, 130, 130);
    b.s().stato.Modo = ModoInput::CancellaPosizione;
    b.finestra.RisposteDomande = {false};
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(130), b.Py(130));
    // The question names position 3, the third zone counted from 1. The scripted "No" keeps all
    // three zones and takes no step.
    EXPECT_NE(std::find(b.finestra.Eventi.begin(), b.finestra.Eventi.end(),
                        "Domanda[Attenzione!|domanda] Vuoi cancellare la pos. n. 3 ? -> No"),
              b.finestra.Eventi.end());
    EXPECT_EQ(b.s().parete.UltPosizione, 2);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(b.PassiAnnulla(), 0);
}

TEST(MacchinaTela, TrascinaEtichettaSpostaSoloIlCentro) {
    Banco b;
    b.Zona(60, 60, 160, 160, 110, 110);
    const auto richiamo = b.s().parete.Posizioni[0].Richiamo;
    b.s().stato.Modo = ModoInput::SpostaEtichetta;
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(110), b.Py(110));
    b.m.Picture1_MouseMove(Pulsante::Sinistro, b.Px(200), b.Py(250));
    b.m.Picture1_MouseUp(Pulsante::Sinistro, b.Px(200), b.Py(250));
    const PosizioneArm& p = b.s().parete.Posizioni[0];
    // Only the label centre follows the drag; the leader stored by Zona keeps its points.
    EXPECT_FLOAT_EQ(p.XEtichetta, 200.0f);
    EXPECT_FLOAT_EQ(p.YEtichetta, 250.0f);
    EXPECT_EQ(p.Richiamo, richiamo);
    EXPECT_EQ(b.s().stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

TEST(MacchinaTela, DoppioClicSullEtichettaDiUnCordolo) {
    Banco b;
    b.Zona(60, 60, 160, 160, 110, 110, Cordolo);
    b.s().parete.Posizioni[0].Direzione = 1;
    // The press selects the ring beam under its label before the double click opens it. LatoAttivo
    // becomes 2 and the direction comes from the stored position.
    b.m.Picture1_MouseDown(Pulsante::Sinistro, b.Px(110), b.Py(110));
    b.m.Picture1_DblClick();
    EXPECT_EQ(b.s().stato.LatoAttivo, 2);
    EXPECT_EQ(b.s().stato.DirezioneAttiva, 1);
    EXPECT_EQ(b.porta.Eventi.back(), "DialogoCordolo");
    EXPECT_EQ(b.s().stato.Modo, ModoInput::PosizioneAperta);
    // The ring-beam dialog has no script, so it reads as refused and stores nothing.
    EXPECT_EQ(b.PassiAnnulla(), 0);
}

// Which buttons are held on the canvas, from the events alone: a move tells
// them all, so a release that a box took away is made good by the next move.
TEST(MacchinaTela, PulsanteTenutoDallaPressioneAlRilascio) {
    struct Evento {
        const char* nome;
        // A plain function pointer, so each entry's lambda must capture nothing.
        void (*fai)(MacchinaTela&);
        bool tenuto;
    };
    const Evento eventi[] = {
        {.nome = "hover", .fai = [](MacchinaTela& m) { m.Picture1_MouseMove(Pulsante::Nessuno, 10, 10); },
         .tenuto = false},
        {.nome = "left press", .fai = [](MacchinaTela& m) { m.Picture1_MouseDown(Pulsante::Sinistro, 10, 10); },
         .tenuto = true},
        {.nome = "drag", .fai = [](MacchinaTela& m) { m.Picture1_MouseMove(Pulsante::Sinistro, 30, 10); },
         .tenuto = true},
        {.nome = "middle press too",
         .fai = [](MacchinaTela& m) { m.Picture1_MouseDown(Pulsante::Centrale, 30, 10); },
         .tenuto = true},
        {.nome = "left released, middle held",
         .fai = [](MacchinaTela& m) { m.Picture1_MouseUp(Pulsante::Sinistro, 30, 10); },
         .tenuto = true},
        {.nome = "middle released", .fai = [](MacchinaTela& m) { m.Picture1_MouseUp(Pulsante::Centrale, 30, 10); },
         .tenuto = false},
        {.nome = "press whose release a box took",
         .fai = [](MacchinaTela& m) { m.Picture1_MouseDown(Pulsante::Sinistro, 10, 10); },
         .tenuto = true},
        {.nome = "the next move has no button",
         .fai = [](MacchinaTela& m) { m.Picture1_MouseMove(Pulsante::Nessuno, 12, 10); },
         .tenuto = false},
        {.nome = "press again", .fai = [](MacchinaTela& m) { m.Picture1_MouseDown(Pulsante::Sinistro, 10, 10); },
         .tenuto = true},
        {.nome = "the window lost the activation", .fai = [](MacchinaTela& m) { m.PulsantiPersi(); },
         .tenuto = false},
    };
    Banco b;
    for (const Evento& e : eventi) {
        // PulsanteTenuto() is read after every event; PulsantiPersi, the last entry, must clear a
        // press whose release never came.
        e.fai(b.m);
        EXPECT_EQ(b.m.PulsanteTenuto(), e.tenuto) << e.nome;
    }
}
