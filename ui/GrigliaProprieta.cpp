/*
 * Shows a two-column property grid in which top-level rows are bold category headers and their
 * children are items that carry an id and a kind in column 0 and a value in column 1. Text and
 * list values are edited through the delegate's line edit or combo box, while booleans use the
 * item's check box. Every user change runs inside Notifica, which counts nested notifications so
 * that a rebuild asked for by a handler (Ricostruisci) is held until the event loop instead of
 * deleting the item being edited. While the grid is being filled, riempimento_ keeps itemChanged
 * quiet. Column widths are recomputed on every resize from the divider fraction, the widest
 * caption and the widest value.
 */
#include "ui/GrigliaProprieta.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Id and kind are stored on column 0 of an item; RuoloNumero is stored on the value column of a
// list item and holds the number of its selected entry.
constexpr int RuoloId = Qt::UserRole;
constexpr int RuoloTipo = Qt::UserRole + 1;
constexpr int RuoloNumero = Qt::UserRole + 2;
constexpr int ColonnaValore = 1;

}  // namespace

class DelegatoGriglia : public QStyledItemDelegate {
public:
    explicit DelegatoGriglia(GrigliaProprieta& griglia)
        : QStyledItemDelegate(&griglia), griglia_(griglia) {}

    // Returns no editor for column 0 or for booleans, so a click on those cells edits nothing in
    // place and a boolean changes only through its check box.
    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem&,
                          const QModelIndex& indice) const override {
        QTreeWidgetItem* voce = Voce(indice);
        if (voce == nullptr || indice.column() != ColonnaValore) return nullptr;
        switch (GrigliaProprieta::Tipo(*voce)) {
            case TipoVoce::Testo:
                return new QLineEdit(genitore);
            case TipoVoce::Lista: {
                auto* lista = new QComboBox(genitore);
                // Each entry's number is stored as the combo's item data, which is what
                // setEditorData looks up and setModelData reads back.
                for (const auto& s : griglia_.Scelte(*voce)) lista->addItem(s.Testo, s.Numero);
                return lista;
            }
            case TipoVoce::Booleano:
                break;
        }
        return nullptr;
    }

    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        QTreeWidgetItem* voce = Voce(indice);
        if (auto* testo = dynamic_cast<QLineEdit*>(editor)) {
            testo->setText(voce->text(ColonnaValore));
        } else if (auto* lista = dynamic_cast<QComboBox*>(editor)) {
            // If the item's number matches no entry, findData gives -1 and the combo opens with
            // nothing selected.
            lista->setCurrentIndex(lista->findData(voce->data(ColonnaValore, RuoloNumero)));
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indice) const override {
        QTreeWidgetItem* voce = Voce(indice);
        // A second commit of the same edit (the editor losing its focus to a
        // box the first one opened) is not an edit.
        if (voce == nullptr || griglia_.InNotifica()) return;
        if (auto* editorTesto = dynamic_cast<QLineEdit*>(editor)) {
            QString testo = editorTesto->text();
            // An unchanged text is dropped unless the grid asks for it, so most grids see only
            // real edits.
            if (testo == voce->text(ColonnaValore) && !griglia_.ValidaTestoInvariato) return;
            // The handler runs before setText and gets testo by reference, so it still sees the
            // old value on the item and can rewrite testo; whatever it leaves is what gets stored.
            griglia_.Notifica([&] {
                if (griglia_.Validazione) griglia_.Validazione(*voce, testo);
                voce->setText(ColonnaValore, testo);
            });
        } else if (auto* lista = dynamic_cast<QComboBox*>(editor)) {
            const int numero = lista->currentData().toInt();
            // A combo with nothing selected, or the same number as before, gives no notification.
            if (lista->currentIndex() < 0 || numero == voce->data(ColonnaValore, RuoloNumero).toInt())
                return;
            // The value is stored before CambioValore runs, so the handler reads the new number
            // through Valore.
            griglia_.SelezionaScelta(voce, numero);
            griglia_.Notifica([&] {
                if (griglia_.CambioValore) griglia_.CambioValore(*voce);
            });
        }
    }

protected:
    // Returning false skips the base filter, which would commit and close the editor on FocusOut,
    // while still letting the editor receive the event itself.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // While a notification runs its boxes take the focus: no second commit.
        if (evento->type() == QEvent::FocusOut && griglia_.InNotifica()) return false;
        return QStyledItemDelegate::eventFilter(oggetto, evento);
    }

