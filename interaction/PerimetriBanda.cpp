#include "interaction/PerimetriBanda.h"

#include "model/Finestra.h"
#include "model/RegolaContorno.h"

bool PerimetriDellaBanda(Parete& parete, InterfacciaFinestra& finestra) {
    const RegolaContorno regola = RendiContornoRegolare(parete);
    if (regola.Rispettata) return true;
    finestra.Messaggio(regola.Frase() + "\nModifica annullata!", "Attenzione!", IconaMessaggio::Critica);
    return false;
}
