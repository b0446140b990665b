/*
 * Builds the DXF export dialog. A folder tree of directories only drives a list of that folder's
 * .set files, whose full paths the user copies into a sorted list of chosen files. Twenty-four
 * layer rows, a print scale pair and an R12 box hold the export settings. ImpostaValori and Valori
 * move those settings between the controls and a ValoriDialogoDxf, and Leggi passes them to
 * ::Leggi before any generation or save. The shown folder is kept in
 * sessione_.stato.CartellaPareti and the last output in FileDxf, so the next opening starts where
 * this one ended.
 */
#include "ui/FormDxf.h"

#include "drawing/Palette.h"
#include "export/EsportaDxf.h"
#include "export/NomeEsportazione.h"
#include "export/NomiLayerDxf.h"
#include "model/Cartelle.h"
#include "model/FileIni.h"
#include "model/Finestra.h"
#include "model/Sessione.h"
#include "ui/ColoreQt.h"
#include "ui/FormComputo.h"
#include "ui/OspiteDialoghi.h"
#include "ui/SceltaFileSalvataggio.h"
#include "ui/SelettoreColore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The title shared by every warning box of the dialog.
const QString Attenzione = QStringLiteral("Attenzione!");

QString Qs(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Pulsante(const QString& testo, const char* nome, QWidget* padre) {
    auto* p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    // Without autoDefault no button becomes the default on focus, so Enter stays on "Genera File
    // DXF", the only button made default.
    p->setAutoDefault(false);
    return p;
}

QString StileCampione(int aci) {
    const int rgb = ColoreAci(aci);
    const QColor sfondo = ColoreQt(rgb);
    // Text colour follows the swatch's lightness, white below 128 and black otherwise, so the
    // colour number stays readable.
    const QColor testo = sfondo.lightness() < 128 ? Qt::white : Qt::black;
    return QStringLiteral("background-color: %1; color: %2; border: 1px solid black;")
        .arg(sfondo.name(), testo.name());
}

// The folder the dialog opens on: the open wall's, else the one shown last
// in the run, else the analysis program's last project, else the current folder.
QString CartellaIniziale(const Sessione& s) {
    const std::string& aperto = s.parete.FileCorrente;
    // A file whose base name is ANONIMO, in any case, does not choose the starting folder.
    if (!aperto.empty() && QFileInfo(Qs(aperto)).completeBaseName().toUpper() != "ANONIMO")
        return QFileInfo(Qs(aperto)).absolutePath();
    if (!s.stato.CartellaPareti.empty()) return Qs(s.stato.CartellaPareti);
    const std::string progetto = CartellaUltimoProgetto();
    return progetto.empty() ? QDir::currentPath() : Qs(progetto);
}

}  // namespace

