/*
 * Builds walls for tests the way the wall reader leaves them. Outlines are closed, so the first
 * point repeats at the end, and each is counted by its open size. Openings are appended one at a
 * time through Parete's own vertex call. Angles are turned into the wall's angles before its
 * directions are derived.
 */
#include "PareteDiProva.h"

#include "model/Angoli.h"
#include "model/Direzioni.h"

std::vector<Punto> Chiuso(std::vector<Punto> anello) {
    // A four-point rectangle becomes five points, ending on its start.
    anello.push_back(anello.front());
    return anello;
}

std::vector<Punto> AnelloRettangolare(float larghezza, float altezza) {
    return {{0, 0}, {0, altezza}, {larghezza, altezza}, {larghezza, 0}};
}

Parete PareteDaContorno(const std::vector<Punto>& vertici) {
    Parete p;
    p.Contorno = Chiuso(vertici);
    // The counts are the open ring's size, 4 for a rectangle, while the vectors hold 5 points.
    p.NumPuntiContorno = static_cast<int>(vertici.size());
    p.PerimetroEsterno = p.Contorno;
    p.NumPuntiEst = p.NumPuntiContorno;
    p.PerimetroInterno = p.Contorno;
    p.NumPuntiInt = p.NumPuntiContorno;
    return p;
}

Parete PareteArmataDaContorno(const std::vector<Punto>& vertici) {
    Parete p = PareteDaContorno(vertici);
    p.SpessoreParete = 30.0f;
    p.Copriferro = 3.0f;
    p.DiamDir1Piu = p.DiamDir2Piu = p.DiamDir1Meno = p.DiamDir2Meno = 12;
    p.PassoDir1Piu = p.PassoDir2Piu = p.PassoDir1Meno = p.PassoDir2Meno = 20.0f;
    return p;
}

Parete PareteRettangolare(float larghezza, float altezza) {
    return PareteDaContorno(AnelloRettangolare(larghezza, altezza));
}

void AggiungiApertura(Parete& parete, const std::vector<Punto>& vertici) {
    const int k = parete.NumAperture;
    // The count table grows only when it has no slot for the new opening k. The slot then receives
    // this opening's vertex count.
    if (static_cast<int>(parete.PuntiApertura.size()) <= k) parete.PuntiApertura.resize(k + 1);
    for (int j = 0; j < static_cast<int>(vertici.size()); ++j)
        parete.AggiungiVerticeApertura(k, j, vertici[j].X, vertici[j].Y);
    parete.PuntiApertura[k] = static_cast<int>(vertici.size());
    // NumAperture is raised last, after the vertices and the count are in place.
    parete.NumAperture = k + 1;
}

void AggiungiApertura(Parete& parete, float x1, float y1, float x2, float y2) {
    // From (x1, y1) up to (x1, y2), across to (x2, y2), and down to (x2, y1).
    AggiungiApertura(parete, {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}});
}

Parete PareteAssi() {
    Parete p;
    p.CosDir1 = 0.0;
    p.SinDir1 = 1.0;
    p.CosDir2 = 1.0;
    p.SinDir2 = 0.0;
    p.GradiArm1 = 90.0f;
    p.GradiArm2 = 90.0f;
    return p;
}

void ImpostaAngoli(Parete& parete, float angolo1, float angolo2) {
    const bool tipo0 = parete.TipoStruttura == 0;
    parete.GradiArm1 = NormalizzaAngolo180(angolo1);
    // When TipoStruttura is 0, angle 1 is supplementary and angle 2 is direct; otherwise the two
    // are swapped.
    parete.AngoloArm1 = tipo0 ? RadSupplementare(parete.GradiArm1) : GradiRad(parete.GradiArm1);
    parete.GradiArm2 = NormalizzaAngolo180(angolo2);
    parete.AngoloArm2 = tipo0 ? GradiRad(parete.GradiArm2) : RadSupplementare(parete.GradiArm2);
    // Must follow the angle assignments, since the directions are derived from them.
    CalcolaDirezioni(parete);
}