private:
    QTreeWidgetItem* Voce(const QModelIndex& indice) const {
        return griglia_.itemFromIndex(indice);
    }

    GrigliaProprieta& griglia_;
};

// The delegate is parented to the grid and is deleted with it.
GrigliaProprieta::GrigliaProprieta(QWidget* parent)
    : QTreeWidget(parent), delegato_(new DelegatoGriglia(*this)) {
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setItemDelegate(delegato_);
    // AllEditTriggers opens the text or list editor on the first click.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The two columns share the width exactly (DimensionaColonne).
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    // itemChanged fires for every data change, including setText and setData on list items. Only a
    // boolean's check state outside a fill is turned into CambioValore.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* voce, int colonna) {
        if (riempimento_ || colonna != ColonnaValore || Tipo(*voce) != TipoVoce::Booleano) return;
        Notifica([&] {
            if (CambioValore) CambioValore(*voce);
        });
    });
}

// Notifications may nest; only the outermost one, when it ends, schedules the rebuild that was
// held back.
void GrigliaProprieta::Notifica(const std::function<void()>& notifica) {
    contenuto_.reset();  // an edit may leave a value the fill would not give
    ++notifiche_;
    notifica();
    --notifiche_;
    if (notifiche_ == 0 && ricostruzioneInAttesa_) {
        // A zero-delay timer runs after the current event has been handled, which means after
        // setModelData returns and the editor closes. The lambda checks again, because another
        // notification may have started or the rebuild may already have run.
        QTimer::singleShot(0, this, [this] {
            if (!ricostruzioneInAttesa_ || InNotifica()) return;
            auto riempi = std::move(ricostruzioneInAttesa_);
            // Setting the moved-from function to null explicitly guarantees that nothing counts as
            // pending afterwards.
            ricostruzioneInAttesa_ = nullptr;
            Ricostruisci(std::move(riempi));
        });
    }
}

void GrigliaProprieta::Ricostruisci(std::function<void()> riempi) {
    // Only the latest request is kept: a second request during the same notification replaces the
    // first.
    if (InNotifica()) {
        ricostruzioneInAttesa_ = std::move(riempi);
        return;
    }
    Svuota();
    // Check boxes set during the fill emit itemChanged; the flag stops those signals from being
    // reported as user changes.
    riempimento_ = true;
    if (riempi) riempi();
    riempimento_ = false;
    DimensionaColonne();
}

// Example: a fill of "A" sets contenuto_ to "A", and a second call with "A" does nothing. After
// any edit (Notifica resets contenuto_), or while a rebuild is pending, "A" rebuilds again.
void GrigliaProprieta::RicostruisciSeCambia(std::string contenuto, std::function<void()> riempi) {
    if (contenuto_ == contenuto && !ricostruzioneInAttesa_) return;
    Ricostruisci([this, contenuto = std::move(contenuto), riempi = std::move(riempi)] {
        if (riempi) riempi();
        // The content is recorded inside the fill, after Svuota has reset it, so it is stored only
        // when a fill actually ran.
        contenuto_ = contenuto;
    });
}

void GrigliaProprieta::Svuota() {
    contenuto_.reset();
    clear();
    // The keys of scelte_ are item pointers that clear() has just deleted, so the lists must go
    // with them.
    scelte_.clear();
}

void GrigliaProprieta::ImpostaDivisore(double frazione) {
    divisore_ = frazione;
    DimensionaColonne();
}

void GrigliaProprieta::resizeEvent(QResizeEvent* evento) {
    QTreeWidget::resizeEvent(evento);
    DimensionaColonne();
}

bool GrigliaProprieta::viewportEvent(QEvent* evento) {
    const bool gestito = QTreeWidget::viewportEvent(evento);
    // A scroll bar that comes or goes resizes the viewport alone.
    if (evento->type() == QEvent::Resize) DimensionaColonne();
    return gestito;
}

