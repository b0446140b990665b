/*
 * Drives the slab and wall band dialog with no window of its own. The mode picks the variant: the
 * wall dialog reads the coordinate as an abscissa bounded by the wall's X extent, the slab dialog
 * as a level bounded by its Y extent. Each typed number is checked on a copy of SolaioCorrente and
 * stored only when it is accepted. Confirming rebuilds the perimeters around the band as one
 * change and then stores the band in its list, which is kept sorted.
 */
#include "interaction/FormSolaiDati.h"

#include "design/Modifica.h"
#include "drawing/SolaiPareti.h"
#include "interaction/PerimetriBanda.h"
#include "model/CampoNumerico.h"
#include "model/FileSolai.h"
#include "model/Finestra.h"
#include "model/Numeri.h"
#include "model/NumeroSemplice.h"
#include "model/Sessione.h"
#include "model/TestoNumerico.h"

#include <algorithm>
#include <optional>

namespace {

// Null for the two check items and any unknown id, which ValidaVoceSolaio takes as an item it does
// not validate.
float* Campo(SolaioParete& s, int id) {
    switch (id) {
    case VoceSolaio::Coordinata: return &s.Coordinata;
    case VoceSolaio::Spessore1: return &s.Spessore1;
    case VoceSolaio::Spessore2: return &s.Spessore2;
    case VoceSolaio::Rientro1: return &s.Rientro1;
    case VoceSolaio::Rientro2: return &s.Rientro2;
    default: return nullptr;
    }
}

// The limits of each number item and the decimals the file keeps: the level
// or abscissa within the wall's box, the band's sizes and setbacks from 0.
CampoNumerico CampoVoceSolaio(int id, const Parete& p, bool parete) {
    if (id != VoceSolaio::Coordinata) return CampoLunghezza(DecimaliSolai);
    // The global coordinate limits narrowed to the wall box on the axis the band crosses, so a
    // level or abscissa outside the wall is refused.
    CampoNumerico campo = CampoCoordinata(DecimaliSolai);
    campo.Minimo = std::max(campo.Minimo, parete ? p.XminParete : p.YminParete);
    campo.Massimo = std::min(campo.Massimo, parete ? p.XmaxParete : p.YmaxParete);
    return campo;
}

// The perimeters may take the band's faces, so they stay within the
// coordinate range: a slab spans Coordinata - Spessore2 to + Spessore1, a
// wall Coordinata - Spessore1 to + Spessore2.
bool BandaNelCampo(const SolaioParete& s, bool parete) {
    const float prima = s.Coordinata - (parete ? s.Spessore1 : s.Spessore2);
    const float dopo = s.Coordinata + (parete ? s.Spessore2 : s.Spessore1);
    return CoordinataAmmessa(prima) && CoordinataAmmessa(dopo);
}

}  // namespace

// Relies on every wall mode coming at or after NuovaParete in ModoInput.
bool DialogoParete(int modo) { return modo >= ModoInput::NuovaParete; }

std::string TitoloFormSolai(int modo) { return DialogoParete(modo) ? "Parete" : "Solaio"; }

std::string CategoriaFormSolai(int modo) {
    return DialogoParete(modo) ? "Dati parete" : "Dati solaio";
}

std::vector<VoceGrigliaSolaio> VociFormSolai(const SolaioParete& s, int modo) {
    const bool parete = DialogoParete(modo);
    const auto testo = [parete](const char* solaio, const char* muro) {
        return std::string(parete ? muro : solaio);
    };
    // The same fields carry swapped captions: in the wall dialog Spessore1 and Spessore2 are the X
    // sides and the setbacks are the Y ends; for a slab it is the reverse.
    return {
        {VoceSolaio::Coordinata, testo("Quota solaio [cm]", "Ascissa parete [cm]"),
         NumeroSemplice(s.Coordinata)},
        {VoceSolaio::Spessore1, testo("dY superiore [cm]", "dX lato sinistro [cm]"),
         NumeroSemplice(s.Spessore1)},
        {VoceSolaio::Spessore2, testo("dY inferiore [cm]", "dX lato destro [cm]"),
         NumeroSemplice(s.Spessore2)},
        {VoceSolaio::Rientro1, testo("dX lato sinistro [cm]", "dY inferiore [cm]"),
         NumeroSemplice(s.Rientro1)},
        {VoceSolaio::Rientro2, testo("dX lato destro [cm]", "dY superiore [cm]"),
         NumeroSemplice(s.Rientro2)},
        {VoceSolaio::LatoMeno, testo("Solaio lato meno", "Parete lato meno"),
         s.LatoMeno != 0 ? "1" : "0", true},
        {VoceSolaio::LatoPiu, testo("Solaio lato più", "Parete lato più"),
         s.LatoPiu != 0 ? "1" : "0", true},
    };
}

