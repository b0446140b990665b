#include "model/FileArmature.h"

#include "model/ApertureParete.h"
#include "model/BandaCordolo.h"
#include "model/Codifica.h"
#include "model/CoordinateAssolute.h"
#include "model/FileSolai.h"
#include "model/LettoreSequenziale.h"
#include "model/LimitiFile.h"
#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/Poligoni.h"
#include "model/RegolaContorno.h"
#include "model/RigaZone.h"
#include "model/ScritturaAtomica.h"
#include "model/Sezioni.h"
#include "model/SpostaProgetto.h"
#include "model/Testo.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Positions with a zone polygon: the rows of PoligoniPos.
constexpr int UltimaPosizioneAmmessa = MaxPosizioniZona - 1;

// The lines of values go straight into the file's text, zoned in place.
void RigaReali(std::string& testo, std::initializer_list<float> valori, int decimali) {
    const std::size_t inizio = testo.size();
    for (float valore : valori) AggiungiInZona(testo, inizio, FormatoDec(valore, decimali));
    AggiungiRiga(testo, {});
}

void RigaInteri(std::string& testo, std::initializer_list<int> valori) {
    const std::size_t inizio = testo.size();
    for (int valore : valori) AggiungiInZona(testo, inizio, InteroFile(valore));
    AggiungiRiga(testo, {});
}

void ScriviPosizione(std::string& testo, const PosizioneArm& p, const std::vector<Punto>& zona) {
    constexpr int d = DecimaliPosizione;
    static_assert(DecimaliPassoPosizione == d, "the spacing shares a line with the centroid");
    RigaReali(testo, {p.XMin, p.YMin, p.XMax, p.YMax}, d);
    for (const Punto& v : p.Vertici) RigaReali(testo, {v.X, v.Y}, d);
    RigaReali(testo, {p.Richiamo[0], p.Richiamo[1], p.Richiamo[2], p.Richiamo[3]}, d);
    RigaReali(testo, {p.XEtichetta, p.YEtichetta}, d);
    RigaReali(testo, {p.Passo, p.XBaricentro, p.YBaricentro}, d);
    RigaReali(testo, {p.EstDir[0].X, p.EstDir[0].Y, p.EstDir[1].X, p.EstDir[1].Y}, d);
    RigaReali(testo, {p.EstDir[2].X, p.EstDir[2].Y, p.EstDir[3].X, p.EstDir[3].Y}, d);
    RigaInteri(testo, {p.Diametro, p.DiamCorrenti, p.Direzione});
    const std::size_t inizio = testo.size();
    AggiungiInZona(testo, inizio, InteroFile(p.Tipo));
    AggiungiInZona(testo, inizio, InteroFile(p.NumBracci));
    AggiungiInZona(testo, inizio, FormatoDec(p.Larghezza, DecimaliLarghezzaCordolo));
    AggiungiInZona(testo, inizio, InteroFile(p.UltVerticeZona));
    AggiungiRiga(testo, {});
    for (int j = 0; j <= p.UltVerticeZona; ++j) RigaReali(testo, {zona[j].X, zona[j].Y}, d);
}

float LeggiPasso(LettoreSequenziale& lettore, const std::string& cosa, int decimali) {
    const float passo = lettore.LeggiReale();
    if (!lettore.InErrore() && !(passo > 0.0f))
        lettore.SegnalaErroreRiga(cosa + " non positivo (" + FormatoDec(passo, 2) + ").");
    VerificaLunghezza(lettore, cosa, passo);
    VerificaPassoScritto(lettore, passo, cosa, decimali);
    return passo;
}

void ScriviPerimetro(std::string& testo, const std::vector<Punto>& perimetro, int vertici) {
    AggiungiRiga(testo, InteroFile(vertici));
    for (int i = 0; i < vertici; ++i)
        RigaReali(testo, {perimetro[i].X, perimetro[i].Y}, DecimaliPerimetro);
}

// What the file gives: the design and the origin, read into copies.
struct ArmatureLette {
    ProgettoParete progetto;
    double OrigineX = 0.0;
    double OrigineY = 0.0;
    // The lines that open the perimeters, for what is told of them; 0 for
    // one the file does not hold.
    int RigaEsterno = 0;
    int RigaInterno = 0;
};

// What the drawing places beside the geometry.
Punto LeggiPuntoDisegno(LettoreSequenziale& lettore, const std::string& cosa) {
    return LeggiPuntoAmmesso(lettore, cosa, CoordinataDisegnoMassima);
}

