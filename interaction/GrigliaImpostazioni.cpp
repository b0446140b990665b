/*
 * Builds the settings grid's categories from the session's settings and wall, and applies the
 * grid's edits back to them. A text edit is matched by id against a fixed rule table that gives
 * its limits and the member it writes, and an accepted value is written at once. A boolean edit
 * goes to ImpostaOpzione: two options write settings directly, while the wall's end-bend option is
 * wrapped in a Modifica so that it gets an undo step and the reinforcement tail. Validation
 * messages take their caption from a rebuilt grid, so the rule ids and the category ids must stay
 * in step.
 */
#include "interaction/GrigliaImpostazioni.h"

#include "model/CampoNumerico.h"
#include "model/Numeri.h"
#include "model/NumeroSemplice.h"
#include "model/Sessione.h"

#include <array>
#include <optional>

namespace {

// A text item: its limits with the decimals the settings file keeps, and
// where an accepted value goes: a whole-number setting, a decimal setting,
// or the wall's DiamIntegrativa when both are empty.
struct RegolaTesto {
    int Id;
    CampoNumerico Campo;
    // Exactly one of Intero and Decimale is set, except for item 13, where both are null and the
    // value goes to parete.DiamIntegrativa instead.
    int Impostazioni::*Intero;
    float Impostazioni::*Decimale;
};

// These ids are shared by the rule table, CategorieImpostazioni and ImpostaOpzione, so renumbering
// here keeps all three in step.
constexpr int IdDiamIntegrativa = 13;
constexpr int IdDescrizioneCompleta = 35;
constexpr int IdIndicaLato = 36;
constexpr int IdPiegaAncoraggio = 95;

// Every text item shown in the grid has one rule here, and the order does not matter because the
// lookup scans by id. Ids 35, 36 and 95 are booleans and have no rule, so ValidaImpostazione
// refuses them.
constexpr std::array<RegolaTesto, 10> Regole{{
    {1, CampoIntero(20.0f), &Impostazioni::SovrappMin, nullptr},
    {2, CampoIntero(-SenzaLimite, 200.0f), &Impostazioni::SovrappMax, nullptr},
    {7, CampoIntero(6.0f), &Impostazioni::DiamStaffeCordolo, nullptr},
    {9, CampoLunghezza(DecimaliPassiImpostazioni, 5.0f), nullptr, &Impostazioni::PassoStaffeCordolo},
    {IdDiamIntegrativa, CampoIntero(6.0f), nullptr, nullptr},
    {14, CampoLunghezza(DecimaliPassiImpostazioni, 5.0f), nullptr, &Impostazioni::PassoMaxIntegrativa},
    {15, CampoIntero(6.0f), &Impostazioni::DiamReggistaffa, nullptr},
    {20, CampoLunghezza(DecimaliLungMaxFerri, 300.0f), nullptr, &Impostazioni::LungMaxFerri},
    {90, CampoIntero(1.0f, 500.0f), &Impostazioni::PassoGrigliaX, nullptr},
    {91, CampoIntero(1.0f, 500.0f), &Impostazioni::PassoGrigliaY, nullptr},
}};

VoceImpostazione Testo(int id, const char* didascalia, std::string valore) {
    return {id, didascalia, TipoVoceImpostazione::Testo, std::move(valore)};
}

VoceImpostazione Opzione(int id, const char* didascalia, int valore) {
    // Any nonzero setting shows as checked: 2 gives "1", just as 1 does.
    return {id, didascalia, TipoVoceImpostazione::Booleano, valore != 0 ? "1" : "0"};
}

}  // namespace