FormDxf::FormDxf(Sessione& sessione, InterfacciaFinestra& finestra, OspiteDialoghi& dialoghi,
                 QWidget* padre)
    : QDialog(padre), sessione_(sessione), finestra_(finestra), dialoghi_(dialoghi) {
    setWindowTitle(QStringLiteral("Disegno DXF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Wall files: folder tree, the folder's files, the chosen list.
    cartelle_ = new QFileSystemModel(this);
    // The tree lists folders only, without "." and ".."; the folder's files go to file_ through
    // MostraCartella.
    cartelle_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Rooting the model at the file system root lets index() find any absolute folder path.
    cartelle_->setRootPath(QDir::rootPath());
    albero_ = new QTreeView(this);
    albero_->setModel(cartelle_);
    // Only the name column stays; size, type and date are hidden.
    for (int c = 1; c < cartelle_->columnCount(); ++c) albero_->hideColumn(c);
    albero_->header()->hide();
    // Picking a folder in the tree shows it; MostraCartella blocks these signals when it moves the
    // current index itself, so the two do not call each other.
    connect(albero_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { MostraCartella(cartelle_->filePath(i)); });
    // The model reads the folders in the background, and folders made or
    // deleted beside them by other programs move its rows under the shown
    // folder: until the user scrolls the tree, the folder is brought back
    // into view once the tree has laid out the change.
    const auto riporta = [this] {
        // Once the user has scrolled, the tree is no longer pulled back to the current folder.
        if (scorsoDallUtente_) return;
        // The single shot is tied to albero_, so it is dropped if the tree is destroyed before it
        // runs.
        QTimer::singleShot(0, albero_, [this] { albero_->scrollTo(albero_->currentIndex()); });
    };
    // Only actions on the scroll bar set the flag; the scrollTo calls made by the dialog change
    // the bar without triggering an action.
    connect(albero_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { scorsoDallUtente_ = true; });
    connect(cartelle_, &QAbstractItemModel::rowsInserted, this, riporta);
    connect(cartelle_, &QAbstractItemModel::rowsRemoved, this, riporta);
    connect(cartelle_, &QAbstractItemModel::layoutChanged, this, riporta);
    file_ = new QListWidget(this);
    // Several files can be selected and added at once; a double click adds the whole selection.
    file_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(file_, &QListWidget::itemDoubleClicked, this, [this] { AggiungiSelezionati(); });
    scelti_ = new QListWidget(this);
    // Sorted, so FileScelti returns the paths alphabetically and the first chosen wall, used for
    // default names below, is the alphabetically first path.
    scelti_->setSortingEnabled(true);

    auto* aggiungi = Pulsante(QStringLiteral("Aggiungi  >>"), "Aggiungi", this);
    auto* rimuovi = Pulsante(QStringLiteral("Rimuovi <<"), "Rimuovi", this);
    auto* tutti = Pulsante(QStringLiteral("Aggiungi tutti >>"), "AggiungiTutti", this);
    auto* nessuno = Pulsante(QStringLiteral("Rimuovi << tutti"), "RimuoviTutti", this);
    connect(aggiungi, &QPushButton::clicked, this, [this] { AggiungiSelezionati(); });
    connect(rimuovi, &QPushButton::clicked, this, [this] {
        // scelti_ keeps the default single selection, so at most one item is removed per click;
        // deleting the item takes it out of the list.
        const auto selezionati = scelti_->selectedItems();
        if (!selezionati.isEmpty()) delete selezionati.front();
    });
    connect(tutti, &QPushButton::clicked, this, [this] {
        // The chosen list is replaced by every file of the shown folder, so files chosen from
        // other folders are dropped.
        scelti_->clear();
        for (const std::string& f : FileCartella()) AggiungiScelto(Qs(f));
    });
    connect(nessuno, &QPushButton::clicked, scelti_, &QListWidget::clear);

    auto* pulsantiLista = new QVBoxLayout;
    for (QPushButton* p : {aggiungi, rimuovi, tutti, nessuno}) pulsantiLista->addWidget(p);
    pulsantiLista->addStretch();
    auto* liste = new QGridLayout;
    liste->addWidget(new QLabel(QStringLiteral("Cartelle"), this), 0, 0);
    liste->addWidget(new QLabel(QStringLiteral("File dati disponibili"), this), 0, 1);
    liste->addWidget(new QLabel(QStringLiteral("File dati per generazione DXF"), this), 0, 3);
    liste->addWidget(albero_, 1, 0);
    liste->addWidget(file_, 1, 1);
    liste->addLayout(pulsantiLista, 1, 2);
    liste->addWidget(scelti_, 1, 3);

    // The 24 layer rows, 0-11 on the left and 12-23 on the right.
    auto* cornice = new QGroupBox(QStringLiteral("Layer"), this);
    auto* righe = new QGridLayout(cornice);
    for (int meta = 0; meta < 2; ++meta) {
        const int col = meta * 3;
        righe->addWidget(new QLabel(QStringLiteral("Nome"), cornice), 0, col);
        righe->addWidget(new QLabel(QStringLiteral("Colore"), cornice), 0, col + 1);
        righe->addWidget(new QLabel(QStringLiteral("Disegna"), cornice), 0, col + 2);
    }
    for (int i = 0; i < RigheLayerDxf; ++i) {
        // Rows 1 to 12 under the headers, in column block 0 or 3: layer 13 goes to row 2, columns
        // 3 to 5.
        const int riga = 1 + i % 12, col = (i / 12) * 3;
        nomi_[i] = new QLineEdit(cornice);
        nomi_[i]->setObjectName(QStringLiteral("Nome%1").arg(i));
        campioni_[i] = Pulsante({}, "", cornice);
        campioni_[i]->setObjectName(QStringLiteral("Colore%1").arg(i));
        campioni_[i]->setFlat(true);
        campioni_[i]->setFixedWidth(48);
        disegna_[i] = new QCheckBox(cornice);
        // The row index is captured by value, so each swatch opens the picker for its own row.
        connect(campioni_[i], &QPushButton::clicked, this, [this, i] { ScegliColore(i); });
        righe->addWidget(nomi_[i], riga, col);
        righe->addWidget(campioni_[i], riga, col + 1);
        righe->addWidget(disegna_[i], riga, col + 2);
    }

    // Print scale, dialect, buttons, progress.
    auto* scala = new QGroupBox(QStringLiteral("Scala di stampa programma CAD"), this);
    scalaMm_ = new QLineEdit(scala);
    scalaMm_->setObjectName(QStringLiteral("ScalaMm"));
    scalaUnita_ = new QLineEdit(scala);
    scalaUnita_->setObjectName(QStringLiteral("ScalaUnita"));
    auto* guida = Pulsante(QStringLiteral("?"), "Guida", scala);
    connect(guida, &QPushButton::clicked, this, &FormDxf::GuidaStampa);
    auto* rigaScala = new QHBoxLayout(scala);
    rigaScala->addWidget(scalaMm_);
    rigaScala->addWidget(new QLabel(QStringLiteral("mm ="), scala));
    rigaScala->addWidget(scalaUnita_);
    rigaScala->addWidget(new QLabel(QStringLiteral("unit\u00e0"), scala));
    rigaScala->addWidget(guida);
    r12_ = new QCheckBox(QStringLiteral("DXF compatibilit\u00e0 R12"), this);

    auto* salva = Pulsante(QStringLiteral("Salva impostazioni"), "SalvaImpostazioni", this);
    auto* predefinite = Pulsante(QStringLiteral("Impostazioni di default"), "Default", this);
    auto* computo = Pulsante(QStringLiteral("Visualizza computo"), "Computo", this);
    auto* genera = Pulsante(QStringLiteral("Genera File &DXF"), "Genera", this);
    // The only default button: Enter generates the drawing.
    genera->setDefault(true);
    auto* esci = Pulsante(QStringLiteral("&Esci"), "Esci", this);
    connect(salva, &QPushButton::clicked, this, &FormDxf::SalvaImpostazioni);
    connect(predefinite, &QPushButton::clicked, this, &FormDxf::ImpostazioniDiDefault);
    connect(computo, &QPushButton::clicked, this, &FormDxf::VisualizzaComputo);
    connect(genera, &QPushButton::clicked, this, &FormDxf::NewSalvaDXF);
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
    barra_ = new QProgressBar(this);
    // Percentages, as the progress callback of EsportaDxf reports them.
    barra_->setRange(0, 100);
    barra_->setValue(0);

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(scala);
    comandi->addWidget(r12_);
    for (QPushButton* p : {salva, predefinite, computo, genera, esci}) comandi->addWidget(p);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(liste);
    colonna->addWidget(cornice);
    colonna->addLayout(comandi);
    colonna->addWidget(barra_);

    // The folder is shown before the settings are loaded; MostraCartella also stores it in the
    // session.
    MostraCartella(CartellaIniziale(sessione_));
    AggiornaFormDXF();
}

void FormDxf::MostraCartella(const QString& cartella) {
    // The path is made absolute so that the stored folder and the tree index agree; a relative "."
    // becomes the current folder.
    const QString percorso = QDir(cartella).absolutePath();
    // The folder is stored even when the model has no index for it.
    sessione_.stato.CartellaPareti = percorso.toStdString();
    const QModelIndex indice = cartelle_->index(percorso);
    // When the user picked the folder in the tree the index already matches and the tree is left
    // alone; otherwise the blocker keeps setCurrentIndex from calling MostraCartella again.
    if (indice.isValid() && albero_->currentIndex() != indice) {
        const QSignalBlocker blocco(albero_->selectionModel());
        albero_->setCurrentIndex(indice);
        albero_->scrollTo(indice);
    }
    file_->clear();
    const QDir dir(percorso);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // Only files with a .set suffix, in any case, sorted by name; the item shows the file name
        // and keeps the full path under Qt::UserRole.
        if (f.suffix().compare(QStringLiteral("set"), Qt::CaseInsensitive) != 0) continue;
        auto* voce = new QListWidgetItem(f.fileName(), file_);
        voce->setData(Qt::UserRole, f.absoluteFilePath());
    }
}

void FormDxf::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The folder was scrolled to before the tree had its size.
    albero_->scrollTo(albero_->currentIndex());
}