void LeggiPosizione(LettoreSequenziale& lettore, PosizioneArm& p, std::vector<Punto>& zona) {
    // The corners of a parallelogram along skew directions reach past the
    // zone it is clipped to.
    for (float* v : {&p.XMin, &p.YMin, &p.XMax, &p.YMax})
        *v = LeggiCoordinata(lettore, "riquadro della zona", CoordinataDisegnoMassima);
    for (Punto& v : p.Vertici) v = LeggiPuntoDisegno(lettore, "vertice della zona");
    for (float& r : p.Richiamo)
        r = LeggiCoordinata(lettore, "linea di richiamo", CoordinataDisegnoMassima);
    const Punto etichetta = LeggiPuntoDisegno(lettore, "etichetta della posizione");
    p.XEtichetta = etichetta.X;
    p.YEtichetta = etichetta.Y;
    p.Passo = LeggiPasso(lettore, "passo della posizione", DecimaliPassoPosizione);
    const Punto baricentro = LeggiPuntoAmmesso(lettore, "baricentro della zona");
    p.XBaricentro = baricentro.X;
    p.YBaricentro = baricentro.Y;
    for (Punto& v : p.EstDir) v = LeggiPuntoDisegno(lettore, "estremo della zona");
    p.Diametro = lettore.LeggiIntero16();
    p.DiamCorrenti = lettore.LeggiIntero16();
    p.Direzione = LeggiConteggio(lettore, "direzione della posizione", 0, 1);
    // Kinds above the ring beam are shear reinforcement.
    p.Tipo = LeggiConteggio(lettore, "tipo della posizione", IntegrativaPiu, 32767);
    p.NumBracci = lettore.LeggiIntero16();
    if (!lettore.InErrore() && p.Tipo == Cordolo && p.NumBracci < 1)
        lettore.SegnalaErroreRiga("numero di bracci del cordolo non positivo (" +
                                  std::to_string(p.NumBracci) + ").");
    p.Larghezza = LeggiLunghezza(lettore, "larghezza della posizione");
    p.UltVerticeZona = LeggiConteggio(lettore, "vertici della zona", 0, MassimoCampoFile);
    if (lettore.InErrore()) return;
    zona.assign(p.UltVerticeZona + 1, Punto{});
    for (Punto& v : zona) v = LeggiPuntoAmmesso(lettore, "vertice del poligono della zona");
}

void LeggiPosizioni(LettoreSequenziale& lettore, ProgettoParete& d) {
    d.UltPosizione = LeggiConteggio(lettore, "numero delle posizioni", -1, UltimaPosizioneAmmessa);
    d.Posizioni.assign(d.UltPosizione >= 0 ? d.UltPosizione + 1 : 1, PosizioneArm{});
    d.PoligoniPos.assign(MaxPosizioniZona, std::vector<Punto>(1));
    for (int i = 0; i <= d.UltPosizione && !lettore.InErrore(); ++i)
        LeggiPosizione(lettore, d.Posizioni[i], d.PoligoniPos[i]);
}

void LeggiSezioni(LettoreSequenziale& lettore, ProgettoParete& d) {
    d.UltSezione = LeggiUltimoIndice(lettore, "numero delle sezioni");
    d.Sezioni.assign(d.UltSezione >= 0 ? d.UltSezione + 1 : 1, LineaSezione{});
    for (int i = 0; i <= d.UltSezione && !lettore.InErrore(); ++i) {
        LineaSezione& s = d.Sezioni[i];
        // The cut runs on past the outer perimeter, which may reach the edge
        // of the range: its ends stand beside the geometry, like its marks.
        for (Punto* p : {&s.P0, &s.P1}) *p = LeggiPuntoDisegno(lettore, "linea di sezione");
        for (Punto* p : {&s.P2, &s.P3, &s.P4, &s.P5})
            *p = LeggiPuntoDisegno(lettore, "segno della linea di sezione");
        s.Orizzontale = LeggiConteggio(lettore, "orientamento della sezione", 0, 1);
        // Opened as it stands, the cut would be re-cut to a stub across its
        // line and lost at the next opening.
        if (!lettore.InErrore() && !TaglioLungoIlSuoAsse(s))
            lettore.SegnalaErroreRiga(
                "la linea di sezione (" + FormatoMisura(s.P0.X) + ", " + FormatoMisura(s.P0.Y) +
                ")-(" + FormatoMisura(s.P1.X) + ", " + FormatoMisura(s.P1.Y) +
                ") non attraversa la parete in " +
                (s.Orizzontale != 0 ? "orizzontale" : "verticale") +
                ", come dice il suo orientamento (" + std::to_string(s.Orizzontale) + ").");
    }
}

