#include "DigitaVertice.h"

#include "interaction/EditorPerimetro.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include <gtest/gtest.h>

void DigitaVertice(StatoInterfaccia& stato, InterfacciaFinestra& finestra, int i, Punto p) {
    SelezionaVertice(stato, i);
    stato.Text1 = {FormatoDec(p.X, 1), FormatoDec(p.Y, 1)};
    ASSERT_TRUE(AssegnaCoordinate(stato, finestra));
}