QString FormDxf::Cartella() const { return Qs(sessione_.stato.CartellaPareti); }

// The full paths of every listed file of the shown folder, selected or not, in name order.
std::vector<std::string> FormDxf::FileCartella() const {
    std::vector<std::string> elenco;
    for (int i = 0; i < file_->count(); ++i)
        elenco.push_back(file_->item(i)->data(Qt::UserRole).toString().toStdString());
    return elenco;
}

// The item text is the full path, as AggiungiScelto adds it.
std::vector<std::string> FormDxf::FileScelti() const {
    std::vector<std::string> elenco;
    for (int i = 0; i < scelti_->count(); ++i) elenco.push_back(scelti_->item(i)->text().toStdString());
    return elenco;
}

// Matches by shown file name, not by path: listed files whose names are in nomi get selected and
// all others are deselected.
void FormDxf::SelezionaFile(const std::vector<std::string>& nomi) {
    for (int i = 0; i < file_->count(); ++i) {
        const std::string nome = file_->item(i)->text().toStdString();
        file_->item(i)->setSelected(std::find(nomi.begin(), nomi.end(), nome) != nomi.end());
    }
}

void FormDxf::AggiungiSelezionati() {
    // Adds, in list order, the full path of each selected file.
    for (int i = 0; i < file_->count(); ++i)
        if (file_->item(i)->isSelected()) AggiungiScelto(file_->item(i)->data(Qt::UserRole).toString());
}