void LeggiQuote(LettoreSequenziale& lettore, ProgettoParete& d, int versione) {
    d.UltQuota = LeggiUltimoIndice(lettore, "numero delle quote");
    d.Quote.assign(d.UltQuota >= 0 ? d.UltQuota + 1 : 1, Quota{});
    for (int i = 0; i <= d.UltQuota && !lettore.InErrore(); ++i) {
        Quota& q = d.Quote[i];
        for (float* v : {&q.X1, &q.Y1, &q.X2, &q.Y2})
            *v = LeggiCoordinata(lettore, "linea di quota", CoordinataDisegnoMassima);
        if (versione >= 2) {
            for (float* v : {&q.XA, &q.YA, &q.XB, &q.YB})
                *v = LeggiCoordinata(lettore, "punto misurato della quota",
                                     CoordinataDisegnoMassima);
        } else {
            q.XA = q.X1;
            q.YA = q.Y1;
            q.XB = q.X2;
            q.YB = q.Y2;
        }
        q.Vista = lettore.LeggiIntero16();
        q.Testo = lettore.LeggiRiga();  // may hold commas and blanks
    }
}

constexpr int MinimoVerticiPerimetro = 3;
constexpr int MassimoVerticiPerimetro = MassimoCampoFile;

// The last vertex repeats the first one: the inner perimeter was once
// written so, and that vertex is then the closing element.
bool UltimoChiude(Punto ultimo, Punto primo) {
    return std::fabs(ultimo.X - primo.X) < 0.0001f && std::fabs(ultimo.Y - primo.Y) < 0.0001f;
}

// A closed perimeter: the vertices as written, then the closing element.
// With togliChiusura a last vertex repeating the first is the closing one;
// a last vertex that only the file's decimals would make repeat the first
// (0.04 cm from it), or a perimeter left with fewer than three vertices
// without it, cannot be saved as read and is refused. Gives the line of the
// vertex count, which what is told of the whole ring names.
int LeggiPerimetro(LettoreSequenziale& lettore, const std::string& nome,
                   std::vector<Punto>& perimetro, int& vertici, bool togliChiusura) {
    const std::string cosa = "vertici del " + nome;
    vertici = LeggiConteggio(lettore, cosa, MinimoVerticiPerimetro, MassimoVerticiPerimetro);
    const int riga = lettore.NumeroRiga();
    if (lettore.InErrore()) return riga;
    perimetro.assign(vertici + 1, Punto{});
    for (int i = 0; i < vertici; ++i)
        perimetro[i] = LeggiPuntoAmmesso(lettore, "vertice del " + nome);
    if (lettore.InErrore()) return riga;
    const Punto ultimo = perimetro[vertici - 1];
    if (togliChiusura && UltimoChiude(ultimo, perimetro[0])) {
        if (vertici - 1 < MinimoVerticiPerimetro) {
            lettore.SegnalaErroreRiga(cosa + ": " + std::to_string(vertici - 1) +
                                      " oltre a quello di chiusura, non è ammesso (almeno " +
                                      std::to_string(MinimoVerticiPerimetro) + ").");
            return riga;
        }
        --vertici;
        perimetro.resize(vertici + 1);
    } else if (togliChiusura && UltimoChiude(VerticeScritto(ultimo), VerticeScritto(perimetro[0]))) {
        lettore.SegnalaErroreRiga(cosa + ": l'ultimo vertice dista dal primo meno di quanto il "
                                  "file conserva (" + FormatoDec(0.1f, DecimaliPerimetro) +
                                  " cm) e ne diverrebbe la chiusura.");
        return riga;
    }
    perimetro[vertici] = perimetro[0];
    return riga;
}

void LeggiQuoteLivello(LettoreSequenziale& lettore, ProgettoParete& d) {
    d.NumQuoteLivello = LeggiConteggio(lettore, "numero delle quote di livello", 0, MassimoCampoFile);
    // One record per mark, and one for an empty list, as the dimensions.
    d.QuoteLivello.assign(std::max(d.NumQuoteLivello, 1), QuotaLivello{});
    for (int i = 0; i < d.NumQuoteLivello && !lettore.InErrore(); ++i) {
        QuotaLivello& q = d.QuoteLivello[i];
        const Punto punto = LeggiPuntoDisegno(lettore, "quota di livello");
        q.X = punto.X;
        q.Y = punto.Y;
        q.Valore = lettore.LeggiReale();
        q.Vista = lettore.LeggiIntero16();
    }
}

