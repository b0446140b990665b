#include "design/ContornoAbbandonato.h"

#include "design/ContorniArmatura.h"
#include "design/CordoliPerimetro.h"
#include "design/ZoneNellaParete.h"
#include "model/BandaCordolo.h"
#include "model/Estensione.h"
#include "model/Finestra.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"

Esito AdattaAlContornoDelFile(Parete& parete, const AnelliParete& abbandonati, const Impostazioni& imp,
                              InterfacciaFinestra& finestra, const std::string& percorsoParete) {
    // The zones are cut from the wall they were drawn in to the new one, and
    // the ring beams follow their sides there, as after an edit of the outline.
    Parete prima = parete;
    ImpostaAnelli(prima, abbandonati);
    TrovaLatiCordoli(prima);
    parete.Posizioni = prima.Posizioni;
    (void)CordoliSeguonoPerimetro(parete, prima.PerimetroEsterno, prima.NumPuntiEst);
    for (Parete* p : {&prima, &parete}) {
        CalcolaEstensione(*p);
        CalcolaContorniArmatura(*p);
    }
    const ZoneTagliate tagliate = TagliaZoneAllaParete(parete, prima, imp);
    if (!tagliate.Risultato.Riuscito()) return tagliate.Risultato;
    finestra.Messaggio(MessaggioContornoAbbandonato(percorsoParete), "Attenzione!", IconaMessaggio::Esclamazione);
    for (const int numero : tagliate.Eliminate)
        finestra.Messaggio(MessaggioZonaEliminata(numero), "Attenzione!", IconaMessaggio::Esclamazione);
    return Esito::Ok();
}

std::string MessaggioContornoAbbandonato(const std::string& percorsoParete) {
    return "File " + percorsoParete +
           "\nIl contorno della parete non è più quello su cui era stato modificato il contorno "
           "conservato con l'armatura."
           "\nVale il contorno del file della parete: i perimetri sono stati riportati su di esso "
           "e le zone adattate alla parete.";
}