bool ValidaVoceSolaio(Sessione& sessione, InterfacciaFinestra& finestra, int id, std::string& testo) {
    SolaioParete& s = sessione.stato.SolaioCorrente;
    if (Campo(s, id) == nullptr) return false;
    const int modo = sessione.stato.Modo;
    const bool parete = DialogoParete(modo);
    const CampoNumerico campo = CampoVoceSolaio(id, sessione.parete, parete);
    std::string didascalia;
    // The refusal message names the item by the caption shown in the current mode.
    for (const VoceGrigliaSolaio& v : VociFormSolai(s, modo))
        if (v.Id == id) didascalia = v.Didascalia;
    std::optional<float> valore;
    // Text that does not begin with a number is refused with the item's limits as its reason.
    if (IniziaConNumero(testo))
        valore = AccettaCampo(campo, ValoreTesto(testo), didascalia, finestra);
    else
        SegnalaRifiuto(finestra, MotivoRifiuto(campo, didascalia));
    // The band check needs the new value together with the other unchanged ones, so it runs on a
    // copy and s stays untouched until the value passes.
    SolaioParete prova = s;
    if (valore) *Campo(prova, id) = *valore;
    if (valore && !BandaNelCampo(prova, parete)) {
        SegnalaRifiuto(finestra, MessaggioFuoriCampo());
        valore.reset();
    }
    // On any refusal the box shows the stored value again.
    if (!valore) {
        testo = NumeroSemplice(*Campo(s, id));
        return false;
    }
    s = prova;
    return true;
}

void CambioVoceSolaio(Sessione& sessione, int id, bool spuntata) {
    SolaioParete& s = sessione.stato.SolaioCorrente;
    if (id == VoceSolaio::LatoMeno) s.LatoMeno = spuntata ? 1 : 0;
    if (id == VoceSolaio::LatoPiu) s.LatoPiu = spuntata ? 1 : 0;
}

bool ConfermaFormSolai(Sessione& sessione, InterfacciaFinestra& finestra) {
    Parete& p = sessione.parete;
    const StatoInterfaccia& stato = sessione.stato;
    const bool parete = DialogoParete(stato.Modo);
    const SolaioParete s = stato.SolaioCorrente;
    // A full recalculation and an undo point, taking effect only if Conferma is reached.
    Modifica modifica(sessione, finestra, CodaRicalcolo::Completa, PuntoAnnullamento::Si);
    std::vector<Punto> punti;
    int n = -1;
    if (parete)
        IntervalliParete(p, s, punti, n);
    else
        IntervalliSolaio(p, s, punti, n);
    // The intervals are computed before anything is changed, so a band that gives no interval
    // leaves the wall as it was.
    if (n < 1) {
        finestra.Messaggio("Dimensioni non corrette.\nModifica annullata!", "Attenzione!",
                           IconaMessaggio::Critica);
        return false;
    }
    const auto aggiorna = parete ? AggiornaPerimetriParete : AggiornaPerimetriSolaio;
    std::vector<SolaioParete>& lista = parete ? p.ParetiTrasversali : p.Solai;
    int& ultimo = parete ? p.UltParete : p.UltSolaio;
    const int k = stato.IndiceCorrente;
    if (k < 0) return false;
    const PerimetriPrima prima = PerimetriDi(p);
    // When an existing band moves, its old coordinate is first rewritten with zero thickness, and
    // the new coordinate then takes both thicknesses.
    if (k <= ultimo && lista[k].Coordinata != s.Coordinata) aggiorna(p, lista[k].Coordinata, 0, 0);
    aggiorna(p, s.Coordinata, s.Spessore1, s.Spessore2);
    // Checks the perimeters against the snapshot taken before the update; on failure the band is
    // not stored.
    if (!PerimetriDellaBanda(p, prima, finestra)) return false;
    // An index past the last in use adds a new band, growing the list when it is too short.
    if (k > ultimo) {
        if (static_cast<int>(lista.size()) <= k) lista.resize(k + 1);
        ultimo = k;
    }
    lista[k] = s;
    // Sorting may move the band away from index k.
    if (parete)
        OrdinaPareti(p);
    else
        OrdinaSolai(p);
    modifica.Conferma();
    return true;
}