// Reads the file after its version line. No value, with the reader in error
// or the wall number in numeroLetto, when the file is not taken over.
std::optional<ArmatureLette> LeggiContenuto(LettoreSequenziale& lettore, const Parete& parete,
                                            int versione, int& numeroLetto) {
    lettore.LeggiRiga();                   // the version line
    if (versione > 3) lettore.LeggiRiga();  // the wall file's date: the loader compares it
    numeroLetto = lettore.LeggiIntero16();
    if (lettore.InErrore() || numeroLetto != parete.NumeroParete) return std::nullopt;

    ArmatureLette letto{parete.Progetto(), 0.0, 0.0};
    ProgettoParete& d = letto.progetto;
    if (versione > 6) d.PiegaAncoraggio = lettore.LeggiIntero16();
    letto.OrigineX = OrigineLetta(LeggiCoordinataAssoluta(lettore, "origine della parete, x"));
    letto.OrigineY = OrigineLetta(LeggiCoordinataAssoluta(lettore, "origine della parete, y"));
    for (int* diametro : {&d.DiamDir1Piu, &d.DiamDir1Meno, &d.DiamDir2Piu, &d.DiamDir2Meno})
        *diametro = lettore.LeggiIntero16();
    for (float* passo : {&d.PassoDir1Piu, &d.PassoDir1Meno, &d.PassoDir2Piu, &d.PassoDir2Meno})
        *passo = LeggiPasso(lettore, "passo dell'armatura diffusa", DecimaliPassoDiffusa);
    LeggiPosizioni(lettore, d);
    LeggiSezioni(lettore, d);
    LeggiQuote(lettore, d, versione);
    if (versione > 1)
        letto.RigaEsterno = LeggiPerimetro(lettore, NomeAnello(AnelloParete::Esterno), d.PerimetroEsterno,
                                           d.NumPuntiEst, false);
    if (versione > 5)
        letto.RigaInterno = LeggiPerimetro(lettore, NomeAnello(AnelloParete::Interno), d.PerimetroInterno,
                                           d.NumPuntiInt, true);
    if (versione > 2) LeggiQuoteLivello(lettore, d);
    if (versione > 4) LeggiSolai(lettore, d);
    if (lettore.InErrore()) return std::nullopt;
    return letto;
}

// The rings the file keeps after the transverse walls: the outline of the
// design, then the wall file's outline it was made on, each opened by its
// line. A line that opens neither is read past, as before the rings were kept.
struct AnelloLetto {
    std::vector<Punto> Punti;
    int Riga = 0;  // the line of its vertex count
};

struct AnelliConservati {
    std::optional<AnelloLetto> Contorno, Originale;
    std::optional<std::vector<AnelloLetto>> Aperture;
};

AperturePareti Punti(const std::vector<AnelloLetto>& anelli) {
    AperturePareti punti;
    for (const AnelloLetto& a : anelli) punti.push_back(a.Punti);
    return punti;
}

bool RigaDiApertura(const std::string& riga, const char* parola) {
    const std::size_t inizio = riga.find_first_not_of(" \t");
    const std::size_t fine = riga.find_last_not_of(" \t");
    return inizio != std::string::npos && UgualiSenzaMaiuscole(riga.substr(inizio, fine - inizio + 1), parola);
}

AnelloLetto LeggiAnello(LettoreSequenziale& lettore, const std::string& nome) {
    AnelloLetto anello;
    int vertici = 0;
    anello.Riga = LeggiPerimetro(lettore, nome, anello.Punti, vertici, false);
    return anello;
}

AnelliConservati LeggiAnelliConservati(LettoreSequenziale& lettore) {
    AnelliConservati anelli;
    const auto prossima = [&] {
        return lettore.InErrore() || lettore.FineFile() ? std::string() : lettore.LeggiRiga();
    };
    std::string riga = prossima();
    if (RigaDiApertura(riga, RigaContorno)) {
        anelli.Contorno = LeggiAnello(lettore, NomeAnello(AnelloParete::Contorno));
        riga = prossima();
    }
    if (!RigaDiApertura(riga, RigaContornoOriginale)) return anelli;
    anelli.Originale = LeggiAnello(lettore, "contorno originale");
    if (!RigaDiApertura(prossima(), RigaAperture)) return anelli;
    const int numero = LeggiConteggio(lettore, "numero delle aperture originali", 0, 32766);
    anelli.Aperture.emplace();
    for (int k = 0; k < numero && !lettore.InErrore(); ++k)
        anelli.Aperture->push_back(LeggiAnello(lettore, "apertura originale"));
    return anelli;
}

