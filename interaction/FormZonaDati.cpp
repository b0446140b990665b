#include "interaction/FormZonaDati.h"

#include "design/ArmaturaPosizioni.h"
#include "design/EtichettaPosizione.h"
#include "design/GeometriaZona.h"
#include "design/PassoZona.h"
#include "design/RitagliaZona.h"
#include "drawing/Vista.h"
#include "interaction/ModificaInCorso.h"
#include "model/CampoNumerico.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Geometria.h"
#include "model/Numeri.h"
#include "model/NumeroSemplice.h"
#include "model/Sessione.h"
#include "model/Sovrapposizione.h"

#include <algorithm>
#include <cmath>

namespace {

// The limits of each number item as the values stand (the spacing bounds the
// bar length and the strip width from below), and the decimals its file
// keeps. The centre and the sizes are no field of the file; the corners they
// shape are.
std::optional<CampoNumerico> CampoVoceZona(int id, const DatiFormZona& dati, const PosizioneArm& p) {
    switch (id) {
        case VoceZona::Diametro: return CampoIntero(6.0f);
        case VoceZona::Passo: return CampoLunghezza(DecimaliPassoPosizione, 4.0f, 200.0f);
        case VoceZona::XCentro:
        case VoceZona::YCentro: return CampoCoordinata(SenzaFile);
        case VoceZona::LungFerri: {
            CampoNumerico campo = CampoLunghezza(SenzaFile, p.Passo);
            // A length the zone's corners trim to two anchorages or less
            // would leave the bars no run (the zone turned over): the first
            // that keeps one is the multiple of 5 cm above them.
            const float minimo = 5.0f * (std::floor(2.0f * dati.Ancoraggio / 5.0f) + 1.0f);
            if (minimo > p.Passo) campo.Minimo = minimo;
            return campo;
        }
        case VoceZona::LarghezzaTratto: return CampoLunghezza(SenzaFile, p.Passo);
        default: return std::nullopt;
    }
}

// The bar length "Ok" stores for the one the dialog keeps: the zone's
// corners trim it to its 5 cm. The dialog keeps the length as given, so a
// diameter changed there and back gives the bars back as they were. A
// length that trimmed would leave the bars no run between their anchorages
// is shown as given.
float LunghezzaFerriMemorizzata(const DatiFormZona& dati) {
    const float arrotondata = LunghezzaZonaArrotondata(dati.LungFerri);
    return arrotondata > 2.0f * dati.Ancoraggio ? arrotondata : dati.LungFerri;
}

const char* DidascaliaVoceZona(int id) {
    switch (id) {
        case VoceZona::Diametro: return "Diametro [mm]";
        case VoceZona::Passo: return "Passo [cm]";
        case VoceZona::XCentro: return "Coordinata X centro [cm]";
        case VoceZona::YCentro: return "Coordinata Y centro [cm]";
        case VoceZona::LungFerri: return "Lunghezza ferri [cm]";
        case VoceZona::LarghezzaTratto: return "Larghezza tratto [cm]";
        case VoceZona::DuplicaOpposto: return "Armatura uguale sull'altro opposto";
        default: return "";
    }
}

}  // namespace

float LarghezzaSuPasso(float larghezza, float passo) {
    if (std::nearbyint(passo) == 0.0f) return larghezza;
    // Whole spacings, not whole cm over whole cm: a strip snapped once comes
    // back the same at every "Ok", whatever the spacing's decimals.
    const float m = passo * std::trunc(larghezza / passo);
    const float resto = larghezza - m;
    return passo / 2.5f < resto ? m + passo : m;
}

