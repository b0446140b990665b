#include "design/ArmaturaPosizioniCordoli.h"

#include "design/ArmaturaPosizioniScansione.h"
#include "drawing/DisEtichettaPos.h"
#include "drawing/Primitive.h"
#include "model/Angoli.h"
#include "model/Layer.h"
#include "model/LimiteScansione.h"
#include "model/Parete.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace {

// Half the arm of the leader tick, cm.
constexpr float MezzoSegno = 3.0f;
// The stirrup marks keep this many spacings from the band ends.
constexpr float MarginePassi = 1.5f;

// A cosine or sine within 1e-5 of 0 or of 1 taken as exact.
float Netto(double v) {
    const float f = static_cast<float>(v);
    if (std::fabs(f) < 0.00001f) return 0.0f;
    if (std::fabs(f - 1.0f) < 0.00001f) return 1.0f;
    return f;
}

// The band frame of a ring beam: u along its side, v across it.
struct TelaioFascia {
    float C = 1.0f, S = 0.0f;    // into the frame
    float C2 = 1.0f, S2 = 0.0f;  // back to the model

    explicit TelaioFascia(float angolo)
        : C(Netto(std::cos(angolo))),
          S(Netto(std::sin(angolo))),
          C2(Netto(std::cos(DuePiGrecoDirezioni - angolo))),
          S2(Netto(std::sin(DuePiGrecoDirezioni - angolo))) {}

    Punto In(Punto p) const { return {C * p.X + S * p.Y, C * p.Y - S * p.X}; }
    Punto Da(float u, float v) const { return {u * C2 + v * S2, v * C2 - u * S2}; }
};

// The polygon of ring beam p; none for a row holding fewer than four points.
std::optional<std::span<const Punto>> PoligonoCordolo(const Parete& parete, int p) {
    if (p >= static_cast<int>(parete.PoligoniPos.size())) return std::nullopt;
    const std::vector<Punto>& riga = parete.PoligoniPos[p];
    const int punti = std::min(parete.Posizioni[p].UltVerticeZona + 1, static_cast<int>(riga.size()));
    if (punti < 4) return std::nullopt;
    return std::span(riga).first(static_cast<std::size_t>(punti));
}

// Smallest and largest band-frame x of the polygon's points.
std::pair<float, float> EstremiFascia(const TelaioFascia& t, std::span<const Punto> poligono) {
    float xmin = t.In(poligono[0]).X, xmax = xmin;
    for (const Punto& a : poligono) {
        xmin = std::min(xmin, t.In(a).X);
        xmax = std::max(xmax, t.In(a).X);
    }
    return {xmin, xmax};
}

// The stretches of the band-frame line x = u from v = da to v = a that lie
// inside the polygon (band frame): a stirrup mark cut where the ring beam,
// and so the concrete, ends.
std::vector<std::pair<float, float>> TrattiDentro(std::span<const Punto> poligono, float u, float da, float a) {
    std::vector<float> incroci;
    for (std::size_t k = 0; k + 1 < poligono.size(); ++k) {
        const Punto p = poligono[k], q = poligono[k + 1];
        // Half-open, so that a vertex on the line counts once.
        if ((p.X <= u) == (q.X <= u)) continue;
        incroci.push_back(p.Y + (u - p.X) / (q.X - p.X) * (q.Y - p.Y));
    }
    std::ranges::sort(incroci);
    // A crossing within the file's thousandth of a leader end is that end:
    // the mark of a band the concrete holds whole runs between them.
    constexpr float Scarto = 0.001f;
    const float basso = std::min(da, a), alto = std::max(da, a);
    std::vector<std::pair<float, float>> tratti;
    for (std::size_t k = 0; k + 1 < incroci.size(); k += 2) {
        const float inizio = incroci[k] < basso + Scarto ? basso : incroci[k];
        const float fine = incroci[k + 1] > alto - Scarto ? alto : incroci[k + 1];
        if (inizio < fine) tratti.emplace_back(inizio, fine);
    }
    return tratti;
}

