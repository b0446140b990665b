// A zone drawn on the canvas after a ring beam was placed starts from a
// clean edit buffer: it keeps none of the beam's side, cover or direction,
// which no file holds for a zone, so that undoing and redoing it brings back
// the session as it was. Seen: the zone kept them, undo and redo dropped
// them.

#include "design/AnnullaModifica.h"
#include "drawing/Vista.h"
#include "interaction/FormZonaDati.h"
#include "interaction/StatoMacchina.h"
#include "model/Sessione.h"

#include "CordoloDiProva.h"
#include "FinestraRegistrata.h"
#include "SessionePosizioni.h"
#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace {

// The window's part: the zone dialog opens on the buffer and is closed
// with "Ok" as it opened.
struct PortaDialogo : PortaTela {
    Sessione* sessione = nullptr;
    InterfacciaFinestra* finestra = nullptr;
    void Ridisegna() override {}
    void ImpostaPrompt(const std::string&) override {}
    void InfoNodo(int) override {}
    void RipetiComando(int) override {}
    void MostraDialogoCordolo() override {}
    void MostraDialogoZona() override {
        DatiFormZona dati = ApriFormZona(sessione->stato, sessione->imp);
        OkFormZona(dati, *sessione, *finestra);
    }
};

TEST(ZonaDopoCordolo, StartsFromACleanBufferAndUndoRedoBringsItBack) {
    SessionePosizioni base;
    Sessione& s = base.S;
    s.stato.StatoVista = 14;  // zone view of "lato +"
    TelaRegistrata tela{800, 600};
    Vista vista = VistaDoppia(tela);
    FinestraRegistrata finestra;
    PortaDialogo porta;
    porta.sessione = &s;
    porta.finestra = &finestra;
    MacchinaTela m{ContestoTela{s, vista, tela, finestra, porta}};

    // On the left side, running up: a direction of a quarter turn.
    (void)MettiCordolo(s, finestra, 0);
    ASSERT_NE(s.stato.PosCorrente.Angolo, 0.0f);
    // The command "Inserisci integrativa": the active face and the wall's diameter.
    s.stato.Modo = ModoInput::NuovaZona;
    s.stato.LatoAttivo = IntegrativaPiu;
    s.stato.PosCorrente.Tipo = s.stato.LatoAttivo;
    s.stato.PosCorrente.Diametro = s.parete.DiamIntegrativa;
    m.Picture1_MouseDown(Pulsante::Sinistro, XSchermo(vista, 60), YSchermo(vista, 40));
    m.Picture1_MouseMove(Pulsante::Sinistro, XSchermo(vista, 240), YSchermo(vista, 160));
    m.Picture1_MouseUp(Pulsante::Sinistro, XSchermo(vista, 240), YSchermo(vista, 160));
    ASSERT_EQ(s.parete.UltPosizione, 1);

    // The list keeps the zones before the ring beams.
    const int z = s.parete.Posizioni[0].Tipo == Cordolo ? 1 : 0;
    const PosizioneArm& zona = s.parete.Posizioni[z];
    const PosizioneArm pulita;
    EXPECT_EQ(zona.Tipo, IntegrativaPiu);
    EXPECT_EQ(zona.Angolo, pulita.Angolo);
    EXPECT_EQ(zona.LatoPerimetro, pulita.LatoPerimetro);
    EXPECT_EQ(zona.PoligonoLato, pulita.PoligonoLato);
    EXPECT_EQ(zona.CopriferroCordolo, pulita.CopriferroCordolo);

    const ProgettoParete disegnato = s.parete.Progetto();
    AnnullaModifica(s, finestra);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    RipetiModifica(s, finestra);
    // The positions as drawn, the zone's buffer fields among them.
    const ProgettoParete ripetuto = s.parete.Progetto();
    for (int i = 0; i <= 1; ++i) {
        EXPECT_TRUE(ripetuto.Posizioni[i] == disegnato.Posizioni[i]) << i;
        const auto punti = static_cast<std::ptrdiff_t>(disegnato.Posizioni[i].UltVerticeZona + 1);
        EXPECT_TRUE(std::equal(disegnato.PoligoniPos[i].begin(), disegnato.PoligoniPos[i].begin() + punti,
                               ripetuto.PoligoniPos[i].begin(), ripetuto.PoligoniPos[i].end()))
            << i;
    }
    EXPECT_TRUE(finestra.Messaggi().empty());
}

}  // namespace
