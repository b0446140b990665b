/*
 * Moves the settings into the values the settings dialog shows, and back again.
 * ValoriDaImpostazioni turns every flag into 0 or 1 and formats both tolerances with two decimals.
 * LeggiF copies the flags back as the controls hold them, then reads each tolerance box through
 * LeggiTolleranza and gathers the refusals into one message. ColoriDefault sets the background
 * first, so ImpostaColoriVideo picks the colours for it.
 */
#include "model/ControlliImpostazioni.h"

#include "model/Numeri.h"
#include "model/TestoNumerico.h"

namespace {

// One tolerance box into its setting, or the line that refuses it, in the
// words of every other refused field; the box then shows the setting again.
std::optional<std::string> LeggiTolleranza(const char* didascalia, const CampoNumerico& campo,
                                           std::string& casella, float& tolleranza) {
    // A box holding no number is refused, not read as 0.
    if (IniziaConNumero(casella)) {
        // A number that ValoreCampo does not admit for the field falls through to the refusal too,
        // and the setting is left untouched.
        if (const std::optional<float> valore = ValoreCampo(campo, ValoreTesto(casella))) {
            tolleranza = *valore;
            return std::nullopt;
        }
    }
    // The box is rewritten from the unchanged setting, so the dialog shows the value still in use.
    casella = FormatoDec(tolleranza, 2);
    return MotivoRifiuto(campo, didascalia);
}

}  // namespace

ValoriControlli ValoriDaImpostazioni(const Impostazioni& imp) {
    ValoriControlli c;
    for (int i = 0; i < RigheLayer; ++i) {
        c.Nomi[i] = imp.NomiLayer[i];
        c.Colori[i] = imp.ColoriSchermo[i];
        // A stored flag of 5 shows as option 1.
        c.Visibili[i] = imp.LayerVisibili[i] != 0 ? 1 : 0;
    }
    for (int i = 0; i < NumGruppiOsnap; ++i) c.Osnap[i] = imp.OsnapQuote[i] != 0 ? 1 : 0;
    c.SfondoBianco = imp.SfondoBianco != 0 ? 1 : 0;
    c.ModoTolleranza = imp.ModoTolleranza != 0 ? 1 : 0;
    c.TolleranzaPerc = FormatoDec(imp.TolleranzaPerc, 2);
    c.TolleranzaFissa = FormatoDec(imp.TolleranzaFissa, 2);
    c.IconeGrandi = imp.IconeGrandi != 0 ? 1 : 0;
    return c;
}

std::optional<std::string> LeggiF(Impostazioni& imp, ValoriControlli& c) {
    for (int i = 0; i < NumGruppiOsnap; ++i) imp.OsnapQuote[i] = c.Osnap[i];
    for (int i = 0; i < RigheLayer; ++i) {
        imp.ColoriSchermo[i] = c.Colori[i];
        imp.LayerVisibili[i] = c.Visibili[i];
    }
    imp.SfondoBianco = c.SfondoBianco;
    imp.ModoTolleranza = c.ModoTolleranza;
    imp.IconeGrandi = c.IconeGrandi;
    std::string rifiutate;
    int quante = 0;
    // Both calls run while the list is built, so the second box is read even when the first is
    // refused.
    for (const auto& riga :
         {LeggiTolleranza("In percentuale", CampoTolleranzaPerc, c.TolleranzaPerc, imp.TolleranzaPerc),
          LeggiTolleranza("Fissa (cmq/m)", CampoTolleranzaFissa, c.TolleranzaFissa,
                          imp.TolleranzaFissa)}) {
        if (!riga) continue;
        rifiutate += *riga + "\n";
        ++quante;
    }
    if (quante == 0) return std::nullopt;
    // With both refused, the message has two caption lines and then the plural sentence.
    return rifiutate + (quante == 1 ? "Resta in uso il valore precedente."
                                    : "Restano in uso i valori precedenti.");
}

void ColoriDefault(Impostazioni& imp, int sfondoBianco) {
    imp.SfondoBianco = sfondoBianco != 0 ? 1 : 0;
    ImpostaColoriVideo(imp);
}