void FormDxf::AggiungiScelto(const QString& percorso) {
    // The full path, so files of several folders can be chosen together.
    if (scelti_->findItems(percorso, Qt::MatchExactly).isEmpty()) scelti_->addItem(percorso);
}

// The free function turns the session settings and the R12 flag into control values.
void FormDxf::AggiornaFormDXF() { ImpostaValori(::AggiornaFormDXF(sessione_.imp, sessione_.stato.DxfR12)); }

ValoriDialogoDxf FormDxf::Valori() const {
    ValoriDialogoDxf v;
    for (int i = 0; i < RigheLayerDxf; ++i) {
        v.Nomi[i] = nomi_[i]->text().toStdString();
        // Colours come from colori_, not from the swatch text.
        v.Colori[i] = colori_[i];
        v.Disegna[i] = disegna_[i]->isChecked();
    }
    v.ScalaMm = scalaMm_->text().toStdString();
    v.ScalaUnita = scalaUnita_->text().toStdString();
    v.R12 = r12_->isChecked();
    return v;
}

void FormDxf::ImpostaValori(const ValoriDialogoDxf& v) {
    for (int i = 0; i < RigheLayerDxf; ++i) {
        nomi_[i]->setText(Qs(v.Nomi[i]));
        colori_[i] = v.Colori[i];
        // Each row's swatch is redrawn from the new colour.
        MostraColore(i);
        disegna_[i]->setChecked(v.Disegna[i]);
    }
    scalaMm_->setText(Qs(v.ScalaMm));
    scalaUnita_->setText(Qs(v.ScalaUnita));
    r12_->setChecked(v.R12);
}

void FormDxf::MostraColore(int riga) {
    campioni_[riga]->setText(QString::number(colori_[riga]));
    campioni_[riga]->setStyleSheet(StileCampione(colori_[riga]));
}

bool FormDxf::Leggi() {
    // The bar goes back to 0 on every read, before any generation starts.
    barra_->setValue(0);
    ValoriDialogoDxf v = Valori();
    // On a refused layer the message names it and says the operation is cancelled, and the
    // controls keep what was typed; on success v is shown again, since ::Leggi gets it by
    // reference.
    if (const auto rifiutato = ::Leggi(v, sessione_.imp, sessione_.stato.DxfR12, finestra_)) {
        dialoghi_.Messaggio(this, Qs(MessaggioLayerNonValido(*rifiutato, v.R12)) + "\n" + Qs(std::string(OperazioneAnnullata)),
                            Attenzione, IconaMessaggio::Esclamazione);
        return false;
    }
    ImpostaValori(v);
    return true;
}

