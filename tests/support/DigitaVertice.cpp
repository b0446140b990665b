/*
 * Drives the perimeter editor as a user would: select a list entry, type coordinates or insert a
 * vertex, then confirm; each refusal fails the test at once.
 */
#include "DigitaVertice.h"

#include "interaction/EditorPerimetro.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"

#include <gtest/gtest.h>

void DigitaVertice(StatoInterfaccia& stato, InterfacciaFinestra& finestra, int i, Punto p) {
    SelezionaVertice(stato, i);
    stato.Text1 = {FormatoDec(p.X, 1), FormatoDec(p.Y, 1)};
    ASSERT_TRUE(AssegnaCoordinate(stato, finestra));
}

void InserisciVerticeAMeta(Sessione& sessione, FinestraRegistrata& finestra, int perimetro, int i) {
    // The scripted Yes answers the question the insertion asks; with the script empty the fake
    // window would answer No.
    finestra.RisposteDomande = {true};
    CaricaEditorPerimetro(sessione, perimetro);
    SelezionaVertice(sessione.stato, i);
    ASSERT_TRUE(InserisciVertice(sessione.stato, finestra));
    ASSERT_TRUE(AssegnaPerimetro(sessione, finestra));
}