// Example with a 400 px viewport and divider 0.5 (200 px): captions needing 120 and values needing
// 150 give min(200, 250) = 200, then max(120, 200) = 200, so the columns are 200 and 200. If
// values need 300, min(200, 100) = 100 and max(120, 100) = 120, so the columns are 120 and 280.
void GrigliaProprieta::DimensionaColonne() {
    const int larghezza = viewport()->width();
    const int alDivisore = static_cast<int>(larghezza * divisore_);
    // The divider's place while both columns fit; the captions first when they do not.
    const int didascalie =
        std::max(LarghezzaDidascalie(), std::min(alDivisore, larghezza - LarghezzaValori()));
    setColumnWidth(0, didascalie);
    setColumnWidth(1, std::max(0, larghezza - didascalie));
}

// Measures only the children of top-level items; categories span both columns and do not count.
int GrigliaProprieta::LarghezzaDidascalie() const {
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    int massima = 0;
    for (int c = 0; c < topLevelItemCount(); ++c) {
        const QTreeWidgetItem* categoria = topLevelItem(c);
        for (int i = 0; i < categoria->childCount(); ++i) {
            const QModelIndex indice = indexFromItem(categoria->child(i), 0);
            massima = std::max(massima, itemDelegateForIndex(indice)->sizeHint(opzione, indice).width());
        }
    }
    // The items stand one level under their category.
    return massima + indentation() * (rootIsDecorated() ? 2 : 1);
}

int GrigliaProprieta::LarghezzaValori() const {
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    // The margin is added on both sides of the minimum value width.
    const int margine = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // Room for a number as long as the dialogs take.
    int massima = fontMetrics().horizontalAdvance(QStringLiteral(" -00000.0")) + 2 * margine;
    for (int c = 0; c < topLevelItemCount(); ++c) {
        const QTreeWidgetItem* categoria = topLevelItem(c);
        for (int i = 0; i < categoria->childCount(); ++i) {
            const QModelIndex indice = indexFromItem(categoria->child(i), ColonnaValore);
            int larghezza = itemDelegateForIndex(indice)->sizeHint(opzione, indice).width();
            // A list opens as a drop-down with its arrow.
            if (Tipo(*categoria->child(i)) == TipoVoce::Lista)
                larghezza += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            massima = std::max(massima, larghezza);
        }
    }
    return massima;
}

