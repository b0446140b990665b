/*
 * Draws legend text, lines and rectangles into one of two off-screen images, chosen by
 * persistente_: the persistent image on a Base-colour background, or a transparent overlay.
 * Positions in twips are divided by twipPerPixel_. Each call opens its own painter on the current
 * target and schedules a repaint. paintEvent draws the overlay over the persistent image. A resize
 * recreates both images empty, so the legend has to be drawn again after it.
 */
#include "ui/RiquadroLegendaQt.h"

#include "ui/ColoreQt.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// 9 pt in twips: 9 x 1440 / 72.
constexpr int AltezzaCarattereTwip = 180;

}  // namespace

RiquadroLegendaQt::RiquadroLegendaQt(int twipPerPixel, QWidget* parent)
    : QWidget(parent), twipPerPixel_(std::max(1, twipPerPixel)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Creates both images before anything is drawn; the null event skips the base handler.
    resizeEvent(nullptr);
}

QPointF RiquadroLegendaQt::Pixel(float x, float y) const {
    return QPointF(x / twipPerPixel_, y / twipPerPixel_);
}

void RiquadroLegendaQt::Cancella() {
    // Only the current target is cleared: the persistent image goes back to Base, and the overlay
    // becomes transparent.
    if (persistente_)
        immagine_.fill(palette().color(QPalette::Base));
    else
        transitorio_.fill(Qt::transparent);
    update();
}

void RiquadroLegendaQt::ImpostaColoreTesto(int colore) { coloreTesto_ = ColoreQt(colore); }

void RiquadroLegendaQt::PreparaPenna(QPainter& pittore, int colore) const {
    // The pen is at least 1 px wide even if the thickness is set to 0 or less.
    pittore.setPen(QPen(ColoreQt(colore), std::max(1, spessore_)));
    pittore.setBrush(Qt::NoBrush);
}

QFont RiquadroLegendaQt::Carattere() const {
    QFont carattere(QStringLiteral("Arial"));
    // Example: at 15 twips per pixel the text is 180 / 15 = 12 px high. The integer division
    // rounds down, so 16 twips per pixel gives 11 px.
    carattere.setPixelSize(AltezzaCarattereTwip / twipPerPixel_);
    return carattere;
}

QRectF RiquadroLegendaQt::RettangoloTesto(float x, float y, const std::string& testo) const {
    const QFontMetricsF metrica(Carattere());
    return QRectF(Pixel(x, y),
                  QSizeF(metrica.horizontalAdvance(QString::fromStdString(testo)), metrica.height()));
}

void RiquadroLegendaQt::Testo(float x, float y, const std::string& testo) {
    const QFont carattere = Carattere();
    QPainter pittore(&Destinazione());
    pittore.setFont(carattere);
    pittore.setPen(coloreTesto_);
    // drawText places text on its baseline; adding the ascent makes (x, y) the top-left corner,
    // the same one RettangoloTesto measures from.
    pittore.drawText(Pixel(x, y) + QPointF(0, QFontMetricsF(carattere).ascent()),
                     QString::fromStdString(testo));
    update();
}

void RiquadroLegendaQt::Linea(float x1, float y1, float x2, float y2, int colore) {
    QPainter pittore(&Destinazione());
    PreparaPenna(pittore, colore);
    pittore.drawLine(Pixel(x1, y1), Pixel(x2, y2));
    update();
}

void RiquadroLegendaQt::Riquadro(float x1, float y1, float x2, float y2, int colore, bool pieno) {
    QPainter pittore(&Destinazione());
    // Normalising accepts the two corners in any order.
    const QRectF riquadro = QRectF(Pixel(x1, y1), Pixel(x2, y2)).normalized();
    if (pieno) {
        // The filled rectangle is one pixel larger each way, so it covers the far edge that an
        // outline would include.
        pittore.fillRect(riquadro.adjusted(0, 0, 1, 1), ColoreQt(colore));
    } else {
        PreparaPenna(pittore, colore);
        if (riempimento_ == Riempimento::Pieno) pittore.setBrush(ColoreQt(colore));
        pittore.drawRect(riquadro);
    }
    update();
}

void RiquadroLegendaQt::paintEvent(QPaintEvent* evento) {
    QPainter pittore(this);
    const QRect zona = evento->rect();
    // Only the exposed area is copied, first the persistent image and then the overlay on top of
    // it.
    pittore.drawImage(zona, immagine_, zona);
    pittore.drawImage(zona, transitorio_, zona);
}

// The legends draw afresh after every redraw; a resize only makes room.
void RiquadroLegendaQt::resizeEvent(QResizeEvent* evento) {
    // The images are at least 1x1, so they are never null even when the widget has zero size.
    const QSize dimensione = size().expandedTo(QSize(1, 1));
    immagine_ = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    immagine_.fill(palette().color(QPalette::Base));
    transitorio_ = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    transitorio_.fill(Qt::transparent);
    if (evento) QWidget::resizeEvent(evento);
}