// The outline of the design when it is not the wall file's, then the wall
// file's as it stands, which the design is made on.
void ScriviContorno(std::string& testo, const Parete& parete) {
    if (parete.ContornoDelFile.empty()) return;
    const std::vector<Punto> contorno = AnelloChiuso(parete.Contorno, parete.NumPuntiContorno);
    if (!contorno.empty() && !StessoAnello(contorno, parete.ContornoDelFile)) {
        AggiungiRiga(testo, RigaContorno);
        ScriviPerimetro(testo, contorno, static_cast<int>(contorno.size()) - 1);
    }
    AggiungiRiga(testo, RigaContornoOriginale);
    ScriviPerimetro(testo, parete.ContornoDelFile, static_cast<int>(parete.ContornoDelFile.size()) - 1);
    // An opening of fewer than three vertices has no area to keep.
    AperturePareti aperture = ApertureDi(parete);
    std::erase_if(aperture, [](const std::vector<Punto>& a) { return a.size() < 4; });
    AggiungiRiga(testo, RigaAperture);
    RigaInteri(testo, {static_cast<int>(aperture.size())});
    for (const std::vector<Punto>& a : aperture) ScriviPerimetro(testo, a, static_cast<int>(a.size()) - 1);
}

// The wall file's outline the design was made on, in the wall's frame: the
// one the file records, clockwise as every outline is kept, when it is
// another ring than the wall file's own; else the wall file's own (empty for
// a wall that no file gave).
struct ContornoDiPartenza {
    std::vector<Punto> Punti;
    bool Cambiato = false;
};

ContornoDiPartenza ContornoDiPartenzaDi(const Parete& parete, const std::optional<AnelloLetto>& originale) {
    if (!originale || parete.ContornoDelFile.empty()) return {parete.ContornoDelFile, false};
    std::vector<Punto> registrato = originale->Punti;
    if (!PuntiInSensoOrario(registrato)) InvertiPunti(registrato);
    if (StessoAnello(registrato, parete.ContornoDelFile)) return {parete.ContornoDelFile, false};
    return {std::move(registrato), true};
}

// The outline the design stands on: the one the file keeps, else the one it
// was made on (or the wall's as it stands, for a wall that no file gave).
std::vector<Punto> ContornoDelProgetto(const Parete& parete, const ContornoDiPartenza& partenza,
                                       const std::optional<AnelloLetto>& contorno) {
    if (contorno) return contorno->Punti;
    if (!partenza.Punti.empty()) return partenza.Punti;
    return AnelloChiuso(parete.Contorno, parete.NumPuntiContorno);
}

// The outline and the perimeters read, made to keep their rule beside the
// outline the design was made on, or the reader in error at the line of the
// ring at fault.
AnelliParete AnelliLetti(LettoreSequenziale& lettore, ArmatureLette& letto, const Parete& parete,
                         const AnelliConservati& conservati, const ContornoDiPartenza& partenza) {
    AnelliParete anelli = AnelliDi(ContornoDelProgetto(parete, partenza, conservati.Contorno), letto.progetto);
    const RegolaContorno regola = RendiContornoRegolare(anelli, partenza.Punti);
    if (!regola.Rispettata) {
        const std::optional<AnelloLetto>& contorno =
            conservati.Contorno || !partenza.Cambiato ? conservati.Contorno : conservati.Originale;
        const int riga = regola.Anello == AnelloParete::Esterno   ? letto.RigaEsterno
                         : regola.Anello == AnelloParete::Interno ? letto.RigaInterno
                         : contorno                               ? contorno->Riga
                                                                  : 0;
        lettore.SegnalaErroreRiga(riga > 0 ? riga : lettore.NumeroRiga(), regola.Motivo());
        return anelli;
    }
    ImpostaPerimetri(letto.progetto, anelli);
    return anelli;
}

// The file's origin rounded to the thousandth it is written with, less the
// wall's: what the design moves by into the wall file's frame.
double DifferenzaOrigini(double file, double parete) { return std::nearbyint((file - parete) * 1000.0) / 1000.0; }

