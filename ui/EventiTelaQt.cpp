/*
 * Passes the canvas widget's mouse, double-click, wheel and window-deactivation events to the
 * canvas state machine, converting Qt positions to floats and buttons to ints. The constructor
 * turns on mouse tracking and installs this object as the canvas's event filter. Mouse and wheel
 * events are consumed; deactivation and all other events also go on to the base filter.
 */
#include "ui/EventiTelaQt.h"

#include "interaction/StatoMacchina.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

EventiTelaQt::EventiTelaQt(QWidget& tela, MacchinaTela& macchina, QObject* parent)
    : QObject(parent), macchina_(macchina) {
    // Without tracking, moves would arrive only while a button is held, so hovering would produce
    // no MouseMove.
    tela.setMouseTracking(true);
    tela.installEventFilter(this);
}

bool EventiTelaQt::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(evento);
            const QPointF p = e->position();
            // A press or release passes the one button that changed; a move passes the mask of
            // every button held.
            macchina_.Picture1_MouseDown(static_cast<int>(e->button()), static_cast<float>(p.x()),
                                         static_cast<float>(p.y()));
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(evento);
            const QPointF p = e->position();
            macchina_.Picture1_MouseMove(static_cast<int>(e->buttons().toInt()),
                                         static_cast<float>(p.x()), static_cast<float>(p.y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(evento);
            const QPointF p = e->position();
            macchina_.Picture1_MouseUp(static_cast<int>(e->button()), static_cast<float>(p.x()),
                                       static_cast<float>(p.y()));
            return true;
        }
        case QEvent::MouseButtonDblClick:
            macchina_.Picture1_DblClick();
            return true;
        // A box or another program took the activation, and with it the
        // release of any button held.
        case QEvent::WindowDeactivate:
            macchina_.PulsantiPersi();
            return QObject::eventFilter(oggetto, evento);
        case QEvent::Wheel: {
            const auto* e = static_cast<QWheelEvent*>(evento);
            // Only the vertical delta is passed, in eighths of a degree: a usual wheel notch gives
            // 120.
            macchina_.Rotella(e->angleDelta().y());
            return true;
        }
        default: return QObject::eventFilter(oggetto, evento);
    }
}