std::vector<CategoriaImpostazioni> CategorieImpostazioni(const Sessione& sessione) {
    const Impostazioni& imp = sessione.imp;
    const Parete& parete = sessione.parete;
    std::vector<CategoriaImpostazioni> categorie{
        {"Lunghezza di sovrapposizione ferri",
         {Testo(1, "L Min. (in multipli del diam.)", NumeroSemplice(imp.SovrappMin)),
          Testo(2, "L Max. (in multipli del diam.)", NumeroSemplice(imp.SovrappMax))}},
        {"Riferimento per armatura integrativa",
         {Testo(IdDiamIntegrativa, "Diametro (mm)", NumeroSemplice(parete.DiamIntegrativa)),
          Testo(14, "Passo massimo (cm)", FormatoDec(imp.PassoMaxIntegrativa, 1)),
          Testo(20, "Lunghezza max ferri (cm)", NumeroSemplice(imp.LungMaxFerri)),
          Opzione(IdDescrizioneCompleta, "Descrizione completa delle posizioni",
                  imp.DescrizioneCompleta)}},
        {"Riferimento per cordoli",
         {Testo(15, "Diametro reggistaffa (mm)", NumeroSemplice(imp.DiamReggistaffa)),
          Testo(7, "Diametro staffe (mm)", NumeroSemplice(imp.DiamStaffeCordolo)),
          Testo(9, "Passo staffe (cm)", FormatoDec(imp.PassoStaffeCordolo, 1))}},
        {"Griglia",
         {Testo(90, "Passo X (cm)", NumeroSemplice(imp.PassoGrigliaX)),
          Testo(91, "Passo Y (cm)", NumeroSemplice(imp.PassoGrigliaY))}},
    };
    // Pushed after the four fixed categories and before "Note", so item 95 exists in the grid only
    // on a single-mesh wall.
    if (parete.MagliaUnica != 0)
        categorie.push_back({"Armatura a maglia unica",
                             {Opzione(IdPiegaAncoraggio, "Piega ancoraggio estremit\xC3\xA0",
                                      parete.PiegaAncoraggio)}});
    categorie.push_back(
        {"Note",
         {Opzione(IdIndicaLato, "Indicazione del lato nei ferri delle sezioni", imp.IndicaLato)}});
    return categorie;
}

EsitoVoceImpostazione ValidaImpostazione(Sessione& sessione, InterfacciaFinestra& finestra, int id,
                                         std::string& testo, std::string_view testoCorrente) {
    const RegolaTesto* regola = nullptr;
    // The last match wins, but ids in the table are unique, so at most one rule is found.
    for (const RegolaTesto& r : Regole)
        if (r.Id == id) regola = &r;
    if (regola == nullptr) return EsitoVoceImpostazione::Rifiutata;

    std::string didascalia;
    // The grid is rebuilt only to read the caption; every rule id appears in some category, so
    // didascalia is never left empty for a rule.
    for (const CategoriaImpostazioni& categoria : CategorieImpostazioni(sessione))
        for (const VoceImpostazione& voce : categoria.Voci)
            if (voce.Id == id) didascalia = voce.Didascalia;
    const std::optional<float> valore =
        AccettaCampo(regola->Campo, ValoreTesto(testo), didascalia, finestra);
    // A refusal puts back the text the cell showed, so the grid reverts to the stored value.
    if (!valore) {
        testo = testoCorrente;
        return EsitoVoceImpostazione::Rifiutata;
    }
    // Decimale is tested before Intero; a whole-number value is cast with truncation, so a
    // fraction that reaches it is dropped: 12.7 stores 12.
    if (regola->Decimale != nullptr)
        sessione.imp.*regola->Decimale = *valore;
    else if (regola->Intero != nullptr)
        sessione.imp.*regola->Intero = static_cast<int>(*valore);
    else
        sessione.parete.DiamIntegrativa = static_cast<int>(*valore);
    return EsitoVoceImpostazione::Accettata;
}

void ImpostaOpzione(Sessione& sessione, InterfacciaFinestra& finestra, int id, bool vero,
                    const Ricalcolo& ricalcolo) {
    const int valore = vero ? 1 : 0;
    if (id == IdDescrizioneCompleta) {
        sessione.imp.DescrizioneCompleta = valore;
    } else if (id == IdIndicaLato) {
        sessione.imp.IndicaLato = valore;
    } else if (id == IdPiegaAncoraggio) {
        // Only this option opens a change: the write happens inside it, and Conferma commits it
        // with its undo point and reinforcement recalculation. The two settings above have no
        // undo, and any other id changes nothing.
        Modifica modifica(sessione, finestra, CodaRicalcolo::Armatura, PuntoAnnullamento::Si,
                          ricalcolo);
        sessione.parete.PiegaAncoraggio = valore;
        modifica.Conferma();
    }
}