// The design read in the frame of the file's origin, brought into the wall
// file's (with the rings kept beside it); the reader in error when that
// takes it beyond the ranges the file reads back. A wall that no file gave
// takes the file's origin instead. The wall file's outline and openings
// equal to the recorded ones moved by one vector are the same wall moved:
// the design goes with them, and spostamento tells how far the wall went.
void NelRiferimentoDellaParete(LettoreSequenziale& lettore, ArmatureLette& letto, AnelliConservati& conservati,
                               const Parete& parete, std::optional<PuntoPreciso>& spostamento) {
    if (parete.ContornoDelFile.empty()) return;
    double dx = DifferenzaOrigini(letto.OrigineX, parete.OrigineX);
    double dy = DifferenzaOrigini(letto.OrigineY, parete.OrigineY);
    letto.OrigineX = parete.OrigineX;
    letto.OrigineY = parete.OrigineY;
    if (conservati.Originale) {
        const AperturePareti registrate = conservati.Aperture ? Punti(*conservati.Aperture) : AperturePareti{};
        const std::optional<PuntoPreciso> t = Traslazione(conservati.Originale->Punti,
                                                          conservati.Aperture ? &registrate : nullptr,
                                                          parete.ContornoDelFile, ApertureDi(parete));
        if (t && (t->X != dx || t->Y != dy)) {
            spostamento = PuntoPreciso{std::nearbyint((t->X - dx) * 1000.0) / 1000.0,
                                       std::nearbyint((t->Y - dy) * 1000.0) / 1000.0};
            dx = t->X;
            dy = t->Y;
        }
    }
    if (dx == 0.0 && dy == 0.0) return;
    std::optional<std::string> fuori = SpostaProgetto(letto.progetto, dx, dy);
    for (std::optional<AnelloLetto>* anello : {&conservati.Contorno, &conservati.Originale})
        if (*anello && !fuori) fuori = SpostaAnello((*anello)->Punti, dx, dy);
    if (conservati.Aperture)
        for (AnelloLetto& apertura : *conservati.Aperture)
            if (!fuori) fuori = SpostaAnello(apertura.Punti, dx, dy);
    if (fuori)
        lettore.SegnalaErrore("L'origine della parete nel file delle armature dista (" + FormatoDecDoppia(dx, 3) +
                              ", " + FormatoDecDoppia(dy, 3) +
                              ") cm da quella del file della parete: riportata su di essa, l'armatura esce "
                              "dall'intervallo ammesso (" + *fuori + ").");
}

std::string ErroreLettura(const std::string& percorso, const std::string& motivo) {
    return "Errore nella lettura del file delle armature " + percorso + ".\n" + motivo;
}

}  // namespace

Punto VerticeScritto(Punto p) {
    return {ValoreScritto(p.X, DecimaliPerimetro), ValoreScritto(p.Y, DecimaliPerimetro)};
}

namespace {

void Scritto(float& v) { v = ValoreScritto(v, DecimaliPosizione); }
void Scritto(Punto& p) {
    Scritto(p.X);
    Scritto(p.Y);
}

}  // namespace

PosizioneArm PosizioneScritta(PosizioneArm pos) {
    for (float* v : {&pos.XMin, &pos.YMin, &pos.XMax, &pos.YMax, &pos.XEtichetta, &pos.YEtichetta,
                     &pos.XBaricentro, &pos.YBaricentro})
        Scritto(*v);
    for (Punto& v : pos.Vertici) Scritto(v);
    for (float& v : pos.Richiamo) Scritto(v);
    for (Punto& v : pos.EstDir) Scritto(v);
    pos.Passo = ValoreScritto(pos.Passo, DecimaliPassoPosizione);
    pos.Larghezza = ValoreScritto(pos.Larghezza, DecimaliLarghezzaCordolo);
    return pos;
}

void PoligonoScritto(std::span<Punto> poligono) {
    for (Punto& v : poligono) Scritto(v);
}

LineaSezione SezioneScritta(LineaSezione s) {
    for (Punto* p : {&s.P0, &s.P1, &s.P2, &s.P3, &s.P4, &s.P5})
        *p = {ValoreScritto(p->X, DecimaliDisegno), ValoreScritto(p->Y, DecimaliDisegno)};
    return s;
}

Quota QuotaScritta(Quota q) {
    for (float* v : {&q.X1, &q.Y1, &q.X2, &q.Y2, &q.XA, &q.YA, &q.XB, &q.YB})
        *v = ValoreScritto(*v, DecimaliDisegno);
    return q;
}

QuotaLivello QuotaLivelloScritta(QuotaLivello q) {
    for (float* v : {&q.X, &q.Y, &q.Valore}) *v = ValoreScritto(*v, DecimaliDisegno);
    return q;
}