int GrigliaProprieta::LarghezzaIntera() const {
    // The vertical scroll bar is counted whether it shows or not.
    return LarghezzaDidascalie() + LarghezzaValori() + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// Example: a grid at x = 10 that is 200 wide and needs 260 gives manca = 60 and fattore = 1.3. A
// child spanning 10 to 110 becomes 10 to 140. The grid itself, spanning 10 to 210, becomes 10 to
// 270. A child at x = 220 moves to 280. Children straddling an edge of the grid stay where they
// are.
void AllargaPerGriglia(QWidget& finestra, GrigliaProprieta& griglia) {
    const int manca = griglia.LarghezzaIntera() - griglia.width();
    if (manca <= 0 || griglia.parentWidget() != &finestra) return;
    const int sinistra = griglia.x();
    const int destra = griglia.x() + griglia.width();
    const double fattore = static_cast<double>(griglia.width() + manca) / griglia.width();
    const auto scala = [&](int x) { return sinistra + static_cast<int>(std::lround((x - sinistra) * fattore)); };
    // Only direct children are considered; the function returns early unless the grid is one of
    // them.
    for (QWidget* w : finestra.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        const QRect r = w->geometry();
        const int fine = r.x() + r.width();
        if (r.x() >= sinistra && fine <= destra) {
            // What stands in the grid's column widens with it, in proportion.
            const int x = scala(r.x());
            w->setGeometry(x, r.y(), scala(fine) - x, r.height());
        } else if (r.x() >= destra) {
            w->move(r.x() + manca, r.y());
        }
    }
    finestra.setFixedWidth(finestra.width() + manca);
}

QTreeWidgetItem* GrigliaProprieta::AggiungiCategoria(const QString& titolo) {
    // A category carries only ItemIsEnabled, so it can be neither selected nor edited.
    auto* categoria = new QTreeWidgetItem(this, {titolo});
    categoria->setFirstColumnSpanned(true);
    QFont font = categoria->font(0);
    font.setBold(true);
    categoria->setFont(0, font);
    categoria->setFlags(Qt::ItemIsEnabled);
    categoria->setExpanded(true);
    return categoria;
}

QTreeWidgetItem* GrigliaProprieta::AggiungiVoce(QTreeWidgetItem* categoria, TipoVoce tipo,
                                                const QString& didascalia, const QString& valore,
                                                int id) {
    // The flag is saved and restored rather than cleared, so a call made inside Ricostruisci
    // leaves it set for the rest of the fill.
    const bool riempiva = riempimento_;
    riempimento_ = true;
    auto* voce = new QTreeWidgetItem(categoria, {didascalia});
    voce->setToolTip(0, didascalia);
    voce->setData(0, RuoloId, id);
    voce->setData(0, RuoloTipo, static_cast<int>(tipo));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (tipo == TipoVoce::Booleano) {
        flags |= Qt::ItemIsUserCheckable;
        voce->setFlags(flags);
        // Only "0", an empty string or "false" in any letter case count as unchecked; "2" or
        // "yes", for example, are checked.
        const bool vero = valore != "0" && !valore.isEmpty() && valore.compare("false", Qt::CaseInsensitive) != 0;
        voce->setCheckState(ColonnaValore, vero ? Qt::Checked : Qt::Unchecked);
    } else {
        voce->setFlags(flags | Qt::ItemIsEditable);
        voce->setText(ColonnaValore, valore);
        // Until AggiungiScelta finds the matching entry, the cell shows the raw value. A value
        // that is not a number is stored as 0.
        if (tipo == TipoVoce::Lista) voce->setData(ColonnaValore, RuoloNumero, valore.toInt());
    }
    riempimento_ = riempiva;
    return voce;
}

void GrigliaProprieta::AggiungiScelta(QTreeWidgetItem* voce, const QString& testo, int numero) {
    scelte_[voce].push_back({testo, numero});
    // Entries with equal numbers are all kept; the last matching one added sets the shown text.
    if (voce->data(ColonnaValore, RuoloNumero).toInt() == numero) voce->setText(ColonnaValore, testo);
}

void GrigliaProprieta::SelezionaScelta(QTreeWidgetItem* voce, int numero) {
    // The setData call emits itemChanged, but the connected lambda ignores list items, so nothing
    // is notified. If no entry matches, the old text stays.
    voce->setData(ColonnaValore, RuoloNumero, numero);
    for (const Scelta& s : Scelte(*voce))
        if (s.Numero == numero) voce->setText(ColonnaValore, s.Testo);
}

void GrigliaProprieta::ImpostaTesto(int id, const QString& valore) {
    QTreeWidgetItem* voce = VoceConId(id);
    // Unknown ids and non-text items are ignored without any message.
    if (voce != nullptr && Tipo(*voce) == TipoVoce::Testo) voce->setText(ColonnaValore, valore);
}

int GrigliaProprieta::Id(const QTreeWidgetItem& voce) { return voce.data(0, RuoloId).toInt(); }

TipoVoce GrigliaProprieta::Tipo(const QTreeWidgetItem& voce) {
    // An item without a stored kind reads as 0, which is Testo.
    return static_cast<TipoVoce>(voce.data(0, RuoloTipo).toInt());
}

QString GrigliaProprieta::Valore(const QTreeWidgetItem& voce) {
    switch (Tipo(voce)) {
        case TipoVoce::Booleano:
            return voce.checkState(ColonnaValore) == Qt::Checked ? "1" : "0";
        case TipoVoce::Lista:
            return QString::number(voce.data(ColonnaValore, RuoloNumero).toInt());
        case TipoVoce::Testo:
            break;
    }
    return voce.text(ColonnaValore);
}

// Returns the first match in category order, searching only the two levels, or null if none
// matches.
QTreeWidgetItem* GrigliaProprieta::VoceConId(int id) const {
    for (int c = 0; c < topLevelItemCount(); ++c) {
        QTreeWidgetItem* categoria = topLevelItem(c);
        for (int i = 0; i < categoria->childCount(); ++i)
            if (Id(*categoria->child(i)) == id) return categoria->child(i);
    }
    return nullptr;
}

const std::vector<GrigliaProprieta::Scelta>& GrigliaProprieta::Scelte(const QTreeWidgetItem& voce) const {
    // The static empty vector keeps the returned reference valid for items that have no entries.
    static const std::vector<Scelta> nessuna;
    const auto trovate = scelte_.find(&voce);
    return trovate == scelte_.end() ? nessuna : trovate->second;
}
