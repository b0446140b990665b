/*
 * Moves values between the DXF export dialog and the settings. AggiornaFormDXF fills the dialog's
 * plain values from the settings. Leggi works on a copy: it rewrites the names, derives the upper
 * layer, and refuses everything at the first invalid name. It then reads the two scale boxes and
 * checks their ratio with RicalcolaScalaDxf, falling back to the stored scales where needed.
 * Finally it reports each reason, writes refused values back into the boxes and only then replaces
 * the settings.
 */
#include "export/ValoriDialogoDxf.h"

#include "export/NomiLayerDxf.h"
#include "model/CampoNumerico.h"
#include "model/Numeri.h"

namespace {

// What the message of a refused scale box gives as its range: the smallest
// scale the settings file keeps above 0.
constexpr CampoNumerico CampoScala{
    .Minimo = 0.001f, .Massimo = SenzaLimite, .Decimali = DecimaliScalaDxf};

}  // namespace

ValoriDialogoDxf AggiornaFormDXF(const Impostazioni& imp, int dxfR12) {
    ValoriDialogoDxf valori;
    // Only the first RigheLayerDxf entries are copied; the derived entry is not edited in the
    // dialog.
    for (int i = 0; i < RigheLayerDxf; ++i) {
        valori.Nomi[i] = imp.NomiLayer[i];
        valori.Colori[i] = imp.ColoriLayer[i];
        valori.Disegna[i] = imp.LayerDxf[i] != 0;
    }
    valori.ScalaMm = ArrotondaStr(imp.ScalaMm, 2);
    valori.ScalaUnita = ArrotondaStr(imp.ScalaUnita, 2);
    valori.R12 = dxfR12 != 0;
    return valori;
}

std::string NomeLayerDigitato(std::string nome) {
    if (const auto blank = nome.find(' '); blank != std::string::npos) nome[blank] = '_';
    return nome;
}

std::optional<float> ScalaDigitata(const std::string& testo) {
    const float valore = ValoreTesto(testo);
    const float scritto = ValoreScritto(valore, DecimaliScalaDxf);
    // Both the typed value and its value at the kept decimals must be above 0: a positive value
    // that rounds to 0 is refused. A text that gives NaN fails the comparison too.
    if (!(valore > 0.0f) || !(scritto > 0.0f)) return std::nullopt;
    return scritto;
}

std::optional<std::string> Leggi(ValoriDialogoDxf& valori, Impostazioni& imp, int& dxfR12,
                                 InterfacciaFinestra& finestra) {
    // Working on a copy leaves imp untouched when a name is refused.
    Impostazioni nuove = imp;
    for (int i = 0; i < RigheLayerDxf; ++i) {
        nuove.NomiLayer[i] = NomeLayerDigitato(valori.Nomi[i]);
        nuove.ColoriLayer[i] = valori.Colori[i];
        nuove.LayerDxf[i] = valori.Disegna[i] ? 1 : 0;
    }
    DerivaLayerSuperiore(nuove);
    // Returns before the scales are read, so a refused name produces no scale messages.
    if (auto nome = LayerNonValido(nuove, valori.R12)) return nome;

    const std::optional<float> mm = ScalaDigitata(valori.ScalaMm);
    const std::optional<float> unita = ScalaDigitata(valori.ScalaUnita);
    // A refused box falls back to the stored value, so the ratio check runs on what would actually
    // be kept.
    nuove.ScalaMm = mm.value_or(imp.ScalaMm);
    nuove.ScalaUnita = unita.value_or(imp.ScalaUnita);
    const bool rapportoValido = RicalcolaScalaDxf(nuove);
    // An invalid ratio restores both scales, not just one.
    if (!rapportoValido) {
        nuove.ScalaMm = imp.ScalaMm;
        nuove.ScalaUnita = imp.ScalaUnita;
    }
    if (!mm) SegnalaRifiuto(finestra, MotivoRifiuto(CampoScala, "mm"));
    if (!unita) SegnalaRifiuto(finestra, MotivoRifiuto(CampoScala, "unit\xC3\xA0"));
    // The ratio message appears only when both boxes held numbers, so each refusal gives one
    // reason.
    if (mm && unita && !rapportoValido)
        SegnalaRifiuto(finestra, "Scala di stampa non valida: il rapporto tra \"unit\xC3\xA0\" e \"mm\" "
                                 "non \xC3\xA8 ammesso.");
    // A refused box shows the stored value again.
    if (!mm || !rapportoValido) valori.ScalaMm = ArrotondaStr(nuove.ScalaMm, 2);
    if (!unita || !rapportoValido) valori.ScalaUnita = ArrotondaStr(nuove.ScalaUnita, 2);
    // The names are written back in their stored form, with the blank replaced.
    for (int i = 0; i < RigheLayerDxf; ++i) valori.Nomi[i] = nuove.NomiLayer[i];
    imp = std::move(nuove);
    dxfR12 = valori.R12 ? 1 : 0;
    return std::nullopt;
}