std::string TestoArmature(const Parete& parete) {
    std::string testo;
    AggiungiRiga(testo, "VERSIONE  " + std::to_string(VersioneArmature));
    AggiungiRiga(testo, parete.DataFileSet);
    RigaInteri(testo, {parete.NumeroParete});
    RigaInteri(testo, {parete.PiegaAncoraggio});
    const std::size_t inizioOrigine = testo.size();
    for (double origine : {parete.OrigineX, parete.OrigineY})
        AggiungiInZona(testo, inizioOrigine, FormatoAssoluto(origine, 3));
    AggiungiRiga(testo, {});
    RigaInteri(testo, {parete.DiamDir1Piu, parete.DiamDir1Meno, parete.DiamDir2Piu,
                       parete.DiamDir2Meno});
    RigaReali(testo, {parete.PassoDir1Piu, parete.PassoDir1Meno, parete.PassoDir2Piu,
                      parete.PassoDir2Meno}, DecimaliPassoDiffusa);

    RigaInteri(testo, {parete.UltPosizione});
    for (int i = 0; i <= parete.UltPosizione; ++i)
        ScriviPosizione(testo, parete.Posizioni[i], parete.PoligoniPos[i]);

    RigaInteri(testo, {parete.UltSezione});
    for (int i = 0; i <= parete.UltSezione; ++i) {
        const LineaSezione& s = parete.Sezioni[i];
        RigaReali(testo, {s.P0.X, s.P0.Y, s.P1.X, s.P1.Y}, DecimaliDisegno);
        RigaReali(testo, {s.P2.X, s.P2.Y, s.P3.X, s.P3.Y}, DecimaliDisegno);
        RigaReali(testo, {s.P4.X, s.P4.Y, s.P5.X, s.P5.Y}, DecimaliDisegno);
        RigaInteri(testo, {s.Orizzontale});
    }

    RigaInteri(testo, {parete.UltQuota});
    for (int i = 0; i <= parete.UltQuota; ++i) {
        const Quota& q = parete.Quote[i];
        RigaReali(testo, {q.X1, q.Y1, q.X2, q.Y2}, DecimaliDisegno);
        RigaReali(testo, {q.XA, q.YA, q.XB, q.YB}, DecimaliDisegno);
        RigaInteri(testo, {q.Vista});
        AggiungiRiga(testo, q.Testo);
    }

    ScriviPerimetro(testo, parete.PerimetroEsterno, parete.NumPuntiEst);
    ScriviPerimetro(testo, parete.PerimetroInterno, parete.NumPuntiInt);

    RigaInteri(testo, {parete.NumQuoteLivello});
    for (int i = 0; i < parete.NumQuoteLivello; ++i) {
        const QuotaLivello& q = parete.QuoteLivello[i];
        const std::size_t inizio = testo.size();
        for (float valore : {q.X, q.Y, q.Valore})
            AggiungiInZona(testo, inizio, FormatoDec(valore, DecimaliDisegno));
        AggiungiInZona(testo, inizio, InteroFile(q.Vista));
        AggiungiRiga(testo, {});
    }

    ScriviSolai(testo, parete);
    ScriviContorno(testo, parete);
    if (SoloAscii(testo)) return testo;  // the same bytes in both encodings
    return Utf8ACp1252(testo);
}

namespace {

// A list as the file writes it: how many records it holds and how many its
// field can say.
struct ListaScritta {
    std::string cosa;
    int elementi = 0;
    int massimo = 0;
};

// Written by its last index, the list holds one more than the field's largest value.
ListaScritta PerUltimoIndice(std::string cosa, int ultimo, int massimo = MassimoCampoFile) {
    return {std::move(cosa), ultimo + 1, massimo + 1};
}

std::vector<ListaScritta> ListeScritte(const Parete& parete) {
    std::vector<ListaScritta> liste{
        PerUltimoIndice("posizioni", parete.UltPosizione, UltimaPosizioneAmmessa)};
    for (int i = 0; i <= parete.UltPosizione; ++i)
        liste.push_back(PerUltimoIndice("vertici della zona della posizione " + std::to_string(i + 1),
                                        parete.Posizioni[i].UltVerticeZona));
    liste.push_back(PerUltimoIndice("sezioni", parete.UltSezione));
    liste.push_back(PerUltimoIndice("quote", parete.UltQuota));
    liste.push_back({"vertici del " + NomeAnello(AnelloParete::Esterno), parete.NumPuntiEst,
                     MassimoVerticiPerimetro});
    liste.push_back({"vertici del " + NomeAnello(AnelloParete::Interno), parete.NumPuntiInt,
                     MassimoVerticiPerimetro});
    liste.push_back({"vertici del " + NomeAnello(AnelloParete::Contorno), parete.NumPuntiContorno,
                     MassimoVerticiPerimetro});
    liste.push_back({"vertici del contorno originale",
                     static_cast<int>(parete.ContornoDelFile.size()) - 1, MassimoVerticiPerimetro});
    liste.push_back({"quote di livello", parete.NumQuoteLivello, MassimoCampoFile});
    liste.push_back(PerUltimoIndice("solai", parete.UltSolaio));
    liste.push_back(PerUltimoIndice("pareti trasversali", parete.UltParete));
    return liste;
}

}  // namespace

