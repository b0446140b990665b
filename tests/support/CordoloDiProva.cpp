/*
 * Sets up and commits ring beams through the same steps the dialog takes: PreparaCordolo fills the
 * edit buffer, and MettiCordolo then runs the parallel computation and the confirmation, so the
 * beam is stored as a change.
 */
#include "CordoloDiProva.h"

#include "design/ListaPosizioniModifiche.h"
#include "interaction/FormCordoloDati.h"
#include "model/Sessione.h"

#include <gtest/gtest.h>

void PreparaCordolo(Sessione& s, int lato, int poligono) {
    StatoInterfaccia& st = s.stato;
    st.PosCorrente = PosizioneArm{.Diametro = 8, .DiamCorrenti = 12, .Passo = 10.0f,
                                  .Tipo = Cordolo, .NumBracci = 2, .Larghezza = 30.0f,
                                  .LatoPerimetro = lato, .PoligonoLato = poligono,
                                  .CopriferroCordolo = 3.0f};
    // One past the last held position, so the confirmed beam is appended after the existing ones.
    st.IndiceCorrente = s.parete.UltPosizione + 1;
    st.NuovoElemento = 1;
}

int MettiCordolo(Sessione& s, InterfacciaFinestra& finestra, int lato, int poligono) {
    PreparaCordolo(s, lato, poligono);
    StatoInterfaccia& st = s.stato;
    EXPECT_TRUE(CalcParalle(st, s.parete));
    EXPECT_TRUE(ConfermaPosizione(s, finestra));
    return s.parete.UltPosizione;
}