std::vector<StaffaCordolo> Staffe(const Parete& parete, int p, std::span<const Punto> poligono) {
    const PosizioneArm& pos = parete.Posizioni[p];
    std::vector<StaffaCordolo> staffe;
    if (!(pos.Passo > 0.0f)) return staffe;
    const TelaioFascia t(pos.Angolo);
    const Punto r1 = t.In({pos.Richiamo[0], pos.Richiamo[1]});
    const Punto r2 = t.In({pos.Richiamo[2], pos.Richiamo[3]});
    std::vector<Punto> inFascia;
    for (const Punto& v : poligono) inFascia.push_back(t.In(v));
    if (inFascia.front() != inFascia.back()) inFascia.push_back(inFascia.front());
    const auto [xmin, xmax] = EstremiFascia(t, poligono);
    const TrattoScansione tratto = TrattoParete(parete, [&](Punto q) { return t.In(q).X; });
    const float ultimo = std::min(xmax - MarginePassi * pos.Passo, tratto.Max);
    float u = PrimaLineaNelTratto(xmin + MarginePassi * pos.Passo, pos.Passo, tratto.Min);
    while (true) {
        StaffaCordolo staffa;
        for (const auto& [da, a] : TrattiDentro(inFascia, u, r1.Y, r2.Y)) {
            // Drawn from the leader's start towards its end.
            const bool scende = r1.Y > r2.Y;
            staffa.Tratti.push_back({t.Da(u, scende ? a : da), t.Da(u, scende ? da : a)});
            staffa.Lunghezza += a - da;
        }
        if (!staffa.Tratti.empty()) staffe.push_back(std::move(staffa));
        const float prossimo = u + pos.Passo;
        if (prossimo <= u || !(prossimo <= ultimo)) break;
        u = prossimo;
    }
    return staffe;
}

void DisegnaCordolo(const Parete& parete, int p, std::span<const Punto> v, float dx, float dy,
                    const Bersaglio& b) {
    const PosizioneArm& pos = parete.Posizioni[p];
    const auto linea = [&](Punto a, Punto c, int layer) {
        DisLinea(a.X + dx, a.Y + dy, c.X + dx, c.Y + dy, layer, Stile::Pieno, b);
    };
    if (v.size() <= 5) {
        linea(v[3], v[0], Layer::PilastriAcciaio);
        linea(v[2], v[1], Layer::PilastriAcciaio);
    } else {
        // Cut to the concrete, the band is drawn whole: where the concrete
        // ends is one of its edges.
        for (std::size_t k = 0; k + 1 < v.size(); ++k) linea(v[k], v[k + 1], Layer::PilastriAcciaio);
    }

    const TelaioFascia t(pos.Angolo);
    const Punto r1 = t.In({pos.Richiamo[0], pos.Richiamo[1]});
    const Punto r2 = t.In({pos.Richiamo[2], pos.Richiamo[3]});
    for (const Punto& r : {r1, r2})
        linea(t.Da(r.X - MezzoSegno, r.Y - MezzoSegno), t.Da(r.X + MezzoSegno, r.Y + MezzoSegno),
              Layer::ArmIntegr2);

    for (const StaffaCordolo& staffa : Staffe(parete, p, v))
        for (const auto& [a, c] : staffa.Tratti) linea(a, c, Layer::ArmIntegr2);
    DisEtichettaPos(parete, dx, dy, p, "", "", b);
}

}  // namespace

void DisSimboliPosizioni(const Parete& parete, float dx, float dy, const Bersaglio& b) {
    for (int p = 0; p <= UltimaPosizioneValida(parete); ++p) {
        if (parete.Posizioni[p].Tipo != Cordolo) continue;
        if (const auto poligono = PoligonoCordolo(parete, p)) DisegnaCordolo(parete, p, *poligono, dx, dy, b);
    }
}

std::vector<LunghezzaPosizione> LunghezzeCordoli(const Parete& parete) {
    std::vector<LunghezzaPosizione> lunghezze;
    for (int p = 0; p <= UltimaPosizioneValida(parete); ++p) {
        if (parete.Posizioni[p].Tipo != Cordolo) continue;
        if (const auto poligono = PoligonoCordolo(parete, p)) {
            const auto [xmin, xmax] = EstremiFascia(TelaioFascia(parete.Posizioni[p].Angolo), *poligono);
            lunghezze.push_back({p, xmax - xmin});
        }
    }
    return lunghezze;
}

std::vector<StaffaCordolo> StaffeDisegnate(const Parete& parete, int p) {
    if (p < 0 || p > UltimaPosizioneValida(parete) || parete.Posizioni[p].Tipo != Cordolo) return {};
    const auto poligono = PoligonoCordolo(parete, p);
    return poligono ? Staffe(parete, p, *poligono) : std::vector<StaffaCordolo>{};
}