DatiFormZona ApriFormZona(StatoInterfaccia& stato, const Impostazioni& imp) {
    stato.PosAccettata = 0;
    stato.DuplicaOpposto = 0;
    stato.ErroreOperazione = -1;
    DatiFormZona d;
    const PosizioneArm& p = stato.PosCorrente;
    if (p.Tipo >= Cordolo) return d;
    const auto& v = p.Vertici;
    d.Ancoraggio = static_cast<float>(LunghezzaSovrapposizione(imp, p.Diametro, 0));
    // The bars run along the one side, the band across them along the other.
    const bool dir1 = stato.DirezioneAttiva == 0;
    d.LungFerri = LarghezzaTrattoZona(p, dir1 ? 1 : 0) + 2.0f * d.Ancoraggio;
    d.LarghezzaTratto = LarghezzaSuPasso(LarghezzaTrattoZona(p, stato.DirezioneAttiva), p.Passo);
    d.XCentro = (v[0].X + v[2].X) / 2.0f;
    d.YCentro = (v[0].Y + v[2].Y) / 2.0f;
    return d;
}


bool DuplicaOffertaZona(const Parete& parete, const StatoInterfaccia& stato) {
    return parete.MagliaUnica == 0 && stato.IndiceCorrente > parete.UltPosizione &&
           stato.Modo != ModoInput::CopiaLatoOpposto;
}

std::string TestoVoceZona(int id, const DatiFormZona& dati, const StatoInterfaccia& stato) {
    const PosizioneArm& p = stato.PosCorrente;
    switch (id) {
        case VoceZona::Diametro: return NumeroSemplice(p.Diametro);
        case VoceZona::Passo: return FormatoDec(p.Passo, 1);
        case VoceZona::XCentro: return FormatoDec(dati.XCentro, 1);
        case VoceZona::YCentro: return FormatoDec(dati.YCentro, 1);
        case VoceZona::LungFerri: return FormatoDec(LunghezzaFerriMemorizzata(dati), 1);
        case VoceZona::LarghezzaTratto: return FormatoDec(LarghezzaSuPasso(dati.LarghezzaTratto, p.Passo), 1);
        case VoceZona::DuplicaOpposto: return stato.DuplicaOpposto != 0 ? "1" : "0";
        default: return "";
    }
}

std::vector<VoceForm> VociFormZona(const DatiFormZona& dati, const Parete& parete,
                                   const StatoInterfaccia& stato) {
    std::vector<VoceForm> voci;
    for (const int id : {VoceZona::Diametro, VoceZona::Passo, VoceZona::XCentro, VoceZona::YCentro,
                         VoceZona::LungFerri, VoceZona::LarghezzaTratto})
        voci.push_back({id, DidascaliaVoceZona(id), false, TestoVoceZona(id, dati, stato)});
    if (DuplicaOffertaZona(parete, stato))
        voci.push_back({VoceZona::DuplicaOpposto, DidascaliaVoceZona(VoceZona::DuplicaOpposto), true,
                        TestoVoceZona(VoceZona::DuplicaOpposto, dati, stato)});
    return voci;
}

void ManiglieDaZona(StatoInterfaccia& stato, const Vista& vista) {
    const auto& v = stato.PosCorrente.Vertici;
    stato.XA = XSchermo(vista, v[0].X);
    stato.YA = YSchermo(vista, v[0].Y);
    stato.XB = XSchermo(vista, v[2].X);
    stato.YB = YSchermo(vista, v[2].Y);
    stato.XMedio = (stato.XA + stato.XB) / 2.0f;
    stato.YMedio = (stato.YA + stato.YB) / 2.0f;
}