void FormDxf::NewSalvaDXF() {
    // Invalid settings stop the export before the file dialog opens.
    if (!Leggi()) return;
    const std::vector<std::string> pareti = FileScelti();
    if (pareti.empty()) {
        dialoghi_.Messaggio(this, Qs(std::string(MessaggioNessunFileDxf)), Attenzione,
                            IconaMessaggio::Esclamazione);
        return;
    }
    // The last drawing of the run, else one named after the first chosen wall, beside it.
    const std::string& ultimo = sessione_.stato.FileDxf;
    // The suggested name is the last drawing of the run, else the first chosen wall's name with a
    // DXF extension; the dialog starts in the shown folder.
    const auto file = FileDaSalvareConConferma(
        this, dialoghi_, QStringLiteral("Salva disegno DXF"), QStringLiteral("File Disegno (*.DXF)"),
        Qs(ultimo.empty() ? FileEsportazioneDaParete(pareti.front(), "DXF") : ultimo), Cartella(),
        QStringLiteral("DXF"));
    // A cancelled save dialog leaves everything as it was.
    if (!file) return;
    // Stored before the export runs, so it is suggested next time even when the export fails.
    sessione_.stato.FileDxf = file->toStdString();

    // The wait cursor covers only the export call.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A nonzero DxfR12 selects R12 output; each reported percentage is shown on the bar at once.
    const Esito esito = EsportaDxf(pareti, sessione_.stato.FileDxf, sessione_.imp,
                                   sessione_.stato.DxfR12 != 0, finestra_,
                                   [this](int percento) { barra_->setValue(percento); });
    QApplication::restoreOverrideCursor();
    // A failed export shows its reason; a successful one shows nothing and leaves the bar at its
    // last value.
    if (!esito.Riuscito())
        dialoghi_.Messaggio(this, Qs(esito.Motivo), Attenzione, IconaMessaggio::Esclamazione);
}

void FormDxf::VisualizzaComputo() {
    const std::vector<std::string> pareti = FileScelti();
    if (pareti.empty()) {
        dialoghi_.Messaggio(this,
                            QStringLiteral("Non sono stati selezionati i file dati.\n"
                                           "Generazione del computo impossibile!"),
                            Attenzione, IconaMessaggio::Esclamazione);
        return;
    }
    // The report file name comes from the first chosen wall with an rtf extension and is set
    // before the computation is shown.
    sessione_.stato.FileRelazione = FileEsportazioneDaParete(pareti.front(), "rtf");
    MostraComputoPareti(this, pareti, sessione_, finestra_, dialoghi_);
}

void FormDxf::GuidaStampa() {
    dialoghi_.Messaggio(
        this,
        QStringLiteral(
            "Rapporto di scala con cui si eseguir\u00e0 la stampa dal programma CAD.\n"
            "Utilizzando il rapporto 1 mm = 10 unit\u00e0, nella finestra di stampa del CAD, si "
            "otterr\u00e0 un disegno stampato in scala 1:50, se ho scelto nella casella superiore "
            "(Scala del disegno) l'opzione 1:50, altrimenti 1:100.\n"
            "Es: 1 mm = 5 unit\u00e0, con 'Scala del disegno' 1:50 -> otterr\u00f2 che nel CAD un "
            "metro misurer\u00e0 100 unit\u00e0."),
        QStringLiteral("Guida stampa"), IconaMessaggio::Informazione);
}

void FormDxf::ScegliColore(int riga) {
    // The row's name field stays highlighted while the colour picker is open and is cleared
    // afterwards.
    nomi_[riga]->setStyleSheet(QStringLiteral("background-color: #000080; color: white;"));
    // The picker gets the current colour, and its result replaces the row's colour.
    colori_[riga] = ScegliColoreAci(this, dialoghi_, colori_[riga]);
    MostraColore(riga);
    nomi_[riga]->setStyleSheet({});
}

void FormDxf::SalvaImpostazioni() {
    // Leggi runs first, so settings with a refused layer are never written.
    if (!Leggi()) return;
    // The writer tells a failure itself.
    (void)ScriviIni(sessione_, finestra_);
}

void FormDxf::ImpostazioniDiDefault() {
    // After the session settings are reset, the controls are reloaded from them.
    ImpostazioniDefault(sessione_, finestra_);
    AggiornaFormDXF();
}

// The last percentage shown on the bar.
int FormDxf::Avanzamento() const { return barra_->value(); }

void MostraEsportazioneDxf(QWidget* padre, Sessione& sessione, InterfacciaFinestra& finestra,
                           OspiteDialoghi& dialoghi) {
    FormDxf dialogo(sessione, finestra, dialoghi, padre);
    // The dialog runs modally through the host; its result is not used.
    dialoghi.Esegui(dialogo);
}