std::optional<std::string> ListaOltreIlFile(const Parete& parete) {
    for (const ListaScritta& lista : ListeScritte(parete))
        if (lista.elementi > lista.massimo)
            return "Il file delle armature non può contenere " + std::to_string(lista.elementi) +
                   " " + lista.cosa + ": ne contiene al massimo " + std::to_string(lista.massimo) +
                   ".\nSalvataggio annullato: nessun file è stato scritto.";
    return std::nullopt;
}

Esito ScriviArmature(const Parete& parete, const std::string& percorso, Persistenza persistenza) {
    if (!parete.CaricataParete()) return Esito::Ok();
    return ScriviFileAtomico(percorso, TestoArmature(parete), persistenza);
}

namespace {

Esito LeggiDaLettore(Parete& parete, LettoreSequenziale& lettore, const std::string& percorso,
                     int versione, RiscontroContorno* riscontro) {
    if (versione < 0 || versione > VersioneArmature)
        return Esito::Errore(
            ErroreLettura(percorso, "Versione " + std::to_string(versione) + " non gestita."),
            CodiceArmature::Danneggiato);
    int numero = 0;
    std::optional<ArmatureLette> letto = LeggiContenuto(lettore, parete, versione, numero);
    AnelliConservati conservati;
    if (letto && versione > 6) conservati = LeggiAnelliConservati(lettore);
    // One frame before anything is compared: the wall file's.
    std::optional<PuntoPreciso> spostamento;
    if (letto && !lettore.InErrore()) NelRiferimentoDellaParete(lettore, *letto, conservati, parete, spostamento);
    const ContornoDiPartenza partenza = ContornoDiPartenzaDi(parete, conservati.Originale);
    AnelliParete anelli;
    if (letto && !lettore.InErrore()) anelli = AnelliLetti(lettore, *letto, parete, conservati, partenza);
    if (lettore.InErrore())
        return Esito::Errore(ErroreLettura(percorso, lettore.MotivoErrore()),
                             CodiceArmature::Danneggiato);
    if (!letto)
        return Esito::Errore("Il file delle armature " + percorso +
                                 " appartiene alla parete n. " + std::to_string(numero) +
                                 ", non alla parete n. " + std::to_string(parete.NumeroParete) +
                                 ": l'armatura non è stata caricata.",
                             CodiceArmature::AltraParete);
    parete.Progetto() = std::move(letto->progetto);
    parete.OrigineX = letto->OrigineX;
    parete.OrigineY = letto->OrigineY;
    if (riscontro) {
        *riscontro = {};
        riscontro->Registrato = conservati.Originale.has_value();
        riscontro->Spostamento = spostamento;
        // The openings the design was made on, when the file records them
        // and they are not the wall file's.
        if (conservati.Aperture && !parete.ContornoDelFile.empty()) {
            AperturePareti registrate = Punti(*conservati.Aperture);
            riscontro->Aperture = ConfrontaAperture(registrate, ApertureDi(parete));
            if (!riscontro->Aperture.Uguali()) riscontro->ApertureAbbandonate = std::move(registrate);
        }
    }
    // The design holds on the wall file's outline it was made on; on another
    // one (the analysis wrote the wall again) the wall file's holds, with
    // perimeters equal to it, as an edit of the outline leaves them.
    if (partenza.Cambiato) {
        if (riscontro) riscontro->Abbandonati = anelli;
        anelli = {parete.ContornoDelFile, parete.ContornoDelFile, parete.ContornoDelFile};
    }
    ImpostaAnelli(parete, std::move(anelli));
    TrovaLatiCordoli(parete);
    return Esito::Ok();
}

}  // namespace

Esito LeggiArmatureDaTesto(Parete& parete, const std::string& contenuto,
                           const std::string& percorso, int versione,
                           RiscontroContorno* riscontro) {
    LettoreSequenziale lettore(contenuto);
    return LeggiDaLettore(parete, lettore, percorso, versione, riscontro);
}

Esito LeggiArmature(Parete& parete, const std::string& percorso, int versione,
                    RiscontroContorno* riscontro) {
    std::optional<LettoreSequenziale> lettore = LettoreSequenziale::Apri(percorso);
    if (!lettore)
        return Esito::Errore(ErroreLettura(percorso, "Impossibile aprire il file."),
                             CodiceArmature::Danneggiato);
    return LeggiDaLettore(parete, *lettore, percorso, versione, riscontro);
}