EsitoVoceZona ValidaVoceZona(DatiFormZona& dati, StatoInterfaccia& stato, const Impostazioni& imp,
                             const Vista& vista, InterfacciaFinestra& finestra, int id, std::string& testo,
                             const std::string& attuale) {
    PosizioneArm& p = stato.PosCorrente;
    if (id == VoceZona::DuplicaOpposto) {
        stato.DuplicaOpposto = (testo == "1" || testo == "true" || testo == "True") ? 1 : 0;
        testo = TestoVoceZona(id, dati, stato);
        return EsitoVoceZona::Accettata;
    }
    const std::optional<CampoNumerico> campo = CampoVoceZona(id, dati, p);
    const std::optional<float> valore =
        campo ? AccettaCampo(*campo, ValoreTesto(testo), DidascaliaVoceZona(id), finestra) : std::nullopt;
    if (!valore) {
        testo = attuale;
        return EsitoVoceZona::Rifiutata;
    }
    EsitoVoceZona esito = EsitoVoceZona::Accettata;
    switch (id) {
        case VoceZona::Diametro: {
            p.Diametro = static_cast<int>(*valore);
            // The bars keep their run between the anchorages, which "Ok"
            // anchors with the new diameter: the length shown is the one
            // stored, and "Ok" still finds the same run in it.
            const float ancoraggio = static_cast<float>(LunghezzaSovrapposizione(imp, p.Diametro, 0));
            dati.LungFerri += 2.0f * (ancoraggio - dati.Ancoraggio);
            dati.Ancoraggio = ancoraggio;
            ManiglieDaZona(stato, vista);
            stato.MostraManiglie = 1;
            esito = EsitoVoceZona::DiametroCambiato;
            break;
        }
        case VoceZona::Passo: p.Passo = *valore; break;
        case VoceZona::XCentro: dati.XCentro = *valore; break;
        case VoceZona::YCentro: dati.YCentro = *valore; break;
        case VoceZona::LungFerri: dati.LungFerri = *valore; break;
        case VoceZona::LarghezzaTratto: dati.LarghezzaTratto = *valore; break;
        default: break;
    }
    // What is kept, as the dialog shows it: a diameter typed 13.5 reads 14.
    testo = TestoVoceZona(id, dati, stato);
    return esito;
}

void RicalcolaPassoZona(StatoInterfaccia& stato, const Impostazioni& imp, const DatiFormZona& dati) {
    stato.PosCorrente.Passo =
        PassoProposto(imp, stato.PosCorrente.Diametro, stato.AreaRichiestaMax, dati.LarghezzaTratto);
}

namespace {

// A direction as a unit vector whose float noise along an axis is dropped:
// on a wall with its directions along the axes the zone is rebuilt exactly
// about its centre, halves of a cm included.
struct Versore {
    float X = 0.0f, Y = 0.0f;
};

Versore VersoreDirezione(double coseno, double seno) {
    const auto netto = [](double c) { return std::fabs(c) < 1e-6 ? 0.0f : static_cast<float>(c); };
    return {netto(coseno), netto(seno)};
}

// The zone of the edit buffer rebuilt from the dialog's values: the strip
// snapped to the spacing, then the parallelogram about the centre with the
// bars' run (the bar length less its two anchorages) along the bars'
// direction and the strip along the other, each side running from corner 0
// to corner 2 the way it ran; then the zone from its two opposite corners as
// they fall, widened. Built along the wall's directions, a zone on a wall
// whose directions are turned keeps the sizes the dialog shows, and "Ok" on
// the values the dialog opened with keeps the zone.
void RicostruisciZona(DatiFormZona& dati, StatoInterfaccia& st, const Parete& parete,
                      const Impostazioni& imp) {
    PosizioneArm& p = st.PosCorrente;
    dati.LarghezzaTratto = LarghezzaSuPasso(dati.LarghezzaTratto, p.Passo);
    const float corsa = dati.LungFerri - 2.0f * dati.Ancoraggio;
    const bool dir1 = st.DirezioneAttiva == 0;
    // Whole cm, as the parallelogram rounds them from corner 0: rounded
    // here, about the centre, they leave the zone where it stood.
    const float lato1 = std::nearbyint(dir1 ? corsa : dati.LarghezzaTratto);  // along direction 1
    const float lato2 = std::nearbyint(dir1 ? dati.LarghezzaTratto : corsa);  // along direction 2
    const Versore u1 = VersoreDirezione(parete.CosDir1, parete.SinDir1);
    const Versore u2 = VersoreDirezione(parete.CosDir2, parete.SinDir2);
    // The diagonal from corner 0 to corner 2 as a u1 + b u2: only the signs
    // of a and b are kept.
    auto& v = p.Vertici;
    const double dx = static_cast<double>(v[2].X) - v[0].X, dy = static_cast<double>(v[2].Y) - v[0].Y;
    const double det = static_cast<double>(u1.X) * u2.Y - static_cast<double>(u1.Y) * u2.X;
    const double a = (dx * u2.Y - dy * u2.X) / det, b = (dy * u1.X - dx * u1.Y) / det;
    const float mezzo1 = (a < 0.0 ? -lato1 : lato1) / 2.0f, mezzo2 = (b < 0.0 ? -lato2 : lato2) / 2.0f;
    const float mx = mezzo1 * u1.X + mezzo2 * u2.X, my = mezzo1 * u1.Y + mezzo2 * u2.Y;
    ImpostaZonaDaAngoli(st, parete, imp, {dati.XCentro - mx, dati.YCentro - my},
                        {dati.XCentro + mx, dati.YCentro + my});
}

// A strip that snaps to less than one spacing holds one bar at most: the
// zone would have no width, which the widening at the bar ends turns into a
// wedge on a wall with turned directions.
bool StrisciaVuota(const DatiFormZona& dati, const PosizioneArm& p) {
    return LarghezzaSuPasso(dati.LarghezzaTratto, p.Passo) < p.Passo;
}

// ... and clipped into PoligonoCorrente.
bool ZonaDaiDati(DatiFormZona& dati, StatoInterfaccia& st, const Parete& parete, const Impostazioni& imp) {
    RicostruisciZona(dati, st, parete, imp);
    return RitagliaZona(st, parete, imp);
}

// Whether the zone rebuilt from the dialog's values keeps its corners within
// the coordinate range: a centre near its edge can push a corner past it.
bool ZonaNelCampo(const DatiFormZona& dati, const Sessione& sessione) {
    DatiFormZona copia = dati;
    StatoInterfaccia st = sessione.stato;
    RicostruisciZona(copia, st, sessione.parete, sessione.imp);
    return PuntiAmmessi(st.PosCorrente.Vertici);
}

}  // namespace

