#pragma once

// The real main window on the bundled sample wall, driven by mouse events on
// its canvas, for the window tests of the canvas modes.

#include "FinestraDiProva.h"
#include "ZonaPresa.h"

#include "drawing/Vista.h"
#include "ui/ComandiFinestra.h"
#include "ui/FinestraPrincipale.h"
#include "ui/TelaQt.h"

#include <QTest>
#include <QWheelEvent>

#include <cmath>

// The bundled sample wall: 0 to 800 cm by 0 to 400 cm once read, with
// openings at 100-220 x 120-260 and 600-700 x 60-180.
class FinestraTela : public FinestraDiProva {
protected:
    void SetUp() override { Avvia(); }

    const IdComandi& Ids() { return finestra->Comandi()->Ids(); }
    QWidget* Tela() { return &finestra->Tela(); }
    const Vista& V() { return finestra->VistaTela(); }
    // The canvas pixel of a model point (cm).
    QPoint Pixel(float x, float y) {
        return {static_cast<int>(std::lround(XSchermo(V(), x))),
                static_cast<int>(std::lround(YSchermo(V(), y)))};
    }
    void Premi(Qt::MouseButton pulsante, QPoint p) { QTest::mousePress(Tela(), pulsante, {}, p); }
    void Rilascia(Qt::MouseButton pulsante, QPoint p) {
        QTest::mouseRelease(Tela(), pulsante, {}, p);
        QCoreApplication::processEvents();
    }
    void Muovi(QPoint p, Qt::MouseButtons premuti) {
        QMouseEvent e(QEvent::MouseMove, p, Tela()->mapToGlobal(p), Qt::NoButton, premuti, {});
        QApplication::sendEvent(Tela(), &e);
    }
    void Trascina(Qt::MouseButton pulsante, QPoint da, QPoint a) {
        QTest::mousePress(Tela(), pulsante, {}, da);
        Muovi((da + a) / 2, pulsante);
        Muovi(a, pulsante);
        QTest::mouseRelease(Tela(), pulsante, {}, a);
        QCoreApplication::processEvents();
    }
    void Rotella(int delta) {
        const QPointF p = Tela()->rect().center();
        Muovi(p.toPoint(), Qt::NoButton);
        QWheelEvent e(p, Tela()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Tela(), &e);
    }
    // Two zones stored, their states kept.
    void DueZone() {
        ASSERT_TRUE(PosaZonaPresa(sessione, *finestra, {.x1 = 300, .y1 = 40, .x2 = 480, .y2 = 200}, 20.0f));
        unaZona = sessione.parete;
        ASSERT_TRUE(PosaZonaPresa(sessione, *finestra, {.x1 = 20, .y1 = 280, .x2 = 300, .y2 = 380}, 20.0f));
        dueZone = sessione.parete;
    }
    // The canvas pixel of position k's label.
    QPoint Etichetta(int k) {
        const PosizioneArm& pos = sessione.parete.Posizioni[k];
        return Pixel(pos.XEtichetta, pos.YEtichetta);
    }

    Parete unaZona, dueZone;
};