BarreZona BarreZonaDaMemorizzare(const DatiFormZona& dati, const Sessione& sessione) {
    DatiFormZona copia = dati;
    StatoInterfaccia st = sessione.stato;
    if (st.PosCorrente.Tipo >= Cordolo || StrisciaVuota(dati, st.PosCorrente) ||
        !ZonaDaiDati(copia, st, sessione.parete, sessione.imp))
        return {};
    st.PosCorrente.UltVerticeZona = st.UltPuntoCorrente;
    EstremiZonaDirezioni(st);
    return ContaBarreZona(sessione.parete, st.PosCorrente, st.PoligonoCorrente);
}

void OkFormZona(DatiFormZona& dati, Sessione& sessione, InterfacciaFinestra& finestra) {
    StatoInterfaccia& st = sessione.stato;
    PosizioneArm& p = st.PosCorrente;
    st.PosAccettata = 1;
    st.Modo = ModoInput::Inattivo;
    st.ErroreOperazione = 0;
    if (p.Tipo >= Cordolo) return;
    if (!ZonaNelCampo(dati, sessione)) {
        SegnalaRifiuto(finestra, MessaggioFuoriCampo());
        st.PosAccettata = 0;
        return;
    }
    const int barre = BarreZonaDaMemorizzare(dati, sessione).Numero;
    const bool vuota = StrisciaVuota(dati, p);
    // A zone the clipping refuses is told by the caller, which clips again
    // before storing: not as a strip narrower than the spacing.
    if ((ZonaDaiDati(dati, st, sessione.parete, sessione.imp) && barre < 2) || vuota) {
        finestra.Messaggio("La larghezza del tratto di armatura integrativa è minore del passo!",
                           "Attenzione!", IconaMessaggio::Esclamazione);
        st.PosAccettata = 0;
    }
}

void AnnullaFormZona(StatoInterfaccia& stato) { stato.Modo = ModoInput::Inattivo; }

void ModificaPerimetroZona(Sessione& sessione, const Vista& vista) {
    StatoInterfaccia& stato = sessione.stato;
    ManiglieDaZona(stato, vista);
    stato.Modo = ModoInput::ModificaZona;
    stato.NuovoElemento = 1;
    IniziaModificaInCorso(sessione);
}
